#pragma once
// Serialisation helpers of the progress record: XML, the AES-128 cipher
// (ECB, PKCS#7) and Base64. Stateless except for one setting, the key string
// PrivateKey: a save reads back only with the key string it was written with.
// The key string is never written to the log.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/SaveState.h"

namespace game {

using Bytes = std::vector<std::uint8_t>;

// How the cipher is set up: AES with a 128-bit block and key, ECB, PKCS#7,
// no initialisation vector.
struct CipherSetup {
  enum class Mode { ECB };
  enum class Padding { PKCS7 };
  static constexpr int kBlockSizeBits = 128;
  static constexpr int kKeySizeBits = 128;
  std::array<std::uint8_t, 16> key{};
  Mode mode = Mode::ECB;
  Padding padding = Padding::PKCS7;
};

class Helper {
 public:
  static constexpr const char* kDefaultPrivateKey = "7ad2c91e30b84f65d0e1a9c47b3f28e5d6a10c9b";
  // Overrides the default key string when set and not empty.
  static constexpr const char* kKeyEnvironmentVariable = "QUENZA_SAVE_KEY";

  // The key string in force: set by SetPrivateKey, else the environment
  // variable, else the default.
  static const std::string& PrivateKey();
  static void SetPrivateKey(std::string key);
  // Back to the environment variable or the default.
  static void ResetPrivateKey();
  // False, with the reason (never the key), when the key string is too short
  // to give a 16-byte key.
  static bool PrivateKeyUsable(std::string* why = nullptr);

  // Step 1 and 2: the record as XML, encrypted. Refuses an absent record.
  static Bytes XmlSerializeToByte(const SaveState* value);
  // Decrypt, then read the XML into a new record. Refuses empty bytes.
  static std::shared_ptr<SaveState> XmlDeserializeFromBytes(const Bytes& bytes);

  static Bytes EncryptData(const Bytes& bytedata);
  // Fails when the data is not whole 16-byte blocks or its padding is wrong.
  static Bytes DecryptData(const Bytes& bytedata);
  static CipherSetup CreateRijndaelManaged();

  // Step 3: standard Base64 with "=" padding and no line breaks.
  static std::string Convert_ByteToXML(const Bytes& bytedata);
  // Fails on anything but well-formed standard Base64.
  static Bytes Convert_XMLToByte(const std::string& XMLfile);
};

}  // namespace game
