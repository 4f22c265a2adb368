/*
 * Checks the XML form of the saved progress by writing records, reading them back and comparing,
 * and by feeding the reader documents edited by hand. Sample gives a record with varied content
 * for the round trip and the element order, OneOfEach a record whose values can be found and
 * damaged by text search, and Document the fixed elements around a hand-written body. Input the
 * reader can't accept must end in SaveDataError. The last tests cover the record itself: its heart
 * limits and its defaults.
 */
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
  // The IDs are out of numerical order, so a reader that sorted them would be noticed.
  for (int id : {7, 2, 11}) s.MyTeam.push_back(std::make_shared<game::MYT_PlayerData>(id));
  s.MyTeam[1]->OwnerItems = {3, -1, 8, -1, -1, 12};
  s.MyTeam[2]->IsNewAvailable = false;
  s.items.push_back(std::make_shared<game::Availble_ItemData>(9, 4, 1, true, false, true));
  s.items.push_back(std::make_shared<game::Availble_ItemData>(1, 0, 0, false, true, false));
  // Covers an empty name, a letter that takes two bytes in UTF-8, and the characters XML has to
  // escape.
  s.edit_name = {"Rossi", "", "M\xC3\xBCller & <Co>"};
  s.League_currentGameIndex = 5;
  s.League_TotalRound = 2;
  s.P1_League_Team = 3;
  s.League_PR_score = std::vector<game::Score>{{0, 1, 3, 1, 2}, {1, 4, 0, 0, 5}};
  // A list that is set but empty, in contrast to League_Final, which is left unset; the two must
  // stay distinct after reading.
  s.League_SemiFinal = std::vector<game::Score>{};
  // The last two numbers of a line are sets won and lost: 6 and 1 give the ratio 6 / (6 + 1) =
  // 0.85714287 looked for in the document. The second line has no sets played, so it has to get
  // through the round trip without a meaningful ratio.
  s.League_F16_teams = {{1, 6, 2, 0, 6, 1}, {2, 0, 0, 0, 0, 0}};
  return s;
}

TEST(SaveStateXml, WrittenAndReadBackEqual) {
  const SaveState s = Sample();
  const SaveState back = game::SaveStateXml::Read(game::SaveStateXml::Write(s));
  // Compares the whole record; the lines after it pin down single points, so a failure tells more
  // and doesn't rest on the equality operator alone.
  EXPECT_EQ(back, s);
  ASSERT_EQ(back.MyTeam.size(), 3u);
  EXPECT_EQ(back.MyTeam[0]->ID, 7);  // order kept
  EXPECT_EQ(back.MyTeam[2]->ID, 11);
  EXPECT_EQ(back.LastSavetime, s.LastSavetime);
  EXPECT_FALSE(back.League_Final.has_value());     // absent stays absent
  EXPECT_TRUE(back.League_SemiFinal.has_value());  // empty stays empty
}

// Fixes the order and spelling of the elements, which a round trip can't do: writer and reader
// could change together and still agree.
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
  // Each search starts at the previous hit, so a piece that occurs only earlier in the document
  // counts as missing. LastSavetime, for example, has to come after the league lists, although
  // Sample sets it first.
  for (const char* piece : order) {
    const std::size_t found = xml.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << piece << "\n" << xml;
    at = found;
  }
  // Searched without the closing bracket, so an empty or attributed form of the element would be
  // caught too.
  EXPECT_EQ(xml.find("<League_Final"), std::string::npos);
}

// The elements every stored record has, around `body`.
std::string Document(const std::string& body) {
  // heart, Heart, MyTeam and League_F16_teams are left out, so the body has to supply them; the
  // reader refuses a record without Heart or MyTeam.
  return "<?xml version=\"1.0\"?><SaveState><nextStage>4</nextStage><Point>10</Point><items/><edit_name/>"
         "<League_currentGameIndex>0</League_currentGameIndex><League_TotalRound>0</League_TotalRound>"
         "<P1_League_Team>0</P1_League_Team>" +
         body + "</SaveState>";
}

TEST(SaveStateXml, ReadingMatchesByNameClampsHeartAndIgnoresTheUnknown) {
  struct Case {
    const char* body;
    int heart;
  };
  // The limits are 0 and 3: 9 is read as 3 and -4 as 0.
  const Case cases[] = {
      {"<heart>9</heart><Heart>9</Heart>", 3},
      {"<heart>2</heart><Heart>-4</Heart>", 0},  // Heart applied after heart
      {"<Heart>1</Heart><heart>3</heart>", 1},   // even when it comes first
      {"<Unknown><x>1</x></Unknown><heart>1</heart><Heart>1</Heart>", 1},
  };
  for (const Case& c : cases) {
    const std::string xml =
        Document(std::string(c.body) +
                 "<MyTeam/><League_F16_teams><League_Team><ID>4</ID><Pts>0</Pts>"
                 "<Match_Win>0</Match_Win><Match_Lost>0</Match_Lost><Set_Win>1</Set_Win>"
                 "<Set_Lost>0</Set_Lost><Ratio>99</Ratio></League_Team></League_F16_teams>");
    const SaveState s = game::SaveStateXml::Read(xml);
    EXPECT_EQ(s.heart, c.heart) << c.body;
    EXPECT_EQ(s.Point, 10);
    EXPECT_EQ(s.nextStage, 4);
    ASSERT_EQ(s.League_F16_teams.size(), 1u);
    // The ratio is worked out from the sets, 1 / (1 + 0) = 1, whatever the document says; here it
    // says 99.
    EXPECT_FLOAT_EQ(s.League_F16_teams[0].Ratio(), 1.0f);  // stored ratio not read
  }
}

TEST(SaveStateXml, OwnerItemsAlwaysHaveSixSlots) {
  const SaveState s = game::SaveStateXml::Read(
      Document("<heart>3</heart><Heart>3</Heart><League_F16_teams/><MyTeam><MYT_PlayerData><ID>3</ID>"
               "<OwnerItems><int>5</int></OwnerItems><IsNewAvailable>true</IsNewAvailable></MYT_PlayerData>"
               "</MyTeam>"));
  ASSERT_EQ(s.MyTeam.size(), 1u);
  // The one stored slot stays in front and the other five are filled with -1, so code that indexes
  // six slots finds them in a shorter record as well.
  EXPECT_EQ(s.MyTeam[0]->OwnerItems, (std::vector<int>{5, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(s.MyTeam[0]->IsNewAvailable);
}

// A written record with one entry in every list, whose values are easy to find.
SaveState OneOfEach() {
  // The numbers differ from list to list, so a text such as "<ID>14</ID>" points to the player and
  // not to the item (23) or the league line (31). The score list must be set, or no TeamB_ID would
  // be written.
  SaveState s;
  s.Point = 4321;
  s.MyTeam.push_back(std::make_shared<game::MYT_PlayerData>(14));
  s.items.push_back(std::make_shared<game::Availble_ItemData>(23, 5, 1, true, false, false));
  s.League_F16_teams.push_back(game::League_Team{});
  s.League_F16_teams[0].ID = 31;
  s.League_PR_score = std::vector<game::Score>{game::Score{}};
  (*s.League_PR_score)[0].TeamB_ID = 41;
  return s;
}

TEST(SaveStateXml, MissingElementsAndTextInNumbersAreRefused) {
  struct Case {
    const char* name;
    const char* piece;        // taken out of the written document
    const char* replacement;  // put in its place
  };
  // An empty replacement removes exactly the given piece; nullptr stands for a start tag whose
  // whole element goes, contents included.
  const Case cases[] = {
      {"no Point", "<Point>4321</Point>", ""},
      {"no nextStage", "<nextStage>1</nextStage>", ""},
      {"no Heart", "<Heart>3</Heart>", ""},
      {"no MyTeam", "<MyTeam>", nullptr},
      {"player without ID", "<ID>14</ID>", ""},
      {"player without slots", "<OwnerItems>", nullptr},
      {"item without QTY", "<QTY>5</QTY>", ""},
      {"league line without ID", "<ID>31</ID>", ""},
      {"score without TeamB_ID", "<TeamB_ID>41</TeamB_ID>", ""},
      {"text in Point", "<Point>4321</Point>", "<Point>lots</Point>"},
      {"text in a player ID", "<ID>14</ID>", "<ID>fourteen</ID>"},
      {"number and text", "<Point>4321</Point>", "<Point>43x21</Point>"},
      {"element in a number", "<Point>4321</Point>", "<Point>43<b/>21</Point>"},
      {"text in a bool", "<IsOwned>true</IsOwned>", "<IsOwned>maybe</IsOwned>"},
  };
  const std::string written = game::SaveStateXml::Write(OneOfEach());
  // Shows that the document is readable before any damage, so a later refusal comes from the one
  // change made to it.
  ASSERT_EQ(game::SaveStateXml::Read(written), OneOfEach()) << "the untouched document reads";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string xml = written;
    const std::size_t at = xml.find(c.piece);
    // A piece that is no longer written this way fails here, where otherwise the case would test
    // an undamaged document.
    ASSERT_NE(at, std::string::npos) << xml;
    if (c.replacement) {
      xml.replace(at, std::string(c.piece).size(), c.replacement);
    } else {
      // Take out the whole element: from its start tag to its end tag.
      const std::string name = std::string(c.piece).substr(1, std::string(c.piece).size() - 2);
      // Dropping the brackets turns "<OwnerItems>" into OwnerItems. The first end tag after the
      // start is the right one, because these elements don't contain one of their own name.
      const std::string end = "</" + name + ">";
      const std::size_t stop = xml.find(end, at);
      ASSERT_NE(stop, std::string::npos);
      // The length runs from the start tag to just past the end tag, which leaves the rest of the
      // document well formed.
      xml.erase(at, stop + end.size() - at);
    }
    EXPECT_THROW(game::SaveStateXml::Read(xml), game::SaveDataError) << xml;
  }
}

TEST(SaveStateXml, MalformedDocumentsAreRefused) {
  // Besides text that isn't XML or has another root, the list has a number too large for a 32-bit
  // int (99999999999), a Score among the players, a time and a bool that are plain words, and a
  // document that stops before its root is closed.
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

// Assigning outside 0 to 3 is no error: -5 is stored as 0 and 7 as 3. The getter and the field
// must agree, so the limit is applied on assignment and not just when reading.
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

// A new game starts from these values; the process tests see the same 1000 points after a first
// run.
TEST(SaveState, FreshRecordDefaults) {
  const SaveState s;
  EXPECT_EQ(s.Point, 1000);
  EXPECT_EQ(s.heart, 3);
  EXPECT_EQ(s.nextStage, 1);
  EXPECT_TRUE(s.MyTeam.empty());
  EXPECT_FALSE(s.LastSavetime.has_value());
  const game::MYT_PlayerData p;
  EXPECT_EQ(p.ID, 0);
  // Round brackets matter here: they make six slots of -1, where braces would make a list of the
  // two numbers 6 and -1.
  EXPECT_EQ(p.OwnerItems, std::vector<int>(6, -1));
  EXPECT_TRUE(p.IsNewAvailable);
  const game::Availble_ItemData i;
  EXPECT_EQ(i, game::Availble_ItemData(0, 0, 0, false, true, true));
}

}  // namespace
