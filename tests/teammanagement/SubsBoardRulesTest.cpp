// The substitution board's drop rules, one table: every rule's refusal with
// its message, the accepted moves with what they count and record, and a
// refusal that leaves the board exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "services/InfoPanelController.h"
#include "team/SpawnPlayer.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

// Fourteen players: six starters, the two liberos (6 and 7) first on the
// bench, six more reserves.
const char* const kNames[] = {"Ana", "Bea",  "Cleo", "Dora", "Eva", "Fay", "Lia",
                              "Lou", "Ines", "Jo",   "Kim",  "Mia", "Nia", "Ola"};
// An ID is the index of the name in kNames. SetUp() lays the players out by ID, so at the start an
// ID is also a place: 0 to 5 on court, 6 to 13 on the bench.
constexpr int kLia = 6;
constexpr int kLou = 7;

// A copy by value of what a drop may change, so one taken before Drop() can be compared with one
// taken after. Entry i of places is the ID of the player in place i.
struct BoardState {
  std::vector<int> places;
  int rp = -1;
  int subsLeft = 0;
  std::size_t records = 0;
};

class SubsBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = GameObject::Create("Data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    for (int id = 0; id < 14; ++id) {
      auto r = std::make_shared<PlayerData>();
      r->ID = id;
      r->Surname = kNames[id];
      r->Role = (id == kLia || id == kLou) ? RolePos::L : RolePos::H;
      data->PlayerData.push_back(r);
    }
    GameObject::Create("Spawner")->AddComponent<SpawnPlayer>();
    ball = GameObject::Create("Ball")->AddComponent<BallEvent>();
    board = GameObject::Create("Board")->AddComponent<SpawnCardsForSubs>();
    board->dataList = data;
    board->ballEvent = ball;
    // The liberos are recorded by ID besides having the role. The role decides how a drop is
    // judged, as the tests with a third libero show, while the recorded IDs supply the names in
    // the messages.
    board->P1_1st_Libero_ID = kLia;
    board->P1_2nd_Libero_ID = kLou;
    std::vector<int> members;
    for (int id = 0; id < 14; ++id) members.push_back(id);
    // The first list fixes the players' numbers, index plus one; the second says who stands in
    // each place. Here they are the same, and tests that need another line-up change only the
    // second.
    board->Lay_Out(members, members);
  }

  BoardState State() const {
    BoardState s;
    for (int place = 0; place < 14; ++place) s.places.push_back(board->PlayerAt(place));
    s.rp = board->P1_Replacement;
    s.subsLeft = data->gameData->P1_subsTime;
    s.records = board->P1_SUBS_Lists.size();
    return s;
  }

  engine::World world;
  DataList* data = nullptr;
  BallEvent* ball = nullptr;
  SpawnCardsForSubs* board = nullptr;
};

// One drop and the board it falls on. The origin and target are places, while rp is the ID of the
// player a libero stands in for, or -1 for nobody. In a record the first ID came on and the second
// went off. A refusal with an empty message is a silent one.
struct RuleCase {
  const char* name;
  bool underWay;
  int subsLeft;
  std::vector<int> lineUp;  // empty: everybody on the place of her number
  int rp;
  std::vector<Substitution> records;
  // Takes the second libero's ID off the board. Lou keeps her role and her place, but the messages
  // stop naming her: "Lou or Bea" becomes "Bea".
  bool oneLibero;
  bool sideServes;
  int origin;
  int target;
  bool accepted;
  std::string message;
  // These two are checked for refused drops as well, where they repeat the starting values.
  int rpAfter;
  int subsAfter;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// SetUp() runs again for every row, so no row sees what an earlier drop left behind.
class RuleTable : public SubsBoardTest, public ::testing::WithParamInterface<RuleCase> {};

// Lia (a libero) on court in place 1 for Bea, who waits first on the bench.
const std::vector<int> kLiaOnForBea = {0, kLia, 2, 3, 4, 5, 1, kLou, 8, 9, 10, 11, 12, 13};
// Ines on court in place 1 for Bea, who sits on the bench in Ines's place.
const std::vector<int> kInesOnForBea = {0, 8, 2, 3, 4, 5, kLia, kLou, 1, 9, 10, 11, 12, 13};

TEST_P(RuleTable, JudgesTheDrop) {
  const RuleCase& c = GetParam();
  data->gameData->GameSet_Started = c.underWay;
  data->gameData->P1_subsTime = c.subsLeft;
  if (!c.lineUp.empty()) board->Lay_Out(board->Members(), c.lineUp);
  // The case's values are written after Lay_Out(), so Drop() finds exactly these, whatever laying
  // out the cards does to them.
  board->P1_Replacement = c.rp;
  board->P1_SUBS_Lists = c.records;
  if (c.oneLibero) board->P1_2nd_Libero_ID = -1;
  ball->P1Turn = c.sideServes;
  const BoardState before = State();
  // Both are read before the drop. An accepted drop swaps the two places, and the same calls would
  // then name the other player.
  const int dragged = board->PlayerAt(c.origin);
  const int existing = board->PlayerAt(c.target);

  const DropVerdict verdict = board->Drop(c.origin, c.target);

  EXPECT_EQ(verdict.accepted, c.accepted);
  EXPECT_EQ(verdict.message, c.message);
  EXPECT_EQ(board->P1_Replacement, c.rpAfter);
  EXPECT_EQ(data->gameData->P1_subsTime, c.subsAfter);
  if (!c.accepted) {
    const BoardState after = State();
    EXPECT_EQ(after.places, before.places) << "a refused drop moves nobody";
    EXPECT_EQ(after.records, before.records);
    return;
  }
  // An accepted drop is a plain swap: the player who stood in the target place is now in the
  // origin.
  EXPECT_EQ(board->PlayerAt(c.target), dragged);
  EXPECT_EQ(board->PlayerAt(c.origin), existing);
  // The line-up is optional. An unset one turns into an empty list, which fails the size check
  // below and ends the test before anything is read past the end.
  const std::vector<int> lineUp = data->gameData->P1_LineUps.value_or(std::vector<int>{});
  ASSERT_GT(lineUp.size(), static_cast<std::size_t>(std::max(c.origin, c.target)));
  EXPECT_EQ(lineUp[static_cast<std::size_t>(c.target)], dragged);
  EXPECT_EQ(lineUp[static_cast<std::size_t>(c.origin)], existing);
}

// Read each pair as on, then off: Ines (8) came on for Bea (1). In the second list Bea has also
// come back for Ines, so each of them has used up her one exit and one return.
const std::vector<Substitution> kInesForBea = {{8, 1}};
const std::vector<Substitution> kInesForBeaAndBack = {{8, 1}, {1, 8}};

// To follow a row, look up its places in its line-up. In ReplacedPlayerReturnsForTheLibero place 6
// holds Bea, not Lia, so 6 to 1 brings Bea back and rp goes from 1 to -1. In
// FixedPartnerOfTheDraggedOne place 8 holds Bea, tied to Ines by {8, 1}, so she may not come on
// for Cleo. TheLastSubstitution drags from court to bench and still counts, 1 to 0. The function
// at the end makes each row's name part of the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    SubsBoard, RuleTable,
    ::testing::Values(
        // Libero placement holds before the set as well.
        RuleCase{"LiberoToTheFrontRow",
                 false,
                 6,
                 {},
                 -1,
                 {},
                 false,
                 true,
                 6,
                 3,
                 false,
                 "Libero can't be replaced in a front row position",
                 -1,
                 6},
        RuleCase{"FrontPlayerOntoTheBenchedLibero",
                 false,
                 6,
                 {},
                 -1,
                 {},
                 false,
                 true,
                 4,
                 6,
                 false,
                 "Libero can't be replaced in a front row position",
                 -1,
                 6},
        RuleCase{"SecondLiberoOnCourt",
                 false,
                 6,
                 kLiaOnForBea,
                 -1,
                 {},
                 false,
                 true,
                 7,
                 2,
                 false,
                 "Only one Libero can be on court",
                 -1,
                 6},
        RuleCase{"LiberoFromBackRowToBackRow",
                 false,
                 6,
                 kLiaOnForBea,
                 -1,
                 {},
                 false,
                 true,
                 1,
                 2,
                 false,
                 "Only one Libero can be on court",
                 -1,
                 6},
        RuleCase{"LiberoToServeWhileTheSideServes",
                 false,
                 6,
                 {},
                 -1,
                 {},
                 false,
                 true,
                 6,
                 0,
                 false,
                 "Libero can't be coming to serve",
                 -1,
                 6},
        RuleCase{"LiberoToServeWhileTheOtherSideServes",
                 false,
                 6,
                 {},
                 -1,
                 {},
                 false,
                 false,
                 6,
                 0,
                 false,
                 "",
                 -1,
                 6},
        RuleCase{"FreeSwapBeforeTheSet", false, 6, {}, -1, {}, false, true, 0, 4, true, "", -1, 6},
        RuleCase{
            "LiberoOnBeforeTheSetIsNotARecord", false, 6, {}, -1, {}, false, true, 6, 1, true, "", -1, 6},
        // During the set.
        RuleCase{"CourtToCourtIsSilent", true, 6, {}, -1, {}, false, true, 0, 4, false, "", -1, 6},
        RuleCase{"BenchToBenchIsSilent", true, 6, {}, -1, {}, false, true, 8, 9, false, "", -1, 6},
        RuleCase{"NoSubstitutionsLeft",
                 true,
                 0,
                 {},
                 -1,
                 {},
                 false,
                 true,
                 8,
                 1,
                 false,
                 "No More substitutions",
                 -1,
                 0},
        RuleCase{"NoneLeftStopsLiberoForLibero",
                 true,
                 0,
                 kLiaOnForBea,
                 1,
                 {},
                 false,
                 true,
                 7,
                 1,
                 false,
                 "No More substitutions",
                 1,
                 0},
        RuleCase{"LiberoForLiberoIsFree", true, 6, kLiaOnForBea, 1, {}, false, true, 7, 1, true, "", -1, 6},
        RuleCase{"LiberoComesOnUncounted", true, 6, {}, -1, {}, false, true, 6, 1, true, "", 1, 6},
        RuleCase{"ReplacedPlayerReturnsForTheLibero",
                 true,
                 6,
                 kLiaOnForBea,
                 1,
                 {},
                 false,
                 true,
                 6,
                 1,
                 true,
                 "",
                 -1,
                 6},
        RuleCase{"LiberoOnForAnotherWhileOneIsReplaced",
                 true,
                 6,
                 {},
                 3,
                 {},
                 false,
                 true,
                 6,
                 1,
                 false,
                 "Bea can only be replaced by Lia or Dora",
                 3,
                 6},
        RuleCase{"LiberoOffForAnotherThanHerReplaced",
                 true,
                 6,
                 kLiaOnForBea,
                 1,
                 {},
                 false,
                 true,
                 8,
                 1,
                 false,
                 "Lia can only be replaced by Lou or Bea",
                 1,
                 6},
        RuleCase{"LiberoOffForAnotherWithOneLibero",
                 true,
                 6,
                 kLiaOnForBea,
                 1,
                 {},
                 true,
                 true,
                 8,
                 1,
                 false,
                 "Lia can only be replaced by Bea",
                 1,
                 6},
        RuleCase{"ReplacedPlayerWaitsForALibero",
                 true,
                 6,
                 kLiaOnForBea,
                 1,
                 {},
                 false,
                 true,
                 6,
                 2,
                 false,
                 "Bea can only be replaced by Lia or Lou",
                 1,
                 6},
        RuleCase{"ReplacedPlayerWaitsWithOneLibero",
                 true,
                 6,
                 kLiaOnForBea,
                 1,
                 {},
                 true,
                 true,
                 6,
                 2,
                 false,
                 "Bea can only be replaced by Lia",
                 1,
                 6},
        RuleCase{"OnceOffOnceBackTheDraggedOne",
                 true,
                 6,
                 {},
                 -1,
                 kInesForBeaAndBack,
                 false,
                 true,
                 8,
                 2,
                 false,
                 "Ines leave and enter only once per set",
                 -1,
                 6},
        RuleCase{"OnceOffOnceBackTheOneOnCourt",
                 true,
                 6,
                 {},
                 -1,
                 kInesForBeaAndBack,
                 false,
                 true,
                 9,
                 1,
                 false,
                 "Bea leave and enter only once per set",
                 -1,
                 6},
        RuleCase{"FixedPartnerOfTheOneOnCourt", true, 6, kInesOnForBea, -1, kInesForBea, false, true, 9, 1,
                 false, "Ines can't sustitute to Jo, only sustitute by Bea", -1, 6},
        RuleCase{"FixedPartnerOfTheDraggedOne", true, 6, kInesOnForBea, -1, kInesForBea, false, true, 8, 2,
                 false, "Bea can't sustitute to Cleo, only sustitute by Ines", -1, 6},
        RuleCase{"RegularSubstitutionCounts", true, 6, {}, -1, {}, false, true, 8, 1, true, "", -1, 5},
        RuleCase{"TheLastSubstitution", true, 1, {}, -1, {}, false, true, 1, 8, true, "", -1, 0},
        RuleCase{"PartnersSwapBack", true, 5, kInesOnForBea, -1, kInesForBea, false, true, 8, 1, true, "", -1,
                 4}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

TEST_F(SubsBoardTest, ARegularSubstitutionIsRecordedAndPairsTheCards) {
  data->gameData->GameSet_Started = true;
  ASSERT_TRUE(board->Drop(8, 1).accepted);  // Ines on for Bea
  ASSERT_EQ(board->P1_SUBS_Lists.size(), 1u);
  EXPECT_EQ(board->P1_SUBS_Lists[0].Acting_Player, 8);
  EXPECT_EQ(board->P1_SUBS_Lists[0].Substitute_Player, 1);
  // An indicator holds the partner's number, which is her ID plus one: Bea is 1 and shows as 2,
  // Ines is 8 and shows as 9.
  EXPECT_EQ(board->IndicatorOf(8), 2) << "Ines shows Bea's number";
  EXPECT_EQ(board->IndicatorOf(1), 9) << "Bea shows Ines's number";
  // Dragged from the court onto the bench, the one on court goes off.
  ASSERT_TRUE(board->Drop(2, 9).accepted);  // Jo on for Cleo
  ASSERT_EQ(board->P1_SUBS_Lists.size(), 2u);
  // Cleo's card was the one dragged, from 2 to 9, yet the record still begins with Jo. Its order
  // follows who came on, not which card was moved.
  EXPECT_EQ(board->P1_SUBS_Lists[1].Acting_Player, 9);
  EXPECT_EQ(board->P1_SUBS_Lists[1].Substitute_Player, 2);
  EXPECT_EQ(board->PlayerAt(2), 9);
  // The next set begins with no pairs shown.
  board->SubsListsReset(true);
  // -1 stands for no partner shown.
  EXPECT_EQ(board->IndicatorOf(8), -1);
}

TEST_F(SubsBoardTest, TheOncePerSetCountAllowsOffAndBackOnly) {
  data->gameData->GameSet_Started = true;
  ASSERT_TRUE(board->Drop(8, 1).accepted);  // Ines on for Bea
  // The arguments are places, so the same call now means something else: after the first swap
  // place 8 holds Bea and place 1 holds Ines.
  ASSERT_TRUE(board->Drop(8, 1).accepted);  // Bea back for Ines
  // The way back counts too: 6 less two substitutions is 4.
  EXPECT_EQ(data->gameData->P1_subsTime, 4);
  EXPECT_EQ(board->Drop(8, 1).message, "Ines leave and enter only once per set");
  // Jo has not played yet. The drop fails because of Bea, who is back in place 1 and has already
  // gone off and returned.
  EXPECT_EQ(board->Drop(9, 1).message, "Bea leave and enter only once per set");
  // A new set starts the count again.
  board->SubsListsReset(true);
  // This is the drop refused just above, with nobody moved in between, so only the cleared records
  // can have let it through.
  EXPECT_TRUE(board->Drop(9, 1).accepted);
}

TEST_F(SubsBoardTest, SixSubstitutionsAndNoMore) {
  data->gameData->GameSet_Started = true;
  // The liberos in places 6 and 7 are left out below, since their exchanges are not counted and
  // would not use up the six.
  data->gameData->P1_subsTime = SpawnCardsForSubs::kSubsPerSet;
  // Six different reserves come on for six different starters.
  const int pairs[][2] = {{8, 0}, {9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}};
  // Every pair is made of players with no record yet, so neither the partner rule nor the
  // once-per-set rule can interfere with the count.
  for (const auto& p : pairs) ASSERT_TRUE(board->Drop(p[0], p[1]).accepted) << p[0];
  EXPECT_EQ(data->gameData->P1_subsTime, 0);
  // Place 8 now holds Ana and place 0 holds Ines, partners who could otherwise swap back. Only the
  // used-up count stands in their way.
  EXPECT_EQ(board->Drop(8, 0).message, "No More substitutions");
  EXPECT_EQ(board->P1_SUBS_Lists.size(), 6u);
}

TEST_F(SubsBoardTest, ARefusalShowsItsMessageOnTheInformationPanel) {
  GameObject* infoObject = GameObject::Create("InfoPanel");
  auto* info = infoObject->AddComponent<InfoPanelController>();
  GameObject* panel = GameObject::Create("Panel", &infoObject->transform());
  info->panel = panel;
  info->infoText = panel->AddComponent<engine::Text>();
  // The panel is hidden first, so finding it active afterwards shows that the refusal opened it.
  // The board is not handed the panel here.
  panel->SetActive(false);
  board->Drop(6, 3);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(info->infoText->text(), "Libero can't be replaced in a front row position");
}

TEST_F(SubsBoardTest, CheckLiberoInBackRowLooksPastTheGivenCard) {
  board->Lay_Out(board->Members(), kLiaOnForBea);
  // The argument is the ID of a player to leave out of the search, not a place. Lia stands in
  // place 1, so leaving out Cleo (2) still finds her, while leaving out Lia finds nobody.
  EXPECT_TRUE(board->CheckLiberoInBackRow(2));
  EXPECT_FALSE(board->CheckLiberoInBackRow(kLia)) << "the libero herself does not count";
  // Back in the starting line-up both liberos sit on the bench, where they do not count.
  board->Lay_Out(board->Members(), board->Members());
  EXPECT_FALSE(board->CheckLiberoInBackRow(2));
}

TEST_F(SubsBoardTest, AThirdLiberoIsJudgedAsALibero) {
  data->PlayerData[12]->Role = RolePos::L;  // neither L1 nor L2
  // The refusal moves nobody, so player 12 is still in place 12 for the next drop. This one is
  // judged before the set has begun, since libero placement holds then too.
  EXPECT_EQ(board->Drop(12, 3).message, "Libero can't be replaced in a front row position");
  data->gameData->GameSet_Started = true;
  EXPECT_TRUE(board->Drop(12, 1).accepted) << "she comes on as a libero, uncounted";
  // Bea (1) is noted as the replaced player, just as when Lia or Lou comes on, and the count of 6
  // stays untouched.
  EXPECT_EQ(board->P1_Replacement, 1);
  EXPECT_EQ(data->gameData->P1_subsTime, 6);
}

// With Nia as the third recorded libero, the messages name every libero.
struct ThirdLiberoCase {
  // Every case is a refusal during the set, so there is no field for the outcome, and rp has to
  // come out as it went in.
  const char* name;
  std::vector<int> lineUp;
  int rp;
  int origin;
  int target;
  std::string message;
};

void PrintTo(const ThirdLiberoCase& c, std::ostream* os) { *os << c.name; }

class ThirdLiberoTable : public SubsBoardTest, public ::testing::WithParamInterface<ThirdLiberoCase> {};

constexpr int kNia = 12;
// Nia on court in place 1 for Bea, who waits in Nia's bench place.
const std::vector<int> kNiaOnForBea = {0, kNia, 2, 3, 4, 5, kLia, kLou, 8, 9, 10, 11, 1, 13};

TEST_P(ThirdLiberoTable, NamesEveryLibero) {
  const ThirdLiberoCase& c = GetParam();
  data->PlayerData[kNia]->Role = RolePos::L;
  // The role and the record are both set: the role puts Nia under the libero rules, and the record
  // adds her name to the messages, as SetUp() recorded only Lia and Lou. Record her before the
  // drop, which is when the message is put together.
  board->RecordLibero(true, kNia);
  data->gameData->GameSet_Started = true;
  data->gameData->P1_subsTime = 6;
  board->Lay_Out(board->Members(), c.lineUp);
  board->P1_Replacement = c.rp;
  const DropVerdict verdict = board->Drop(c.origin, c.target);
  EXPECT_FALSE(verdict.accepted);
  EXPECT_EQ(verdict.message, c.message);
  EXPECT_EQ(board->P1_Replacement, c.rp);
}

// The liberos are named in the order Lia, Lou, Nia, without the one going off, and the replaced
// player comes last. With Nia going off that gives Lia, Lou or Bea. In the last case place 12
// holds Bea, so dragging from 12 to 2 tries to bring her on for Cleo while Nia still stands in for
// her.
INSTANTIATE_TEST_SUITE_P(SubsBoard, ThirdLiberoTable,
                         ::testing::Values(
                             // Nia going off for another than Bea: the other liberos or Bea.
                             ThirdLiberoCase{"ThirdLiberoOffForAnother", kNiaOnForBea, 1, 8, 1,
                                             "Nia can only be replaced by Lia, Lou or Bea"},
                             ThirdLiberoCase{"FirstLiberoOffForAnother", kLiaOnForBea, 1, 8, 1,
                                             "Lia can only be replaced by Lou, Nia or Bea"},
                             // Bea, replaced by Nia, waits for a libero.
                             ThirdLiberoCase{"ReplacedPlayerWaitsForAnyLibero", kNiaOnForBea, 1, 12, 2,
                                             "Bea can only be replaced by Lia, Lou or Nia"}),
                         [](const ::testing::TestParamInfo<ThirdLiberoCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace game

namespace game {
namespace {

// Opening the board during the set pairs every card on court with the one
// she came on for: her regular partner, or for a libero the one she replaced.
TEST_F(SubsBoardTest, OpeningTheBoardShowsEveryPairOnCourt) {
  data->gameData->GameSet_Started = true;
  // Place 1 holds Lia with Bea in bench place 6, and place 2 holds Ines with Cleo in bench place
  // 8. No drop has run, so the replacement and the record below are set by hand to match.
  board->Lay_Out(board->Members(), {0, kLia, 8, 3, 4, 5, 1, kLou, 2, 9, 10, 11, 12, 13});
  board->P1_Replacement = 1;        // Lia stands in for Bea
  board->P1_SUBS_Lists = {{8, 2}};  // Ines came on for Cleo
  board->Update_Subs_ID(9, 10);     // left over from before: bench cards show none
  // Works the pairs out anew from the replacement and the records, which is why both must be in
  // place before this call.
  board->Card_Sub_Indicator_Update(true);
  EXPECT_EQ(board->IndicatorOf(kLia), 2) << "Bea's number";
  // A pair shows on both cards: Bea on the bench carries Lia's number, 6 + 1 = 7, and Cleo carries
  // Ines's 9.
  EXPECT_EQ(board->IndicatorOf(1), kLia + 1);
  EXPECT_EQ(board->IndicatorOf(8), 3) << "Cleo's number";
  EXPECT_EQ(board->IndicatorOf(2), 9);
  // Jo is on the bench and in no pair, so the leftover number must be gone.
  EXPECT_EQ(board->IndicatorOf(9), -1);
  EXPECT_EQ(board->IndicatorOf(0), -1);
  // Before the set nothing is paired again.
  data->gameData->GameSet_Started = false;
  // The reset comes first to clear the numbers shown so far. The update after it must then leave
  // Lia without one, although she still stands in place 1 of the layout.
  board->SubsListsReset(true);
  board->Card_Sub_Indicator_Update(true);
  EXPECT_EQ(board->IndicatorOf(kLia), -1);
}

}  // namespace
}  // namespace game
