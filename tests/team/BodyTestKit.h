#pragma once
// A small court for the player body's tests: the engine with its physics,
// the data holder with a few players and items, the sound manager, a ball
// with its rally record, and players made from the real template.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "data/DataList.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "match/Motion.h"
#include "services/SoundMger.h"
#include "support/RunFrames.h"
#include "team/ActionBase.h"
#include "team/PlayerTemplate.h"

namespace bodytest {

constexpr float kFrame = 1.0f / 60.0f;

class Court {
 public:
  Court() {
    world.AddSystem(&physics);
    engine::Time::Reset();
    data = engine::GameObject::Create("DataList")->AddComponent<game::DataList>();
    data->gameData = std::make_shared<game::GameData>();
    data->gameData->P1Control = false;  // computer against computer
    data->gameData->P2Control = false;
    data->gameData->P1_Team = 3;
    data->gameData->graphic_detail = 1;
    sound = engine::GameObject::Create("SoundMger")->AddComponent<game::SoundMger>();
  }

  // A player record with the given powers; its ID is its place in the list.
  game::PlayerData& AddPlayer(int power, game::RolePos role = game::RolePos::H) {
    auto p = std::make_shared<game::PlayerData>();
    p->ID = static_cast<int>(data->PlayerData.size());
    p->servePower = p->bumpPower = p->tossPower = p->attackPower = p->blockPower = power;
    p->Role = role;
    p->leftHand = false;
    p->DefaultItems = std::vector<int>(6, -1);
    data->PlayerData.push_back(p);
    return *p;
  }

  game::ItemData& AddItem(int serve, int bump, int toss, int attack, int block) {
    auto item = std::make_shared<game::ItemData>();
    item->ID = static_cast<int>(data->itemData.size());
    item->ServePowerADD = serve;
    item->BumpPowerADD = bump;
    item->TossPowerADD = toss;
    item->AttackPowerADD = attack;
    item->BlockPowerADD = block;
    data->itemData.push_back(item);
    return *item;
  }

  // The ball: a kinematic sphere tagged as the ball, carrying the rally record.
  game::BallEvent* MakeBall(const glm::vec3& at = glm::vec3(0.0f, 30.0f, 0.0f)) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->SetActive(false);
    go->SetTag(game::Tags::kBall);
    go->transform().SetPosition(at);
    ballBody = go->AddComponent<engine::Rigidbody>();
    ballBody->SetKinematic(true);
    ballBody->SetUseGravity(false);
    go->AddComponent<engine::SphereCollider>()->SetRadius(1.1f);
    ballEvent = go->AddComponent<game::BallEvent>();
    go->SetActive(true);
    return ballEvent;
  }

  // A player from the template, set up as the spawner does, then started.
  game::ActionBase* MakePlayer(int id, bool p1Side, int posNo, const glm::vec3& at) {
    engine::GameObject* go = game::PlayerTemplate(at);
    go->SetActive(false);
    go->SetTag(game::Tags::Side(p1Side));
    go->SetName("Player_" + std::to_string(id));
    auto* a = go->GetComponent<game::ActionBase>();
    a->P1_Side = p1Side;
    a->ID = id;
    a->LineUp_No = posNo;
    a->posNo = posNo;
    a->role = data->PlayerData[static_cast<std::size_t>(id)]->Role;
    a->CurrentPos = at;
    go->SetActive(true);
    a->IsLiningUp = false;
    world.RunPendingStarts();  // InitPower
    return a;
  }

  // Launches the ball from where it is to `aim` in `seconds`, as the rally
  // engine does: a closed-form flight that the record moves each frame.
  void Launch(const glm::vec3& from, const glm::vec3& aim, float seconds) {
    ballBody->SetPosition(from);
    ballEvent->EndPoint = aim;
    ballEvent->duration = seconds;
    const auto motion = game::Motion::CAL_Motion(*ballBody, aim, seconds);
    ballEvent->StartPoint = motion.startPoint;
    ballEvent->initialVelocity = motion.initialVelocity;
    ballEvent->progress = 0.01f;
    ballEvent->inControl = true;
    ballEvent->ballgrounded = false;
  }

  engine::Transform* ballpos() const { return ballBody->transform(); }

  void Frames(int n) { testkit::RunFrames(world, n); }
  void Seconds(float s) { testkit::RunSeconds(world, s); }

  int Param(game::ActionBase* a, const char* name) const { return a->animator->GetInteger(name); }

  engine::World world;
  engine::PhysicsWorld physics;
  game::DataList* data = nullptr;
  game::SoundMger* sound = nullptr;
  game::BallEvent* ballEvent = nullptr;
  engine::Rigidbody* ballBody = nullptr;
};

}  // namespace bodytest
