// The roster screen: its checks in their order, the squad it offers (exactly
// the players a match fields), a star brought from the reserves into the
// line-up, and a restore that gives back every worn piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "shell/MainMenu.h"
#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/SpawnCardsForRoster.h"
#include "tests/scenes/MenuTestKit.h"
#include "tests/support/SaveSession.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

// In the shipped content: team 0's liberos and a star libero.
constexpr int kSetter = 0, kHitter = 2, kLibero = 6, kSecondLibero = 13, kStarLibero = 258;

TEST(RosterChecks, FailPlaceByPlaceWithTheirMessages) {
  testkit::SaveSession s;
  const DataList& data = *s.data;
  ASSERT_EQ(data.PlayerData[kLibero]->Role, RolePos::L);
  ASSERT_EQ(data.PlayerData[kSecondLibero]->Role, RolePos::L);
  ASSERT_EQ(data.PlayerData[kStarLibero]->Role, RolePos::L);
  const std::vector<int> fine = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const auto with = [&](std::initializer_list<std::pair<int, int>> changes) {
    std::vector<int> places = fine;
    for (auto [place, id] : changes) places[static_cast<std::size_t>(place)] = id;
    return places;
  };
  struct Case {
    std::vector<int> places;
    const char* message;
  };
  const std::vector<Case> cases = {
      {fine, ""},
      {with({{9, -1}}), SpawnCardsForRoster::kNotCompleted},
      {with({{0, kLibero}, {6, kSetter}}), SpawnCardsForRoster::kLiberoServes},
      // Place by place: the libero in place 0 is met before the empty place 3.
      {with({{0, kLibero}, {6, kSetter}, {3, -1}}), SpawnCardsForRoster::kLiberoServes},
      // ...and an empty place 0 before anything else.
      {with({{0, -1}, {2, kLibero}, {6, kHitter}, {3, kSecondLibero}, {13, 3}}),
       SpawnCardsForRoster::kNotCompleted},
      {with({{2, kLibero}, {6, kHitter}, {4, kSecondLibero}, {13, 4}}), SpawnCardsForRoster::kOneLibero},
      // A third libero counts as one: the star among the starters.
      {with({{2, kLibero}, {6, kHitter}, {5, kStarLibero}}), SpawnCardsForRoster::kOneLibero},
      // An empty place comes before the count of liberos, wherever it is.
      {with({{2, kLibero}, {6, kHitter}, {4, kSecondLibero}, {13, -1}}), SpawnCardsForRoster::kNotCompleted},
      // Liberos on the bench are free.
      {with({{13, kStarLibero}}), ""},
      {with({{1, kLibero}, {6, kHitter}}), ""},
  };
  for (std::size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(SpawnCardsForRoster::RosterProblem(cases[k].places, data), cases[k].message) << "case " << k;
}

class RosterScreenTest : public menutest::InDataFolder {
 protected:
  static RosterHandles& Screen(GameRun& run) { return run.menu().rosterScreen; }
  static void Open(GameRun& run) {
    ASSERT_TRUE(run.ReachMenu());
    ASSERT_TRUE(run.RunUntil([] { return SpawnPlayer::Instance && SpawnPlayer::Instance->SpawnDone; }));
    Press(run.menu().roster);
    run.Frames(2);
    ASSERT_TRUE(Screen(run).roster->gameObject()->activeInHierarchy());
  }
  static std::vector<int> Saved() {
    std::vector<int> ids;
    for (const auto& p : SaveManager::Ins->state->MyTeam) ids.push_back(p->ID);
    return ids;
  }
  // The IDs of the own team's bodies in the menu, by roster place: who plays.
  static std::vector<int> Fielded() {
    std::vector<int> ids;
    for (const auto& move : SpawnPlayer::Instance->P1Move) ids.push_back(move ? move->ID : -1);
    return ids;
  }
  static void Tap(engine::GameObject* target) {
    engine::PointerEventData e;
    for (auto* touch : {target->GetComponent<RosterTouch>()})
      if (touch) touch->OnPointerClick(e);
  }
};

TEST_F(RosterScreenTest, TheSquadPlacesHoldExactlyThePlayersAMatchFields) {
  GameRun run(dir.path());
  Open(run);
  SpawnCardsForRoster& roster = *Screen(run).roster;
  const std::vector<int> saved = Saved();
  const std::vector<int> fielded = Fielded();
  ASSERT_EQ(fielded.size(), DataList::Instance->TeamData[0]->TeamMates->size());
  EXPECT_EQ(roster.Places(), fielded);
  EXPECT_EQ(Screen(run).places.size(), fielded.size());
  EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + static_cast<long>(fielded.size())), fielded);
  EXPECT_EQ(roster.Reserves(),
            std::vector<int>(saved.begin() + static_cast<long>(fielded.size()), saved.end()));
  EXPECT_EQ(roster.cards.size(), saved.size());
  // Each card in the place of its number.
  for (std::size_t k = 0; k < fielded.size(); ++k) {
    engine::GameObject* card = roster.CardOf(fielded[k]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->transform().parent(), &Screen(run).places[k]->transform());
    EXPECT_EQ(card->GetComponent<Draggable>()->Number, static_cast<int>(k) + 1);
  }
}

TEST_F(RosterScreenTest, AStarTappedIntoTheLineUpPlaysAndTheOneSheReplacesRests) {
  GameRun run(dir.path());
  Open(run);
  SpawnCardsForRoster& roster = *Screen(run).roster;
  const int star = roster.Reserves().front();
  const int out = roster.Places()[2];
  ASSERT_LT(DataList::Instance->PlayerData[static_cast<std::size_t>(star)]->Qualified_LV_MyTeam, 99);
  Tap(roster.CardOf(star));
  EXPECT_EQ(roster.Selected(), roster.CardOf(star));
  Tap(roster.CardOf(out));
  EXPECT_EQ(roster.Places()[2], star);
  EXPECT_EQ(roster.Reserves().front(), out);
  EXPECT_EQ(roster.Selected(), nullptr);
  EXPECT_TRUE(SaveManager::Ins->state->MyTeam[2]->ID != star) << "nothing is saved before CONFIRM";

  Press(Screen(run).confirm);
  EXPECT_FALSE(roster.gameObject()->activeSelf()) << "a confirmed roster closes the screen";
  EXPECT_TRUE(run.menu().menu->MainMenuCanvas->activeSelf());
  const std::vector<int> saved = Saved();
  EXPECT_EQ(saved[2], star);
  EXPECT_NE(std::find(saved.begin() + 14, saved.end(), out), saved.end());
  for (const auto& p : SaveManager::Ins->state->MyTeam) EXPECT_FALSE(p->IsNewAvailable);
  run.Frames(2);
  const std::vector<int> fielded = Fielded();
  EXPECT_EQ(fielded[2], star) << "her body takes place 2 of the own team";
  EXPECT_EQ(std::count(fielded.begin(), fielded.end(), out), 0);
}

TEST_F(RosterScreenTest, ARefusedRosterStaysOpenAndUnsavedWithItsMessage) {
  GameRun run(dir.path());
  Open(run);
  SpawnCardsForRoster& roster = *Screen(run).roster;
  const std::vector<int> before = Saved();
  // The libero dragged onto the serve place: the drop is taken, the roster refused.
  roster.Dropped(roster.CardOf(kLibero), roster.CardOf(roster.Places()[0]), -1, false);
  EXPECT_EQ(roster.Places()[0], kLibero);
  Press(Screen(run).confirm);
  EXPECT_EQ(run.InfoText(), SpawnCardsForRoster::kLiberoServes);
  EXPECT_TRUE(roster.gameObject()->activeSelf());
  EXPECT_EQ(Saved(), before);
  // Sent to the reserves, a place stays empty.
  roster.Dropped(roster.CardOf(kLibero), nullptr, -1, true);
  EXPECT_EQ(roster.Places()[0], -1);
  EXPECT_EQ(roster.Reserves().back(), kLibero);
  Press(Screen(run).confirm);
  EXPECT_EQ(run.InfoText(), SpawnCardsForRoster::kNotCompleted);
  // A reserve dropped on the empty place fills it.
  const int reserve = roster.Reserves().front();
  roster.Dropped(roster.CardOf(reserve), nullptr, 0, false);
  EXPECT_EQ(roster.Places()[0], reserve);
  EXPECT_EQ(Saved(), before);
}

TEST_F(RosterScreenTest, RestoringGivesBackEveryWornPiece) {
  GameRun run(dir.path());
  Open(run);
  SaveManager& save = *SaveManager::Ins;
  // Two pieces bought and worn by two players, one more owned and not worn.
  const auto own = [&](int item, int unworn) {
    save.Unlock_to_AVA_Item(item);
    auto entry = save.FetchItemByID(item);
    entry->QTY = 2;
    entry->Available_Use_QTY = unworn;
    entry->IsOwned = true;
    return entry;
  };
  const int itemA = 1, itemB = 2;
  auto a = own(itemA, 0);
  auto b = own(itemB, 1);
  save.selectItem(kSetter, itemA);
  save.selectItem(kHitter, itemA);
  save.selectItem(kHitter, itemB);
  const int wornA = static_cast<int>(std::count(save.FetchMYTByID(kSetter)->OwnerItems.begin(),
                                                save.FetchMYTByID(kSetter)->OwnerItems.end(), itemA)) +
                    static_cast<int>(std::count(save.FetchMYTByID(kHitter)->OwnerItems.begin(),
                                                save.FetchMYTByID(kHitter)->OwnerItems.end(), itemA));
  ASSERT_EQ(DataList::Instance->itemData[itemA]->Type == DataList::Instance->itemData[itemB]->Type ? 1 : 2,
            static_cast<int>(std::count_if(save.FetchMYTByID(kHitter)->OwnerItems.begin(),
                                           save.FetchMYTByID(kHitter)->OwnerItems.end(),
                                           [](int i) { return i >= 0; })));
  const int wornB = static_cast<int>(std::count(save.FetchMYTByID(kHitter)->OwnerItems.begin(),
                                                save.FetchMYTByID(kHitter)->OwnerItems.end(), itemB));
  Press(Screen(run).restore);
  EXPECT_EQ(run.InfoText(), SpawnCardsForRoster::kRestored);
  EXPECT_EQ(a->Available_Use_QTY, wornA);
  EXPECT_EQ(b->Available_Use_QTY, 1 + wornB);
  for (const auto& p : save.state->MyTeam)
    for (int slot : p->OwnerItems) EXPECT_EQ(slot, -1);
  run.Frames(2);
  EXPECT_EQ(Screen(run).roster->Places(), Fielded());
}

}  // namespace
}  // namespace game
