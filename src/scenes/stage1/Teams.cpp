/*
 * Builds the court markers for both sides, then the player spawner and the substitution board.
 * BuildTeams ties the board to the ball's event and writes into the Select_go carried by
 * BallParts, so the ball has to be built first. The board's root and component are returned for
 * the builders that follow.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/CourtGeometry.h"
#include "scenes/stage1/SceneParts.h"
#include "team/PlayerTemplate.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "team/TextureSystem.h"
#include "team/rotation_position.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game::stage1 {

using engine::GameObject;

rotation_position* BuildPositionMarkers(SceneRoots& b) {
  GameObject* rpObject = b.Root("rotation_position");
  auto* rp = rpObject->AddComponent<rotation_position>();
  for (int i = 0; i < 6; ++i) {
    // The slot index is also the number in the name: slot 0 holds P1_pos_0.
    rp->P1_posIndicator[static_cast<std::size_t>(i)] =
        Child(rpObject, ("P1_pos_" + std::to_string(i)).c_str());
    rp->P2_posIndicator[static_cast<std::size_t>(i)] =
        Child(rpObject, ("P2_pos_" + std::to_string(i)).c_str());
  }
  return rp;
}

TeamParts BuildTeams(SceneRoots& b, const BallParts& ball) {
  b.Root("TextureSystem")->AddComponent<TextureSystem>();
  auto* spawner = b.Root("SpawnPlayer")->AddComponent<SpawnPlayer>();
  spawner->playerTemplate = [](const glm::vec3& p, const glm::quat& r, engine::Transform* parent) {
    GameObject* player = PlayerTemplate(p, r, parent);
    // Children get the layer too, since BuildStage1 turns off this layer's collisions with itself
    // and with the court.
    if (player) player->SetLayerRecursively(MatchLayers::kPlayers);
    return player;
  };

  // Substitution board: its rules serve the automatic libero exchanges.
  Select_go* select = ball.select;
  GameObject* boardRoot = b.Root("SubstitutionBoard");
  auto* subsBoard = boardRoot->AddComponent<SpawnCardsForSubs>();
  subsBoard->ballEvent = ball.event;
  subsBoard->selectGoEventListener = select;
  // Board and selector point at each other; select is used unchecked, so it must not be null.
  select->spawnCardsForSubs = subsBoard;
  GameObject* autoSubs = Child(boardRoot, "AutoSubsPanel");
  Child(autoSubs, "P1Notices");
  Child(autoSubs, "P2Notices");
  autoSubs->SetActive(false);
  select->autoSubsPanel = autoSubs;
  // One factory serves both the in and out templates; each call makes a new text object under the
  // given parent.
  const Select_go::Prefab notice = [](engine::Transform* parent) {
    GameObject* o = GameObject::Create("Notice", parent);
    o->AddComponent<engine::Text>();
    return o;
  };
  select->inPanelTemplate = notice;
  select->outPanelTemplate = notice;
  return {boardRoot, subsBoard};
}

}  // namespace game::stage1
