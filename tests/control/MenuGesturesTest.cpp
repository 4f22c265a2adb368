// The menu's pinch and sideways drag, through the same input and interface
// path as a finger's touches, and the match's pause key.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/ScoreboardShiftPos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiEventTestUtil.h"
#include "services/TimeScaleManager.h"
#include "shell/GameManager_ToggleMenu.h"

namespace {

namespace ui = engine::ui;

// Sets up one button on the canvas, a camera that can be zoomed and a body that can be turned, so
// a scripted gesture may land on the interface or beside it.
class MenuGestures : public uitest::UiEventFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the button is placed on its canvas.
    UiEventFixture::SetUp();
    ui::CreateButton(canvas->transform(), "PLAY", ui::Place::Sized({300.0f, 96.0f}), "PLAY");
    engine::GameObject* eye = engine::GameObject::Create("cam");
    cam = eye->AddComponent<engine::Camera>();
    zoom = eye->AddComponent<game::CamZoom>();
    zoom->camera = cam;
    // Puts the view at its narrowest angle, 12 degrees, from which the cases count.
    zoom->Zoom_beginning();
    body = engine::GameObject::Create("player");
    body->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    turn = engine::GameObject::Create("turn")->AddComponent<game::TouchRotation>();
    turn->speed = 0.5f;
    turn->target = [this] { return &body->transform(); };
  }
  // Which way she faces, in degrees about the vertical from +z, 0..360.
  float Yaw() const {
    const glm::vec3 f = body->transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // atan2 gives -180 to 180, and negative results are moved up by a full turn. The starting pose
    // sits right on that seam: rounding may yield 180 or -180, and both come out as 180.
    const float d = glm::degrees(std::atan2(f.x, f.z));
    return d < 0.0f ? d + 360.0f : d;
  }

  engine::Camera* cam = nullptr;
  game::CamZoom* zoom = nullptr;
  game::TouchRotation* turn = nullptr;
  engine::GameObject* body = nullptr;
};

struct GestureCase {
  const char* name;
  const char* script;
  float fov;  // after it, from 12
  float yaw;  // after it, from 180
};

class MenuGestureCases : public MenuGestures, public ::testing::WithParamInterface<GestureCase> {};

// Where a gesture begins decides who owns it: the drag from y 640 starts on the button and turns
// nothing, though it ends well above it.
TEST_P(MenuGestureCases, OnlyTouchesTheInterfaceLeavesZoomAndTurn) {
  Script(GetParam().script);
  Frames(40);
  EXPECT_NEAR(cam->fieldOfView(), GetParam().fov, 1e-3f);
  EXPECT_NEAR(Yaw(), GetParam().yaw, 1e-2f);
}

// A pinch gives each finger's distance from the centre, so 20 to 16 brings the two 8 px closer.
// From 200 to 10 they close by 380 px, worth 190 degrees, and the view stops at its limit of 20.
INSTANTIATE_TEST_SUITE_P(Gestures, MenuGestureCases,
                         ::testing::Values(
                             // Fingers 8 px closer widen the view by 8 x 0.5 degrees; a pinch turns nothing.
                             GestureCase{"PinchAboveTheButton", "0.0 pinch 360 300 20 16 0.2", 16.0f, 180.0f},
                             GestureCase{"PinchFarPastTheLimit", "0.0 pinch 360 300 200 10 0.2", 20.0f,
                                         180.0f},
                             GestureCase{"PinchOnTheButton", "0.0 pinch 360 640 20 16 0.2", 12.0f, 180.0f},
                             // 60 px to the right at 0.5 degrees a pixel: 30 degrees the other way.
                             GestureCase{"DragAboveTheButton", "0.0 drag 300 300 360 300 0.2", 12.0f, 150.0f},
                             GestureCase{"DragFromTheButton", "0.0 drag 300 640 360 300 0.2", 12.0f, 180.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The second gesture starts after the first has ended, so both effects add up independently. The
// pinch closes by 10 px, giving 12 + 5 = 17 degrees, and the drag of 80 px turns by 40, from 180
// to 140.
TEST_F(MenuGestures, ResetsBringBackTheViewAndThePoseItBeganWith) {
  Script("0.0 pinch 360 300 30 25 0.2\n0.5 drag 300 300 380 300 0.2");
  Frames(60);
  ASSERT_NEAR(cam->fieldOfView(), 17.0f, 1e-3f);
  ASSERT_NEAR(Yaw(), 140.0f, 1e-2f);
  EXPECT_NEAR(turn->turned(), -40.0f, 1e-2f);
  zoom->Zoom_beginning();
  turn->Rotate_beginning();
  EXPECT_FLOAT_EQ(cam->fieldOfView(), game::CamZoom::kMinFov);
  EXPECT_NEAR(Yaw(), 180.0f, 1e-2f);
  EXPECT_FLOAT_EQ(turn->turned(), 0.0f);
}

// The Escape key (a phone's back key) opens and closes the pause menu, which
// holds the clock and gives back the speed that ran.
class PauseKey : public ::testing::Test {
 protected:
  void SetUp() override { world.AddSystem(&inputs); }
  // The input system is declared after the world and is destroyed before it, so it must be taken
  // out here. The hold, the speed and the key state are static and would reach the next test.
  void TearDown() override {
    world.RemoveSystem(&inputs);
    game::TimeScaleManager::ReleaseTime(game::TimeScaleManager::kPauseHold);
    game::TimeScaleManager::SetTimeScale(1.0f);
    engine::Input::Reset();
  }
  // Runs two frames after the press so that its effect can be checked as soon as this returns.
  void Key() {
    engine::Input::PressKey(engine::Key::Escape);
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);
  }
  engine::World world;
  engine::InputSystem inputs;
};

TEST_F(PauseKey, OpensThePauseMenuAndClosesItGivingBackTheSpeed) {
  engine::GameObject* root = engine::GameObject::Create("PauseMenu");
  auto* toggle = root->AddComponent<game::GameManager_ToggleMenu>();
  // The menu is a child, so hiding it leaves the components on its parent running and able to open
  // it again.
  engine::GameObject* menu = engine::GameObject::Create("menu", &root->transform());
  toggle->menu = menu;
  auto* key = root->AddComponent<game::GameManager_TogglePause>();
  key->pauseMenu = toggle;
  // A speed other than 1 tells giving back the old speed apart from a plain reset to normal.
  game::TimeScaleManager::SetTimeScale(0.3f);
  world.Frame(1.0f / 60.0f);
  ASSERT_FALSE(menu->activeSelf());
  Key();
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_TRUE(key->isPaused);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Key();
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(key->isPaused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
}

// With no menu assigned, the key itself has to take the pause hold and release it, and after the
// second press no hold at all may remain.
TEST_F(PauseKey, WithoutAMenuHoldsTheClockBare) {
  auto* key = engine::GameObject::Create("pause")->AddComponent<game::GameManager_TogglePause>();
  Key();
  EXPECT_TRUE(key->isPaused);
  EXPECT_TRUE(game::TimeScaleManager::HeldBy(game::TimeScaleManager::kPauseHold));
  Key();
  EXPECT_FALSE(key->isPaused);
  EXPECT_FALSE(game::TimeScaleManager::Held());
}

}  // namespace
