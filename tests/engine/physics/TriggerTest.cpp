#include <gtest/gtest.h>

#include "PhysicsTestUtil.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using physics_test::ContactLog;

class TriggerTest : public physics_test::PhysicsScene {};

TEST_F(TriggerTest, BallFlyingThroughReportsEnterAndExitAndIsNotPushed) {
  GameObject* net = Make("UnderNet", glm::vec3(0.0f, 5.0f, 0.0f));
  net->SetTag("Obstacle");
  auto* volume = Box(net, glm::vec3(90.0f, 8.0f, 1.0f));
  volume->SetTrigger(true);
  auto* netLog = net->AddComponent<ContactLog>();

  GameObject* ball = Ball(glm::vec3(0.0f, 5.0f, -10.0f));
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity(glm::vec3(0.0f, 0.0f, 50.0f));  // one unit per step
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(25);
  EXPECT_EQ(ballLog->Kinds(), "TU");
  EXPECT_EQ(netLog->Kinds(), "TU");
  EXPECT_EQ(ballLog->entries.front().other, volume);
  EXPECT_EQ(ballLog->entries.front().otherTag, "Obstacle");
  EXPECT_EQ(netLog->entries.front().otherTag, "BallTag");
  // In for as long as it takes to cross: three units of overlap at a unit a step.
  const int inside = ballLog->entries[1].step - ballLog->entries[0].step;
  EXPECT_GE(inside, 2);
  EXPECT_LE(inside, 4);
  // Never pushed: the velocity is exactly what it was.
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f, 0.0f, 50.0f));
  EXPECT_NEAR(ball->transform().position().z, -10.0f + 25.0f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-6f);
}

TEST_F(TriggerTest, OnlyTrueOverlapsCountNotBoundingBoxes) {
  // A box turned 45 degrees: its bounding box reaches far past its faces.
  GameObject* zone = Make("Zone", glm::vec3(0.0f, 0.0f, 0.0f));
  zone->transform().SetEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
  Box(zone, glm::vec3(2.0f, 2.0f, 2.0f))->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();

  // Inside the bounding box's corner, well clear of the turned faces.
  GameObject* ball = Ball(glm::vec3(1.1f, 0.0f, 1.1f), 0.2f, true);
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(5);
  EXPECT_EQ(ballLog->Kinds(), "");
  EXPECT_EQ(zoneLog->Kinds(), "");

  ball->transform().SetPosition(glm::vec3(0.5f, 0.0f, 0.5f));
  Steps(3);
  EXPECT_EQ(ballLog->Kinds(), "T");
  EXPECT_EQ(zoneLog->Kinds(), "T");
  ball->transform().SetPosition(glm::vec3(1.1f, 0.0f, 1.1f));
  Steps(1);
  EXPECT_EQ(ballLog->Kinds(), "TU");
}

TEST_F(TriggerTest, TriggerOnABodyFollowsItAndGoesToTheBodyObjectToo) {
  // A player whose power-meter collider is a trigger on a child object.
  GameObject* player = Make("Player", glm::vec3(0.0f, 0.0f, 0.0f));
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* playerLog = player->AddComponent<ContactLog>();
  GameObject* meter = Make("Meter", glm::vec3(0.0f, 10.0f, 0.0f), &player->transform());
  Box(meter, glm::vec3(2.0f, 2.0f, 2.0f))->SetTrigger(true);
  auto* meterLog = meter->AddComponent<ContactLog>();

  GameObject* ball = Make("Ball", glm::vec3(20.0f, 10.0f, 0.0f));
  ball->SetTag("BallTag");
  Sphere(ball, 1.0f);  // a static ball: only a body's trigger can meet it
  Steps(2);
  EXPECT_EQ(meterLog->Kinds(), "");

  player->transform().SetPosition(glm::vec3(19.5f, 0.0f, 0.0f));  // carries the meter onto the ball
  Steps(1);
  EXPECT_EQ(meterLog->Kinds(), "T");
  EXPECT_EQ(playerLog->Kinds(), "T");
  EXPECT_EQ(playerLog->entries[0].otherTag, "BallTag");
  player->transform().SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
  Steps(1);
  EXPECT_EQ(meterLog->Kinds(), "TU");
  EXPECT_EQ(playerLog->Kinds(), "TU");
}

TEST_F(TriggerTest, TwoStaticCollidersNeverMeet) {
  GameObject* a = Make("A", glm::vec3(0.0f));
  Box(a, glm::vec3(2.0f))->SetTrigger(true);
  auto* aLog = a->AddComponent<ContactLog>();
  GameObject* b = Make("B", glm::vec3(0.5f, 0.0f, 0.0f));
  Box(b, glm::vec3(2.0f));
  Steps(3);
  EXPECT_EQ(aLog->Kinds(), "");
  EXPECT_EQ(physics.contactPairCount(), 0);
}

TEST_F(TriggerTest, SwitchingASolidColliderToTriggerStopsThePush) {
  GameObject* floor = Floor();
  GameObject* ball = Ball(glm::vec3(0.0f, 1.0f, 0.0f));
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(10);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.1f);  // rests on it
  EXPECT_EQ(ballLog->Count('E'), 1);

  floor->GetComponent<engine::BoxCollider>()->SetTrigger(true);
  Steps(30);
  EXPECT_LT(ball->transform().position().y, -5.0f);  // fell through
  EXPECT_EQ(ballLog->Count('X'), 1);
  EXPECT_EQ(ballLog->Count('T'), 1);
  EXPECT_EQ(ballLog->Count('U'), 1);
}

}  // namespace
