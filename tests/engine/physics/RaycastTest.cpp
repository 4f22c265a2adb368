/*
 * Checks the two spatial queries of the physics world: rays, with their distance, layer mask and
 * trigger options, and boxes tested against colliders that have no body. The fixture stacks a
 * floor, a solid box and a trigger box along the y axis, so a downward ray passes them in a known
 * order and the options decide which it reports. Tables of cases cover the fixed scene; the single
 * tests then move, disable or give bodies to objects. Several query again without a step in
 * between, since changes to the scene must be visible at once.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;

constexpr int kRayFloorLayer = 0;
constexpr int kPlayerLayer = 8;
constexpr int kTriggerLayer = 9;
// The layer must lie in 0 to 31, as shifting a 32-bit value further is undefined.
constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

class RaycastTest : public physics_test::PhysicsScene {
 protected:
  // From above, a ray at the origin meets the zone at y = 11, the player at 6 and the floor at 0.
  // The three layers differ, so a mask can pick out any one of them.
  RaycastTest() {
    floor = Floor();
    floor->SetLayer(kRayFloorLayer);
    player = Make("Player", glm::vec3(0.0f, 5.0f, 0.0f));
    player->SetLayer(kPlayerLayer);
    player->SetTag("P1");
    Box(player, glm::vec3(2.0f, 2.0f, 2.0f));  // top face at y = 6
    zone = Make("Zone", glm::vec3(0.0f, 10.0f, 0.0f));
    zone->SetLayer(kTriggerLayer);
    Box(zone, glm::vec3(4.0f, 2.0f, 4.0f))->SetTrigger(true);  // top face at y = 11
  }

  GameObject* floor = nullptr;
  GameObject* player = nullptr;
  GameObject* zone = nullptr;
};

// One downward ray and what it should meet. The name also becomes part of the test's name, so it
// must stay unique after its spaces and commas are replaced.
struct RayCase {
  const char* name;
  glm::vec3 origin;
  float maxDistance;
  std::uint32_t mask;
  bool hitTriggers;
  const char* expectName;  // nullptr: no hit
  float expectY;
};

class RayCaseTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCaseTest, NearestHitOnTheLayersAsked) {
  const RayCase& tc = GetParam();
  Steps(1);
  RaycastHit hit;
  const Ray down{tc.origin, glm::vec3(0.0f, -1.0f, 0.0f)};
  const bool found = physics.Raycast(down, hit, tc.maxDistance, tc.mask, tc.hitTriggers);
  ASSERT_EQ(found, tc.expectName != nullptr) << tc.name;
  // A miss was expected here, and there is no hit to compare further.
  if (!found) return;
  ASSERT_NE(hit.collider, nullptr);
  EXPECT_EQ(hit.collider->gameObject()->name(), tc.expectName);
  EXPECT_NEAR(hit.point.y, tc.expectY, 1e-3f);
  EXPECT_NEAR(hit.point.x, tc.origin.x, 1e-3f);
  // The ray points straight down, so the distance is the drop in height: from 20 to the player's
  // top at 6 it is 14.
  EXPECT_NEAR(hit.distance, tc.origin.y - tc.expectY, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  // With no Rigidbody involved the hit names the collider's own Transform; a collider under a body
  // names the body's instead.
  EXPECT_EQ(hit.transform, hit.collider->transform());  // no bodies here
}

// At x = 0.5 the ray passes through zone, player and floor; at x = 10 it meets the floor alone.
// The floor lies 20 below the origin, so a length of 19 stops one unit short and 20.5 reaches it.
// A length of 1e9 is in effect unlimited.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayCaseTest,
    ::testing::Values(
        RayCase{"nearest of two",
                {0.5f, 20.0f, 0.0f},
                1e9f,
                engine::PhysicsWorld::kAllLayers,
                false,
                "Player",
                6.0f},
        RayCase{"player masked out", {0.5f, 20.0f, 0.0f}, 1e9f, Bit(kRayFloorLayer), false, "Floor", 0.0f},
        RayCase{"only the player", {0.5f, 20.0f, 0.0f}, 1e9f, Bit(kPlayerLayer), false, "Player", 6.0f},
        RayCase{"no layer there", {0.5f, 20.0f, 0.0f}, 1e9f, Bit(3), false, nullptr, 0.0f},
        RayCase{"beside the player",
                {10.0f, 20.0f, 0.0f},
                1e9f,
                engine::PhysicsWorld::kAllLayers,
                false,
                "Floor",
                0.0f},
        RayCase{
            "too short", {10.0f, 20.0f, 0.0f}, 19.0f, engine::PhysicsWorld::kAllLayers, false, nullptr, 0.0f},
        RayCase{"just long enough",
                {10.0f, 20.0f, 0.0f},
                20.5f,
                engine::PhysicsWorld::kAllLayers,
                false,
                "Floor",
                0.0f},
        RayCase{"triggers when asked",
                {0.5f, 20.0f, 0.0f},
                1e9f,
                engine::PhysicsWorld::kAllLayers,
                true,
                "Zone",
                11.0f},
        RayCase{"trigger layer alone, ignored",
                {0.5f, 20.0f, 0.0f},
                1e9f,
                Bit(kTriggerLayer),
                false,
                nullptr,
                0.0f}),
    [](const auto& p) {
      std::string n = p.param.name;
      // GoogleTest accepts only letters, digits and underscores in parameter names.
      for (char& ch : n)
        if (ch == ' ' || ch == ',') ch = '_';
      return n;
    });

TEST_F(RaycastTest, StaticHelperUsesTheOneWorldAndIgnoresTriggers) {
  RaycastHit hit;
  // No step yet: colliders switched on this frame are already there.
  ASSERT_TRUE(Physics::Raycast(Ray{{0.0f, 20.0f, 0.0f}, {0.0f, -2.0f, 0.0f}}, hit));
  // The ray crossed the zone first, so triggers are skipped by default. Its direction has length
  // 2, which shows that callers need not normalize it.
  EXPECT_EQ(hit.collider->gameObject(), player);
  // Upwards from y = 20 there is nothing to meet, and a direction of zero length must give a miss
  // too.
  EXPECT_FALSE(Physics::Raycast(Ray{{0.0f, 20.0f, 0.0f}, {0.0f, 1.0f, 0.0f}}, hit));
  EXPECT_FALSE(Physics::Raycast(Ray{{0.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, hit));
}

TEST_F(RaycastTest, HitsABodysChildColliderAndNamesTheBody) {
  // The hand spans y 13 to 15 and the torso 0 to 8, both under one kinematic body at x = 30.
  GameObject* striker = Make("Striker", glm::vec3(30.0f, 0.0f, 0.0f));
  auto* body = striker->AddComponent<engine::Rigidbody>();
  body->SetKinematic(true);
  GameObject* hand = Make("Hand", glm::vec3(30.0f, 14.0f, 0.0f), &striker->transform());
  hand->SetLayer(kPlayerLayer);
  auto* handCollider = Box(hand, glm::vec3(2.0f, 2.0f, 2.0f));
  // The torso keeps the layer it was created with. The masked ray below finds it through layer 0,
  // so new objects must start there.
  GameObject* torso = Make("Torso", glm::vec3(30.0f, 4.0f, 0.0f), &striker->transform());
  auto* torsoCollider = Box(torso, glm::vec3(2.0f, 8.0f, 2.0f));
  Steps(1);

  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray{{30.0f, 30.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.collider, handCollider);
  // The body sits on the parent, yet a hit on a child's collider must name it: collider says which
  // part was met, rigidbody and transform say whose it is.
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.transform, &striker->transform());
  EXPECT_NEAR(hit.point.y, 15.0f, 1e-3f);
  // The hand's layer masked out: the ray goes on to the torso of the same body.
  ASSERT_TRUE(
      physics.Raycast(Ray{{30.0f, 30.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit, 1e9f, Bit(kRayFloorLayer)));
  EXPECT_EQ(hit.collider, torsoCollider);
  EXPECT_NEAR(hit.point.y, 8.0f, 1e-3f);
}

TEST_F(RaycastTest, FollowsMovedAndRemovedColliders) {
  RaycastHit hit;
  // No step runs between either change and its ray, so the query itself must see the new position
  // and then the removal.
  player->transform().SetPosition(glm::vec3(50.0f, 5.0f, 0.0f));
  ASSERT_TRUE(physics.Raycast(Ray{{50.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), player);
  player->SetActive(false);
  ASSERT_TRUE(physics.Raycast(Ray{{50.0f, 20.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), floor);
}

struct BoundsCase {
  const char* name;
  glm::vec3 min;
  glm::vec3 max;
  bool expect;
};

class StaticBoundsTest : public RaycastTest, public ::testing::WithParamInterface<BoundsCase> {};

// The floor's top is at y = 0 and it spans x, z in [-100, 100]; the zone, a
// static trigger, spans y in [9, 11]; the player (a static box here) y in
// [4, 6] at the origin.
TEST_P(StaticBoundsTest, SaysWhetherABoxMeetsAColliderWithoutABody) {
  const BoundsCase& tc = GetParam();
  Steps(1);
  EXPECT_EQ(physics.OverlapsStaticBounds(tc.min, tc.max), tc.expect) << tc.name;
}

// Touching counts as meeting, as the box resting exactly on y = 0 shows. Triggers count as well,
// unlike with a default ray. The box into the player ends at y = 8, below the zone's underside at
// 9, so the player alone can give the answer.
INSTANTIATE_TEST_SUITE_P(
    Boxes, StaticBoundsTest,
    ::testing::Values(BoundsCase{"above everything", {-1, 12, -1}, {1, 13, 1}, false},
                      BoundsCase{"between floor and player", {-1, 1, -1}, {1, 3, 1}, false},
                      BoundsCase{"down to the floor", {50, -0.1f, 50}, {51, 2, 51}, true},
                      BoundsCase{"the floor's top exactly", {50, 0, 50}, {51, 2, 51}, true},
                      BoundsCase{"beside the floor", {101, -5, 0}, {102, 5, 1}, false},
                      BoundsCase{"into the trigger", {-1, 10.5f, -1}, {1, 12, 1}, true},
                      BoundsCase{"into the player", {0.5f, 5.5f, 0.5f}, {0.6f, 8, 0.6f}, true}),
    [](const ::testing::TestParamInfo<BoundsCase>& param) {
      std::string name = param.param.name;
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

TEST_F(RaycastTest, StaticBoundsFollowMovesAndLeaveBodiesOut) {
  // This box floats clear of the floor and far from the zone, so the player, once moved to x = 50,
  // is the one object that can meet it.
  const glm::vec3 lo(49.0f, 4.5f, -1.0f);
  const glm::vec3 hi(51.0f, 5.5f, 1.0f);
  EXPECT_FALSE(physics.OverlapsStaticBounds(lo, hi));
  // Moved there since the last step: seen at once.
  player->transform().SetPosition(glm::vec3(50.0f, 5.0f, 0.0f));
  EXPECT_TRUE(physics.OverlapsStaticBounds(lo, hi));
  // With a body it is no longer a fixed part.
  player->AddComponent<engine::Rigidbody>()->SetKinematic(true);
  Steps(1);
  EXPECT_FALSE(physics.OverlapsStaticBounds(lo, hi));
  // Switching the body off, with the collider still on, must turn the collider back into a static
  // one where it stands.
  player->GetComponent<engine::Rigidbody>()->SetEnabled(false);
  Steps(1);
  EXPECT_TRUE(physics.OverlapsStaticBounds(lo, hi));
  player->SetActive(false);
  EXPECT_FALSE(physics.OverlapsStaticBounds(lo, hi));
}

}  // namespace
