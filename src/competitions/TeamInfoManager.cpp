/*
 * Fills the match scene's boards at Start from the current game settings: Fill finds each side's
 * team through SideTeam, writes its names, flags and kit tints, and last the badge of the game
 * mode. Widgets that are not there are skipped, and nothing is kept between calls, so Fill can be
 * run again.
 */
#include "competitions/TeamInfoManager.h"

#include <cctype>

#include "data/DataList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"

namespace game {
// Null covers four cases: no data list, no settings, a team id out of range and an empty record at
// that id.
const TeamData* TeamInfoManager::SideTeam(bool p1) {
  const DataList* data = DataList::Instance;
  if (!data || !data->gameData) return nullptr;
  const int id = p1 ? data->gameData->P1_Team : data->gameData->P2_Team;
  if (id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

// Without a short name the first three bytes of the full name are used in capitals, so Brazil
// gives BRA. HOME or AWAY stands in for a missing team or an empty name.
std::string TeamInfoManager::ShortName(const TeamData* team, bool p1) {
  if (!team) return p1 ? "HOME" : "AWAY";
  if (!team->ShortCutName.empty()) return team->ShortCutName;
  std::string s = team->TeamName.substr(0, 3);
  // toupper is undefined for most negative values, which a plain char can hold, hence the cast to
  // unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s.empty() ? (p1 ? "HOME" : "AWAY") : s;
}

glm::vec4 TeamInfoManager::KitColour(const TeamData& team, bool home) {
  const Color32& c = home ? team.Jersey_Home_Color : team.Jersey_Away_Color;
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

const char* TeamInfoManager::ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Cup:
      return "CUP";
    case GameMode::Challenge:
      return "CHALLENGE";
    case GameMode::League:
      return "LEAGUE";
    case GameMode::Friendy:
      break;
  }
  return "FRIENDLY";
}

glm::vec4 TeamInfoManager::ModeColour(GameMode mode) {
  // The colours of each competition's loading lines.
  switch (mode) {
    case GameMode::Cup:
      return {0.90f, 0.55f, 0.10f, 1.0f};
    case GameMode::Challenge:
      return {0.85f, 0.15f, 0.20f, 1.0f};
    case GameMode::League:
      return {0.05f, 0.35f, 0.75f, 1.0f};
    case GameMode::Friendy:
      break;
  }
  return {0.10f, 0.55f, 0.30f, 1.0f};
}

void TeamInfoManager::Start() { Fill(); }

void TeamInfoManager::Fill() {
  const GameData* gd = CurrentSettings();
  if (!gd) return;
  for (const bool p1 : {true, false}) {
    const TeamData* team = SideTeam(p1);
    for (auto& text : p1 ? P1ShortNames : P2ShortNames)
      if (engine::Text* t = text.Get()) t->SetText(ShortName(team, p1));
    for (auto& logo : p1 ? P1Logos : P2Logos) {
      if (engine::Image* image = logo.Get()) {
        image->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
        image->SetColor(glm::vec4(1.0f));
      }
    }
    const bool home = p1 ? gd->P1JerseyHome : gd->P2JerseyHome;
    // Without a team the tint keeps the colour it had.
    for (auto& tint : p1 ? P1TeamColor : P2TeamColor)
      if (engine::Image* image = tint.Get(); image && team) image->SetColor(KitColour(*team, home));
  }
  if (engine::Image* logo = MatchLogo.Get()) logo->SetColor(ModeColour(gd->gameMode));
  if (engine::Text* name = MatchLogoText.Get()) name->SetText(ModeName(gd->gameMode));
}

}  // namespace game
