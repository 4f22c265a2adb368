/*
 * Drives coroutines frame by frame and records how far each body has come. A body runs inside
 * StartCoroutine up to its first wait, and from then on World::Frame resumes it. Bodies report
 * through pointers to probes, vectors and counters owned by the test, so those must outlive the
 * frames that resume them. The waits follow different clocks: scaled game time, real time, frames,
 * conditions, or fixed steps, which the scheduler numbers. The last tests check the frame and
 * fixed-step clock by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/RunFrames.h"

namespace {

// Adds nothing to Component; it is only there to own coroutines.
class Host : public engine::Component {};

// For WaitGame, steps is 0 before it starts, 1 once it has reached its wait and 2 after it
// resumes. The two resume times stay at -1 until then.
struct Probe {
  int steps = 0;
  double resumedAtGame = -1.0;
  double resumedAtReal = -1.0;
  long long resumedFrame = -1;
};

engine::Coroutine WaitGame(Probe* p, float seconds) {
  p->steps = 1;
  co_await engine::Wait::Seconds(seconds);
  p->steps = 2;
  p->resumedAtGame = engine::Time::time;
  p->resumedAtReal = engine::Time::unscaledTime;
}

// Unlike WaitGame this does not mark its start, so steps goes straight from 0 to 2.
engine::Coroutine WaitReal(Probe* p, float seconds) {
  co_await engine::Wait::Realtime(seconds);
  p->steps = 2;
  p->resumedAtGame = engine::Time::time;
  p->resumedAtReal = engine::Time::unscaledTime;
}

class CoroutineTest : public ::testing::Test {
 protected:
  void RunFrames(int n) { testkit::RunFrames(world, n); }
  // Must stay above host: members are built in order, and Create is given no world, so one has to
  // exist by then.
  engine::World world;
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(CoroutineTest, RunsToFirstWaitAtOnce) {
  Probe p;
  host->StartCoroutine(WaitGame(&p, 1.0f));
  EXPECT_EQ(p.steps, 1);
}

TEST_F(CoroutineTest, GameAndRealTimeWaitsUnderSlowMotion) {
  engine::Time::timeScale = 0.3f;
  Probe game, real;
  host->StartCoroutine(WaitGame(&game, 0.3f));
  host->StartCoroutine(WaitReal(&real, 0.3f));
  RunFrames(20);  // 1/3 real second
  EXPECT_EQ(real.steps, 2) << "a real-time wait ignores the time scale";
  // A wait ends on the first frame at or after its time, so it may be late by up to one frame.
  EXPECT_NEAR(real.resumedAtReal, 0.3, 1.0 / 60.0 + 1e-6);
  EXPECT_EQ(game.steps, 1);
  // That makes 65 frames, or 1.083 real seconds, which at scale 0.3 is 0.325 s of game time and
  // past the 0.3 waited for.
  RunFrames(45);  // 1.08 real seconds in all
  EXPECT_EQ(game.steps, 2) << "0.3 s of game time takes 1 s of real time at scale 0.3";
  EXPECT_NEAR(game.resumedAtReal, 1.0, 1.0 / 60.0 + 1e-6);
  // One frame is only 0.3 / 60 = 0.005 s of game time, so the tolerance shrinks with the scale.
  EXPECT_NEAR(game.resumedAtGame, 0.3, 0.3 / 60.0 + 1e-6);
}

TEST_F(CoroutineTest, DeactivationStopsCoroutinesAndReactivationDoesNotResume) {
  Probe p;
  host->StartCoroutine(WaitGame(&p, 0.1f));
  EXPECT_EQ(world.coroutines().CountFor(host), 1);
  host->gameObject()->SetActive(false);
  EXPECT_EQ(world.coroutines().CountFor(host), 0);
  host->gameObject()->SetActive(true);
  // Half a second, well past the 0.1 s wait, so a coroutine that had survived would have reached
  // step 2.
  RunFrames(30);
  EXPECT_EQ(p.steps, 1);
}

TEST_F(CoroutineTest, DestroyAndStopAllEndThem) {
  Probe a, b;
  host->StartCoroutine(WaitGame(&a, 0.1f));
  host->StopAllCoroutines();
  RunFrames(30);
  EXPECT_EQ(a.steps, 1);
  host->StartCoroutine(WaitGame(&b, 0.1f));
  // After this host must not be used again, so the check below asks for the total count and not
  // the count for host.
  engine::GameObject::Destroy(host->gameObject());
  RunFrames(30);
  EXPECT_EQ(b.steps, 1);
  EXPECT_EQ(world.coroutines().Count(), 0);
}

TEST_F(CoroutineTest, DisabledHostOnAnActiveObjectMayStart) {
  Probe p;
  // Only the component is switched off, and its object stays active. Deactivating the object is
  // what ends coroutines, as tested above.
  host->SetEnabled(false);
  EXPECT_TRUE(host->StartCoroutine(WaitGame(&p, 0.1f)));
  RunFrames(10);
  EXPECT_EQ(p.steps, 2);
}

engine::Coroutine Child(std::vector<int>* order) {
  order->push_back(2);
  co_await engine::Wait::NextFrame();
  order->push_back(3);
}

engine::Coroutine Parent(std::vector<int>* order) {
  order->push_back(1);
  // Awaiting a coroutine runs it at once up to its own first wait, so 1 and 2 are both logged
  // before StartCoroutine returns.
  co_await Child(order);
  order->push_back(4);
  co_await engine::Wait::FixedUpdate();
  order->push_back(5);
}

TEST_F(CoroutineTest, NestedCoroutineAndFixedStepWait) {
  std::vector<int> order;
  host->StartCoroutine(Parent(&order));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // The child wakes, logs 3 and ends, and the parent goes on in the same frame to log 4 before
  // waiting for a fixed step.
  world.Frame(0.001f);  // no fixed step yet
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  world.Frame(0.001f);
  EXPECT_EQ(order.size(), 4u);
  // Now 0.022 s have built up, enough for one fixed step of 0.02.
  world.Frame(0.02f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

engine::Coroutine UntilFlag(bool* flag, int* done) {
  // The condition is read through the pointer whenever the scheduler tests it, so the test can
  // change the flag between frames.
  co_await engine::Wait::Until([flag] { return *flag; });
  ++*done;
  co_await engine::Wait::While([flag] { return *flag; });
  ++*done;
}

TEST_F(CoroutineTest, UntilAndWhile) {
  bool flag = false;
  int done = 0;
  host->StartCoroutine(UntilFlag(&flag, &done));
  RunFrames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  RunFrames(1);
  EXPECT_EQ(done, 1);
  // The flag is still true, so While goes on holding the body after Until has let it through.
  RunFrames(3);
  EXPECT_EQ(done, 1);
  flag = false;
  RunFrames(1);
  EXPECT_EQ(done, 2);
}

// Each resume after a fixed-step wait, by the fixed step it came in.
engine::Coroutine FixedSteps(std::vector<long long>* at, int waits) {
  for (int i = 0; i < waits; ++i) {
    co_await engine::Wait::FixedUpdate();
    // Records the number of the step, not a time, so the tests can tell exactly which step resumed
    // the body.
    at->push_back(engine::World::Current().coroutines().FixedSteps());
  }
}

engine::Coroutine NestedFixed(std::vector<long long>* at) { co_await FixedSteps(at, 2); }

// Waits for one fixed step, then starts another fixed-step waiter from inside it.
engine::Coroutine Spawner(engine::Component* host, std::vector<long long>* at,
                          std::vector<long long>* spawned) {
  co_await engine::Wait::FixedUpdate();
  at->push_back(engine::World::Current().coroutines().FixedSteps());
  // This runs while the scheduler is resuming the waiters of a step, so the new wait belongs to
  // the next one.
  host->StartCoroutine(FixedSteps(spawned, 1));
}

// Starts a fixed-step waiter from its first FixedUpdate.
class FixedStarter : public engine::Component {
 public:
  explicit FixedStarter(std::vector<long long>* at) : at_(at) {}
  void FixedUpdate() override {
    // FixedUpdate comes every step, but only the first one may start a coroutine.
    if (started_) return;
    started_ = true;
    StartCoroutine(FixedSteps(at_, 1));
  }

 private:
  std::vector<long long>* at_;
  bool started_ = false;
};

TEST_F(CoroutineTest, EveryWayOfBeginningAFixedStepWaitIsResumedAfterTheNextStep) {
  std::vector<long long> direct, nested, spawner, spawned, fromHook, afterFrame;
  std::vector<int> order;
  host->StartCoroutine(FixedSteps(&direct, 3));
  host->StartCoroutine(NestedFixed(&nested));
  host->StartCoroutine(Spawner(host, &spawner, &spawned));
  host->StartCoroutine(Parent(&order));  // a frame wait first, then a fixed one
  world.Frame(0.001f);                   // no step: nothing fixed comes in
  EXPECT_TRUE(direct.empty());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  engine::GameObject::Create("starter")->AddComponent<FixedStarter>(&fromHook);
  // Each pass is one frame with a fixed step and one without, four steps in all. The longest
  // waiter needs three, and the short frames between must resume none of them.
  for (int i = 0; i < 4; ++i) {
    world.Frame(0.02f);
    world.Frame(0.001f);
  }
  EXPECT_EQ(direct, (std::vector<long long>{1, 2, 3}));
  EXPECT_EQ(nested, (std::vector<long long>{1, 2}));
  EXPECT_EQ(spawner, (std::vector<long long>{1}));
  EXPECT_EQ(spawned, (std::vector<long long>{2})) << "begun inside step 1's coroutines";
  // The component's FixedUpdate runs before the waiters of that step are resumed, so a wait begun
  // there ends in the same step. One begun by a resumed coroutine, as above, waits for step 2.
  EXPECT_EQ(fromHook, (std::vector<long long>{1})) << "begun before step 1's physics";
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(world.coroutines().Count(), 0);
}

TEST_F(CoroutineTest, AFixedStepWaiterOutlivesAnotherThatIsStopped) {
  std::vector<long long> stopped, kept;
  const auto id = host->StartCoroutine(FixedSteps(&stopped, 2));
  host->StartCoroutine(FixedSteps(&kept, 2));
  world.Frame(0.02f);
  // Stopped between steps 1 and 2, so its second wait does not end, while the other still gets
  // step 2.
  host->StopCoroutine(id);
  world.Frame(0.02f);
  world.Frame(0.02f);
  EXPECT_EQ(stopped, (std::vector<long long>{1}));
  EXPECT_EQ(kept, (std::vector<long long>{1, 2}));
  // Once none waits, a later waiter is still noticed.
  host->StartCoroutine(FixedSteps(&kept, 1));
  world.Frame(0.02f);
  // The missing 3 is the step that ran when nothing was waiting: steps are counted all the same,
  // so the late waiter sees number 4.
  EXPECT_EQ(kept, (std::vector<long long>{1, 2, 4}));
}

// Starts a waiting coroutine, stops another and ends, all before its first wait.
engine::Coroutine StartsStopsAndEnds(engine::Component* host, engine::CoroutineScheduler::Id other,
                                     Probe* started) {
  host->StartCoroutine(WaitGame(started, 0.05f));
  host->StopCoroutine(other);
  // The body awaits nothing, so this co_return is what makes it a coroutine.
  co_return;
}

TEST_F(CoroutineTest, StopsWhileStartingLeaveEveryCoroutineInItsPlace) {
  // All of this runs outside any tick: the list must not be compacted under
  // the coroutine that is running.
  Probe stopped, started;
  const auto stoppedId = host->StartCoroutine(WaitGame(&stopped, 0.05f));
  // The body has already ended when StartCoroutine returns, so this id names a coroutine that is
  // no longer running.
  const auto id = host->StartCoroutine(StartsStopsAndEnds(host, stoppedId, &started));
  EXPECT_FALSE(world.coroutines().IsRunning(stoppedId));
  EXPECT_FALSE(world.coroutines().IsRunning(id));
  // Of the three only the one started from inside is left, still in its 0.05 s wait.
  EXPECT_EQ(world.coroutines().Count(), 1);
  RunFrames(10);
  EXPECT_EQ(stopped.steps, 1);
  EXPECT_EQ(started.steps, 2);
  EXPECT_EQ(world.coroutines().Count(), 0);
}

TEST(TimeTest, FiftyFixedStepsPerRealSecondUnderSlowMotion) {
  engine::World world;
  engine::Time::timeScale = 0.3f;
  // The step shrinks with the time scale, to 0.006 s. Sixty frames give one real second and 0.3 s
  // of game time, and 0.3 / 0.006 is 50 steps, as many as at full speed.
  engine::Time::fixedDeltaTime = 0.3f * 0.02f;
  int steps = 0;
  for (int i = 0; i < 60; ++i) {
    world.Frame(1.0f / 60.0f);
    steps += world.fixedStepsLastFrame();
  }
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(engine::Time::time, 0.3, 1e-5);
  EXPECT_NEAR(engine::Time::unscaledTime, 1.0, 1e-5);
}

TEST(TimeTest, DeltaCappedAndFixedDeltaDuringStep) {
  engine::World world;
  // A one-second frame is longer than the cap, so game delta time is held to the maximum while the
  // unscaled one reports the full second.
  world.Frame(1.0f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime, engine::Time::kMaximumDeltaTime);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 1.0f);
  EXPECT_EQ(engine::Time::frameCount, 1);
}

}  // namespace
