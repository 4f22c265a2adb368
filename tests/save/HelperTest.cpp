#include <gtest/gtest.h>

#include <string>

#include "save/Helper.h"
#include "save/SaveDataError.h"

namespace {

using game::Bytes;
using game::Helper;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Restores the default key string after each test.
class HelperTest : public ::testing::Test {
 protected:
  void SetUp() override { Helper::SetPrivateKey(Helper::kDefaultPrivateKey); }
  void TearDown() override { Helper::ResetPrivateKey(); }
};

// Expected values made with the openssl command line:
//   printf 'hello' | openssl enc -aes-128-ecb -K 37616432633931653330623834663635 | base64 -w0
// (the key is the hex of "7ad2c91e30b84f65", the first 16 bytes of the default key string).
TEST_F(HelperTest, CipherMatchesOpensslVectors) {
  struct Case {
    const char* plain;
    const char* base64;
  };
  const Case cases[] = {
      {"hello", "OW8A4M7X8m27aES3gBiK8Q=="},
      {"Quenza save test",
       "czCmNPF0oElc6LxH2UgQ18kaxstPqkGSyhqJtoEmeYw="},  // a whole block gains a pad block
      {"<?xml version=\"1.0\"?><SaveState><Point>5</Point></SaveState>",
       "9P6Nuuu//e66oCrx7FZRhpFBk9o/ZRpvDjc4H7AC+0tK3eK/gsQ572AfJaL1GZwtOBD10A2gYERy6UnHuoxa6w=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper::Convert_ByteToXML(Helper::EncryptData(B(c.plain))), c.base64) << c.plain;
    EXPECT_EQ(S(Helper::DecryptData(Helper::Convert_XMLToByte(c.base64))), c.plain);
  }
}

TEST_F(HelperTest, OnlyTheFirstSixteenBytesOfTheKeyStringCount) {
  Helper::SetPrivateKey("7ad2c91e30b84f65-anything-else-here");
  EXPECT_EQ(Helper::Convert_ByteToXML(Helper::EncryptData(B("hello"))), "OW8A4M7X8m27aES3gBiK8Q==");
  const game::CipherSetup setup = Helper::CreateRijndaelManaged();
  EXPECT_EQ(std::string(setup.key.begin(), setup.key.end()), "7ad2c91e30b84f65");
  EXPECT_EQ(setup.mode, game::CipherSetup::Mode::ECB);
  EXPECT_EQ(setup.padding, game::CipherSetup::Padding::PKCS7);
}

TEST_F(HelperTest, SavedProgressReadsBackEqual) {
  // The openssl vector of a tiny document decrypts; the document lacks the
  // elements every stored record has, so it is refused as a record.
  try {
    Helper::XmlDeserializeFromBytes(Helper::Convert_XMLToByte(
        "9P6Nuuu//e66oCrx7FZRhpFBk9o/ZRpvDjc4H7AC+0tK3eK/gsQ572AfJaL1GZwtOBD10A2gYERy6UnHuoxa6w=="));
    ADD_FAILURE() << "a record without its elements was read";
  } catch (const game::SaveDataError& e) {
    EXPECT_NE(std::string(e.what()).find("lacks its"), std::string::npos) << e.what();
  }

  game::SaveState s;
  s.Point = 77;
  s.MyTeam.push_back(std::make_shared<game::MYT_PlayerData>(4));
  const std::string text = Helper::Convert_ByteToXML(Helper::XmlSerializeToByte(&s));
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const Bytes raw = Helper::Convert_XMLToByte(text);
  EXPECT_EQ(raw.size() % 16, 0u);
  EXPECT_GT(raw.size(), 0u);
  EXPECT_EQ(*Helper::XmlDeserializeFromBytes(raw), s);
}

TEST_F(HelperTest, AChangedKeyNoLongerDecrypts) {
  game::SaveState s;
  s.Point = 123;
  const Bytes sealed = Helper::XmlSerializeToByte(&s);
  Helper::SetPrivateKey("another-key-0123456789");
  // A wrong key gives garbage: either the padding check fails or the text is not the record.
  EXPECT_THROW(Helper::XmlDeserializeFromBytes(sealed), game::SaveDataError);
  // A vector made with that other key by openssl decrypts only with it.
  EXPECT_EQ(S(Helper::DecryptData(Helper::Convert_XMLToByte("tbOyUrMvVCPAzmYyyIib4g=="))), "hello");
  Helper::SetPrivateKey(Helper::kDefaultPrivateKey);
  EXPECT_THROW(Helper::DecryptData(Helper::Convert_XMLToByte("tbOyUrMvVCPAzmYyyIib4g==")),
               game::SaveDataError);
  EXPECT_EQ(Helper::XmlDeserializeFromBytes(sealed)->Point, 123);
}

TEST_F(HelperTest, RefusesNothingToSaveNothingToLoadAndBrokenBlocks) {
  EXPECT_THROW(Helper::XmlSerializeToByte(nullptr), game::SaveDataError);
  EXPECT_THROW(Helper::XmlDeserializeFromBytes({}), game::SaveDataError);
  EXPECT_THROW(Helper::DecryptData(Bytes(15, 1)), game::SaveDataError);
  EXPECT_THROW(Helper::DecryptData(Bytes(17, 1)), game::SaveDataError);
  EXPECT_THROW(Helper::DecryptData({}), game::SaveDataError);
  // Flip the last byte of a good block: the padding check fails.
  Bytes sealed = Helper::EncryptData(B("hello"));
  sealed.back() ^= 0x5A;
  EXPECT_THROW(Helper::DecryptData(sealed), game::SaveDataError);
}

TEST_F(HelperTest, TooShortKeyStringIsRefusedWithoutNamingIt) {
  Helper::SetPrivateKey("short-secret");
  std::string why;
  EXPECT_FALSE(Helper::PrivateKeyUsable(&why));
  EXPECT_NE(why.find("16 bytes"), std::string::npos);
  EXPECT_EQ(why.find("short-secret"), std::string::npos);
  EXPECT_THROW(Helper::EncryptData(B("x")), game::SaveDataError);
}

TEST_F(HelperTest, Base64IsStrictStandardAlphabetWithPadding) {
  struct Case {
    const char* plain;
    const char* text;
  };
  const Case good[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}};
  for (const Case& c : good) {
    EXPECT_EQ(Helper::Convert_ByteToXML(B(c.plain)), c.text);
    EXPECT_EQ(S(Helper::Convert_XMLToByte(c.text)), c.plain);
  }
  for (const char* bad : {"Zg=", "Zm9", "Zm 9v", "Zm9v\n", "Z===", "Zm=v", "-_8=", "Zg==Zg==", "\xC3\xA9xx"})
    EXPECT_THROW(Helper::Convert_XMLToByte(bad), game::SaveDataError) << bad;
}

}  // namespace
