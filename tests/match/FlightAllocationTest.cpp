// Counts heap allocations with a replaced global operator new. The counter
// only runs while a test switches it on, so the rest of the test binary sees
// plain malloc and free. Every unaligned form, the nothrow ones too, is
// replaced, so each allocation is freed by its own allocator (which the
// address sanitizer checks); the aligned forms stay the library's, pair for
// pair.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BallTestKit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/TrailRenderer.h"
#include "match/HitBallEventListener.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* CountedAlloc(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(BallFlightAllocation, HundredFramesOfFlightAllocateNothing) {
  balltest::BallWorld w;
  game::BallEvent* b = w.MakeBall();
  engine::DebugDraw::SetEnabled(true);
  engine::DebugDraw::Clear();
  b->ball->transform().SetPosition({0, 30, -80});
  b->EndPoint = {10, 3, 60};
  b->Launch(3.0f);  // long enough that 100 frames stay in the air
  b->progress = 0.01f;
  b->inControl = true;
  w.Frames(5);  // first frames start the components

  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 100; ++i) {
    w.world.Frame(1.0f / 60.0f);
    engine::DebugDraw::Clear();  // as the renderer does after each frame
  }
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_TRUE(b->inControl);
  EXPECT_GT(b->progress, 0.5f);
}

TEST(BallFlightAllocation, LiveFlightWithItsListenerOnThePhysicsStepAllocatesNothing) {
  balltest::BallWorld w;
  engine::PhysicsWorld physics;
  w.world.AddSystem(&physics);
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  floor->SetTag("floor");
  floor->transform().SetPosition({0, -500, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({400, 2, 400});
  game::BallEvent* b = w.MakeBall();
  auto* body = b->ball->AddComponent<engine::Rigidbody>();
  b->ball->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
  b->rb = body;
  auto* listener = b->ball->AddComponent<game::HitBallEventListener>();
  auto* trail = b->ball->AddComponent<engine::TrailRenderer>();
  listener->trail = trail;
  w.Frames(5);
  b->preStarting = false;  // the rally is under way
  b->ball->transform().SetPosition({0, 30, -80});
  w.Frames(1);
  b->EndPoint = {10, 3, 60};
  b->duration = 3.0f;
  b->HitBallEvent.Raise(50.0f, game::ActionState::startServe);  // keeps the 3 s flight
  w.Frames(2);

  gAllocations = 0;
  gCounting = true;
  for (int i = 0; i < 100; ++i) {
    w.world.Frame(1.0f / 60.0f);
    engine::DebugDraw::Clear();  // as the renderer does after each frame
  }
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_TRUE(b->inControl);
  EXPECT_TRUE(trail->emitting());
  EXPECT_FALSE(b->ballgrounded);
}

TEST(BallFlightAllocation, CounterSeesAnAllocation) {
  gAllocations = 0;
  gCounting = true;
  void* p = ::operator new(16);
  gCounting = false;
  ::operator delete(p);
  EXPECT_EQ(gAllocations.load(), 1);
}

}  // namespace
