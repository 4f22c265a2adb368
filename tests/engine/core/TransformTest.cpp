/*
 * Checks poses, Euler angles in degrees and parenting against values worked out by hand. Each test
 * builds its own World and a hierarchy of at most two objects, then compares within a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

void ExpectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TransformTest, WorldPoseThroughHierarchy) {
  engine::World world;
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", &parent->transform());
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 180, 0});
  child->transform().SetLocalPosition({0, 0, 5});
  // The half turn about y takes the local (0, 0, 5) to (0, 0, -5), and the parent's (10, 0, 0) is
  // added to that.
  ExpectVec(child->transform().position(), {10, 0, -5});
  ExpectVec(child->transform().forward(), {0, 0, -1});
  // Passing true keeps the world pose, so the local values must take over what the parent
  // supplied.
  child->transform().SetParent(nullptr, true);
  ExpectVec(child->transform().position(), {10, 0, -5});
  ExpectVec(child->transform().forward(), {0, 0, -1});
}

TEST(TransformTest, EulerRoundTripAndLookAt) {
  engine::World world;
  auto* go = engine::GameObject::Create("o");
  const glm::vec3 angles(30, 45, 10);
  go->transform().SetEulerAngles(angles);
  // The angles are in degrees and pass through a rotation and back, hence the wider tolerance.
  ExpectVec(go->transform().eulerAngles(), angles, 1e-2f);
  go->transform().SetPosition({0, 0, 0});
  go->transform().LookAt({10, 0, 0});
  ExpectVec(go->transform().forward(), {1, 0, 0});
  ExpectVec(go->transform().up(), {0, 1, 0});
  // Turning forward from +z to +x is 90 degrees about y.
  ExpectVec(go->transform().eulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST(TransformTest, SetParentKeepingLocalAndRefusingCycles) {
  engine::World world;
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  a->transform().SetPosition({1, 2, 3});
  b->transform().SetLocalPosition({1, 0, 0});
  b->transform().SetParent(&a->transform(), false);
  // Passing false keeps the local (1, 0, 0), which now counts from a's (1, 2, 3).
  ExpectVec(b->transform().position(), {2, 2, 3});
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr) << "a parent cannot become its child's child";
  EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
}

}  // namespace
