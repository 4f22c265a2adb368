/*
 * Feeds raw bytes to the readers of saves, settings, content records and input scripts, and aborts
 * when what they accept does not hold together. Refused input is an ordinary outcome, so most
 * checks start only once a reader has accepted something, then write it out and read it again.
 * Progress and Content spend the first byte on choosing a path and pass the rest on as the
 * payload.
 */
#include "Harnesses.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ContentValidation.h"
#include "data/GameData.h"
#include "data/GameDataJson.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/RecordJson.h"
#include "data/TeamData.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "save/Helper.h"
#include "save/SaveStateXml.h"
#include "save/SettingsFileFormat.h"

namespace fuzzing {
namespace {

// A broken promise is a finding: abort so the fuzzer keeps the input.
void Require(bool holds) {
  // Abort rather than throw: several checks run inside a catch for std::exception, which would
  // take a thrown failure for refused input.
  if (!holds) std::abort();
}

// The explicit size keeps zero bytes inside the input instead of ending the text at the first one.
std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A record that reads must write the text it reads back as itself.
void XmlRoundTrip(std::string_view xml) {
  game::SaveState first;
  try {
    first = game::SaveStateXml::Read(xml);
  } catch (const std::exception&) {
    return;  // refused: a damaged record is kept aside by the caller
  }
  const std::string written = game::SaveStateXml::Write(first);
  // Compares the two written texts, not the input, whose layout need not survive a read and a
  // write.
  Require(game::SaveStateXml::Write(game::SaveStateXml::Read(written)) == written);
}

// Reads the same JSON into two fresh records, once whole and once member by member, so that
// neither reading can lean on the other's values.
template <typename Record>
void RecordRoundTrip(std::string_view json) {
  Record record;
  std::string error;
  const bool whole = game::ApplyRecordJson(record, json, &error);
  Record members;
  std::vector<std::string> bad;
  const bool some = game::ApplyRecordJsonMembers(members, json, &bad, &error);
  // What reads whole reads member by member with nothing refused.
  if (whole) Require(some && bad.empty());
  if (!some) return;
  const std::string written = game::RecordToJson(members);
  Record again;
  // The member reading may have passed over bad members, yet what it kept must satisfy the whole
  // reader once written.
  Require(game::ApplyRecordJson(again, written, &error));
  Require(game::RecordToJson(again) == written);
}

}  // namespace

int Progress(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string rest = Text(data + 1, size - 1);
  // A first byte of 7 gives 7 % 3 = 1, the cipher path. One byte alone leaves an empty payload.
  switch (data[0] % 3) {
    case 0:
      try {
        const game::Bytes bytes = game::Helper::Convert_XMLToByte(rest);
        // Stray bits in the last character may read; the bytes must not change.
        Require(game::Helper::Convert_XMLToByte(game::Helper::Convert_ByteToXML(bytes)) == bytes);
        std::shared_ptr<game::SaveState> state = game::Helper::XmlDeserializeFromBytes(bytes);
        Require(state != nullptr);
      } catch (const std::exception&) {
      }
      break;
    case 1:
      try {
        const game::Bytes cipher(rest.begin(), rest.end());
        const game::Bytes plain = game::Helper::DecryptData(cipher);
        // Holds only while encryption is deterministic: the same plain bytes must give the same
        // cipher bytes.
        Require(game::Helper::EncryptData(plain) == cipher);
        XmlRoundTrip(std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()));
      } catch (const std::exception&) {
      }
      break;
    default:
      XmlRoundTrip(rest);
      break;
  }
  return 0;
}

int Settings(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Text(data, size);
  std::string json;
  try {
    json = game::SettingsFileFormat::Unwrap(bytes);
  } catch (const std::exception&) {
    // Not a record stream: the JSON reader still must not fall over it.
    json = bytes;
  }
  // Outside the try, so a throw here counts as a failure. The text may be the raw input, so
  // wrapping must carry any bytes, not just JSON.
  Require(game::SettingsFileFormat::Unwrap(game::SettingsFileFormat::Wrap(json)) == json);
  game::GameData whole;
  std::string error;
  game::ApplyGameDataJson(whole, json, &error);
  RecordRoundTrip<game::GameData>(json);
  return 0;
}

int Content(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: {
      RecordRoundTrip<game::TeamData>(json);
      auto team = std::make_shared<game::TeamData>();
      std::vector<std::string> bad;
      // The lone record is validated with the other lists empty, and only if its members could be
      // read.
      if (game::ApplyRecordJsonMembers(*team, json, &bad)) game::ValidateContent({team}, {}, {});
      break;
    }
    case 1: {
      RecordRoundTrip<game::PlayerData>(json);
      auto player = std::make_shared<game::PlayerData>();
      std::vector<std::string> bad;
      if (game::ApplyRecordJsonMembers(*player, json, &bad)) game::ValidateContent({}, {player}, {});
      break;
    }
    case 2: {
      RecordRoundTrip<game::ItemData>(json);
      auto item = std::make_shared<game::ItemData>();
      std::vector<std::string> bad;
      if (game::ApplyRecordJsonMembers(*item, json, &bad)) game::ValidateContent({}, {}, {item});
      break;
    }
    default:
      RecordRoundTrip<game::GameData>(json);
      break;
  }
  return 0;
}

int Script(const std::uint8_t* data, std::size_t size) {
  engine::ScriptedInput script;
  std::string error;
  if (!script.Parse(Text(data, size), &error)) {
    // A refusal must explain itself in 1 to 199 bytes.
    Require(!error.empty() && error.size() < 200);
    return 0;
  }
  // Court points land wherever the numbers put them, however far out.
  script.SetCourtProjection([](const glm::vec3& world, glm::vec2 screen) {
    // On the 720 by 1280 screen, world x 10 and z 4 land at 360 + 10 = 370 and 640 - 4 = 636.
    return glm::vec2(screen.x * 0.5f + world.x, screen.y * 0.5f - world.z);
  });
  // Input's state is static, so touches from an earlier run would otherwise carry into this one.
  engine::Input::Reset();
  const glm::vec2 screen(720.0f, 1280.0f);
  // Ten seconds of frames, then far past every command's end.
  for (int frame = 0; frame < 600 && !script.finished(); ++frame) {
    engine::Input::BeginFrame();
    script.Step(frame / 60.0, screen);
    Require(engine::Input::touchCount() <= engine::Input::kMaxTouches);
  }
  // Runs even when the script has finished, to check that late steps are harmless.
  for (int frame = 0; frame < 4; ++frame) {
    engine::Input::BeginFrame();
    script.Step(1e12 + frame, screen);
  }
  engine::Input::Reset();
  return 0;
}

}  // namespace fuzzing
