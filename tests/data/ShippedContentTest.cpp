// The content the game ships: it passes the start-up check and has the shape
// the competitions, the shop and the challenge ladder rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/ContentLoader.h"
#include "data/ContentPaths.h"
#include "data/ContentValidation.h"
#include "data/RecordJson.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "support/TextFiles.h"

namespace game {
namespace {

const std::string kContent = std::string(QUENZA_SOURCE_DIR) + "/content";

// Loads the content once for the whole suite and keeps it in static members, which the tests only
// read. A test that changed a record would change it for those that run after it.
class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    previous_ = engine::DataFolder::contentPath();
    engine::DataFolder::SetContentPath(kContent);
    teams_ = LoadAllTeams();
    players_ = LoadAllPlayers();
    items_ = LoadAllItems();
  }
  static void TearDownTestSuite() { engine::DataFolder::SetContentPath(previous_); }
  // Set again before each test because several of them read files themselves, through the one
  // global content path.
  void SetUp() override { engine::DataFolder::SetContentPath(kContent); }

  static int TeamCount() { return static_cast<int>(teams_.size()); }
  // Uses player IDs as indices and opens the roster without a check, so it relies on what the
  // start-up check promises: rosters are present, their IDs are known and each ID equals its
  // position. The pointers belong to players_ and stay good as long as that list is left alone.
  static std::vector<const PlayerData*> Roster(int team) {
    std::vector<const PlayerData*> out;
    for (int id : *teams_[static_cast<std::size_t>(team)]->TeamMates)
      out.push_back(players_[static_cast<std::size_t>(id)].get());
    return out;
  }
  static int PowerSum(const PlayerData& p) {
    return p.servePower + p.bumpPower + p.tossPower + p.attackPower + p.blockPower;
  }

  static inline std::string previous_;
  static inline std::vector<std::shared_ptr<TeamData>> teams_;
  static inline std::vector<std::shared_ptr<PlayerData>> players_;
  static inline std::vector<std::shared_ptr<ItemData>> items_;
};

// The first call reads the files afresh, the second looks at the very records the other tests use.
TEST_F(ShippedContent, PassesTheStartUpCheck) {
  EXPECT_EQ(ValidateContentFolder(), std::nullopt);
  EXPECT_EQ(ValidateContent(teams_, players_, items_), std::nullopt);
}

TEST_F(ShippedContent, TeamZeroIsTheUsersOwnSquadOfFourteen) {
  ASSERT_GE(TeamCount(), 21);
  const TeamData& mine = *teams_[0];
  EXPECT_EQ(mine.TeamName, "MyTeam");
  EXPECT_EQ(mine.ShortCutName, "MYT");
  EXPECT_EQ(mine.national, National::MyTeam);
  ASSERT_EQ(mine.TeamMates->size(), 14u);
  for (const PlayerData* p : Roster(0)) {
    EXPECT_EQ(p->national, National::MyTeam) << p->Surname;
    EXPECT_EQ(p->DefaultItems, std::vector<int>(6, -1)) << "the user dresses her own players";
  }
}

// A role that nobody plays gets no entry, so comparing two mixes also catches a role that should
// not be there.
std::map<RolePos, int> RoleMix(const std::vector<const PlayerData*>& roster) {
  std::map<RolePos, int> mix;
  for (const PlayerData* p : roster) ++mix[p->Role];
  return mix;
}

TEST_F(ShippedContent, EveryOtherTeamIsANationWithARealSquadOfTwelve) {
  // Adds up to the twelve of the roster: 2 + 2 + 4 + 3 + 1. The first six are compared without an
  // L entry, so an L among them fails.
  const std::map<RolePos, int> squad{
      {RolePos::S, 2}, {RolePos::R, 2}, {RolePos::H, 4}, {RolePos::M, 3}, {RolePos::L, 1}};
  std::set<National> nations;
  // Team 0 is the user's own and is tested separately.
  for (int t = 1; t < TeamCount(); ++t) {
    const TeamData& team = *teams_[static_cast<std::size_t>(t)];
    SCOPED_TRACE(team.TeamName);
    EXPECT_NE(team.national, National::MyTeam);
    EXPECT_TRUE(nations.insert(team.national).second) << "one team per nation";
    EXPECT_EQ(team.ShortCutName.size(), 3u);
    const auto roster = Roster(t);
    ASSERT_EQ(roster.size(), 12u);
    EXPECT_EQ(RoleMix(roster), squad);
    // The first six form a court: one setter, one opposite, two outsides, two middles.
    const std::vector<const PlayerData*> six(roster.begin(), roster.begin() + 6);
    EXPECT_EQ(RoleMix(six),
              (std::map<RolePos, int>{{RolePos::S, 1}, {RolePos::R, 1}, {RolePos::H, 2}, {RolePos::M, 2}}));
    for (const PlayerData* p : roster) EXPECT_EQ(p->national, team.national) << p->Surname;
  }
}

TEST_F(ShippedContent, SquadsHaveDistinctShirtsNamesAndOneCaptain) {
  for (int t = 0; t < TeamCount(); ++t) {
    SCOPED_TRACE(teams_[static_cast<std::size_t>(t)]->TeamName);
    // Fresh sets for each team: two teams may both have a number 7, one team may not.
    std::set<int> numbers;
    std::set<std::string> surnames;
    int captains = 0;
    for (const PlayerData* p : Roster(t)) {
      EXPECT_GE(p->Number, 1);
      EXPECT_LE(p->Number, 99);
      EXPECT_TRUE(numbers.insert(p->Number).second) << "shirt " << p->Number << " twice";
      EXPECT_FALSE(p->Name.empty());
      EXPECT_TRUE(surnames.insert(p->Surname).second) << "the shown name " << p->Surname << " twice";
      captains += p->Capital ? 1 : 0;
    }
    EXPECT_EQ(captains, 1);
  }
}

TEST_F(ShippedContent, StrengthAndRankingGradeFromTeamOneToTheLastTeam) {
  // An average, so that squads of different sizes could still be compared. The division is done in
  // doubles, as whole numbers would make close teams look equal.
  auto strength = [&](int t) {
    int sum = 0;
    const auto roster = Roster(t);
    for (const PlayerData* p : roster) sum += PowerSum(*p);
    return static_cast<double>(sum) / static_cast<double>(roster.size());
  };
  // Each team is held against the one before it, which orders them all: strength must fall and the
  // ranking number rise at every step. Team 0 takes no part, so the first pair is 2 against 1.
  for (int t = 2; t < TeamCount(); ++t) {
    EXPECT_LT(strength(t), strength(t - 1)) << "team " << t << " against team " << t - 1;
    EXPECT_GT(teams_[static_cast<std::size_t>(t)]->Ranking, teams_[static_cast<std::size_t>(t - 1)]->Ranking);
  }
  EXPECT_EQ(teams_[1]->Ranking, 1);
  for (const auto& p : players_) {
    for (int power : {p->servePower, p->bumpPower, p->tossPower, p->attackPower, p->blockPower}) {
      EXPECT_GE(power, 1) << p->Surname;
      EXPECT_LE(power, 99) << p->Surname;
    }
  }
}

TEST_F(ShippedContent, AboutSixStarsJoinTheUsersSquadAndNobodyElse) {
  // Includes the user's roster, so a star must not be on that one from the start either.
  std::set<int> onRosters;
  for (const auto& t : teams_) onRosters.insert(t->TeamMates->begin(), t->TeamMates->end());
  std::set<int> myNumbers;
  for (const PlayerData* p : Roster(0)) myNumbers.insert(p->Number);
  int stars = 0;
  for (const auto& p : players_) {
    // A star has a level within the number of teams; everyone else must carry exactly 99. With 21
    // teams, a level of 40 would fall into the second branch and fail there.
    if (p->Qualified_LV_MyTeam <= TeamCount()) {
      ++stars;
      EXPECT_EQ(onRosters.count(p->ID), 0u) << p->Surname << " is a star on a national roster";
      EXPECT_EQ(myNumbers.count(p->Number), 0u) << p->Surname << " shares a shirt with the user's squad";
      EXPECT_LT(p->Qualified_LV_MyTeam, 99);
    } else {
      EXPECT_EQ(p->Qualified_LV_MyTeam, 99) << p->Surname;
    }
  }
  EXPECT_GE(stars, 5);
  EXPECT_LE(stars, 8);
}

TEST_F(ShippedContent, ItemsCoverEverySlotAtEveryStageLevel) {
  ASSERT_GE(items_.size(), 48u);
  // One stage for each team other than the user's, so 21 teams ask for item levels 1 to 20.
  const int stages = TeamCount() - 1;
  std::map<int, std::map<int, std::vector<const ItemData*>>> bySlotLevel;
  std::set<SuperType> supers;
  for (const auto& item : items_) {
    bySlotLevel[item->Type][item->Level].push_back(item.get());
    if (item->Type == 0) {
      supers.insert(item->superType);
      ASSERT_TRUE(item->itemForRoles.has_value()) << item->Name;
      EXPECT_FALSE(item->itemForRoles->empty()) << item->Name;
      EXPECT_LE(item->itemForRoles->size(), 5u) << item->Name;
    } else {
      EXPECT_EQ(item->superType, SuperType::NonSuperType) << item->Name;
      EXPECT_FALSE(item->itemForRoles.has_value()) << item->Name;
      // Only the sum counts: an item may lower one power if it raises the others by more.
      EXPECT_GT(item->ServePowerADD + item->BumpPowerADD + item->TossPowerADD + item->AttackPowerADD +
                    item->BlockPowerADD,
                0)
          << item->Name;
      EXPECT_FALSE(item->Map_Image.empty()) << item->Name << " is drawn on the body";
    }
    EXPECT_FALSE(item->Name.empty());
    EXPECT_FALSE(item->Icon_Image.empty());
    EXPECT_GT(item->QTY, 0) << item->Name;
    EXPECT_GT(item->Cost, 0) << item->Name;
  }
  // The set ignores repeats, so several items may share a power. An item in slot 0 without a power
  // would add a sixth value and fail.
  EXPECT_EQ(supers, (std::set<SuperType>{SuperType::SuperToss, SuperType::SuperAttack, SuperType::SuperBump,
                                         SuperType::SuperBlock, SuperType::SuperServe}));
  for (int slot = 1; slot <= 5; ++slot) {
    // Level 0 reads "S" in the shop: it is the super-power items' alone. The
    // starter items have level 1, so a new player (next stage 1) can buy them.
    EXPECT_TRUE(bySlotLevel[slot][0].empty()) << "a plain item of level 0 in slot " << slot;
    for (int level = 1; level <= stages; ++level)
      EXPECT_FALSE(bySlotLevel[slot][level].empty()) << "no item for slot " << slot << " at level " << level;
    for (int level = 1; level <= stages; ++level) {
      // An empty level has been reported by the loop above, and front() on an empty list is
      // undefined. Level 0 has no plain items, so the comparison really begins with level 2
      // against level 1.
      if (bySlotLevel[slot][level].empty() || bySlotLevel[slot][level - 1].empty()) continue;
      // The lists were filled in ID order, so the item with the lowest ID stands for its level.
      const ItemData& lower = *bySlotLevel[slot][level - 1].front();
      const ItemData& higher = *bySlotLevel[slot][level].front();
      EXPECT_GT(higher.Cost, lower.Cost) << higher.Name;
      EXPECT_GE(higher.QTY, lower.QTY) << higher.Name;
    }
  }
}

// Equal levels may follow one another: 0, 0, 1, 1, 2 passes, 0, 1, 0 does not.
TEST_F(ShippedContent, ItemIdsAscendWithLevel) {
  // The shop walks item IDs from 0 up to the number of available items, so
  // the available items (every level up to the next stage) must come first.
  for (std::size_t i = 1; i < items_.size(); ++i)
    EXPECT_GE(items_[i]->Level, items_[i - 1]->Level) << "item " << i;
}

TEST_F(ShippedContent, PicturesAreNamedByResourcePath) {
  for (const auto& t : teams_) {
    // The flag's number is the value of the enum, so reordering National would call for renamed
    // pictures and new records.
    EXPECT_EQ(t->Flag_Image, "Flags/Flag_" + std::to_string(static_cast<int>(t->national)));
    EXPECT_EQ(t->Jersey_Home, "Jersey/Home_" + std::to_string(t->ID));
    EXPECT_EQ(t->Jersey_Away, "Jersey/Away_" + std::to_string(t->ID));
    EXPECT_NE(t->Jersey_Home_Color, t->Jersey_Away_Color) << t->TeamName << " numbers must show on both kits";
  }
  for (const auto& p : players_) {
    EXPECT_EQ(p->Image, PortraitResourcePath(p->ID));
    EXPECT_EQ(p->FlagImage, "Flags/Flag_" + std::to_string(static_cast<int>(p->national)));
  }
}

TEST_F(ShippedContent, SettingsRecordHoldsTheDefaults) {
  std::string error;
  const auto settings = LoadRecord<GameData>(kGameDataResource, &error);
  ASSERT_NE(settings, nullptr) << error;
  // Starts from the defaults in the code, so changing one of them fails here until the shipped
  // record is changed to match.
  GameData expected;
  expected.SaveName = "GameData_1";
  expected.MyTeam_Name = "MyTeam";
  expected.MyTeam_abbreviation = "MYT";
  EXPECT_EQ(*settings, expected);
}

// The ordered kind of JSON keeps members as they stand in the file; the plain kind sorts them by
// name and would hide a wrong order.
nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
  return nlohmann::ordered_json::parse(testkit::ReadText(file));
}

TEST_F(ShippedContent, FilesHoldExactlyTheRecordFieldsInOrder) {
  // Written back from the record, each file comes out the same: no unknown
  // or missing members, and the declared order.
  auto same = [](const std::string& resource, const auto& record) {
    // Both sides are written without line breaks or indentation, so the layout of the file does
    // not count, while the order of members and the way a number is written do.
    const auto file = ReadJson(engine::Resources::Resolve(resource));
    EXPECT_EQ(file.dump(), nlohmann::ordered_json(record).dump()) << resource;
  };
  for (const auto& t : teams_) same(TeamResourcePath(t->ID), *t);
  for (const auto& p : players_) same(PlayerResourcePath(p->ID), *p);
  for (const auto& i : items_) same(ItemResourcePath(i->ID), *i);
  same(kGameDataResource, *LoadRecord<GameData>(kGameDataResource));
}

TEST_F(ShippedContent, IsWhatTheGeneratorWrites) {
  // A machine without Python skips the test instead of failing it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  // The single quotes keep a path with spaces together as one argument.
  const std::string command = "python3 '" + std::string(QUENZA_SOURCE_DIR) +
                              "/tools/content/generate_records.py' --check --out '" + kContent + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << "rerun tools/content/generate_records.py";
}

}  // namespace
}  // namespace game
