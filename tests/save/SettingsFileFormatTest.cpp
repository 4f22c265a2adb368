/*
 * Pins the byte layout of the settings file, in which a JSON text sits inside a binary stream.
 * Wrap puts 22 fixed bytes, a length prefix and the text before one end byte, and Unwrap must
 * return the same text. Damaged copies of a good stream must make Unwrap throw SaveDataError.
 */
#include <gtest/gtest.h>

#include <string>

#include "save/SaveDataError.h"
#include "save/SettingsFileFormat.h"

namespace {

namespace fileFormat = game::SettingsFileFormat;

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // Unsigned, so that bytes from 0x80 up don't give a negative index into digits.
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

TEST(SettingsFileFormat, HeaderBytesAreExact) {
  const std::string bytes = fileFormat::Wrap("{}");
  EXPECT_EQ(Hex(bytes),
            "00"        // stream header
            "01000000"  // root id 1
            "ffffffff"  // header id -1
            "01000000"  // major 1
            "00000000"  // minor 0
            "06"        // string object
            "01000000"  // object id 1
            "02"        // length 2
            "7b7d"      // {}
            "0b");      // end of stream
  EXPECT_EQ(fileFormat::Unwrap(bytes), "{}");
}

TEST(SettingsFileFormat, LengthPrefixUsesSevenBitGroups) {
  struct Case {
    std::size_t length;
    const char* prefix;
  };
  const Case cases[] = {{0, "00"},     {1, "01"},       {127, "7f"},       {128, "8001"},
                        {300, "ac02"}, {16383, "ff7f"}, {16384, "808001"}, {2097152, "80808001"}};
  for (const Case& c : cases) {
    // The low seven bits come first, and the high bit says that more follow: 300 is 2 * 128 + 44,
    // giving 0x2c | 0x80 = ac, then 02.
    EXPECT_EQ(Hex(fileFormat::EncodeLength(static_cast<std::uint32_t>(c.length))), c.prefix) << c.length;
    const std::string text(c.length, 'a');
    const std::string bytes = fileFormat::Wrap(text);
    EXPECT_EQ(Hex(bytes.substr(22, bytes.size() - 22 - c.length - 1)), c.prefix);
    EXPECT_EQ(bytes.size(), 22 + std::string(c.prefix).size() / 2 + c.length + 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0x0B);
    EXPECT_EQ(fileFormat::Unwrap(bytes), text);
  }
}

TEST(SettingsFileFormat, Utf8LengthCountsBytes) {
  const std::string text = "{\"MyTeam_Name\":\"Caf\xC3\xA9\"}";
  const std::string bytes = fileFormat::Wrap(text);
  // The é takes two bytes, so 22 characters give a length of 23, which still fits one prefix byte.
  EXPECT_EQ(static_cast<unsigned char>(bytes[22]), text.size());
  EXPECT_EQ(fileFormat::Unwrap(bytes), text);
}

TEST(SettingsFileFormat, DamagedStreamsAreRefused) {
  const std::string good = fileFormat::Wrap("{\"a\":1}");
  std::string wrongHeader = good;
  wrongHeader[0] = 1;
  std::string wrongVersion = good;
  wrongVersion[13] = 2;
  std::string wrongType = good;
  wrongType[17] = 7;
  std::string noEnd = good.substr(0, good.size() - 1);
  std::string badEnd = good;
  badEnd.back() = 0x0C;
  std::string trailing = good + "x";
  // 25 bytes keep the length of 7 but only two bytes of the text.
  std::string truncated = good.substr(0, 25);
  // Five bytes that each announce another make the prefix longer than a 32-bit length can need.
  std::string longLength = good.substr(0, 22) + std::string("\xff\xff\xff\xff\xff\x01", 6);
  for (const std::string& bad :
       {std::string(), wrongHeader, wrongVersion, wrongType, noEnd, badEnd, trailing, truncated, longLength})
    EXPECT_THROW(fileFormat::Unwrap(bad), game::SaveDataError) << Hex(bad);
}

}  // namespace
