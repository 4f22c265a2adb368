// Start-up of the game as the program does it: Boot checks the content and
// the save key, builds the start-up scene with the long-lived managers, and
// the first frame loads content, settings and progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "save/Helper.h"
#include "save/SaveManager.h"
#include "save/SaveTestSupport.h"
#include "scenes/GameBoot.h"

namespace {

namespace fs = std::filesystem;
using savetest::SaveEnvironment;
using savetest::TestContent;

// Frame count matters only to a test that calls Run; the failing boots below pass 1 and stop at
// Boot.
engine::ApplicationOptions Headless(int frames) {
  engine::ApplicationOptions options;
  options.headless = true;
  options.frames = frames;
  return options;
}

TEST(SaveStartup, BootBuildsTheManagersAndTheFirstFrameLoads) {
  // Declared before the application because its constructor sets the folders and key that Boot
  // reads. Locals are destroyed in reverse order, so the application also goes down while the
  // temporary folders still exist.
  SaveEnvironment env;
  engine::Application app(Headless(2));
  std::string error;
  ASSERT_TRUE(game::Boot(app, {}, &error)) << error;
  app.Run();
  // These two checks end the test on failure, since the lines below dereference both pointers.
  ASSERT_NE(game::SaveManager::Ins, nullptr);
  ASSERT_NE(game::DataList::Instance, nullptr);
  EXPECT_EQ(game::DataList::Instance->TeamData.size(), static_cast<std::size_t>(TestContent::kTeams));
  // Eight players: the six of team 0's roster plus stars 7 and 12. Star 3 is already in the roster
  // and adds nothing, and player 15 needs level 17 with only 16 teams.
  EXPECT_EQ(game::SaveManager::Ins->State().MyTeam.size(), TestContent::ExpectedSquad().size());
  EXPECT_TRUE(fs::is_regular_file(game::SaveManager::SettingsFilePath()));
  // Both live in the persistent scene.
  auto& persistent = app.world().scenes().persistentScene();
  EXPECT_EQ(game::SaveManager::Ins->gameObject()->scene(), &persistent);
  EXPECT_EQ(game::DataList::Instance->gameObject()->scene(), &persistent);
}

TEST(SaveStartup, BrokenContentStopsBootWithOneMessageNamingTheFile) {
  // Each case damages one file of an otherwise valid content set, so the error can only come from
  // that file.
  struct Case {
    const char* name;
    const char* file;  // relative to the content folder
    const char* text;  // nullptr: remove the file
    const char* expected;
  };
  const Case cases[] = {
      {"missing record", "TeamData/Team_15.json", nullptr, "TeamData/Team_15"},
      {"unreadable record", "ItemData/Item_1.json", "{\"ID\": 1, ", "ItemData/Item_1.json"},
      {"ID not its position", "PlayerData/Player_4.json", "{\"ID\":5,\"DefaultItems\":[-1,-1,-1,-1,-1,-1]}",
       "PlayerData/Player_4.json"},
      {"roster names an unknown player", "TeamData/Team_2.json", "{\"ID\":2,\"TeamMates\":[0,1,2,3,4,99]}",
       "TeamData/Team_2.json"},
      {"no settings record", "GameData/GameData_1.json", nullptr, "GameData/GameData_1"},
      {"no player animations", "animations/player.json", nullptr, "animations/player.json: missing"},
      {"damaged player animations", "animations/player.json", "{\"states\": 3}",
       "animations/player.json: not a states document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so the damage done by one never reaches the next.
    SaveEnvironment env;
    const std::string path = env.content() + "/" + c.file;
    if (c.text) {
      savetest::WriteText(path, c.text);
    } else {
      // Removing Team_15 leaves 15 team files, 0 to 14; adding Team_16 makes 16 again with
      // position 15 empty. The other removed files need no replacement.
      fs::remove(path);
      // Keep the folder's count, so the gap is what is found.
      if (std::string(c.file).rfind("TeamData", 0) == 0)
        savetest::WriteText(env.content() + "/TeamData/Team_16.json", "{\"ID\":16}");
    }
    engine::Application app(Headless(1));
    std::string error;
    // Run is never called here, so everything checked below is the work of Boot alone.
    EXPECT_FALSE(game::Boot(app, {}, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_NE(error.find("Broken content"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(game::SaveManager::Ins, nullptr) << "nothing is built from broken content";
    // The environment creates the data folder empty, so a SaveData entry could only come from this
    // boot.
    EXPECT_FALSE(fs::exists(env.data() + "/SaveData")) << "and nothing is written";
  }
}

TEST(SaveStartup, AKeyStringTooShortStopsBootWithoutShowingIt) {
  SaveEnvironment env;
  // Has to follow the environment, whose constructor installs the default key and would overwrite
  // this one; its destructor resets the key for later tests.
  game::Helper::SetPrivateKey("tiny-secret");
  engine::Application app(Headless(1));
  std::string error;
  EXPECT_FALSE(game::Boot(app, {}, &error));
  EXPECT_NE(error.find("QUENZA_SAVE_KEY"), std::string::npos) << error;
  EXPECT_EQ(error.find("tiny-secret"), std::string::npos);
}

}  // namespace
