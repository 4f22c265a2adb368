/*
 * Both engine callbacks run the same refill, which rewrites the listed widgets from the current
 * match data, so a later run overwrites an earlier one.
 */
#include "scenes/stage1/TeamBadges.h"

#include <string>

#include "competitions/TeamInfoManager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"

namespace game {
void TeamBadges::OnEnable() { Fill(); }

void TeamBadges::Start() { Fill(); }

void TeamBadges::Fill() {
  for (const Name& n : names) {
    if (engine::Text* text = n.text.Get())
      text->SetText(TeamInfoManager::ShortName(TeamInfoManager::SideTeam(n.p1), n.p1));
  }
  for (const Flag& f : flags) {
    engine::Image* image = f.image.Get();
    if (!image) continue;
    const TeamData* team = TeamInfoManager::SideTeam(f.p1);
    // A side without a team gets the MyTeam flag.
    image->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
    image->SetColor(glm::vec4(1.0f));
  }
  if (engine::GameObject* other = twoPlayerOnly.Get()) {
    const DataList* data = DataList::Instance;
    // Without match data this counts as one-player, and the object is hidden.
    other->SetActive(data && data->gameData && data->gameData->Is2playGame);
  }
}

}  // namespace game
