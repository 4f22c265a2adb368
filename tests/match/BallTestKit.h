#pragma once
// A small match world for the rally record's tests: the engine, the data
// holder with a settings record, the sound manager and a ball wired as a
// scene builder would wire it.
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "data/DataList.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/RallyPositions.h"
#include "match/popUpTextControl.h"
#include "services/SoundMger.h"
#include "support/RunFrames.h"

namespace balltest {

// Records the place requests of the rally start.
class FakePlaces : public game::RallyPositions {
 public:
  std::vector<std::pair<bool, int>> calls;
  void Nav_Pos(bool p1, int index) override { calls.emplace_back(p1, index); }
};

inline game::popUpTextControl* MakePopUp(const glm::vec3& position, const glm::quat& rotation) {
  engine::GameObject* go = engine::GameObject::Create("popUpText(Clone)");
  go->transform().SetPositionAndRotation(position, rotation);
  go->AddComponent<engine::Text>();
  auto* anim = go->AddComponent<engine::Animation>();
  anim->AddClip(engine::AnimationClip{
      "show", 1.0f, false, {{0.0f, glm::vec3(0.5f), 0.0f}, {1.0f, glm::vec3(1.0f), 1.0f}}});
  return go->AddComponent<game::popUpTextControl>();
}

class BallWorld {
 public:
  explicit BallWorld(bool p1Human = true, bool p2Human = false) {
    engine::GameObject* dataHolder = engine::GameObject::Create("DataList");
    data = dataHolder->AddComponent<game::DataList>();
    data->gameData = std::make_shared<game::GameData>();
    data->gameData->P1Control = p1Human;
    data->gameData->P2Control = p2Human;
    sound = engine::GameObject::Create("SoundMger")->AddComponent<game::SoundMger>();
  }

  // The ball is built inactive, wired, then switched on, as a scene is.
  game::BallEvent* MakeBall(bool rewardGame = false, bool withTemplate = true) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->SetActive(false);
    go->SetTag("BallTag");
    ballEvent = go->AddComponent<game::BallEvent>();
    ballEvent->IsRewardGame = rewardGame;
    if (withTemplate) ballEvent->popUpText = &MakePopUp;
    places = engine::GameObject::Create("rotation_position")->AddComponent<FakePlaces>();
    ballEvent->rotation_position = places;
    go->SetActive(true);
    return ballEvent;
  }

  void Frames(int n, float dt = testkit::kFrame) { testkit::RunFrames(world, n, dt); }

  engine::World world;
  game::DataList* data = nullptr;
  game::SoundMger* sound = nullptr;
  game::BallEvent* ballEvent = nullptr;
  FakePlaces* places = nullptr;
};

}  // namespace balltest
