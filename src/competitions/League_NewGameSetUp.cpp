/*
 * Runs the league screen from the saved state: the team choice while there is no league, and the
 * schedule, table and final four once there is one. LeagueExists decides which of the two applies,
 * and most handlers ask it afresh instead of keeping a flag. Changes to the league go through the
 * functions in the league namespace; a new draw and a confirmed start are saved before the screen
 * is redrawn. Switch_Panel is the one place that changes the shown panel, and it has that panel's
 * content brought up to date as it opens.
 */
#include "competitions/League_NewGameSetUp.h"

#include "competitions/League_P_Round_Setup.h"
#include "competitions/League_Ranking.h"
#include "competitions/League_Rows.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"
#include "services/InfoPanelController.h"

namespace game {
namespace {

constexpr float kRefusalSeconds = 3.0f;
constexpr const char* kNoTeamYet = "select your team";
constexpr const char* kNoLeagueYet = "NEW LEAGUE draws sixteen teams";

SaveState* SetUpState() {
  return SaveManager::Ins && SaveManager::Ins->state ? SaveManager::Ins->state.get() : nullptr;
}

int LeagueTeamCount() {
  return DataList::Instance ? static_cast<int>(DataList::Instance->TeamData.size()) : 0;
}

void SaveSetUp() {
  if (SaveManager::Ins) SaveManager::Ins->Save_State();
}

// An id outside the list, -1 included, or an empty slot gives an empty name.
std::string LeagueTeamName(int id) {
  const DataList* data = DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size()) || !data->TeamData[id]) return "";
  return data->TeamData[static_cast<std::size_t>(id)]->TeamName;
}

}  // namespace

// Both parts are needed: a drawn set of teams without rounds and a list of games is still at the
// team choice.
bool League_NewGameSetUp::LeagueExists() const {
  const SaveState* state = SetUpState();
  return state && state->League_TotalRound != 0 && state->League_PR_score;
}

void League_NewGameSetUp::OnEnable() {
  // A league under way shows its own number of rounds; otherwise the last number picked here
  // stays.
  if (const SaveState* state = SetUpState(); state && LeagueExists()) totalRound = state->League_TotalRound;
  if (Roundtext) Roundtext->SetText(std::to_string(totalRound) + " Round");
  ShowTeamChoice();
  Switch_Panel(LeagueExists() ? kSchedule : kTeamChoice);
  if (const SaveState* state = SetUpState(); state && LeagueExists()) {
    int played = 0;
    for (const Score& game : *state->League_PR_score) played += league::Finished(game);
    // A negative line means the user's team has no line in the table, and the log then gives it 0
    // points.
    const int line = league::Fetch_teams_byID(*state, state->P1_League_Team);
    engine::Log::Info("league shown: {} of {} games played, team {} on {} points, {} in the balance", played,
                      state->League_PR_score->size(), state->P1_League_Team,
                      line < 0 ? 0 : state->League_F16_teams[static_cast<std::size_t>(line)].Pts,
                      state->Point);
  }
}

// Confirm and play take turns in view: the first before the league exists, the second after.
void League_NewGameSetUp::ShowButtons() {
  const bool league = LeagueExists();
  if (Confirm_Button) Confirm_Button->SetActive(!league);
  if (Play_Button) Play_Button->SetActive(league);
  // Without a league there is only the team choice to show.
  for (auto* arrow : {&Left_Panel_Button, &Right_Panel_Button})
    if (engine::GameObject* a = arrow->Get()) a->SetActive(league);
}

void League_NewGameSetUp::NewLeagueClick() {
  SaveState* state = SetUpState();
  if (!state) return;
  league::NewLeague(*state, LeagueTeamCount(), draw);
  // The schedule is rebuilt only when its row count differs from the game count, so a new league
  // of the same length would keep the old rows if they were not cleared.
  if (League_P_Round_Setup* setup = roundSetup.Get()) setup->ClearPools();
  SaveSetUp();
  ShowTeamChoice();
  Switch_Panel(kTeamChoice);
}

void League_NewGameSetUp::Left_Round_Click() {
  // Wraps round at both ends: with 1 to 5 rounds, left from 1 gives 5, and right from 5 gives 1.
  totalRound = totalRound <= league::kMinRounds ? league::kMaxRounds : totalRound - 1;
  if (Roundtext) Roundtext->SetText(std::to_string(totalRound) + " Round");
}

void League_NewGameSetUp::Right_Round_Click() {
  totalRound = totalRound >= league::kMaxRounds ? league::kMinRounds : totalRound + 1;
  if (Roundtext) Roundtext->SetText(std::to_string(totalRound) + " Round");
}

void League_NewGameSetUp::ShowTeamChoice() {
  const SaveState* state = SetUpState();
  const std::size_t lines = state ? state->League_F16_teams.size() : 0;
  // Once the league has started the rows still show the teams, but are told that the choice is
  // over.
  const bool choosing = state && !LeagueExists();
  for (std::size_t k = 0; k < Teaminfo.size(); ++k) {
    League_TeamSelect_info* row = Teaminfo[k].Get();
    if (!row) continue;
    // Rows beyond the teams in the record are hidden, so before a draw the list has none.
    row->gameObject()->SetActive(k < lines);
    if (k >= lines) continue;
    const int id = state->League_F16_teams[k].ID;
    row->TeamUpdate(id);
    row->ShowChosen(id == state->P1_League_Team, choosing);
  }
  if (SelectTeanInfoText) {
    // -1 stands for no team chosen, and also covers a missing state.
    const int user = state ? state->P1_League_Team : -1;
    SelectTeanInfoText->SetText(user == -1 ? kNoTeamYet : LeagueTeamName(user));
  }
  if (engine::Text* hint = hintText.Get()) {
    hint->SetText(kNoLeagueYet);
    // The hint's row leaves the list once there are teams to choose from.
    engine::Transform* row = hint->transform()->parent();
    (row ? row->gameObject() : hint->gameObject())->SetActive(lines == 0);
  }
}

void League_NewGameSetUp::Row_Step(int row, int step) {
  SaveState* state = SetUpState();
  // Redrawn only when StepRow reports a change.
  if (state && league::StepRow(*state, row, step, LeagueTeamCount())) ShowTeamChoice();
}

void League_NewGameSetUp::Row_Select(int row) {
  SaveState* state = SetUpState();
  if (state) league::SelectRow(*state, row);
  ShowTeamChoice();  // also puts back a row that was tapped off
}

void League_NewGameSetUp::ConfirmAndStart() {
  SaveState* state = SetUpState();
  if (!state) return;
  // An empty text means the set-up can be confirmed; otherwise the player reads the reason and
  // nothing is changed or saved.
  const std::string refusal = league::ConfirmRefusal(*state);
  if (!refusal.empty()) {
    if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(refusal, kRefusalSeconds);
    return;
  }
  league::ConfirmAndStart(*state, totalRound);
  SaveSetUp();
  // LeagueExists is asked again in here, so this has to follow the start for the rows to stop
  // offering a choice.
  ShowTeamChoice();
  Switch_Panel(kSchedule);
}

void League_NewGameSetUp::Left_Click() {
  if (!LeagueExists()) return Switch_Panel(kTeamChoice);
  const SaveState* state = SetUpState();
  const bool finalFour = state && state->League_SemiFinal;
  // Left from the schedule wraps to the last panel there is: the final four once the semi-finals
  // are drawn, the table before that. From the table it goes 2 to 1, back to the schedule.
  int next = index == kSchedule ? (finalFour ? kFinalFour : kTable) : index - 1;
  // From the team choice the step would give -1.
  if (next < kSchedule) next = kSchedule;
  Switch_Panel(next);
}

void League_NewGameSetUp::Right_Click() {
  if (!LeagueExists()) return Switch_Panel(kTeamChoice);
  const SaveState* state = SetUpState();
  const bool finalFour = state && state->League_SemiFinal;
  int next = index + 1;
  // Right from the table opens the final four only when the semi-finals exist; without them, or
  // past the end, it returns to the schedule.
  if (next > kFinalFour || (next == kFinalFour && !finalFour) || next < kSchedule) next = kSchedule;
  Switch_Panel(next);
}

// A panel number out of range shows the team choice, which keeps the array lookups below in
// bounds.
void League_NewGameSetUp::Switch_Panel(int panel) {
  if (panel < 0 || panel >= static_cast<int>(Panels.size())) panel = kTeamChoice;
  index = panel;
  for (std::size_t k = 0; k < Panels.size(); ++k)
    if (engine::GameObject* p = Panels[k].Get()) p->SetActive(static_cast<int>(k) == panel);
  if (engine::GameObject* shown = Panels[static_cast<std::size_t>(panel)].Get(); shown && titleText)
    titleText->SetText(shown->name());
  // Set before the content is refreshed, because the table's reset and ScrollToEnd both move
  // whichever list this refers to.
  scroll = panelScrolls[static_cast<std::size_t>(panel)];
  if (League_P_Round_Setup* setup = roundSetup.Get(); setup && panel == kSchedule) setup->Init_Game();
  if (League_P_Round_Setup* setup = roundSetup.Get(); setup && panel == kFinalFour) {
    setup->Input_finals();
    // With the final drawn, the last day and the podium are what to read.
    const SaveState* state = SetUpState();
    // The coroutine is started only while this object is active in the scene.
    if (state && state->League_Final && gameObject()->activeInHierarchy()) StartCoroutine(ScrollToEnd());
  }
  if (panel == kTable) {
    if (League_Ranking* table = ranking.Get()) table->Refresh();
    // The table opens at its top, wherever it was left last time.
    if (engine::ScrollRect* list = scroll.Get(); list && list->content())
      list->content()->anchoredPosition.y = 0.0f;
  }
  // Last, so that the buttons follow the state as the panel's refresh has left it.
  ShowButtons();
}

engine::Coroutine League_NewGameSetUp::ScrollToEnd() {
  co_await engine::Wait::NextFrame();  // once the list has been laid out
  if (engine::ScrollRect* list = scroll.Get()) list->SetNormalizedPosition({0.0f, 0.0f});
}

}  // namespace game
