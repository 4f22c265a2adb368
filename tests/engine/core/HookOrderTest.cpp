#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/RunFrames.h"

namespace {

// Logs its Update and LateUpdate under an id and runs an optional action in
// Update, to poke the world while a hook loop is in progress.
class HookProbe : public engine::Component {
 public:
  HookProbe(std::string id, std::vector<std::string>& log) : id_(std::move(id)), log_(log) {}
  void Update() override {
    log_.push_back(id_);
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { log_.push_back(id_ + ".late"); }
  std::function<void()> onUpdate;

 private:
  std::string id_;
  std::vector<std::string>& log_;
};

// Has only an Update, so it leaves the other hook lists after one frame.
class UpdateOnly : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Destroys itself in its first Update.
class SelfDestroyer : public engine::Component {
 public:
  explicit SelfDestroyer(std::vector<std::string>& log) : log_(log) {}
  void Update() override {
    log_.push_back("s");
    engine::World::Current().DestroyImmediate(this);
  }

 private:
  std::vector<std::string>& log_;
};

class HookOrderTest : public ::testing::Test {
 protected:
  HookProbe* Make(const std::string& id, bool active = true) {
    auto* go = engine::GameObject::Create(id);
    go->SetActive(active);
    return go->AddComponent<HookProbe>(id, log);
  }
  std::vector<std::string> log;
  engine::World world;
};

TEST_F(HookOrderTest, ComponentStartedLateStillRunsInRegistrationOrder) {
  HookProbe* a = Make("a", false);
  Make("b");
  HookProbe* c = Make("c", false);
  Make("d");
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "b.late", "d.late"}));
  log.clear();
  c->gameObject()->SetActive(true);
  a->gameObject()->SetActive(true);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "a.late", "b.late", "c.late", "d.late"}));
}

TEST_F(HookOrderTest, InactiveAndDisabledComponentsAreSkippedAndComeBack) {
  HookProbe* a = Make("a");
  HookProbe* b = Make("b");
  Make("c");
  world.Frame(0.0f);
  log.clear();
  a->gameObject()->SetActive(false);
  b->SetEnabled(false);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "c.late"}));
  log.clear();
  b->SetEnabled(true);
  a->gameObject()->SetActive(true);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));
}

TEST_F(HookOrderTest, DestroyedDuringTheLoopIsNotCalledAndTheRestGoOn) {
  HookProbe* a = Make("a");
  HookProbe* b = Make("b");
  HookProbe* c = Make("c");
  Make("d");
  world.Frame(0.0f);
  log.clear();
  engine::GameObject::Create("s")->AddComponent<SelfDestroyer>(log);
  // a removes the one after it at once, c the one before it, s itself.
  a->onUpdate = [&] { world.DestroyImmediate(b->gameObject()); };
  // Once: c keeps running after a is gone, and a is then a dangling pointer.
  bool aDestroyed = false;
  c->onUpdate = [&] {
    if (aDestroyed) return;
    aDestroyed = true;
    world.DestroyImmediate(a);
  };
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d", "s", "c.late", "d.late"}));
  EXPECT_EQ(world.componentCount(), 2);
  log.clear();
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "d", "c.late", "d.late"}));
}

TEST_F(HookOrderTest, StartedInsideALoopJoinsItOnlyWhereTheOldOrderWould) {
  HookProbe* early = Make("early", false);
  HookProbe* mid = Make("mid");
  HookProbe* late = Make("late", false);
  world.Frame(0.0f);
  log.clear();
  // While mid updates: the one registered before it must wait for the next
  // frame, the one after it runs in this loop, and one made now waits too.
  HookProbe* made = nullptr;
  mid->onUpdate = [&] {
    if (made) return;
    early->gameObject()->SetActive(true);
    late->gameObject()->SetActive(true);
    made = Make("made");
    world.RunPendingStarts();
  };
  world.Frame(0.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"mid", "late", "early.late", "mid.late", "late.late", "made.late"}));
  log.clear();
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "late", "made", "early.late", "mid.late",
                                           "late.late", "made.late"}));
  ASSERT_NE(made, nullptr);
}

TEST_F(HookOrderTest, SwitchedOffAndOnInsideALoopIsCalledOnceInItsTurn) {
  HookProbe* a = Make("a");
  HookProbe* b = Make("b");
  HookProbe* c = Make("c");
  HookProbe* d = Make("d");
  world.Frame(0.0f);
  log.clear();
  b->onUpdate = [&] {
    for (HookProbe* p : {a, c}) {
      p->gameObject()->SetActive(false);
      p->gameObject()->SetActive(true);
    }
    d->SetEnabled(false);
    d->SetEnabled(true);
    d->SetEnabled(false);
  };
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late"}));
  log.clear();
  b->onUpdate = nullptr;
  d->SetEnabled(true);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "a.late", "b.late", "c.late", "d.late"}));
}

TEST_F(HookOrderTest, AComponentLeavesOnlyTheHooksItDoesNotHave) {
  auto* go = engine::GameObject::Create("u");
  auto* u = go->AddComponent<UpdateOnly>();
  testkit::RunFrames(world, 3, 0.02f);
  EXPECT_EQ(u->updates, 3);
  EXPECT_TRUE(u->wantsUpdate());
  EXPECT_FALSE(u->wantsFixedUpdate());
  EXPECT_FALSE(u->wantsLateUpdate());
  EXPECT_FALSE(u->wantsAnimatorIK());
  // Switched off and on it keeps its one hook.
  go->SetActive(false);
  world.Frame(0.02f);
  go->SetActive(true);
  world.Frame(0.02f);
  EXPECT_EQ(u->updates, 4);
}

TEST_F(HookOrderTest, DoneWithAHookMidLoopLeavesItAtOnceAndTheRestKeepTheirOrder) {
  HookProbe* a = Make("a");
  HookProbe* b = Make("b");
  Make("c");
  HookProbe* d = Make("d");
  world.Frame(0.0f);
  log.clear();
  // b is done with Update itself; a declares d done before d's turn and b
  // declares a done after a's turn: a is still called this frame, d is not.
  b->onUpdate = [&] {
    b->engine::Component::Update();
    a->engine::Component::Update();
  };
  a->onUpdate = [&] { d->engine::Component::Update(); };
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a.late", "b.late", "c.late", "d.late"}));
  EXPECT_FALSE(b->wantsUpdate());
  EXPECT_TRUE(b->wantsLateUpdate());
  log.clear();
  // Switched off and on, they do not get the hook back; c still runs alone.
  b->SetEnabled(false);
  b->SetEnabled(true);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"c", "a.late", "b.late", "c.late", "d.late"}));
}

TEST_F(HookOrderTest, DoneWithAHookBeforeStartingNeverJoinsIt) {
  HookProbe* a = Make("a");
  HookProbe* b = Make("b", false);
  world.Frame(0.0f);
  log.clear();
  b->engine::Component::LateUpdate();
  b->gameObject()->SetActive(true);
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a.late"}));
  EXPECT_TRUE(a->wantsLateUpdate());
  EXPECT_FALSE(b->wantsLateUpdate());
}

TEST_F(HookOrderTest, AHookThatThrowsLeavesTheNextLoopsSound) {
  HookProbe* a = Make("a");
  HookProbe* late = Make("late", false);
  world.Frame(0.0f);
  log.clear();
  a->onUpdate = [] { throw std::runtime_error("hook failed"); };
  EXPECT_THROW(world.Frame(0.0f), std::runtime_error);
  log.clear();
  // The next frame's loops start afresh and still take in a newcomer.
  a->onUpdate = [&] {
    late->gameObject()->SetActive(true);
    world.RunPendingStarts();
  };
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "late", "a.late", "late.late"}));
}

}  // namespace
