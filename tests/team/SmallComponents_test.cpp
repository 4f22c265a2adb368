// The ground shadow, the server drag and the diagnostic overlay.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "support/RunFrames.h"
#include "team/ActionBase.h"
#include "team/Serve_Adjust_Pos.h"
#include "team/SpawnPlayer.h"
#include "team/checkplayerGO.h"
#include "team/rotation_position.h"
#include "team/shadow_location.h"

namespace game {
namespace {

// The frame counts are picked around the half-second delay: 20 frames stop short of it and 40 pass
// it. The counter then shows that the template was asked for one marker only, not one per frame.
TEST(ShadowLocationTest, MarkerAppearsAfterHalfASecondAndFollowsOnTheFloor) {
  engine::World world;
  auto* parent = engine::GameObject::Create("court");
  auto* ball = engine::GameObject::Create("Ball", &parent->transform());
  ball->transform().SetPosition(glm::vec3(4, 20, -7));
  auto* follower = ball->AddComponent<shadow_location>();
  int made = 0;
  // Plays the part of the marker template. It creates the object under whatever transform the
  // follower passes in, which lets the test check the parent the follower chose.
  follower->shadow = [&made](const glm::vec3& p, const glm::quat&, engine::Transform* under) {
    ++made;
    auto* g = engine::GameObject::Create("marker", under);
    g->transform().SetPosition(p);
    return g;
  };
  testkit::RunFrames(world, 20);
  EXPECT_FALSE(follower->clone) << "not before 0.5 s";
  testkit::RunFrames(world, 20);
  ASSERT_TRUE(follower->clone);
  EXPECT_EQ(made, 1);
  engine::GameObject* marker = follower->clone.Get();
  EXPECT_EQ(marker->name(), "shadow_Ball");
  // The marker is the ball's sibling, not its child. It therefore does not inherit the ball's
  // height, but it also is not hidden along with the ball, so the follower has to switch it off
  // and on itself.
  EXPECT_EQ(marker->transform().parent(), &parent->transform());
  EXPECT_EQ(marker->transform().position(), glm::vec3(4, 0.1f, -7));
  // The scale is a tenth of the height, held between 1 and 5: 20 gives 2, 80 would give 8 and is
  // cut to 5, and 3 would give 0.3 and is raised to 1.
  EXPECT_FLOAT_EQ(marker->transform().localScale().x, 2.0f);

  ball->transform().SetPosition(glm::vec3(-3, 80, 9));
  testkit::RunFrames(world, 1);
  EXPECT_EQ(marker->transform().position(), glm::vec3(-3, 0.1f, 9));
  EXPECT_FLOAT_EQ(marker->transform().localScale().y, 5.0f) << "at most 5";
  ball->transform().SetPosition(glm::vec3(0, 3, 0));
  testkit::RunFrames(world, 1);
  EXPECT_FLOAT_EQ(marker->transform().localScale().z, 1.0f) << "at least 1";

  ball->SetActive(false);
  EXPECT_FALSE(marker->activeSelf());
  ball->SetActive(true);
  EXPECT_TRUE(marker->activeSelf());
}

// With shadow left unset, running past the delay must create nothing and must not fail.
TEST(ShadowLocationTest, NoTemplateNoMarker) {
  engine::World world;
  auto* follower = engine::GameObject::Create("thing")->AddComponent<shadow_location>();
  testkit::RunFrames(world, 40);
  EXPECT_FALSE(follower->clone);
}

// Two sides of three players, named A0 to A2 and B0 to B2, whose court index equals their place in
// the list. The components stay disabled, and the tests set positions and flags directly.
class TeamOnCourtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    ball = engine::GameObject::Create("Ball")->AddComponent<BallEvent>();
    spawner = engine::GameObject::Create("spawner")->AddComponent<SpawnPlayer>();
    positions = engine::GameObject::Create("positions")->AddComponent<rotation_position>();
    for (int side = 0; side < 2; ++side) {
      for (int i = 0; i < 3; ++i) {
        auto* body = engine::GameObject::Create((side == 0 ? "A" : "B") + std::to_string(i));
        auto* move = body->AddComponent<ActionBase>();
        move->SetEnabled(false);
        move->posNo = i;
        // Bodies and moves are filled in step, so one index means the same player in both lists.
        spawner->Bodies(side == 0).push_back(body);
        spawner->Moves(side == 0).push_back(move);
      }
    }
  }
  // There is no range check; i has to be 0, 1 or 2 here.
  ActionBase* Move(bool p1, int i) { return spawner->Moves(p1)[static_cast<std::size_t>(i)].Get(); }

  engine::World world;
  DataList* data = nullptr;
  BallEvent* ball = nullptr;
  SpawnPlayer* spawner = nullptr;
  rotation_position* positions = nullptr;
};

TEST_F(TeamOnCourtTest, ServerSlidesAlongTheEndLineWithinBounds) {
  auto* drag = engine::GameObject::Create("drag")->AddComponent<Serve_Adjust_Pos>();
  drag->ballEvent = ball;
  float delta = 0.0f;
  bool moved = false;
  // Replaces the touch input: the travel goes out through d, and the return value says whether the
  // finger moved. The two are set separately so that a stale distance without movement can be
  // tested.
  drag->movedTouch = [&](float& d) {
    d = delta;
    return moved;
  };
  ActionBase* server = Move(true, 1);
  server->Selected = true;
  server->transform()->SetPosition(glm::vec3(30, 3, -120));
  ball->P1Turn = true;
  moved = true;
  delta = 100.0f;  // 100 px x 0.05 = 5 units
  testkit::RunFrames(world, 1);
  EXPECT_EQ(drag->Server.Get(), server);
  EXPECT_FLOAT_EQ(server->transform()->position().x, 33.0f) << "stops at 33";
  // -200 px is -10 units. The result of 23 shows that the drag continues from the stored 33 and
  // not from the 35 the first drag would have reached without the bound.
  delta = -200.0f;
  testkit::RunFrames(world, 1);
  EXPECT_FLOAT_EQ(server->transform()->position().x, 23.0f);
  EXPECT_FLOAT_EQ(server->transform()->position().z, -120.0f);
  // delta is still -200, so a drag that ignored the return value would end at 13. The same holds
  // for the check with the other side serving.
  moved = false;
  testkit::RunFrames(world, 1);
  EXPECT_FLOAT_EQ(server->transform()->position().x, 23.0f) << "a touch that did not move does nothing";
  // The other side serving: this control leaves it alone.
  moved = true;
  ball->P1Turn = false;
  testkit::RunFrames(world, 1);
  EXPECT_FLOAT_EQ(server->transform()->position().x, 23.0f);
}

TEST_F(TeamOnCourtTest, SideTwosDragIsMirroredAndTheCameraChoosesTheSide) {
  auto* drag = engine::GameObject::Create("drag")->AddComponent<Serve_Adjust_Pos>();
  drag->ballEvent = ball;
  drag->cam = [] { return false; };
  testkit::RunFrames(world, 130);  // past the 2 s side choice
  EXPECT_FALSE(drag->p1);
  ActionBase* server = Move(false, 0);
  server->Selected = true;
  server->transform()->SetPosition(glm::vec3(-31, 3, 120));
  ball->P1Turn = false;
  // Side 2 faces the other way, so the sign flips: -1000 px moves her +50, from -31 to 19. Two
  // drags back are needed to meet the bound, because the first ends at -31, still inside it, and
  // the second would reach -81 and is stopped at -33.
  drag->Drag(-1000.0f);
  EXPECT_FLOAT_EQ(server->transform()->position().x, 19.0f);
  drag->Drag(1000.0f);
  drag->Drag(1000.0f);
  EXPECT_FLOAT_EQ(server->transform()->position().x, -33.0f);
}

TEST_F(TeamOnCourtTest, OverlayShowsWhoGoesAndTheStates) {
  auto* overlay = engine::GameObject::Create("overlay")->AddComponent<checkplayerGO>();
  overlay->ballEvent = ball;
  auto* p1Go = engine::GameObject::Create("t1")->AddComponent<engine::Text>();
  auto* p2State = engine::GameObject::Create("t2")->AddComponent<engine::Text>();
  auto* posText = engine::GameObject::Create("t3")->AddComponent<engine::Text>();
  overlay->P1_GoText = p1Go;
  overlay->P2_StateText = p2State;
  overlay->PosText = posText;
  // The overlay collects the players only after a delay, so the frames have to run before its
  // lists can be checked.
  testkit::RunFrames(world, 130);
  EXPECT_EQ(overlay->P1.size(), 3u);
  EXPECT_EQ(overlay->P2Move.size(), 3u);
  EXPECT_EQ(p1Go->text(), "NULL");
  Move(true, 2)->Selected = true;
  ball->P2State = ActionState::bump;
  testkit::RunFrames(world, 2);
  EXPECT_EQ(p1Go->text(), "A2 goset");
  EXPECT_EQ(p2State->text(), "P2:bump");

  positions->P1_rotationTime = 4;
  // The event belongs to the class, not to one ball, so every subscriber is reached by this Raise
  // and the overlay has to drop out when it is switched off.
  BallEvent::GameStartEvent.Raise();
  EXPECT_EQ(posText->text(), "") << "only when CheckPos is set";
  overlay->CheckPos = true;
  Move(false, 1)->posNo = 5;
  BallEvent::GameStartEvent.Raise();
  // Searching for parts of the text leaves the other players' lines and their order free to
  // change.
  EXPECT_NE(posText->text().find("P1 Rotation 4\nP2 Rotation 1\n"), std::string::npos);
  EXPECT_NE(posText->text().find("B1 pos: 5"), std::string::npos);
  overlay->gameObject()->SetActive(false);
  // Cleared first, because text left over from the earlier event would hide whether this one was
  // ignored.
  posText->SetText("");
  BallEvent::GameStartEvent.Raise();
  EXPECT_EQ(posText->text(), "") << "unsubscribed while switched off";
}

}  // namespace
}  // namespace game
