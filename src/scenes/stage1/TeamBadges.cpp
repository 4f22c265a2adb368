#include "scenes/stage1/TeamBadges.h"

#include <cctype>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"

namespace game {
namespace {

const TeamData* BadgeTeam(bool p1) {
  const DataList* data = DataList::Instance;
  if (!data || !data->gameData) return nullptr;
  const int id = p1 ? data->gameData->P1_Team : data->gameData->P2_Team;
  if (id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

std::string BadgeShortName(const TeamData* team, bool p1) {
  if (!team) return p1 ? "HOME" : "AWAY";
  if (!team->ShortCutName.empty()) return team->ShortCutName;
  std::string s = team->TeamName.substr(0, 3);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s.empty() ? (p1 ? "HOME" : "AWAY") : s;
}

}  // namespace

void TeamBadges::OnEnable() { Fill(); }

void TeamBadges::Start() { Fill(); }

void TeamBadges::Fill() {
  for (const Name& n : names) {
    if (engine::Text* text = n.text.Get()) text->SetText(BadgeShortName(BadgeTeam(n.p1), n.p1));
  }
  for (const Flag& f : flags) {
    engine::Image* image = f.image.Get();
    if (!image) continue;
    const TeamData* team = BadgeTeam(f.p1);
    image->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
    image->SetColor(glm::vec4(1.0f));
  }
  if (engine::GameObject* other = twoPlayerOnly.Get()) {
    const DataList* data = DataList::Instance;
    other->SetActive(data && data->gameData && data->gameData->Is2playGame);
  }
}

}  // namespace game
