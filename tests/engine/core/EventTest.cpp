/*
 * Checks which listeners an Event calls when the list changes, above all while a Raise is still
 * running. Subscribe returns a Subscription whose lifetime is the listener's: destroying or
 * resetting it ends the calls, so the tests keep each one in a variable. Callbacks log numbers
 * into a vector, and the order of those numbers shows who was called and when.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(EventTest, CallsInOrderWithArguments) {
  engine::Event<int, bool> e;
  std::vector<int> calls;
  auto a = e.Subscribe([&](int v, bool f) { calls.push_back(v * (f ? 1 : -1)); });
  auto b = e.Subscribe([&](int v, bool) { calls.push_back(v + 100); });
  // The first listener turns 3 with false into 3 * -1 = -3, the second gives 3 + 100 = 103.
  e.Raise(3, false);
  EXPECT_EQ(calls, (std::vector<int>{-3, 103}));
}

TEST(EventTest, EmptyRaiseDoesNothing) {
  engine::Event<> e;
  EXPECT_TRUE(e.Empty());
  e.Raise();
}

TEST(EventTest, AddingDuringRaiseTakesEffectNextRaise) {
  engine::Event<> e;
  std::vector<int> calls;
  std::vector<engine::Subscription> added;
  auto first = e.Subscribe([&] {
    calls.push_back(1);
    // The vector keeps the new subscription alive after the callback returns, and the emptiness
    // check stops the second raise from adding yet another.
    if (added.empty()) added.push_back(e.Subscribe([&] { calls.push_back(2); }));
  });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(EventTest, RemovedDuringRaiseIsNotCalledAgain) {
  // The second listener's owner goes away in the first callback, taking its
  // subscription with it: the raise in progress must not call it.
  struct Listener {
    std::vector<int>* calls;
    engine::Subscription sub;
  };
  engine::Event<> e;
  std::vector<int> calls;
  std::optional<Listener> second;
  auto first = e.Subscribe([&] {
    calls.push_back(1);
    second.reset();
  });
  second.emplace(Listener{&calls, {}});
  // The lambda holds a bare pointer into the optional, which dangles once first resets it. A call
  // after that would read a destroyed Listener.
  second->sub = e.Subscribe([l = &*second] { l->calls->push_back(2); });
  auto third = e.Subscribe([&] { calls.push_back(3); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, RemovalsDuringRaiseOfItselfOfAnEarlierOneAndOfAll) {
  engine::Event<> e;
  std::vector<int> calls;
  // Declared ahead of the lambdas because b's callback resets a and b by reference.
  engine::Subscription a, b, c;
  a = e.Subscribe([&] { calls.push_back(1); });
  b = e.Subscribe([&] {
    calls.push_back(2);
    b.Reset();  // itself: this call finishes, no more after it
    a.Reset();  // one already called this raise
  });
  c = e.Subscribe([&] { calls.push_back(3); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 3}));
  auto clearer = e.Subscribe([&] {
    calls.push_back(4);
    e.Clear();
  });
  auto late = e.Subscribe([&] { calls.push_back(5); });
  // Only c, clearer and late are left: c logs 3, clearer logs 4 and clears, and late's 5 never
  // comes.
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 3, 3, 4})) << "Clear during a raise ends it";
  EXPECT_TRUE(e.Empty());
}

TEST(EventTest, RemovedInANestedRaiseIsSkippedByTheOuterOne) {
  engine::Event<int> e;
  std::vector<int> seen;
  engine::Subscription b;
  auto a = e.Subscribe([&](int depth) {
    seen.push_back(depth);
    if (depth == 0) e.Raise(1);
  });
  b = e.Subscribe([&](int depth) {
    seen.push_back(10 + depth);
    b.Reset();
  });
  // The outer raise logs 0 and starts the inner one, which logs 1 and 11 and removes b. Back in
  // the outer raise b is gone, so there is no 10.
  e.Raise(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 11}));
}

TEST(EventTest, SubscriptionEndsWithItsOwnerAndOutlivesTheEvent) {
  int calls = 0;
  auto e = std::make_optional<engine::Event<>>();
  {
    auto sub = e->Subscribe([&] { ++calls; });
    e->Raise();
  }
  e->Raise();
  EXPECT_EQ(calls, 1);
  auto late = e->Subscribe([&] { ++calls; });
  // Destroys the event while late still refers to it.
  e.reset();
  late.Reset();  // the event is gone: resetting must be harmless
  EXPECT_FALSE(late.Active());
}

TEST(EventTest, RaiseFromInsideACallback) {
  engine::Event<int> e;
  std::vector<int> seen;
  auto a = e.Subscribe([&](int depth) {
    seen.push_back(depth);
    if (depth == 0) e.Raise(1);
  });
  auto b = e.Subscribe([&](int depth) { seen.push_back(10 + depth); });
  // The inner raise runs to its end, 1 and 11, before the outer one reaches b with 10.
  e.Raise(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

}  // namespace
