/*
 * Checks that two layers can be told to ignore each other and that colliders then fall through or
 * land accordingly. Each test puts the fixture's floor, balls or boxes on layers, runs fixed steps
 * and reads a ContactLog, where E marks a contact beginning and X one ending. The layer table is
 * reached both through the fixture's physics object and through the static Physics calls, and both
 * see the same settings. It starts empty for each test, since the physics object is a member of
 * the fixture.
 */
#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using physics_test::ContactLog;

constexpr int kBallLayer = 3;
constexpr int kFloorLayer = 5;

class LayerTest : public physics_test::PhysicsScene {};

TEST_F(LayerTest, IgnoredLayersPassThroughEachOtherInBothDirections) {
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(kBallLayer, kFloorLayer));
  physics.IgnoreLayerCollision(kFloorLayer, kBallLayer);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(kBallLayer, kFloorLayer));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kFloorLayer, kBallLayer));
  // Ignoring 3 with 5 must leave 3 with itself alone, so two balls would still collide.
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(kBallLayer, kBallLayer));

  GameObject* floor = Floor();
  floor->SetLayer(kFloorLayer);
  GameObject* ignored = Ball(glm::vec3(-5.0f, 2.0f, 0.0f));
  ignored->SetLayer(kBallLayer);
  auto* ignoredLog = ignored->AddComponent<ContactLog>();
  GameObject* other = Ball(glm::vec3(5.0f, 2.0f, 0.0f));  // layer 0 meets the floor
  auto* otherLog = other->AddComponent<ContactLog>();

  Steps(30);
  EXPECT_EQ(ignoredLog->Kinds(), "");
  EXPECT_LT(ignored->transform().position().y, -10.0f);
  EXPECT_EQ(otherLog->Count('E'), 1);
  EXPECT_NEAR(other->transform().position().y, 1.0f, 0.1f);
}

TEST_F(LayerTest, ChangingTheMatrixOrALayerTakesEffectOnTheNextStep) {
  GameObject* floor = Floor();
  floor->SetLayer(kFloorLayer);
  GameObject* ball = Ball(glm::vec3(0.0f, 1.0f, 0.0f));
  ball->SetLayer(kBallLayer);
  auto* log = ball->AddComponent<ContactLog>();
  Steps(10);
  ASSERT_EQ(log->Count('E'), 1);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f);

  Physics::IgnoreLayerCollision(kBallLayer, kFloorLayer, true);
  Steps(1);
  EXPECT_EQ(log->Count('X'), 1);

  // Onto another layer that still meets the floor: caught again.
  ball->GetComponent<Rigidbody>()->SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  // The step without the floor left the ball falling, so its speed is cleared along with its
  // position to start again from rest.
  ball->GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
  ball->SetLayer(4);
  Steps(10);
  EXPECT_EQ(log->Count('E'), 2);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f);

  // And the pair may meet again once the ignore is lifted.
  ball->SetLayer(kBallLayer);
  // Layer 3 still ignores the floor at this point, so going back to it ends the second contact.
  Steps(1);
  EXPECT_EQ(log->Count('X'), 2);
  Physics::IgnoreLayerCollision(kBallLayer, kFloorLayer, false);
  ball->GetComponent<Rigidbody>()->SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
  ball->GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
  Steps(5);
  EXPECT_EQ(log->Count('E'), 3);
}

TEST_F(LayerTest, EachColliderOfABodyKeepsItsOwnLayer) {
  // The hand is on a layer the ball ignores; the body collider is not.
  constexpr int kHandLayer = 7;
  physics.IgnoreLayerCollision(kHandLayer, kBallLayer);
  GameObject* player = Make("Player", glm::vec3(0.0f));
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* hand = Make("Hand", glm::vec3(0.0f, 10.0f, 0.0f), &player->transform());
  hand->SetLayer(kHandLayer);
  Box(hand, glm::vec3(2.0f));
  GameObject* torso = Make("Torso", glm::vec3(0.0f, 3.0f, 0.0f), &player->transform());
  auto* torsoCollider = Box(torso, glm::vec3(2.0f));

  // The hand spans z from -1 to 1 and the ball reaches in to z = 0.5, so they overlap by 0.5 and
  // the silence below must come from the layers.
  GameObject* ball = Ball(glm::vec3(0.0f, 10.0f, 1.5f), 1.0f, true);  // overlapping the hand
  ball->SetLayer(kBallLayer);
  auto* log = ball->AddComponent<ContactLog>();
  Steps(3);
  EXPECT_EQ(log->Kinds(), "");
  ball->transform().SetPosition(glm::vec3(0.0f, 3.0f, 1.5f));  // overlapping the torso
  Steps(1);
  ASSERT_EQ(log->Kinds(), "E");
  EXPECT_EQ(log->entries[0].other, torsoCollider);
}

TEST_F(LayerTest, BadLayerNumbersAreRefused) {
  physics.IgnoreLayerCollision(-1, 3);
  physics.IgnoreLayerCollision(3, 32);
  // Layers run from 0 to 31. Reading the whole row of layer 3 shows that neither refused call left
  // a mark on another pair.
  for (int layer = 0; layer < 32; ++layer) EXPECT_FALSE(physics.GetIgnoreLayerCollision(3, layer));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(40, 3));
}

}  // namespace
