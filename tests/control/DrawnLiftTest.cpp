// A ring lying on the floor is drawn a fixed height above it, however far
// the ring has shrunk; one turned to the camera keeps its place.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "control/DrawnLift.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

TEST(DrawnLift, StaysTheSameHeightAboveAFlatRingAtEveryScale) {
  engine::World world;
  engine::GameObject* parent = engine::GameObject::Create("LightRingParent");
  // Flat on the floor: turned 90 degrees about x, 2.95 below a ball end point at 3.
  parent->transform().SetPosition({10.0f, 0.05f, -50.0f});
  parent->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
  engine::GameObject* ring = engine::GameObject::Create("lightRing", &parent->transform());
  engine::GameObject* drawn = engine::GameObject::Create("Ring", &ring->transform());
  drawn->AddComponent<game::DrawnLift>()->lift = 0.45f;
  for (float scale : {42.0f, 10.0f, 0.5f}) {
    ring->transform().SetLocalScale(glm::vec3(scale));
    world.Frame(1.0f / 60.0f);
    const glm::vec3 at = drawn->transform().position();
    EXPECT_NEAR(at.y, 0.5f, 1e-3f) << "scale "
                                   << scale;  // above the painted court (0.1) and its lines (0.15)
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    EXPECT_NEAR(at.z, -50.0f, 1e-3f);
  }
}

TEST(DrawnLift, LocalZUndoesTheParentsScale) {
  EXPECT_FLOAT_EQ(game::DrawnLift::LocalZ(0.45f, 1.0f), -0.45f);
  EXPECT_FLOAT_EQ(game::DrawnLift::LocalZ(0.45f, 45.0f), -0.01f);
  // A ring shrunk to nothing (hidden by then) still gets a finite place.
  EXPECT_FLOAT_EQ(game::DrawnLift::LocalZ(0.45f, 0.0f), -450.0f);
}

}  // namespace
