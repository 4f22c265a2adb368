/*
 * Turns a progress record into encrypted bytes and back: the record is written as XML, then
 * encrypted with AES-128 in ECB mode with PKCS#7 padding. A separate pair, Convert_ByteToXML and
 * Convert_XMLToByte, carries bytes as Base64 text, whatever the names say. The key string comes
 * from an override if one is set, otherwise from the environment or the default. Failures are
 * reported by throwing SaveDataError.
 */
#include "save/Helper.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <optional>

#include "save/SaveDataError.h"
#include "save/SaveStateXml.h"

namespace game {

namespace {

// An override set to an empty string still counts as set; it then fails the length check and does
// not fall back to the environment.
std::optional<std::string>& KeyOverride() {
  static std::optional<std::string> key;
  return key;
}

std::string KeyFromEnvironment() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv(Helper::kKeyEnvironmentVariable); env && *env) return env;
  return Helper::kDefaultPrivateKey;
}

std::string& CurrentKey() {
  // The environment is read once, at first use; a later change is seen only after ResetPrivateKey.
  static std::string key = KeyFromEnvironment();
  return key;
}

// Frees the context on every way out of RunCipher, including the throws.
struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

Bytes RunCipher(const Bytes& input, bool encrypt) {
  const CipherSetup setup = Helper::CreateRijndaelManaged();
  CipherContext c;
  if (!c.ctx) throw SaveDataError("the cipher could not be set up");
  if (EVP_CipherInit_ex(c.ctx, EVP_aes_128_ecb(), nullptr, setup.key.data(), nullptr, encrypt ? 1 : 0) != 1)
    throw SaveDataError("the cipher could not be set up");
  EVP_CIPHER_CTX_set_padding(c.ctx, 1);  // PKCS#7
  // Padding adds 1 to 16 bytes, so the output can be up to one block longer than the input: 30
  // bytes become 32, and 32 become 48.
  Bytes out(input.size() + CipherSetup::kBlockSizeBits / 8);
  int written = 0;
  if (EVP_CipherUpdate(c.ctx, out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    throw SaveDataError(encrypt ? "encryption failed" : "decryption failed");
  int last = 0;
  // When decrypting, the padding is checked here, so this is where a wrong key usually shows. The
  // last block goes in after the bytes already written.
  if (EVP_CipherFinal_ex(c.ctx, out.data() + written, &last) != 1)
    throw SaveDataError(encrypt ? "encryption failed"
                                : "decryption failed: wrong key or damaged data (bad padding)");
  // Cuts off the spare room, and after decryption the padding too.
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

const std::string& Helper::PrivateKey() {
  if (KeyOverride()) return *KeyOverride();
  return CurrentKey();
}

void Helper::SetPrivateKey(std::string key) { KeyOverride() = std::move(key); }

void Helper::ResetPrivateKey() {
  KeyOverride().reset();
  CurrentKey() = KeyFromEnvironment();
}

bool Helper::PrivateKeyUsable(std::string* why) {
  if (PrivateKey().size() >= 16) return true;
  if (why)
    *why = std::string("the save key string (") + kKeyEnvironmentVariable +
           ") must be at least 16 bytes long, it has " + std::to_string(PrivateKey().size());
  return false;
}

CipherSetup Helper::CreateRijndaelManaged() {
  std::string why;
  if (!PrivateKeyUsable(&why)) throw SaveDataError(why);
  CipherSetup setup;
  // Only the first 16 bytes of the key string are the key.
  for (std::size_t i = 0; i < setup.key.size(); ++i)
    setup.key[i] = static_cast<std::uint8_t>(PrivateKey()[i]);
  return setup;
}

Bytes Helper::EncryptData(const Bytes& bytedata) { return RunCipher(bytedata, true); }

Bytes Helper::DecryptData(const Bytes& bytedata) {
  // Even an empty record encrypts to one full block, so empty input cannot have come from
  // EncryptData.
  if (bytedata.empty() || bytedata.size() % 16 != 0)
    throw SaveDataError("decryption failed: " + std::to_string(bytedata.size()) +
                        " bytes is not a whole number of 16-byte blocks");
  return RunCipher(bytedata, false);
}

std::string Helper::Convert_ByteToXML(const Bytes& bytedata) {
  // Every 3 bytes, or part of 3, take 4 characters, and EVP_EncodeBlock adds a closing zero byte:
  // 16 bytes need 24 + 1. The returned length leaves that zero out, so the resize drops it.
  std::string out(4 * ((bytedata.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytedata.data(),
                                static_cast<int>(bytedata.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

Bytes Helper::Convert_XMLToByte(const std::string& XMLfile) {
  // EVP_DecodeBlock tolerates spaces and keeps padding as zero bytes, so the
  // text is checked here first: only the standard alphabet, whole quads,
  // "=" only at the very end.
  const std::string& text = XMLfile;
  if (text.size() % 4 != 0)
    throw SaveDataError("the stored progress is not Base64 (length not a multiple of 4)");
  // At most two "=" are counted. Any other falls inside the loop's range, where Base64Value
  // returns -1 and the text is refused.
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i)
    if (Base64Value(text[i]) < 0) throw SaveDataError("the stored progress is not Base64 (bad character)");
  if (text.empty()) return {};
  Bytes out(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) throw SaveDataError("the stored progress is not Base64");
  // The decoder counts padding as data: 24 characters ending in "==" decode to 18 bytes, of which
  // 16 are real.
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

Bytes Helper::XmlSerializeToByte(const SaveState* value) {
  if (!value) throw SaveDataError("there is no progress record to save");
  const std::string xml = SaveStateXml::Write(*value);
  return EncryptData(Bytes(xml.begin(), xml.end()));
}

std::shared_ptr<SaveState> Helper::XmlDeserializeFromBytes(const Bytes& bytes) {
  if (bytes.empty()) throw SaveDataError("there is no progress data to load");
  // The view passed to Read points into this buffer, so it has to stay alive until Read returns.
  const Bytes plain = DecryptData(bytes);
  return std::make_shared<SaveState>(
      SaveStateXml::Read(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size())));
}

}  // namespace game
