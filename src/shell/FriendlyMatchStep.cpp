/*
 * Lets the player step through the team list for both sides and starts a friendly match between
 * them. The two indices are the only state: stepping changes one and rewrites both names, and play
 * passes them on.
 */
#include "shell/FriendlyMatchStep.h"

#include "competitions/FriendlyMatchSetup.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "engine/ui/Text.h"

namespace game {
namespace {
int TeamCount() { return DataList::Instance ? static_cast<int>(DataList::Instance->TeamData.size()) : 0; }
}  // namespace

void FriendlyMatchStep::OnEnable() { ShowTeams(); }

void FriendlyMatchStep::ShowTeams() {
  const DataList* data = DataList::Instance;
  const auto name = [data](int id) -> std::string {
    if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size()) || !data->TeamData[id])
      return "Team " + std::to_string(id);
    return data->TeamData[id]->TeamName;
  };
  if (P1_National) P1_National->SetText(name(teamA));
  if (P2_National) P2_National->SetText(name(teamB));
}

void FriendlyMatchStep::Team_Step(bool P1, int step) {
  const int n = TeamCount();
  if (n <= 0) return;
  int& team = P1 ? teamA : teamB;
  // In C++ the remainder of a negative number is negative, hence the second + n: with 8 teams,
  // stepping -1 from team 0 gives -1, then 7.
  team = ((team + step) % n + n) % n;
  ShowTeams();
}

void FriendlyMatchStep::VS_PLAY_OnCLick() {
  // The match is set up in the game data before the versus page is opened and played.
  if (DataList::Instance && DataList::Instance->gameData)
    SetUpFriendlyMatch(*DataList::Instance->gameData, teamA, teamB, true, false);
  Versus_page_Manager* page = versusPage.Get();
  if (!page) return;
  page->VS_page_On(teamA, teamB, "Friendly Match", GameMode::Friendy);
  page->VS_PLAY_OnCLick();
}

}  // namespace game
