/*
 * Runs the scoreboard's placement, a pinch zoom and a drag rotation on small live worlds. The
 * touch tests put presses and moves into Input, run a frame so that the input system and the
 * components take them in, then read the camera or the transform. Screen size and Input are shared
 * by the whole process, so every test holds a guard that puts both back.
 */
#include <gtest/gtest.h>

#include "control/ScoreboardShiftPos.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "support/RunFrames.h"

namespace {

using engine::Input;

// A world whose frames take their touches, as the game's do.
struct TouchWorld {
  TouchWorld() { world.AddSystem(&inputs); }
  // The world holds the address of `inputs`, so the system is taken out here, before the members
  // are destroyed.
  ~TouchWorld() { world.RemoveSystem(&inputs); }
  void Frame(float dt) { world.Frame(dt); }
  engine::World world;
  engine::InputSystem inputs;
};

struct ScreenGuard {
  // Declared first in each test, so it runs last, after the test's world is gone.
  ~ScreenGuard() {
    engine::Screen::SetSize(720, 1280);
    Input::Reset();
  }
};

TEST(ScoreboardShiftPos, PortraitTopCentreLandscapeTopLeftFollowingTurns) {
  ScreenGuard guard;
  engine::World world;
  engine::Screen::SetSize(720, 1280);
  engine::GameObject* board = engine::GameObject::Create("scoreboard");
  auto* rect = board->AddComponent<engine::RectTransform>();
  board->AddComponent<game::ScoreboardShiftPos>();
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f, 1.0f));
  EXPECT_EQ(rect->pivot, glm::vec2(0.5f, 1.0f));
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f, -100.0f));
  engine::Screen::SetSize(1280, 720);
  testkit::RunFrames(world, 3);
  EXPECT_EQ(rect->anchorMax, glm::vec2(0.0f, 1.0f));
  EXPECT_EQ(rect->anchoredPosition, glm::vec2(60.0f, -50.0f));
}

TEST(CamZoom, PinchChangesTheViewWithinItsLimits) {
  ScreenGuard guard;
  TouchWorld world;
  engine::GameObject* o = engine::GameObject::Create("cam");
  auto* cam = o->AddComponent<engine::Camera>();
  auto* zoom = o->AddComponent<game::CamZoom>();
  zoom->camera = cam;
  zoom->Zoom_beginning();
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 12.0f);
  // Places two fingers evenly about x = 360, so the gap is twice the argument. The frame between
  // press and move gives the zoom a starting gap to compare with, and the frames after the release
  // end the gesture before the next pinch begins.
  auto pinch = [&](float from, float to) {
    Input::Press(1, {360 - from, 640});
    Input::Press(2, {360 + from, 640});
    world.Frame(1.0f / 60.0f);
    Input::Move(1, {360 - to, 640});
    Input::Move(2, {360 + to, 640});
    world.Frame(1.0f / 60.0f);
    Input::Release(1, {360 - to, 640});
    Input::Release(2, {360 + to, 640});
    world.Frame(1.0f / 60.0f);
    world.Frame(1.0f / 60.0f);
  };
  // Fingers 4 px closer (2 each side): the view widens by 4 x 0.5 degrees.
  pinch(50, 48);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 14.0f);
  // The gap falls from 200 to 20 px, which would add 90 degrees; the view stops at 20. The next
  // pinch opens it from 20 to 600 px and stops at 12.
  pinch(100, 10);  // far past the limit
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 20.0f);
  pinch(10, 300);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 12.0f);
  // One finger does nothing.
  Input::Press(1, {100, 100});
  world.Frame(1.0f / 60.0f);
  Input::Move(1, {300, 100});
  world.Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 12.0f);
}

TEST(TouchRotation, SidewaysFingerTurnsAboutTheVertical) {
  ScreenGuard guard;
  TouchWorld world;
  engine::GameObject* model = engine::GameObject::Create("model");
  auto* turn = model->AddComponent<game::TouchRotation>();
  turn->speed = 10.0f;
  Input::Press(1, {100, 100});
  world.Frame(1.0f / 60.0f);
  Input::Move(1, {103, 140});
  world.Frame(1.0f / 60.0f);
  // 3 px to the right at speed 10 turn the model by -30 degrees, which reads as 330. The 40 px of
  // upward movement leave this angle alone.
  EXPECT_NEAR(model->transform().eulerAngles().y, 360.0f - 30.0f, 1e-3f);
  turn->Rotate_beginning();
  EXPECT_NEAR(model->transform().eulerAngles().y, 0.0f, 1e-4f);
}

}  // namespace
