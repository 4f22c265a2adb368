#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "PhysicsTestUtil.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using physics_test::ContactLog;

class ContactTest : public physics_test::PhysicsScene {};

TEST_F(ContactTest, EnterOnceThenStayEveryStepThenExitOnce) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactLog>();
  GameObject* ball = Ball(glm::vec3(3.0f, 1.4f, -2.0f));
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(30);  // falls 0.4 and settles
  ASSERT_EQ(ballLog->Count('E'), 1) << ballLog->Kinds();
  ASSERT_GT(ballLog->Count('S'), 10);
  EXPECT_EQ(ballLog->Count('X'), 0);
  // One callback per step, with no gap, from the enter on.
  const auto& e = ballLog->entries;
  EXPECT_EQ(e.front().kind, 'E');
  for (std::size_t i = 1; i < e.size(); ++i) {
    EXPECT_EQ(e[i].kind, 'S');
    EXPECT_EQ(e[i].step, e[i - 1].step + 1);
  }

  const auto* enter = ballLog->First('E');
  EXPECT_EQ(enter->otherTag, "floor");
  EXPECT_EQ(enter->otherBody, nullptr);
  EXPECT_EQ(enter->other, floor->GetComponent<BoxCollider>());
  ASSERT_GE(enter->contacts.size(), 1u);
  const auto& point = enter->contacts.front();
  EXPECT_NEAR(point.point.x, 3.0f, 0.05f);
  EXPECT_NEAR(point.point.y, 0.0f, 0.1f);
  EXPECT_NEAR(point.point.z, -2.0f, 0.05f);
  EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
  // Seen from the falling ball, the floor comes up at it.
  EXPECT_GT(enter->relativeVelocity.y, 5.0f);

  // The floor hears the same contact from its side.
  ASSERT_EQ(floorLog->Count('E'), 1);
  const auto* floorEnter = floorLog->First('E');
  EXPECT_EQ(floorEnter->otherTag, "BallTag");
  EXPECT_EQ(floorEnter->otherBody, ball->GetComponent<Rigidbody>());
  EXPECT_EQ(floorEnter->step, enter->step);
  EXPECT_NEAR(floorEnter->contacts.front().normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(floorLog->Count('S'), ballLog->Count('S'));

  // Lifted clear: exit on the very next step, then silence.
  const int stays = ballLog->Count('S');
  ball->GetComponent<Rigidbody>()->SetPosition(glm::vec3(3.0f, 60.0f, -2.0f));
  Steps(1);
  EXPECT_EQ(ballLog->Count('X'), 1);
  EXPECT_EQ(ballLog->entries.back().kind, 'X');
  EXPECT_TRUE(ballLog->entries.back().contacts.empty());
  EXPECT_EQ(floorLog->Count('X'), 1);
  Steps(5);
  EXPECT_EQ(ballLog->Count('S'), stays);
  EXPECT_EQ(ballLog->Count('X'), 1);
  EXPECT_EQ(physics.contactPairCount(), 0);
}

struct KinematicHitCase {
  const char* name;
  bool ballHasBody;
  bool ballKinematic;
};

class KinematicHitTest : public physics_test::PhysicsScene,
                         public ::testing::WithParamInterface<KinematicHitCase> {};

// The players' colliders are kinematic and are walked into the ball.
TEST_P(KinematicHitTest, KinematicColliderMovedIntoTheBallReportsEnter) {
  const KinematicHitCase& tc = GetParam();
  GameObject* ball = Make("Ball", glm::vec3(0.0f, 10.0f, 0.0f));
  ball->SetTag("BallTag");
  if (tc.ballHasBody) {
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetKinematic(tc.ballKinematic);
    body->SetUseGravity(false);
  }
  Sphere(ball, 1.0f);
  auto* ballLog = ball->AddComponent<ContactLog>();

  GameObject* player = Make("Player", glm::vec3(-10.0f, 10.0f, 0.0f));
  auto* playerBody = player->AddComponent<Rigidbody>();
  playerBody->SetKinematic(true);
  auto* playerLog = player->AddComponent<ContactLog>();
  GameObject* hand = Make("Hand", glm::vec3(-10.0f, 10.0f, 0.0f), &player->transform());
  hand->SetTag("P1");
  auto* handCollider = Box(hand, glm::vec3(2.0f, 2.0f, 2.0f));
  auto* handLog = hand->AddComponent<ContactLog>();

  for (int i = 0; i < 40 && ballLog->Count('E') == 0; ++i) {
    player->transform().Translate(glm::vec3(0.5f, 0.0f, 0.0f));
    world.Frame(1.0f / 60.0f);
  }
  ASSERT_EQ(ballLog->Count('E'), 1) << tc.name;
  const auto* enter = ballLog->First('E');
  EXPECT_EQ(enter->other, handCollider);
  EXPECT_EQ(enter->otherTag, "P1");
  EXPECT_EQ(enter->otherBody, playerBody);
  EXPECT_GT(enter->relativeVelocity.x, 1.0f) << "the hand comes at the ball along +x";
  EXPECT_EQ(handLog->Count('E'), 1);
  // The body's own object hears about its child collider's contact too.
  EXPECT_EQ(playerLog->Count('E'), 1);
  EXPECT_EQ(playerLog->First('E')->otherTag, "BallTag");
}

INSTANTIATE_TEST_SUITE_P(Balls, KinematicHitTest,
                         ::testing::Values(KinematicHitCase{"kinematic ball", true, true},
                                           KinematicHitCase{"dynamic ball", true, false},
                                           KinematicHitCase{"static ball", false, false}),
                         [](const auto& p) {
                           std::string n = p.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// Bodies that stand still are left alone by the step; one that moves after
// a long rest, into something else that rested as long, is still seen.
TEST_F(ContactTest, CollidersThatMoveAfterALongRestStillMeet) {
  GameObject* ball = Make("Ball", glm::vec3(0.0f, 10.0f, 0.0f));
  auto* ballBody = ball->AddComponent<Rigidbody>();
  ballBody->SetKinematic(true);
  Sphere(ball, 1.0f);
  auto* ballLog = ball->AddComponent<ContactLog>();
  GameObject* player = Make("Player", glm::vec3(-10.0f, 10.0f, 0.0f));
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  Box(player, glm::vec3(2.0f, 2.0f, 2.0f));
  GameObject* post = Make("Post", glm::vec3(0.0f, 10.0f, 20.0f));  // static
  Box(post, glm::vec3(2.0f, 2.0f, 2.0f));

  Steps(20);
  EXPECT_TRUE(ballLog->entries.empty());
  player->transform().SetPosition(glm::vec3(-1.5f, 10.0f, 0.0f));
  Steps(1);
  ASSERT_EQ(ballLog->Kinds(), "E");
  EXPECT_EQ(ballLog->entries.back().otherName, "Player");
  Steps(20);  // touching, and standing still
  EXPECT_EQ(ballLog->Count('S'), 20);
  player->transform().SetPosition(glm::vec3(-10.0f, 10.0f, 0.0f));
  Steps(1);
  EXPECT_EQ(ballLog->entries.back().kind, 'X');
  // A static collider put onto the resting ball.
  Steps(20);
  post->transform().SetPosition(glm::vec3(0.0f, 11.5f, 0.0f));
  Steps(1);
  EXPECT_EQ(ballLog->entries.back().kind, 'E');
  EXPECT_EQ(ballLog->entries.back().otherName, "Post");
  // The ball itself moved away after its rest.
  Steps(20);
  ballBody->transform()->SetPosition(glm::vec3(0.0f, -30.0f, 0.0f));
  Steps(1);
  EXPECT_EQ(ballLog->entries.back().kind, 'X');
  EXPECT_EQ(physics.contactPairCount(), 0);
}

TEST_F(ContactTest, EachColliderOfOneBodyIsReportedAsItself) {
  // A player: one kinematic body, a body collider low and a hand collider
  // high up, each on a child object.
  GameObject* player = Make("Player", glm::vec3(0.0f, 0.0f, 0.0f));
  player->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* torso = Make("Torso", glm::vec3(0.0f, 3.0f, 0.0f), &player->transform());
  auto* torsoCollider = Box(torso, glm::vec3(4.0f, 6.0f, 2.0f));
  GameObject* hand = Make("Hand", glm::vec3(0.0f, 14.0f, 0.0f), &player->transform());
  auto* handCollider = Box(hand, glm::vec3(5.0f, 4.0f, 4.0f));

  GameObject* ball = Ball(glm::vec3(0.0f, 14.0f, 6.0f), 1.0f, true);
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(2);
  EXPECT_EQ(ballLog->Kinds(), "");

  ball->transform().SetPosition(glm::vec3(0.0f, 14.0f, 2.5f));  // into the hand
  Steps(1);
  ASSERT_EQ(ballLog->Kinds(), "E");
  EXPECT_EQ(ballLog->entries.back().other, handCollider);

  ball->transform().SetPosition(glm::vec3(0.0f, 3.0f, 1.8f));  // down onto the body
  Steps(1);
  ASSERT_EQ(ballLog->Kinds(), "EXE");
  EXPECT_EQ(ballLog->entries[1].other, handCollider);
  EXPECT_EQ(ballLog->entries[2].other, torsoCollider);

  // The hand switched off and on again and moved elsewhere is found there.
  hand->SetActive(false);
  ball->transform().SetPosition(glm::vec3(0.0f, 20.0f, 0.0f));
  Steps(1);
  ASSERT_EQ(ballLog->Kinds(), "EXEX");
  EXPECT_EQ(ballLog->entries.back().other, torsoCollider);
  hand->SetActive(true);
  hand->transform().SetLocalPosition(glm::vec3(0.0f, 20.0f, 0.0f));
  Steps(1);
  ASSERT_EQ(ballLog->Kinds(), "EXEXE");
  EXPECT_EQ(ballLog->entries.back().other, handCollider);
}

// What a ball's callback does to the world it is told about.
enum class Mischief { DestroyOther, DestroySelf, DeactivateOther, DeactivateSelf, DisableOtherCollider };

class Troublemaker : public engine::Component {
 public:
  Mischief what = Mischief::DestroyOther;
  void OnCollisionEnter(const engine::Collision& c) override {
    switch (what) {
      case Mischief::DestroyOther:
        GameObject::Destroy(c.gameObject);
        break;
      case Mischief::DestroySelf:
        GameObject::Destroy(gameObject());
        break;
      case Mischief::DeactivateOther:
        c.gameObject->SetActive(false);
        break;
      case Mischief::DeactivateSelf:
        gameObject()->SetActive(false);
        break;
      case Mischief::DisableOtherCollider:
        c.collider->SetEnabled(false);
        break;
    }
  }
};

struct MischiefCase {
  const char* name;
  Mischief what;
  const char* floorHears;
  std::array<const char*, 3> ballsHear;  // in the order the pairs are told
  bool floorExists;
  bool ballsExist;
};

class MischiefTest : public physics_test::PhysicsScene, public ::testing::WithParamInterface<MischiefCase> {};

TEST_P(MischiefTest, ChangingTheWorldInsideAContactCallbackIsSafe) {
  const MischiefCase& tc = GetParam();
  std::string floorJournal;
  std::array<std::string, 3> ballJournals;
  engine::Ref<GameObject> floor = Floor();
  floor->AddComponent<ContactLog>()->journal = &floorJournal;
  // Three balls land in the same step, so the callback changes the world
  // while other pairs of that step are still to be told.
  std::vector<engine::Ref<GameObject>> balls;
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* ball = Ball(glm::vec3(-6.0f + 6.0f * static_cast<float>(i), 1.2f, 0.0f));
    ball->AddComponent<ContactLog>()->journal = &ballJournals[i];
    ball->AddComponent<Troublemaker>()->what = tc.what;
    balls.emplace_back(ball);
  }
  Steps(25);
  EXPECT_EQ(floorJournal, tc.floorHears);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ballJournals[i], tc.ballsHear[i]) << "ball " << i;
  EXPECT_EQ(static_cast<bool>(floor), tc.floorExists);
  for (auto& ball : balls) {
    EXPECT_EQ(static_cast<bool>(ball), tc.ballsExist);
    // Where the floor went away the balls fall on through its place.
    if (ball && ball->activeInHierarchy() && std::string(tc.floorHears).size() < 3) {
      EXPECT_LT(ball->transform().position().y, -2.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, MischiefTest,
    ::testing::Values(
        // The floor hears all three (it is only gone at the end of the frame).
        MischiefCase{"DestroyOther", Mischief::DestroyOther, "EEE", {"E", "E", "E"}, false, true},
        // A destroyed ball is no longer named, so no exit reaches the floor.
        MischiefCase{"DestroySelf", Mischief::DestroySelf, "EEE", {"E", "E", "E"}, true, false},
        // The floor leaves at once: the other two pairs are never told, the
        // first ball hears it go at the next step.
        MischiefCase{"DeactivateOther", Mischief::DeactivateOther, "E", {"EX", "", ""}, true, true},
        // Each ball leaves; the floor hears all three go at the next step.
        MischiefCase{"DeactivateSelf", Mischief::DeactivateSelf, "EEEXXX", {"E", "E", "E"}, true, true},
        // Only the floor's collider leaves; its object is still there to hear.
        MischiefCase{
            "DisableOtherCollider", Mischief::DisableOtherCollider, "EX", {"EX", "", ""}, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ContactTest, FallingBodyWithTwoFeetReportsEachFoot) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactLog>();
  GameObject* stool = Make("Stool", glm::vec3(0.0f, 3.0f, 0.0f));
  stool->AddComponent<Rigidbody>();
  auto* stoolLog = stool->AddComponent<ContactLog>();
  GameObject* left = Make("Left", glm::vec3(-3.0f, 2.0f, 0.0f), &stool->transform());
  auto* leftFoot = Box(left, glm::vec3(1.0f, 2.0f, 1.0f));
  auto* leftLog = left->AddComponent<ContactLog>();
  GameObject* right = Make("Right", glm::vec3(3.0f, 2.0f, 0.0f), &stool->transform());
  auto* rightFoot = Box(right, glm::vec3(1.0f, 2.0f, 1.0f));
  auto* rightLog = right->AddComponent<ContactLog>();

  Steps(40);
  EXPECT_EQ(leftLog->Count('E'), 1);
  EXPECT_EQ(rightLog->Count('E'), 1);
  EXPECT_EQ(stoolLog->Count('E'), 2);  // the body's object hears both feet
  ASSERT_EQ(floorLog->Count('E'), 2);
  std::vector<engine::Collider*> feet;
  for (const auto& e : floorLog->entries)
    if (e.kind == 'E') feet.push_back(e.other);
  EXPECT_NE(std::find(feet.begin(), feet.end(), leftFoot), feet.end());
  EXPECT_NE(std::find(feet.begin(), feet.end(), rightFoot), feet.end());
  // It stands on its feet: the feet's bottoms on the floor, level.
  EXPECT_NEAR(left->transform().position().y, 1.0f, 0.1f);
  EXPECT_NEAR(right->transform().position().y, 1.0f, 0.1f);
  for (const auto& e : leftLog->entries) {
    if (e.kind == 'E') {
      EXPECT_NEAR(e.contacts.front().point.x, -3.0f, 0.6f);
    }
  }
}

TEST_F(ContactTest, TriggerHearsAnOccupantThatIsSwitchedOff) {
  GameObject* zone = Make("Zone", glm::vec3(0.0f));
  Box(zone, glm::vec3(10.0f))->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  GameObject* ball = Ball(glm::vec3(0.0f), 1.0f, true);
  Steps(2);
  ASSERT_EQ(zoneLog->Kinds(), "T");
  ball->SetActive(false);
  Steps(1);
  EXPECT_EQ(zoneLog->Kinds(), "TU");
  ball->SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Kinds(), "TUT");
  // Off and on within one frame is a new entry, as the collider left in between.
  ball->SetActive(false);
  ball->SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Kinds(), "TUTUT");
}

}  // namespace
