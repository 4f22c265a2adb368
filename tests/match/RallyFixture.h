#pragma once
// A small match for the rally engine's tests: a world, the settings holder,
// the sound manager, the ball with its record and its launch listener, a
// recording position manager, and one stand-in player per side. Every match
// event is written to `log` as it is raised, so a test can check the order.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "match/ActionState.h"
#include "match/BallEvent.h"
#include "match/GameTags.h"
#include "match/HitBallEventListener.h"
#include "match/RallyPositions.h"
#include "services/SoundMger.h"

namespace rally_test {

using game::ActionState;
using game::BallEvent;

inline const char* Name(ActionState s) { return game::ActionStateName(s); }

inline std::string Side(bool p1) { return p1 ? "P1" : "P2"; }

// Records the phases the rally engine sends each side to.
class RecordingPositions : public game::RallyPositions {
 public:
  std::vector<std::string>* log = nullptr;
  void Nav_Pos(bool p1, int index) override {
    if (log) log->push_back("Nav(" + Side(p1) + "," + std::to_string(index) + ")");
  }
};

class RallyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Random::InitState(1234);
    auto* holder = engine::GameObject::Create("DataList");
    data = holder->AddComponent<game::DataList>();
    data->gameData = std::make_shared<game::GameData>();
    settings = data->gameData.get();
    settings->P1Control = false;
    settings->P2Control = false;

    auto* soundObject = engine::GameObject::Create("SoundManager");
    sound = soundObject->AddComponent<game::SoundMger>();
    sound->HitBallSound = {"hit0", "hit1", "hit2", "hit3", "hit4"};
    sound->whristle = "whistle";
    sound->SFX_Reward = {"r0", "r1", "r2", "r3", "r4"};

    auto* places = engine::GameObject::Create("Positions");
    positions = places->AddComponent<RecordingPositions>();

    ballObject = engine::GameObject::Create("Ball");
    ballObject->SetTag(game::Tags::kBall);
    ev = ballObject->AddComponent<BallEvent>();
    listener = ballObject->AddComponent<game::HitBallEventListener>();
    ev->rotation_position = positions;

    p1Player = engine::GameObject::Create("P1 player");
    p1Player->SetTag(game::Tags::kP1);
    p2Player = engine::GameObject::Create("P2 player");
    p2Player->SetTag(game::Tags::kP2);
    floor = engine::GameObject::Create("Floor");
    floor->SetTag(game::Tags::kFloor);
    net = engine::GameObject::Create("Net");
    net->SetTag(game::Tags::kObstacle);

    Subscribe();
    // The components start, and a rally is under way.
    Step();
    ev->preStarting = false;
    Take();
  }

  void TearDown() override {
    subs.clear();
    positions->log = nullptr;
  }

  void Subscribe() {
    positions->log = &log;
    auto add = [this](std::string s) { log.push_back(std::move(s)); };
    subs.push_back(ev->HitBallEvent.Subscribe([add](float power, ActionState s) {
      std::ostringstream o;
      o << "HitBall(" << power << "," << Name(s) << ")";
      add(o.str());
    }));
    subs.push_back(ev->SelectGoEvent.Subscribe(
        [add](bool p1, ActionState s, glm::vec3) { add("SelectGo(" + Side(p1) + "," + Name(s) + ")"); }));
    subs.push_back(ev->MoveNowEvent.Subscribe([add](bool p1, ActionState s, bool block, glm::vec3) {
      add("MoveNow(" + Side(p1) + "," + Name(s) + (block ? ",block" : "") + ")");
    }));
    subs.push_back(ev->LightRingOnEvent.Subscribe(
        [add](bool p1, ActionState s) { add("LightRingOn(" + Side(p1) + "," + Name(s) + ")"); }));
    subs.push_back(ev->LightRingChaseOnEvent.Subscribe(
        [add](bool p1, ActionState s) { add("LightRingChaseOn(" + Side(p1) + "," + Name(s) + ")"); }));
    subs.push_back(ev->LightRingOffEvent.Subscribe([add] { add("LightRingOff"); }));
    subs.push_back(ev->PowerRingOnEvent.Subscribe([add](bool p1) { add("PowerRingOn(" + Side(p1) + ")"); }));
    subs.push_back(ev->AttackEvent.Subscribe([add](bool p1) { add("Attack(" + Side(p1) + ")"); }));
    subs.push_back(ev->AI_BlockEvent.Subscribe([add](bool p1) { add("AI_Block(" + Side(p1) + ")"); }));
    subs.push_back(ev->P1GetScoreEvent.Subscribe([add] { add("P1Score"); }));
    subs.push_back(ev->P2GetScoreEvent.Subscribe([add] { add("P2Score"); }));
    subs.push_back(ev->BallGroundedEvent.Subscribe([add] { add("BallGrounded"); }));
    subs.push_back(ev->GetRewardEvent.Subscribe([add](engine::GameObject*) { add("GetReward"); }));
  }

  // The events and places recorded so far, and forgets them.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  void PlaceBall(const glm::vec3& p) { ballObject->transform().SetPosition(p); }
  glm::vec3 BallPos() const { return ballObject->transform().position(); }

  static engine::Collision ContactWith(engine::GameObject* other, const glm::vec3& point) {
    engine::Collision col;
    col.gameObject = other;
    col.contacts.push_back(engine::ContactPoint{point, glm::vec3(0.0f, 1.0f, 0.0f), 0.0f});
    return col;
  }

  // A player of side p1 meets the ball where it is, as the physics step
  // reports it; the touch rules run at the end of that step.
  void Touch(bool p1) {
    ev->dampTime = 0.0f;
    ev->OnCollisionEnter(ContactWith(p1 ? p1Player : p2Player, BallPos()));
    Step();
  }

  // Frames of 1/50 s of real time until one held a fixed step (at normal
  // speed, and in slow motion that shrinks the step with the time scale,
  // that is the first frame).
  void Step() {
    do {
      world.Frame(0.02f);
    } while (world.fixedStepsLastFrame() == 0);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }

  engine::World world;
  game::DataList* data = nullptr;
  game::GameData* settings = nullptr;
  game::SoundMger* sound = nullptr;
  RecordingPositions* positions = nullptr;
  engine::GameObject* ballObject = nullptr;
  BallEvent* ev = nullptr;
  game::HitBallEventListener* listener = nullptr;
  engine::GameObject* p1Player = nullptr;
  engine::GameObject* p2Player = nullptr;
  engine::GameObject* floor = nullptr;
  engine::GameObject* net = nullptr;
  std::vector<std::string> log;
  std::vector<engine::Subscription> subs;
};

}  // namespace rally_test
