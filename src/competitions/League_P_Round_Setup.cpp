/*
 * Shows the league's games and carries the season forward. Init_Game builds the schedule's rows,
 * decides the games that come before the user's next one, updates the ranking and fills the
 * panels. PlayClick asks the league rules for the next step, saves it, and then moves to the panel
 * or the versus page that the step calls for. Row n of PRgames stands for game n of
 * League_PR_score, and the marking, the scrolling and the drawing of results all depend on that
 * match.
 */
#include "competitions/League_P_Round_Setup.h"

#include "competitions/League_NewGameSetUp.h"
#include "competitions/League_Ranking.h"
#include "competitions/League_Rows.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"

namespace game {
namespace {

SaveState* LeagueState() {
  return SaveManager::Ins && SaveManager::Ins->state ? SaveManager::Ins->state.get() : nullptr;
}

void SaveLeague() {
  if (SaveManager::Ins) SaveManager::Ins->Save_State();
}

// The user's next unfinished preliminary game, or -1.
int NextUserGame(const SaveState& state) {
  // Games are searched in schedule order, so the first match found is the next one to play. No
  // list of games counts as none left.
  if (!state.League_PR_score) return -1;
  const auto& games = *state.League_PR_score;
  for (std::size_t n = 0; n < games.size(); ++n)
    if (!league::Finished(games[n]) && league::Plays(games[n], state.P1_League_Team))
      return static_cast<int>(n);
  return -1;
}

}  // namespace

void League_P_Round_Setup::Init_Game() {
  // Cleared even when there is no league to show, since a league match has one user.
  if (DataList::Instance && DataList::Instance->gameData) DataList::Instance->gameData->Is2playGame = false;
  SaveState* state = LeagueState();
  if (!state || !state->League_PR_score) {
    // Without a league nothing from an earlier one may stay on show, neither schedule rows nor
    // final games.
    ClearPools();
    Input_finals();
    return;
  }
  auto& games = *state->League_PR_score;
  // Rows are made only when their number differs from the games', so a return to the screen reuses
  // them. They also need both the template and the list to go in.
  if (PRgames.size() != games.size() && poolPerfab && scheduleContent) {
    ClearPools();
    engine::Transform* parent = &scheduleContent->transform();
    const int rounds = static_cast<int>(games.size()) / league::kGamesPerRound;
    for (int r = 1; r <= rounds; ++r) {
      for (int p = 1; p <= league::kPools; ++p) {
        const std::string title = "Round " + std::to_string(r) + " ,Pool " + std::to_string(p);
        const PoolTable table = poolPerfab(parent, title);
        // Round by round, pool by pool, row by row: this order is what ties a row's place to its
        // game's index.
        for (League_P_Round_info* row : table.rows) PRgames.emplace_back(row);
      }
    }
  }
  // Every game before the user's next one has its result once it is shown;
  // what was decided here is kept, so the schedule reads the same next time.
  const int next = NextUserGame(*state);
  // When the user has no game left, the remaining games are all decided. With next at 7, games 0
  // to 6 are gone through and those already finished keep their scores.
  const std::size_t before = next < 0 ? games.size() : static_cast<std::size_t>(next);
  bool decided = false;
  for (std::size_t n = 0; n < before; ++n) {
    if (league::Finished(games[n])) continue;
    league::SpawnNextPRScore(games[n], draw);
    decided = true;
  }
  // Follows the loop, so that the ranking counts the results just decided.
  league::RankInfoUpdate(*state);
  // A visit that decided nothing does not write the save.
  if (decided) SaveLeague();
  ShowSchedule();
  Input_finals();
}

void League_P_Round_Setup::ShowSchedule() {
  const SaveState* state = LeagueState();
  if (!state || !state->League_PR_score) return;
  const auto& games = *state->League_PR_score;
  const int next = NextUserGame(*state);
  const int user = state->P1_League_Team;
  for (std::size_t n = 0; n < games.size() && n < PRgames.size(); ++n) {
    League_P_Round_info* row = PRgames[n].Get();
    if (!row) continue;
    const Score& game = games[n];
    // The second argument is true once either side has scored; a game at 0 to 0 is passed as
    // having no result.
    row->Show(game, game.Score_A + game.Score_B > 0);
    const bool mine = static_cast<int>(n) == next;
    // Called for every row, not just the next game's, so a mark left from an earlier game is taken
    // off.
    row->Mark(mine && game.TeamA_ID == user, mine && game.TeamB_ID == user);
  }
  // Reset first, so that no anchor stays behind when the user has no game left or its row is not
  // there.
  ArchorObj = nullptr;
  if (next >= 0 && static_cast<std::size_t>(next) < PRgames.size() && PRgames[next]) {
    engine::Transform* table = PRgames[next]->transform()->parent();
    if (table) ArchorObj = table->gameObject();
    // Each table holds kPoolGames consecutive games, so whole-number division turns the game's
    // index into its table's, counted from 0.
    ScrollToAnchor(next / league::kPoolGames);
  }
}

void League_P_Round_Setup::ScrollToAnchor(int table) {
  // The list's top at that table; the list itself keeps it within its ends.
  engine::ScrollRect* scroll = scheduleScroll.Get();
  if (!scroll || !scroll->content()) return;
  scroll->StopMovement();
  // Tables are taken to be equally high: with a height of 200, table 3 puts the list at 600.
  scroll->content()->anchoredPosition.y = poolTableHeight * static_cast<float>(table);
}

// The league rules change the state first, and the save follows before any page is opened, so the
// step is kept even if no match is started from it.
void League_P_Round_Setup::PlayClick() {
  SaveState* state = LeagueState();
  if (!state) return;
  const league::Step step = league::PlayClick(*state, draw);
  if (step.kind == league::Step::Kind::Nothing) return;
  SaveLeague();
  League_NewGameSetUp* setup = SetupPage.Get();
  switch (step.kind) {
    case league::Step::Kind::Play:
      // Drawn semi-finals mean the game belongs to the final four; before that it is one of the
      // schedule's.
      if (state->League_SemiFinal) {
        // Filled in here too, since without a set-up page no panel switch will do it.
        Input_finals();
        if (setup) setup->Switch_Panel(3);
      } else {
        ShowSchedule();
      }
      OpenVersusPage(step);
      break;
    case league::Step::Kind::Schedule:
      ShowSchedule();
      if (setup) setup->Switch_Panel(2);  // the pools are over: the final table
      break;
    case league::Step::Kind::FinalFour:
    case league::Step::Kind::Winners:
      ShowSchedule();
      Input_finals();
      if (setup) setup->Switch_Panel(3);
      break;
    // Already returned above; listed so that the switch names each kind.
    case league::Step::Kind::Nothing:
      break;
  }
}

void League_P_Round_Setup::OpenVersusPage(const league::Step& step) {
  const SaveState* state = LeagueState();
  if (DataList::Instance && DataList::Instance->gameData && state) {
    GameData& settings = *DataList::Instance->gameData;
    // The user steers whichever side their team is on. Controller_Slider reads P2Control to choose
    // its starting place for a league match, so these are set before the page opens.
    settings.P1Control = step.teamA == state->P1_League_Team;
    settings.P2Control = step.teamB == state->P1_League_Team;
    settings.Is2playGame = false;
  }
  // The page linked to this component comes first, and the shared one stands in when there is
  // none.
  Versus_page_Manager* page = Versus_Page ? Versus_Page.Get() : Versus_page_Manager::Instance;
  if (!page) {
    engine::Log::Warn("no versus page: the league game cannot start");
    return;
  }
  engine::Log::Info("league game {}: {} v {}", state ? state->League_currentGameIndex : -1, step.teamA,
                    step.teamB);
  // The page shows over the league; its own PLAY starts the match.
  page->VS_page_On(step.teamA, step.teamB, step.heading, GameMode::League);
}

void League_P_Round_Setup::Input_finals() {
  const SaveState* state = LeagueState();
  const int user = state ? state->P1_League_Team : -1;
  // Goes through the rows, not the games: a row without a game is cleared, so after a new draw no
  // old pairing remains.
  const auto fill = [user](std::array<engine::Ref<League_F4_Round_info>, 2>& rows,
                           const std::optional<std::vector<Score>>& games) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      League_F4_Round_info* row = rows[k].Get();
      if (!row) continue;
      if (games && k < games->size())
        row->Show((*games)[k], user);
      else
        row->Clear();
    }
  };
  fill(SemiFinalgame, state ? state->League_SemiFinal : std::nullopt);
  fill(Finalgame, state ? state->League_Final : std::nullopt);
  league::Podium podium;
  // The podium is filled by the call itself and is used only when that reports winners; otherwise
  // the panel is hidden, which also takes away an earlier league's winners.
  if (state && league::WinnersOf(*state, podium))
    WinnerPanelOn(podium);
  else if (WinnerPanel)
    WinnerPanel->SetActive(false);
}

void League_P_Round_Setup::ClearPools() {
  if (engine::GameObject* content = scheduleContent.Get()) {
    engine::Transform& t = content->transform();
    // Counted down from the last child, so the places still to visit stay the same even if a child
    // leaves the list.
    for (int i = t.childCount() - 1; i >= 0; --i) {
      engine::GameObject* table = t.GetChild(i)->gameObject();
      table->SetActive(false);  // out of the list's layout now, gone at the frame's end
      engine::GameObject::Destroy(table);
    }
  }
  // Emptying this makes the next Init_Game build the rows again, as its length no longer equals
  // the number of games.
  PRgames.clear();
  ArchorObj = nullptr;
}

void League_P_Round_Setup::WinnerPanelOn(const league::Podium& podium) {
  // This order is also that of the flag and name slots: champion, runner-up, third.
  const int ids[3] = {podium.champion, podium.runnerUp, podium.third};
  for (std::size_t k = 0; k < 3; ++k)
    ShowLeagueTeam(ids[k], WinnerFlag[k].Get(), WinnerTeamName[k].Get(), false);
  if (WinnerPanel) WinnerPanel->SetActive(true);
}

}  // namespace game
