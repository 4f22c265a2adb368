/*
 * Fills the league screen's row components from plain values, keeping no league state beyond the
 * team number in a choice row. Flags and names go through ShowLeagueTeam, which looks the ID up in
 * DataList and blanks both when there is no such team. UI references are tested before use, so a
 * row may lack some of its parts. The background colours come from three constants here, and the
 * last call to set one wins.
 */
#include "competitions/League_Rows.h"

#include <cstdio>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiStyle.h"
#include "match/Flags.h"

namespace game {
namespace {

// A game with a result reads lighter than one still to come; the user's
// own line stands out in the accent.
constexpr glm::vec4 kPlayedRow{0.24f, 0.29f, 0.40f, 1.0f};
constexpr glm::vec4 kComingRow = engine::ui_style::kWell;
constexpr glm::vec4 kUserRow{0.05f, 0.36f, 0.62f, 1.0f};

// Gives null for a missing list, an ID out of range or an empty entry, so callers need only one
// test. The pointer still belongs to DataList.
const TeamData* LeagueTeamRecord(int id) {
  const DataList* data = DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

void SetLeagueText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void ShowLeagueObject(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

void ShowLeagueTeam(int teamID, engine::Image* flag, engine::Text* name, bool shortName) {
  const TeamData* team = LeagueTeamRecord(teamID);
  if (flag) {
    flag->gameObject()->SetActive(team != nullptr);
    if (team) {
      flag->SetTexture(FlagTexture(team->national));
      flag->SetColor(glm::vec4(1.0f));
    }
  }
  if (name) {
    std::string shown;
    // A team without a short name falls back to its full one; without a team the text is set to
    // empty, which clears the name shown before.
    if (team) shown = shortName && !team->ShortCutName.empty() ? team->ShortCutName : team->TeamName;
    name->SetText(shown);
  }
}

std::string RatioText(float ratio) {
  // Room for 15 characters and the terminator; snprintf cuts anything longer. A ratio of 1.5 reads
  // "1.50".
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(ratio));
  return buffer;
}

void League_TeamSelect_info::TeamUpdate(int teamID) {
  TeamID = teamID;
  ShowLeagueTeam(teamID, Flag_Image.Get(), TeamName.Get(), false);
}

void League_TeamSelect_info::ShowChosen(bool chosen, bool stepping) {
  if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(chosen);
  // The arrows follow the same rule as league::StepRow, which refuses the user's own row; the
  // caller passes `stepping` for the rest.
  for (engine::Button* arrow : {left.Get(), right.Get()})
    if (arrow) arrow->interactable = stepping && !chosen;
}

void League_P_Round_info::Show(const game::Score& game, bool played) {
  ShowLeagueTeam(game.TeamA_ID, TeamA_Flag_Image.Get(), TeamA_Name.Get(), true);
  ShowLeagueTeam(game.TeamB_ID, TeamB_Flag_Image.Get(), TeamB_Name.Get(), true);
  SetLeagueText(Score, std::to_string(game.Score_A) + " - " + std::to_string(game.Score_B));
  if (engine::Image* back = background_Image.Get()) back->SetColor(played ? kPlayedRow : kComingRow);
}

// Call this after Show, which repaints the background and would cover the accent. Passing false
// twice hides the marks but leaves the colour alone, so only another Show takes the accent off.
void League_P_Round_info::Mark(bool sideA, bool sideB) {
  ShowLeagueObject(TeamA_Select, sideA);
  ShowLeagueObject(TeamB_Select, sideB);
  if (engine::Image* back = background_Image.Get())
    if (sideA || sideB) back->SetColor(kUserRow);
}

void League_Rank_info::Show(int rank, const League_Team& line, bool user) {
  SetLeagueText(Rank, std::to_string(rank));
  ShowLeagueTeam(line.ID, Flag_Image.Get(), TeamName.Get(), true);
  SetLeagueText(Pts, std::to_string(line.Pts));
  SetLeagueText(Match_Win, std::to_string(line.Match_Win));
  SetLeagueText(Match_Lost, std::to_string(line.Match_Lost));
  SetLeagueText(Set_Win, std::to_string(line.Set_Win));
  SetLeagueText(Set_Lost, std::to_string(line.Set_Lost));
  SetLeagueText(Ratio, RatioText(line.Ratio()));
  if (engine::Image* back = background_Image.Get()) back->SetColor(user ? kUserRow : kComingRow);
}

void League_F4_Round_info::Show(const game::Score& game, int userTeam) {
  ShowLeagueTeam(game.TeamA_ID, TeamA_Flag_Image.Get(), TeamNameA.Get(), false);
  ShowLeagueTeam(game.TeamB_ID, TeamB_Flag_Image.Get(), TeamNameB.Get(), false);
  SetLeagueText(ScoreA, std::to_string(game.Score_A));
  SetLeagueText(ScoreB, std::to_string(game.Score_B));
  // An unchosen user team is -1; without the first test it would match a side whose ID is also -1.
  ShowLeagueObject(TeamA_Control_Image, userTeam >= 0 && game.TeamA_ID == userTeam);
  ShowLeagueObject(TeamB_Control_Image, userTeam >= 0 && game.TeamB_ID == userTeam);
}

void League_F4_Round_info::Clear() {
  ShowLeagueTeam(-1, TeamA_Flag_Image.Get(), TeamNameA.Get(), false);
  ShowLeagueTeam(-1, TeamB_Flag_Image.Get(), TeamNameB.Get(), false);
  SetLeagueText(ScoreA, "0");
  SetLeagueText(ScoreB, "0");
  ShowLeagueObject(TeamA_Control_Image, false);
  ShowLeagueObject(TeamB_Control_Image, false);
}

}  // namespace game
