#include <gtest/gtest.h>

#include <string>

#include "save/SaveDataError.h"
#include "save/SaveStateXml.h"

namespace {

using game::SaveState;

SaveState Sample() {
  SaveState s;
  s.LastSavetime = game::SaveTimeNow();
  s.nextStage = 4;
  s.heart = 2;
  s.Point = 350;
  for (int id : {7, 2, 11}) s.MyTeam.push_back(std::make_shared<game::MYT_PlayerData>(id));
  s.MyTeam[1]->OwnerItems = {3, -1, 8, -1, -1, 12};
  s.MyTeam[2]->IsNewAvailable = false;
  s.items.push_back(std::make_shared<game::Availble_ItemData>(9, 4, 1, true, false, true));
  s.items.push_back(std::make_shared<game::Availble_ItemData>(1, 0, 0, false, true, false));
  s.edit_name = {"Rossi", "", "M\xC3\xBCller & <Co>"};
  s.League_currentGameIndex = 5;
  s.League_TotalRound = 2;
  s.P1_League_Team = 3;
  s.League_PR_score = std::vector<game::Score>{{0, 1, 3, 1, 2}, {1, 4, 0, 0, 5}};
  s.League_SemiFinal = std::vector<game::Score>{};
  s.League_F16_teams = {{1, 6, 2, 0, 6, 1}, {2, 0, 0, 0, 0, 0}};
  return s;
}

TEST(SaveStateXml, WrittenAndReadBackEqual) {
  const SaveState s = Sample();
  const SaveState back = game::SaveStateXml::Read(game::SaveStateXml::Write(s));
  EXPECT_EQ(back, s);
  ASSERT_EQ(back.MyTeam.size(), 3u);
  EXPECT_EQ(back.MyTeam[0]->ID, 7);  // order kept
  EXPECT_EQ(back.MyTeam[2]->ID, 11);
  EXPECT_EQ(back.LastSavetime, s.LastSavetime);
  EXPECT_FALSE(back.League_Final.has_value());     // absent stays absent
  EXPECT_TRUE(back.League_SemiFinal.has_value());  // empty stays empty
}

TEST(SaveStateXml, DocumentShape) {
  const std::string xml = game::SaveStateXml::Write(Sample());
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << xml;
  const char* order[] = {"<SaveState>",
                         "<nextStage>4</nextStage>",
                         "<heart>2</heart>",
                         "<Point>350</Point>",
                         "<MyTeam>",
                         "<MYT_PlayerData>",
                         "<OwnerItems>",
                         "<int>-1</int>",
                         "<IsNewAvailable>true</IsNewAvailable>",
                         "<items>",
                         "<Availble_ItemData>",
                         "<edit_name>",
                         "<string>Rossi</string>",
                         "<string>M\xC3\xBCller &amp; &lt;Co&gt;</string>",
                         "<League_currentGameIndex>5</League_currentGameIndex>",
                         "<League_TotalRound>2",
                         "<P1_League_Team>3",
                         "<League_PR_score>",
                         "<Score>",
                         "<GameIndex>0",
                         "<TeamA_ID>1",
                         "<Score_A>3",
                         "<Score_B>1",
                         "<TeamB_ID>2",
                         "<League_F16_teams>",
                         "<League_Team>",
                         "<Ratio>0.85714287</Ratio>",
                         "<LastSavetime>",
                         "<Heart>2</Heart>",
                         "</SaveState>"};
  std::size_t at = 0;
  for (const char* piece : order) {
    const std::size_t found = xml.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece << "\n" << xml;
    at = found;
  }
  EXPECT_EQ(xml.find("<League_Final"), std::string::npos);
}

TEST(SaveStateXml, ReadingMatchesByNameClampsHeartAndIgnoresTheUnknown) {
  struct Case {
    const char* body;
    int heart;
  };
  const Case cases[] = {
      {"<heart>9</heart>", 3},                   // no Heart element: clamped anyway
      {"<heart>2</heart><Heart>-4</Heart>", 0},  // Heart applied after heart
      {"<Heart>1</Heart><heart>3</heart>", 1},   // even when it comes first
      {"<Unknown><x>1</x></Unknown><heart>1</heart>", 1},
  };
  for (const Case& c : cases) {
    const std::string xml = std::string("<?xml version=\"1.0\"?><SaveState><Point>10</Point>") + c.body +
                            "<League_F16_teams><League_Team><ID>4</ID><Set_Win>1</Set_Win><Ratio>99</Ratio>"
                            "</League_Team></League_F16_teams></SaveState>";
    const SaveState s = game::SaveStateXml::Read(xml);
    EXPECT_EQ(s.heart, c.heart) << c.body;
    EXPECT_EQ(s.Point, 10);
    EXPECT_EQ(s.nextStage, 1);  // missing: default
    ASSERT_EQ(s.League_F16_teams.size(), 1u);
    EXPECT_FLOAT_EQ(s.League_F16_teams[0].Ratio(), 1.0f);  // stored ratio not read
  }
}

TEST(SaveStateXml, OwnerItemsAlwaysHaveSixSlots) {
  const SaveState s = game::SaveStateXml::Read(
      "<SaveState><MyTeam><MYT_PlayerData><ID>3</ID><OwnerItems><int>5</int></OwnerItems>"
      "</MYT_PlayerData></MyTeam></SaveState>");
  ASSERT_EQ(s.MyTeam.size(), 1u);
  EXPECT_EQ(s.MyTeam[0]->OwnerItems, (std::vector<int>{5, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(s.MyTeam[0]->IsNewAvailable);
}

TEST(SaveStateXml, MalformedDocumentsAreRefused) {
  for (const char* bad :
       {"", "not xml", "<Other/>", "<SaveState><Point>ten</Point></SaveState>",
        "<SaveState><Point>99999999999</Point></SaveState>",
        "<SaveState><MyTeam><Score/></MyTeam></SaveState>",
        "<SaveState><LastSavetime>soon</LastSavetime></SaveState>",
        "<SaveState><items><Availble_ItemData><IsOwned>yes</IsOwned></Availble_ItemData></items>"
        "</SaveState>",
        "<SaveState><Point>1</Point>"})
    EXPECT_THROW(game::SaveStateXml::Read(bad), game::SaveDataError) << bad;
}

TEST(SaveState, HeartAssignmentClamps) {
  struct Case {
    int assigned;
    int stored;
  };
  const Case cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
  for (const Case& c : cases) {
    SaveState s;
    s.SetHeart(c.assigned);
    EXPECT_EQ(s.Heart(), c.stored) << c.assigned;
    EXPECT_EQ(s.heart, c.stored);
  }
}

TEST(SaveState, FreshRecordDefaults) {
  const SaveState s;
  EXPECT_EQ(s.Point, 1000);
  EXPECT_EQ(s.heart, 3);
  EXPECT_EQ(s.nextStage, 1);
  EXPECT_TRUE(s.MyTeam.empty());
  EXPECT_FALSE(s.LastSavetime.has_value());
  const game::MYT_PlayerData p;
  EXPECT_EQ(p.ID, 0);
  EXPECT_EQ(p.OwnerItems, std::vector<int>(6, -1));
  EXPECT_TRUE(p.IsNewAvailable);
  const game::Availble_ItemData i;
  EXPECT_EQ(i, game::Availble_ItemData(0, 0, 0, false, true, true));
}

}  // namespace
