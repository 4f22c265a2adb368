/*
 * Checks how scene objects become Bullet bodies and colliders, and how those follow changes in the
 * scene. Most tests build objects with the fixture's helpers, change components or Transforms, run
 * fixed steps, then read back counts, positions, bounds or the contact log. A world joining or
 * leaving an existing scene is tested with its own World. The compound tests feed one shape and
 * pose to both a reference calculation and the cached one and demand identical bits; the last test
 * makes the same comparison on the box held in the broadphase after real steps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "PhysicsTestUtil.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "support/RunFrames.h"

namespace {

using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;

class PhysicsWorldTest : public physics_test::PhysicsScene {};

TEST_F(PhysicsWorldTest, ComponentsJoinWhenEnabledAndLeaveWhenDisabledOrDestroyed) {
  EXPECT_EQ(PhysicsWorld::Instance(), &physics);
  EXPECT_EQ(physics.gravity(), glm::vec3(0.0f, -98.0f, 0.0f));
  GameObject* ball = Ball(glm::vec3(0.0f, 10.0f, 0.0f));
  GameObject* floor = Floor();
  EXPECT_EQ(physics.bodyCount(), 1);
  EXPECT_EQ(physics.colliderCount(), 2);

  ball->SetActive(false);
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.colliderCount(), 1);
  ball->SetActive(true);
  EXPECT_EQ(physics.bodyCount(), 1);
  EXPECT_EQ(physics.colliderCount(), 2);

  // The floor has no Rigidbody, so its collider counts towards colliderCount alone; with it off,
  // the ball's collider is the one left.
  floor->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(physics.colliderCount(), 1);

  GameObject::Destroy(ball);
  EXPECT_EQ(physics.bodyCount(), 1);  // only at the end of the frame
  Steps(1);
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.colliderCount(), 0);
}

TEST_F(PhysicsWorldTest, DeactivatedBallKeepsItsMotionForWhenItComesBack) {
  GameObject* ball = Ball(glm::vec3(0.0f, 100.0f, 0.0f));
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity(glm::vec3(5.0f, 0.0f, 0.0f));
  ball->SetActive(false);
  EXPECT_EQ(body->velocity(), glm::vec3(5.0f, 0.0f, 0.0f));
  // With the ball inactive, three steps must not move it, although its velocity of 5 along x is
  // still stored.
  Steps(3);
  EXPECT_EQ(ball->transform().position(), glm::vec3(0.0f, 100.0f, 0.0f));
  ball->SetActive(true);
  Steps(1);
  // One step of motion and no more: at a step of 0.02 s, 5 * 0.02 = 0.1. Time spent inactive must
  // not be made up on return.
  EXPECT_NEAR(ball->transform().position().x, 5.0f * engine::Time::fixedDeltaTime, 1e-5f);
}

TEST_F(PhysicsWorldTest, MoreContactsThanThePoolsHoldStillAllRest) {
  // The contact pools are sized for a match; three hundred balls on the
  // floor, each its own contact, run past them onto the heap.
  Floor();
  std::vector<GameObject*> balls;
  // Fifteen rows of twenty, 3 units apart: x runs from -30 to 27 and z from -22 to 20. Balls that
  // come to rest at a height of about 1 are 2 wide, so neighbours stay clear of one another and
  // each ball rests on the floor alone.
  for (int i = 0; i < 300; ++i)
    balls.push_back(Ball(glm::vec3(static_cast<float>(i % 20) * 3.0f - 30.0f, 1.5f,
                                   static_cast<float>(i / 20) * 3.0f - 22.0f)));
  Steps(120);
  for (GameObject* ball : balls) {
    const float y = ball->transform().position().y;
    EXPECT_GT(y, 0.9f);  // resting on the floor (its top at 0), not through it
    EXPECT_LT(y, 1.1f);
  }
}

TEST(PhysicsWorldOrder, AWorldMadeAfterTheSceneTakesInWhatIsThere) {
  engine::World world;
  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(100.0f, 1.0f, 100.0f));
  floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);

  // Both objects already exist with their components enabled, so the counts below are right only
  // if the new world picks up existing components as well as later enable events.
  auto physics = std::make_unique<PhysicsWorld>();
  world.AddSystem(physics.get());
  EXPECT_EQ(physics->bodyCount(), 1);
  EXPECT_EQ(physics->colliderCount(), 2);
  testkit::RunFrames(world, 60);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f);  // landed on the floor

  // The physics may go first; the World then carries on without it.
  physics.reset();
  EXPECT_EQ(PhysicsWorld::Instance(), nullptr);
  world.Frame(1.0f / 60.0f);
  // Disabling and destroying a body and its collider must work with no physics world left to take
  // them out of, and so must the frame that completes the destruction.
  ball->SetActive(false);
  GameObject::Destroy(ball);
  world.Frame(1.0f / 60.0f);
  // The static helpers must answer without a world as well: gravity gives the same default as a
  // fresh world, and a ray reports no hit.
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0.0f, -98.0f, 0.0f));
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast(engine::Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
}

TEST_F(PhysicsWorldTest, ScaledAndResizedCollidersChangeShape) {
  // The players' body collider is flattened by scaling its object to zero
  // height, and stood up again.
  GameObject* player = Make("Player", glm::vec3(0.0f, 0.0f, 0.0f));
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* bodyCol = Make("BodyCol", glm::vec3(0.0f, 5.0f, 0.0f), &player->transform());
  auto* box = Box(bodyCol, glm::vec3(4.0f, 10.0f, 4.0f));
  // The box spans y 0 to 10 and z -2 to 2. The ball, of radius 1 at z = 2.6, reaches back to z =
  // 1.6 and so overlaps its face by 0.4.
  GameObject* ball = Ball(glm::vec3(0.0f, 8.0f, 2.6f), 1.0f, true);
  auto* log = ball->AddComponent<physics_test::ContactLog>();
  Steps(1);
  EXPECT_EQ(log->Kinds(), "E");

  // Zero height flattens the box to the plane y = 5, while the ball's lowest point is at y = 7, so
  // the contact ends.
  bodyCol->transform().SetLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
  Steps(1);
  EXPECT_EQ(log->Kinds(), "EX");
  bodyCol->transform().SetLocalScale(glm::vec3(1.0f));
  Steps(1);
  EXPECT_EQ(log->Kinds(), "EXE");
  // A depth of 1 puts the face at z = 0.5, short of the ball's near side at 1.6.
  box->SetSize(glm::vec3(1.0f, 10.0f, 1.0f));
  Steps(1);
  EXPECT_EQ(log->Kinds(), "EXEX");
  // Moving the centre by 2 makes the box span z 1.5 to 2.5, which reaches the ball again.
  box->SetCenter(glm::vec3(0.0f, 0.0f, 2.0f));
  Steps(1);
  EXPECT_EQ(log->Kinds(), "EXEXE");

  glm::vec3 lo;
  glm::vec3 hi;
  box->GetBounds(lo, hi);
  EXPECT_NEAR(lo.z, 1.5f, 1e-5f);
  EXPECT_NEAR(hi.y, 10.0f, 1e-5f);
}

// Bounds are kept between asks; every change that moves or reshapes the box
// must still show at the next ask.
TEST_F(PhysicsWorldTest, KeptBoundsFollowEveryChangeOfShapeAndPlace) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("box", &parent->transform());
  auto* box = child->AddComponent<engine::BoxCollider>();
  auto* sphere = parent->AddComponent<engine::SphereCollider>();
  const auto boundsOf = [](const engine::Collider& c) {
    glm::vec3 lo;
    glm::vec3 hi;
    c.GetBounds(lo, hi);
    return std::pair(lo, hi);
  };
  // One change and the world-space bounds expected after it. Changes add up down the list, so an
  // entry's numbers hold only after those before it, and reordering entries would make them wrong.
  struct Change {
    const char* what;
    std::function<void()> apply;
    glm::vec3 lo;
    glm::vec3 hi;
  };
  const std::vector<Change> changes{
      {"as made", [] {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"asked again", [] {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"resized",
       [&] {
         box->SetSize({2, 4, 6});
       },
       {-1, -2, -3},
       {1, 2, 3}},
      {"re-centred",
       [&] {
         box->SetCenter({1, 0, 0});
       },
       {0, -2, -3},
       {2, 2, 3}},
      {"moved itself",
       [&] {
         child->transform().SetLocalPosition({0, 10, 0});
       },
       {0, 8, -3},
       {2, 12, 3}},
      {"parent moved",
       [&] {
         parent->transform().SetPosition({5, 0, 0});
       },
       {5, 8, -3},
       {7, 12, 3}},
      {"parent turned",
       [&] {
         // A quarter turn about y carries the box's offset (1, 10, 0) to (0, 10, -1) and swaps its
         // x and z half sizes. Around the parent at x = 5 that gives x = 5 ± 3 and z = -1 ± 1.
         parent->transform().SetEulerAngles({0, 90, 0});
       },
       {2, 8, -2},
       {8, 12, 0}},
      {"parent scaled", [&] { parent->transform().SetLocalScale(glm::vec3(2)); }, {-1, 16, -4}, {11, 24, 0}},
  };
  // In the last entry the scale of 2 doubles offset and half sizes but not the parent's own
  // position: x = 5 ± 6, y = 20 ± 4, z = -2 ± 2.
  for (const Change& c : changes) {
    c.apply();
    const auto [lo, hi] = boundsOf(*box);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(lo[axis], c.lo[axis], 1e-4f) << c.what << " axis " << axis;
      EXPECT_NEAR(hi[axis], c.hi[axis], 1e-4f) << c.what << " axis " << axis;
    }
  }
  sphere->SetRadius(1.0f);
  EXPECT_NEAR(boundsOf(*sphere).second.x, 5.0f + 2.0f, 1e-4f) << "a new radius, at the parent's scale of 2";
}

// ---- Bounding boxes of kinematic compounds --------------------------------

// Bit for bit, x, y and z.
bool SameBox(const btVector3& a, const btVector3& b) {
  // The fourth float of a btVector3 is left out, being no part of the box. Comparing bytes is
  // stricter than ==: 0.0 and -0.0 count as different.
  return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0;
}

// What Bullet's updateSingleAabb gives a kinematic object.
void BulletBox(const btCollisionShape& shape, const btTransform& pose, btVector3& aabbMin,
               btVector3& aabbMax) {
  shape.getAabb(pose, aabbMin, aabbMax);
  // Bullet widens the box by the contact threshold on every side, so the cached calculation must
  // include it to match.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  aabbMin -= threshold;
  aabbMax += threshold;
}

btMatrix3x3 RandomBasis(std::mt19937& random) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  btQuaternion q(unit(random), unit(random), unit(random), unit(random));
  // Four components near zero have no usable direction and normalizing them would divide by almost
  // nothing, so the identity stands in.
  if (q.length2() < 1e-4f) q = btQuaternion::getIdentity();
  return btMatrix3x3(q.normalized());
}

struct CompoundCase {
  const char* name;
  int children;  // 0: an empty compound
  float margin;
};

class CompoundBoxTest : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundBoxTest, IsBulletsOwnToTheBitAsThePoseAndChildrenChange) {
  const CompoundCase& param = GetParam();
  // A fixed seed repeats the same shapes and poses from run to run, so a reported turn and move
  // can be found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-300.0f, 300.0f);
  std::uniform_real_distribution<float> size(0.1f, 9.0f);
  // The compound keeps raw pointers to its children. Declared before it, this vector is destroyed
  // after it and keeps them alive throughout.
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  btCompoundShape compound;
  for (int i = 0; i < param.children; ++i) {
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(random), size(random), size(random))));
    compound.addChildShape(
        btTransform(RandomBasis(random), btVector3(size(random), -size(random), size(random))),
        shapes.back().get());
  }
  compound.setMargin(param.margin);

  // One cache serves all the turns, so anything it wrongly keeps from an earlier basis or child
  // pose shows up as a mismatch.
  engine::physics_detail::CompoundBoxCache cache;
  int checked = 0;
  for (int turn = 0; turn < 60; ++turn) {
    const btMatrix3x3 basis = turn % 5 == 0 ? btMatrix3x3::getIdentity() : RandomBasis(random);
    // The same basis at several places, as a player who walks straight; on
    // some turns a child moves in between, which changes the local box alone.
    for (int move = 0; move < 4; ++move) {
      // By move 2 the basis has already been used twice, so a cache that watched the basis alone
      // would return the old box here. It happens on turns 3, 10, 17 and so on up to 59.
      if (param.children > 0 && turn % 7 == 3 && move == 2)
        compound.updateChildTransform(0,
                                      btTransform(RandomBasis(random), btVector3(size(random), 0.0f, 0.0f)));
      const btTransform pose(basis, btVector3(coordinate(random), coordinate(random), coordinate(random)));
      btVector3 wantMin, wantMax, gotMin, gotMax;
      BulletBox(compound, pose, wantMin, wantMax);
      engine::physics_detail::KinematicCompoundBox(compound, pose, cache, gotMin, gotMax);
      ASSERT_TRUE(SameBox(gotMin, wantMin) && SameBox(gotMax, wantMax))
          << "turn " << turn << " move " << move;
      ++checked;
    }
  }
  // 60 turns of 4 moves.
  EXPECT_EQ(checked, 240);
}

INSTANTIATE_TEST_SUITE_P(
    Compounds, CompoundBoxTest,
    ::testing::Values(CompoundCase{"OneChild", 1, 0.0f}, CompoundCase{"ThreeChildren", 3, 0.0f},
                      CompoundCase{"WithMargin", 2, 0.04f}, CompoundCase{"Empty", 0, 0.0f}),
    [](const ::testing::TestParamInfo<CompoundCase>& p) { return std::string(p.param.name); });

TEST_F(PhysicsWorldTest, AMovedKinematicCompoundGetsBulletsOwnBox) {
  // A player: a kinematic body whose colliders sit off its origin.
  GameObject* player = Make("Player", glm::vec3(3.0f, 0.0f, -2.0f));
  auto* body = player->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  auto* torso = Box(player, glm::vec3(8.0f, 17.5f, 9.0f));
  torso->SetCenter(glm::vec3(0.0f, 5.0f, 2.0f));
  GameObject* hands = Make("Hands", glm::vec3(0.0f, 14.0f, -2.0f), &player->transform());
  Box(hands, glm::vec3(5.0f, 10.0f, 4.0f));
  Steps(1);

  // The component hands out its backend untyped; the cast gives the test the Bullet body and,
  // through it, the broadphase proxy.
  auto* rec = static_cast<engine::physics_detail::BodyRec*>(body->backend());
  ASSERT_NE(rec, nullptr);
  const btRigidBody& b = *rec->body;
  ASSERT_TRUE(b.getCollisionShape()->isCompound());
  float yaw = 0.0f;
  for (int step = 0; step < 40; ++step) {
    // Walks, stands, turns, walks turned; the hands move partway.
    if (step % 10 < 6) player->transform().Translate(glm::vec3(0.7f, 0.0f, 0.3f * static_cast<float>(step)));
    // The yaw changes on steps 7, 17, 27 and 37, reaching 23, 46, 69 and 92 degrees; between those
    // the basis stays the same while the position may change.
    if (step % 10 == 7) yaw += 23.0f;
    player->transform().SetRotation(engine::Transform::FromEuler(glm::vec3(0.0f, yaw, 0.0f)));
    // Step 25 is also a walking step with an unchanged yaw, so the compound's local box changes
    // under a basis already in use.
    if (step == 25) hands->transform().SetLocalPosition(glm::vec3(1.0f, 15.0f, -1.0f));
    Steps(1);
    btVector3 wantMin, wantMax;
    BulletBox(*b.getCollisionShape(), b.getWorldTransform(), wantMin, wantMax);
    const btBroadphaseProxy& proxy = *b.getBroadphaseHandle();
    ASSERT_TRUE(SameBox(proxy.m_aabbMin, wantMin) && SameBox(proxy.m_aabbMax, wantMax)) << "step " << step;
    // And the pose is the Transform's.
    const btTransform want(engine::physics_detail::ToBt(player->transform().rotation()),
                           engine::physics_detail::ToBt(player->transform().position()));
    // The box above was worked out from the body's own pose, so a stale rotation would pass there;
    // comparing the basis with the Transform's rotation catches it.
    for (int row = 0; row < 3; ++row)
      ASSERT_TRUE(SameBox(b.getWorldTransform().getBasis()[row], want.getBasis()[row])) << "step " << step;
  }
}

}  // namespace
