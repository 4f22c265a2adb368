/*
 * Checks when the engine calls a component's hooks and what happens to objects as they are
 * switched, moved and destroyed. Recorder writes each hook it receives to the log that gLog points
 * to, and the tests compare that log after each action. Some hooks arrive inside the call that
 * causes them, such as AddComponent or SetActive, while Start, the frame hooks and destruction
 * need a World::Frame. Later tests cover lookup by path, the queue of pending starts, and Ref,
 * which becomes empty when its target goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Null outside a running test. TearDown clears it before the fixture's members are destroyed, so a
// hook called while the world goes down writes nothing.
std::vector<std::string>* gLog = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override { Add("FixedUpdate"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnAnimatorIK(int) override { Add("OnAnimatorIK"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* hook) {
    // An empty id gives the bare hook name, "Awake"; the id "p" gives "p.Awake", which tells two
    // recorders apart in one log.
    if (gLog) gLog->push_back(id_.empty() ? hook : id_ + "." + hook);
  }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  engine::World world;
};

TEST_F(LifecycleTest, HooksRunInTheStatedOrder) {
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>("");
  // On an active object both come from within AddComponent; Start waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
  log.clear();
  // 1/50 s: exactly one fixed step at the default 0.02.
  world.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "OnAnimatorIK", "LateUpdate"}));
  log.clear();
  // Switching off first means OnDisable has already been sent, so the later destruction logs
  // OnDestroy alone.
  go->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"OnDisable"}));
  log.clear();
  engine::GameObject::Destroy(go);
  EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
  // Even a frame of zero length reaches its end, where pending destruction is carried out.
  world.Frame(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndStartRunsOnce) {
  auto* go = engine::GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>("");
  EXPECT_TRUE(log.empty());
  world.Frame(0.01f);
  EXPECT_TRUE(log.empty()) << "an inactive object's components get no calls";
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
  log.clear();
  world.Frame(0.01f);
  // Off and on again after Start has run: this brings OnDisable and OnEnable but must not bring
  // Awake or a second Start.
  go->SetActive(false);
  go->SetActive(true);
  world.Frame(0.01f);
  int starts = 0, awakes = 0;
  for (auto& s : log) {
    // The comparison adds 1 for a match and 0 otherwise.
    starts += s == "Start";
    awakes += s == "Awake";
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(awakes, 0);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndDestroyTakesChildren) {
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child", &parent->transform());
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own switch is untouched; it is inactive only through its parent, which is why it
  // comes back when the parent does.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  log.clear();
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
  // Taken before the destruction, since the plain child pointer is no longer valid afterwards.
  engine::Ref<engine::GameObject> childRef(child);
  engine::GameObject::Destroy(parent);
  world.Frame(0.0f);
  EXPECT_FALSE(childRef) << "a Ref reads as empty once its target is gone";
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCalls) {
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("");
  r->SetEnabled(false);
  // Drops the Awake, OnEnable and OnDisable already logged, so that only calls from the frame
  // would show.
  log.clear();
  world.Frame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{}));
  r->SetEnabled(true);
  world.Frame(0.02f);
  // SetEnabled(true) sends OnEnable at once, ahead of the frame. Start, held back while the
  // component was disabled, follows in that frame.
  EXPECT_EQ(log.front(), "OnEnable");
  EXPECT_NE(std::find(log.begin(), log.end(), "Start"), log.end());
}

class Quiet : public engine::Component {};

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksAreDroppedFromTheLoop) {
  auto* go = engine::GameObject::Create("a");
  auto* q = go->AddComponent<Quiet>();
  // The frame is needed because a component leaves a hook's list when the base version of that
  // hook is called. At 0.02 s it includes a fixed step, so FixedUpdate is covered too.
  world.Frame(0.02f);
  EXPECT_FALSE(q->wantsUpdate());
  EXPECT_FALSE(q->wantsFixedUpdate());
  EXPECT_FALSE(q->wantsLateUpdate());
}

TEST_F(LifecycleTest, AComponentReadsItsOwnersTransformAndNoneBeforeItHasAnOwner) {
  Quiet loose;
  EXPECT_EQ(loose.transform(), nullptr);
  auto* parent = engine::GameObject::Create("parent");
  auto* child = engine::GameObject::Create("child", &parent->transform());
  auto* q = child->AddComponent<Quiet>();
  // Compares addresses: the component must give its owner's very transform, not an equal one.
  EXPECT_EQ(q->transform(), &child->transform());
  // Moved to another parent, it is still its owner's own.
  child->transform().SetParent(nullptr);
  EXPECT_EQ(q->transform(), &child->transform());
  EXPECT_EQ(q->transform()->gameObject(), child);
}

TEST_F(LifecycleTest, FindByPathAndRefs) {
  auto* canvas = engine::GameObject::Create("Canvas");
  auto* name = engine::GameObject::Create("NameText", &canvas->transform());
  auto* root = engine::GameObject::Create("Player");
  canvas->transform().SetParent(&root->transform());
  // The path starts below the transform it is called on, so "Player" is not part of it.
  // GameObject::Find takes a bare name and finds NameText two levels down.
  EXPECT_EQ(root->transform().Find("Canvas/NameText"), &name->transform());
  EXPECT_EQ(root->transform().Find("Canvas/Missing"), nullptr);
  EXPECT_EQ(root->transform().Find("Canvas"), &canvas->transform());
  EXPECT_EQ(engine::GameObject::Find("NameText"), name);
}

}  // namespace

namespace {

class Counter : public engine::Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

TEST(StartQueueTest, ToggledWithinAFrameStartsOnceWhenFinallyActive) {
  engine::World world;
  auto* go = engine::GameObject::Create("a");
  auto* c = go->AddComponent<Counter>();
  // Every switch-on comes before Start has run, so each could queue the component again; a hundred
  // rounds must still lead to one Start.
  for (int i = 0; i < 100; ++i) {
    go->SetActive(false);
    go->SetActive(true);
  }
  go->SetActive(false);
  world.Frame(0.01f);
  EXPECT_EQ(c->starts, 0) << "switched off when the frame came";
  go->SetActive(true);
  world.Frame(0.01f);
  // A second frame would run any start left over in the queue.
  world.Frame(0.01f);
  EXPECT_EQ(c->starts, 1);
}

}  // namespace

namespace {

TEST(RefTest, ReadsEmptyWhenDestroyedMovedFromOrReset) {
  engine::World world;
  auto* go = engine::GameObject::Create("target");
  engine::Ref<engine::GameObject> none;
  EXPECT_EQ(none.Get(), nullptr);
  engine::Ref<engine::GameObject> ref(go);
  engine::Ref<engine::GameObject> copy = ref;
  EXPECT_EQ(copy.Get(), go);
  engine::Ref<engine::GameObject> moved = std::move(copy);
  EXPECT_EQ(moved.Get(), go);
  // Reading a moved-from Ref is deliberate here: being empty is part of what Ref promises.
  EXPECT_EQ(copy.Get(), nullptr) << "a Ref moved from is empty";
  copy = moved;
  EXPECT_EQ(copy.Get(), go);
  copy.Reset();
  EXPECT_FALSE(copy);
  engine::Ref<engine::GameObject> assigned;
  // Move assignment is a separate path from the move construction above and must empty its source
  // too.
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Get(), go);
  EXPECT_EQ(moved.Get(), nullptr);
  engine::GameObject::Destroy(go);
  // Destruction happens at the end of this frame, and both remaining Refs to the object must
  // notice it.
  world.Frame(0.01f);
  EXPECT_EQ(ref.Get(), nullptr) << "the target is gone";
  EXPECT_EQ(assigned.Get(), nullptr);
}

}  // namespace
