// One frame with 200 objects, each with a simple per-frame component, and the
// ball flying its closed-form arc; with a collider and kinematic body on each
// object (argument 1) or without (argument 0), which shows what the physics
// step costs apart from the components. The budget for game logic, physics
// and animation is 2 ms a frame.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <memory>

#include "data/DataList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "match/BallEvent.h"
#include "services/SoundMger.h"

namespace {

constexpr int kObjects = 200;
constexpr float kFrame = 1.0f / 60.0f;

// Walks to a random court place and picks another on arrival, as a player
// would between touches.
class Walker : public engine::Component {
 public:
  void Start() override { Pick(); }
  void Update() override {
    engine::Transform* t = transform();
    const glm::vec3 to = target_ - t->position();
    const float step = 40.0f * engine::Time::deltaTime;
    if (glm::dot(to, to) <= step * step) {
      t->SetPosition(target_);
      Pick();
    } else {
      t->SetPosition(t->position() + glm::normalize(to) * step);
    }
  }

 private:
  void Pick() {
    target_ = {engine::Random::Range(-46.4f, 46.4f), 3.0f, engine::Random::Range(-91.0f, 91.0f)};
  }
  glm::vec3 target_{0.0f};
};

void LaunchBall(game::BallEvent& ball) {
  ball.ball->transform().SetPosition({engine::Random::Range(-30.0f, 30.0f), 30.0f, -80.0f});
  ball.EndPoint = {engine::Random::Range(-40.0f, 40.0f), 3.0f, engine::Random::Range(20.0f, 85.0f)};
  ball.Launch(1.2f);
  ball.progress = 0.01f;
  ball.inControl = true;
}

void BM_MatchFrame(benchmark::State& state) {
  engine::World world;
  engine::PhysicsWorld physics;
  world.AddSystem(&physics);
  engine::Random::InitState(42);
  const bool withColliders = state.range(0) != 0;

  auto* data = engine::GameObject::Create("DataList")->AddComponent<game::DataList>();
  data->gameData = std::make_shared<game::GameData>();
  engine::GameObject::Create("SoundMger")->AddComponent<game::SoundMger>();

  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->SetTag("floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 1.0f, 200.0f});

  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Player");
    go->SetTag(i % 2 ? "P2" : "P1");
    go->transform().SetPosition({0.0f, 3.0f, i % 2 ? 40.0f : -40.0f});
    if (withColliders) {
      go->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 16.0f, 4.0f});
      go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    }
    go->AddComponent<Walker>();
  }

  engine::GameObject* ballObject = engine::GameObject::Create("Ball");
  ballObject->SetActive(false);
  ballObject->SetTag("BallTag");
  ballObject->AddComponent<engine::SphereCollider>()->SetRadius(1.2f);
  ballObject->AddComponent<engine::Rigidbody>();
  auto* ball = ballObject->AddComponent<game::BallEvent>();
  ballObject->SetActive(true);

  world.Frame(kFrame);
  LaunchBall(*ball);
  for (auto _ : state) {
    world.Frame(kFrame);
    engine::DebugDraw::Clear();  // as the renderer does
    if (ball->progress > 1.2f) LaunchBall(*ball);
  }
  state.counters["objects"] = kObjects;
  state.SetLabel(withColliders ? "with colliders" : "components only");
  world.RemoveSystem(&physics);
}
BENCHMARK(BM_MatchFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
