#pragma once
// Shared pieces of the save tests: a small but valid set of content files,
// and a scope that points the data and content folders, the save key and the
// log at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "save/Helper.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace savetest {

namespace fs = std::filesystem;

using testkit::ReadText;
using testkit::WriteText;

inline std::string JsonList(const std::vector<int>& ids) {
  std::string out = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
  return out + "]";
}

// The key an unreadable progress record was kept under, from the log line
// that says so.
inline std::optional<std::string> KeptAsideKey(const std::string& log) {
  const std::size_t at = log.find("kept under key save.unreadable.");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t begin = at + std::string("kept under key ").size();
  return log.substr(begin, log.find(';', begin) - begin);
}

// Sixteen teams; team 0's roster in a deliberately shuffled order; twenty
// players of whom 3 (already in team 0), 7 (exactly the team count) and 12
// are stars that join the squad, 15 is one level too high; four items.
struct TestContent {
  static constexpr int kTeams = 16;
  static constexpr int kPlayers = 20;
  static constexpr int kItems = 4;
  static std::vector<int> OwnRoster() { return {5, 3, 1, 0, 2, 4}; }
  // Team 0's roster in order, then the other stars in player order.
  static std::vector<int> ExpectedSquad() { return {5, 3, 1, 0, 2, 4, 7, 12}; }

  static void Write(const std::string& root,
                    const std::string& gameDataJson = "{\"TotalGamePoints\":15,\"Difficulty\":2}") {
    for (int t = 0; t < kTeams; ++t) {
      const std::vector<int> roster = t == 0 ? OwnRoster() : std::vector<int>{6, 7, 8, 9, 10, 11};
      WriteText(root + "/TeamData/Team_" + std::to_string(t) + ".json",
                "{\"ID\":" + std::to_string(t) + ",\"TeamName\":\"Team " + std::to_string(t) +
                    "\",\"TeamMates\":" + JsonList(roster) + "}");
    }
    for (int p = 0; p < kPlayers; ++p) {
      int level = 99;
      if (p == 3) level = 1;
      if (p == 7) level = kTeams;
      if (p == 12) level = 3;
      if (p == 15) level = kTeams + 1;
      std::string extra = p == 2 ? ",\"Image\":\"Portraits/Own_2\"" : "";
      WriteText(root + "/PlayerData/Player_" + std::to_string(p) + ".json",
                "{\"ID\":" + std::to_string(p) + ",\"Surname\":\"Surname" + std::to_string(p) +
                    "\",\"Qualified_LV_MyTeam\":" + std::to_string(level) +
                    ",\"DefaultItems\":[-1,-1,-1,-1,-1,-1]" + extra + "}");
    }
    for (int i = 0; i < kItems; ++i) {
      const int type = i == 0 ? 0 : i;
      WriteText(root + "/ItemData/Item_" + std::to_string(i) + ".json",
                "{\"ID\":" + std::to_string(i) + ",\"Cost\":" + std::to_string(100 * (i + 1)) +
                    ",\"Type\":" + std::to_string(type) + (i == 0 ? ",\"superType\":2" : "") +
                    ",\"QTY\":" + std::to_string(i + 2) + ",\"Level\":1}");
    }
    WriteText(root + "/GameData/GameData_1.json", gameDataJson);
    // The players' animations are the game's own: a boot refuses a game without them.
    WriteText(root + "/animations/player.json",
              testkit::ReadText(std::string(QUENZA_CONTENT_DIR) + "/animations/player.json"));
  }
};

// Points the game's folders, key and log at temporary places for one test.
class SaveEnvironment {
 public:
  SaveEnvironment() {
    savedData_ = engine::DataFolder::persistentDataPath();
    savedContent_ = engine::DataFolder::contentPath();
    data_ = root_.path() + "/data";
    content_ = root_.path() + "/content";
    fs::create_directories(data_);
    TestContent::Write(content_);
    engine::DataFolder::SetPersistentDataPath(data_);
    engine::DataFolder::SetContentPath(content_);
    game::ClearSharedRecords();
    game::Helper::SetPrivateKey(game::Helper::kDefaultPrivateKey);
    log_ = root_.path() + "/test.log";
    engine::Log::Open(log_);
  }
  ~SaveEnvironment() {
    engine::Log::Close();
    game::Helper::ResetPrivateKey();
    game::ClearSharedRecords();
    engine::DataFolder::SetPersistentDataPath(savedData_);
    engine::DataFolder::SetContentPath(savedContent_);
  }
  const std::string& data() const { return data_; }
  const std::string& content() const { return content_; }
  std::string LogText() const {
    engine::Log::Flush();
    return ReadText(log_);
  }
  static int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }

 private:
  testkit::TempFolder root_{"quenza-save"};
  std::string data_, content_, log_, savedData_, savedContent_;
};

}  // namespace savetest
