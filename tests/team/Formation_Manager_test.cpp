/*
 * Drives the formation screen through its public handlers and reads the outcome back from the card
 * labels, the stored formation of each side and the card positions. The fixture wires six cards, a
 * rotation text and a canvas to a screen object that is still switched off. A test first stores a
 * rotation or the controlled side, then activates the screen, since opening is the moment it picks
 * those up. From there the toggles change formation and phase, and frames are run only where card
 * movement is checked.
 */
#include "team/Formation_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RunFrames.h"

namespace game {
namespace {

class FormationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    positions = engine::GameObject::Create("positions")->AddComponent<rotation_position>();
    screenObject = engine::GameObject::Create("FormationScreen");
    // Kept inactive while it is being wired, so that opening happens in the test body, with cards
    // and texts in place and the stored rotation already set.
    screenObject->SetActive(false);
    screen = screenObject->AddComponent<Formation_Manager>();
    canvas = screenObject->AddComponent<engine::Canvas>();
    screen->canvasScaler = canvas;
    rotationText =
        engine::GameObject::Create("RotationText", &screenObject->transform())->AddComponent<engine::Text>();
    screen->RotationText = rotationText;
    for (int i = 0; i < 6; ++i) {
      auto* card = engine::GameObject::Create("Card_" + std::to_string(i), &screenObject->transform());
      screen->Cards[i] = card->AddComponent<engine::RectTransform>();
      card->AddComponent<engine::Image>();
      // The label sits two levels below its card, so the screen has to search deeper than direct
      // children. Card_Role is not filled here; the opening test checks that the screen finds the
      // text itself.
      auto* frame = engine::GameObject::Create("Frame", &card->transform());
      labels.push_back(
          engine::GameObject::Create("Label", &frame->transform())->AddComponent<engine::Text>());
    }
  }

  // Joins the six labels in card order, so one string such as "RLHSMH" shows the role at each card
  // index and a misplaced letter can be located by its position.
  std::string Roles() const {
    std::string out;
    for (auto* label : labels) out += label->text();
    return out;
  }

  engine::World world;
  DataList* data = nullptr;
  rotation_position* positions = nullptr;
  engine::GameObject* screenObject = nullptr;
  Formation_Manager* screen = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::Text* rotationText = nullptr;
  std::vector<engine::Text*> labels;
};

// Nothing is toggled here: opening alone moves side 1 to 5-1 and leaves side 2 at 4-2. With
// rotation 4 the cards read "RLHSMH", the same row as 5-1, rotation 4 in the role table further
// down.
TEST_F(FormationManagerTest, OpeningShowsTheEditedSidesRotationAndAppliesFiveOne) {
  positions->P1_rotationTime = 4;
  screenObject->SetActive(true);
  EXPECT_TRUE(screen->p1);
  EXPECT_EQ(screen->rotationTime, 4);
  EXPECT_EQ(rotationText->text(), "4");
  EXPECT_EQ(positions->P1_Formation, Formation_State::ForM_5_1);
  EXPECT_EQ(positions->P2_Formation, Formation_State::ForM_4_2);
  EXPECT_EQ(screen->Card_Role[0].Get(), labels[0]) << "the first text among the card's children";
  EXPECT_EQ(Roles(), "RLHSMH");
  EXPECT_EQ(labels[0]->color(), screen->Card_Image[0]->color());
}

// P2Control turns p1 off, and that flag decides both which stored rotation is read and which
// side's formation a toggle writes. Side 1 must keep its 4-2.
TEST_F(FormationManagerTest, SecondPlayerScreenEditsSideTwo) {
  data->gameData->P2Control = true;
  positions->P2_rotationTime = 2;
  screenObject->SetActive(true);
  EXPECT_FALSE(screen->p1);
  EXPECT_EQ(screen->rotationTime, 2);
  screen->Toggle_Formation_ForM_6_2(true);
  EXPECT_EQ(positions->P2_Formation, Formation_State::ForM_6_2);
  EXPECT_EQ(positions->P1_Formation, Formation_State::ForM_4_2);
}

// The bool is the toggle's new state. A call with false must leave formation and phase alone, or a
// toggle being switched off would overwrite the choice just made.
TEST_F(FormationManagerTest, TogglesActOnlyWhenSwitchedOn) {
  screenObject->SetActive(true);
  screen->Toggle_Formation_ForM_4_2(false);
  EXPECT_EQ(positions->P1_Formation, Formation_State::ForM_5_1);
  screen->Toggle_Formation_ForM_4_2(true);
  EXPECT_EQ(positions->P1_Formation, Formation_State::ForM_4_2);
  screen->Toggle_Transition_Serve(false);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::start);
  screen->Toggle_Transition_Serve(true);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::Serve);
  EXPECT_FLOAT_EQ(screen->NewPos[0].z, -120.0f);
  // Toggle names and phases differ: defend selects Block and attack selects Set.
  screen->Toggle_Transition_Defend(true);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::Block);
  screen->Toggle_Transition_Attack(true);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::Set);
  screen->Toggle_Transition_Receive(true);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::Receive);
  screen->Toggle_Transition_Start(true);
  EXPECT_EQ(screen->Curr_pos_state, Pos_State::start);
}

// The screen's rotation is a preview. It steps from 6 to 1 while the side's stored rotation stays
// at 6, so browsing does not disturb the match data.
TEST_F(FormationManagerTest, ChangeRotationWrapsOnTheScreenOnly) {
  positions->P1_rotationTime = 6;
  screenObject->SetActive(true);
  screen->Change_Rotation();
  EXPECT_EQ(screen->rotationTime, 1);
  EXPECT_EQ(rotationText->text(), "1");
  EXPECT_EQ(positions->P1_rotationTime, 6);
}

struct RoleCase {
  Formation_State formation;
  int rotation;
  Pos_State phase;
  const char* roles;
};

TEST_F(FormationManagerTest, RoleTablesFollowFormationRotationAndServe) {
  // The phase matters for card 0. In 5-1, rotation 3, it reads M when serving but L in the Set
  // phase; rotation 6 behaves the same way. The 4-2 rows hold no L in any of the phases listed.
  const std::vector<RoleCase> cases{
      {Formation_State::ForM_4_2, 1, Pos_State::start, "SMHSMH"},
      {Formation_State::ForM_4_2, 5, Pos_State::Serve, "HSMHSM"},
      {Formation_State::ForM_4_2, 6, Pos_State::Set, "MHSMHS"},
      {Formation_State::ForM_6_2, 4, Pos_State::Block, "SLHSMH"},
      {Formation_State::ForM_6_2, 2, Pos_State::start, "HSLHSM"},
      {Formation_State::ForM_6_2, 3, Pos_State::Serve, "MHSMHS"},
      {Formation_State::ForM_6_2, 6, Pos_State::Receive, "LHSMHS"},
      {Formation_State::ForM_5_1, 1, Pos_State::start, "SLHRMH"},
      {Formation_State::ForM_5_1, 2, Pos_State::start, "HSLHRM"},
      {Formation_State::ForM_5_1, 3, Pos_State::Serve, "MHSMHR"},
      {Formation_State::ForM_5_1, 3, Pos_State::Set, "LHSMHR"},
      {Formation_State::ForM_5_1, 4, Pos_State::start, "RLHSMH"},
      {Formation_State::ForM_5_1, 5, Pos_State::start, "HRLHSM"},
      {Formation_State::ForM_5_1, 6, Pos_State::Serve, "MHRMHS"},
      {Formation_State::ForM_5_1, 6, Pos_State::Block, "LHRMHS"},
  };
  screenObject->SetActive(true);
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.formation)) + " " + std::to_string(c.rotation));
    // Rotation and phase go in before Toggle_Formation, because that call works out the roles from
    // both.
    screen->rotationTime = c.rotation;
    screen->Curr_pos_state = c.phase;
    screen->Toggle_Formation(c.formation);
    EXPECT_EQ(Roles(), c.roles);
  }
}

TEST_F(FormationManagerTest, CardsGlideTowardTheirPlaces) {
  screenObject->SetActive(true);
  screen->Toggle_Transition_Serve(true);
  world.Frame(engine::Time::fixedDeltaTime);
  // The share of the way covered in the first frame, starting from zero. With a step of 0.02 s it
  // would be 0.06, putting card 0 at about (11.2, -43.2).
  const float t = engine::Time::fixedDeltaTime * 3.0f;
  // Index 0 of the serve places is (31, -120): card target (186, -720).
  EXPECT_NEAR(screen->Cards[0]->anchoredPosition.x, 186.0f * t, 1e-3f);
  EXPECT_NEAR(screen->Cards[0]->anchoredPosition.y, -720.0f * t, 1e-3f);
  testkit::RunFrames(world, 400, engine::Time::fixedDeltaTime);
  EXPECT_NEAR(screen->Cards[0]->anchoredPosition.y, -720.0f, 0.01f);
}

TEST_F(FormationManagerTest, ZoomStaysBetweenOneAndOnePointSix) {
  screenObject->SetActive(true);
  screen->ZoomOut();
  EXPECT_FLOAT_EQ(screen->scaleRatio, 1.0f);
  // One step is 0.04, as the last check shows (1.6 down to 1.56), so thirty calls run well past
  // the ceiling and the ratio must hold at 1.6.
  for (int i = 0; i < 30; ++i) screen->ZoomIn();
  EXPECT_FLOAT_EQ(screen->scaleRatio, 1.6f);
  EXPECT_FLOAT_EQ(canvas->transform()->localScale().x, 1.6f);
  screen->ZoomOut();
  EXPECT_NEAR(screen->scaleRatio, 1.56f, 1e-5f);
}

}  // namespace
}  // namespace game
