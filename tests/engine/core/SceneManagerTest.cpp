/*
 * Drives a world's scene manager through single, additive and held loads and checks which objects
 * and scenes are left. The fixture registers two small scenes whose builders create one marked
 * object each, so a scene's presence is read by finding its object by name, and its removal by a
 * shared count of destroyed markers. A load is only asked for at first: a test has to run a frame
 * before it looks at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/RunFrames.h"

namespace {

int gDestroyed = 0;
class Marker : public engine::Component {
 public:
  void OnDestroy() override { ++gDestroyed; }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count is a global that outlives each test's world, so it has to start from zero here.
    gDestroyed = 0;
    auto& sm = world.scenes();
    sm.Register("A", [](engine::Scene&) { engine::GameObject::Create("inA")->AddComponent<Marker>(); });
    sm.Register("B", [](engine::Scene&) { engine::GameObject::Create("inB")->AddComponent<Marker>(); });
  }
  engine::World world;
};

TEST_F(SceneManagerTest, SingleLoadReplacesAndKeepsPersistentObjects) {
  auto& sm = world.scenes();
  int loaded = 0;
  auto sub =
      sm.sceneLoaded.Subscribe([&](engine::Scene& s, engine::LoadSceneMode) { loaded += s.name() == "A"; });
  EXPECT_TRUE(sm.LoadScene("A"));
  EXPECT_EQ(loaded, 0) << "a load waits for the frame's scene step";
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(sm.GetActiveScene()->name(), "A");
  auto* keeper = engine::GameObject::Create("keeper");
  keeper->AddComponent<Marker>();
  sm.DontDestroyOnLoad(keeper);
  sm.LoadScene("B");
  EXPECT_NE(engine::GameObject::Find("inA"), nullptr);
  world.Frame(1.0f / 60.0f);
  // The keeper carries a Marker too, so a count of 2 would mean it was destroyed along with A.
  EXPECT_EQ(gDestroyed, 1) << "the objects of A go, the kept one stays";
  EXPECT_NE(engine::GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("inA"), nullptr);
  EXPECT_EQ(sm.sceneCount(), 1);
}

TEST_F(SceneManagerTest, AdditiveAsyncLoadWithHeldActivation) {
  auto& sm = world.scenes();
  sm.LoadScene("A");
  world.Frame(1.0f / 60.0f);
  auto op = sm.LoadSceneAsync("B", engine::LoadSceneMode::Additive);
  op->allowSceneActivation = false;
  testkit::RunFrames(world, 10);
  EXPECT_FALSE(op->isDone);
  // While activation is held the load stops at 0.9 and the builder of B has not run, however many
  // frames pass.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(engine::GameObject::Find("inB"), nullptr);
  op->allowSceneActivation = true;
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(engine::GameObject::Find("inA"), nullptr);
  EXPECT_NE(engine::GameObject::Find("inB"), nullptr);
  EXPECT_EQ(sm.GetActiveScene()->name(), "A") << "an additive load leaves the active scene";
  EXPECT_TRUE(sm.UnloadScene("B"));
  EXPECT_EQ(engine::GameObject::Find("inB"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneAndLevelLoadTime) {
  auto& sm = world.scenes();
  EXPECT_FALSE(sm.LoadScene("Nope"));
  // Thirty frames put the clock at about half a second, so the zero below has to come from the
  // load and not from a new world.
  testkit::RunFrames(world, 30);
  sm.LoadScene("A");
  world.Frame(1.0f / 60.0f);
  EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.0f, 1e-5f) << "the scene step of this frame loaded it";
  world.Frame(1.0f / 60.0f);
  EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 1.0f / 60.0f, 1e-5f);
}

}  // namespace
