/*
 * Feeds presses, moves, keys and text into the static Input state and checks what a game reads
 * back in each frame. Events gather until BeginFrame turns them into that frame's touches, key
 * presses and typed string, so a test sends its events, begins a frame and then reads. The later
 * tests reach the same state through a script of timed gestures or through SDL events handled by
 * InputSystem. Since the state is shared by the whole process, the fixture resets it around each
 * test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "support/PictureCamera.h"

namespace {

using engine::Input;
using engine::TouchPhase;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, AFingerBeginsMovesStandsAndEnds) {
  Input::Press(7, {10, 20});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown());
  Input::Move(7, {15, 20});
  Input::Move(7, {18, 24});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Both moves fall in one frame, so the delta runs from the last frame's position to the newest
  // one: (18, 24) - (10, 20) = (8, 4).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(8, 4));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
  Input::Release(7, {18, 24});
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp());
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  // The mouse position stays where the last finger was, even with no touch left.
  EXPECT_EQ(Input::mousePosition(), glm::vec2(18, 24));
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenDownThenUp) {
  Input::Press(1, {5, 5});
  Input::Release(1, {5, 5});
  // Press and release are both waiting here, but the release is put off to the next frame;
  // otherwise code that looks for Began would miss a quick tap.
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TwoFingersAtOnceKeepTheirOwnSlots) {
  Input::Press(1, {100, 100});
  Input::Press(2, {600, 1100});
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  Input::Release(1, {100, 100});
  Input::Move(2, {610, 1100});
  Input::BeginFrame();
  // The lifted finger keeps its place for the frame in which it ends, so the second one is still
  // at index 1.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  // With the first finger gone the second moves down to index 0. An index is good for one frame
  // only; follow a finger by its fingerId.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  // Losing focus drops every finger.
  Input::CancelAll();
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ScriptLinesThatCannotBeReadNameTheirLine) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The accepted scripts cover comments, blank lines, a last line without a newline and each
  // gesture. The refused ones lack a time, lack a coordinate, use an unknown gesture or finger
  // action, give a court point two numbers instead of three, or start at a negative time.
  for (const Case& c :
       {Case{"# comment only\n\n", true}, Case{"1 tap 10 20\n2 hold 5 5 0.5\n", true},
        Case{"1 drag 0 0 @0,0,-45 1\n", true}, Case{"1 pinch 360 640 50 150 0.5", true},
        Case{"1 finger 0 down 10 10\n1.2 finger 0 up 10 10", true}, Case{"tap 1 2", false},
        Case{"1 tap 10", false}, Case{"1 wave 10 10", false}, Case{"1 finger 0 jump 1 1", false},
        Case{"1 tap @1,2", false}, Case{"-1 tap 1 1", false}}) {
    engine::ScriptedInput script;
    std::string error;
    EXPECT_EQ(script.Parse(c.text, &error), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
  }
}

// A script drives Input through the input step, as a finger does.
TEST_F(InputTest, ScriptedTapsDragsAndCourtPointsArriveAsTouches) {
  engine::World world;
  engine::InputSystem inputs;
  world.AddSystem(&inputs);
  // The camera looks past the court's centre, so the centre lies off the
  // middle of the screen.
  engine::Camera* camera = testkit::CameraLookingAt("cam", {0, 50, -235}, {30, 0, 0});
  // The projection goes through the main camera, so the camera needs this tag before the court tap
  // is played.
  camera->gameObject()->SetTag(engine::Camera::kMainCameraTag);
  auto script = std::make_unique<engine::ScriptedInput>();
  script->SetCourtProjection(engine::ProjectThroughMainCamera);
  // The drag ends at 0.5 + 0.2 = 0.7 s, before the last tap at 1.0 s. The gestures never overlap,
  // so counting the Began phases is enough to tell them apart below.
  ASSERT_TRUE(script->Parse("0.1 tap 100 200\n0.5 drag 0 0 100 0 0.2\n1.0 tap @0,0,0\n", nullptr));
  inputs.SetScript(std::move(script));
  inputs.SetScreen({720, 1280}, {720, 1280});

  int began = 0;
  glm::vec2 tapAt{-1}, dragEnd{-1}, courtTap{-1};
  // 90 frames of 1/60 s make 1.5 s, which leaves half a second after the last tap for its release
  // to arrive.
  for (int frame = 0; frame < 90; ++frame) {
    world.Frame(1.0f / 60.0f);
    for (int i = 0; i < Input::touchCount(); ++i) {
      const engine::Touch& t = Input::GetTouch(i);
      if (t.phase == TouchPhase::Began) {
        ++began;
        if (began == 1) tapAt = t.position;
        if (began == 3) courtTap = t.position;
      }
      // Two touches have begun when the drag ends, and the first tap ended while the count was
      // still 1.
      if (t.phase == TouchPhase::Ended && began == 2) dragEnd = t.position;
    }
  }
  // inputs is declared after world and so is destroyed first; taking it out here keeps the world
  // from holding a pointer to a system that is gone.
  world.RemoveSystem(&inputs);
  EXPECT_EQ(began, 3);
  // Script pixels count from the top left; touches from the bottom left.
  EXPECT_EQ(tapAt, glm::vec2(100, 1280 - 200));
  EXPECT_NEAR(dragEnd.x, 100.0f, 1e-3f);
  // The drag runs along the top edge, y = 0 in the script, which is 1280 when counted from the
  // bottom.
  EXPECT_NEAR(dragEnd.y, 1280.0f, 1e-3f);
  // The court point lands where the main camera shows it.
  const glm::vec3 shown = camera->WorldToScreenPoint({0, 0, 0}, 720.0f, 1280.0f);
  // Without this distance a tap in the middle of the screen, x = 360, could pass for a correctly
  // projected one.
  EXPECT_GT(std::abs(shown.x - 360.0f), 20.0f) << "the camera must look away from the centre";
  EXPECT_NEAR(courtTap.x, shown.x, 1.0f);
  EXPECT_NEAR(courtTap.y, shown.y, 1.0f);
  EXPECT_TRUE(inputs.script()->finished());
}

// A court point in a script whose owner gave no projection is a wiring
// mistake (the demo player's taps once all landed in the middle that way):
// it stops a test build; a player's build taps the middle of the screen.
TEST_F(InputTest, ACourtPointWithNoProjectionIsAWiringMistake) {
  engine::ScriptedInput script;
  // Parsing succeeds, since the projection is needed only when the tap is played. The step of 0.1
  // s below goes past its time of 0.05 s.
  ASSERT_TRUE(script.Parse("0.05 tap @40,0,-20\n", nullptr));
  if (engine::kAssertsOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(script.Step(0.1, {720.0f, 1280.0f}), "needs a projection");
    return;
  }
  script.Step(0.1, {720.0f, 1280.0f});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(360, 640));
}

TEST_F(InputTest, TypingAndKeysReadInTheirOrderForOneFrame) {
  Input::TypeText("ab");
  Input::PressKey(engine::Key::Backspace);
  Input::TypeText("\xC3\xA9");  // é
  Input::PressKey(engine::Key::Return);
  Input::BeginFrame();
  // Backspace and Return enter the string as \b and \n at the point where they were pressed, so a
  // text field can replay the frame in order. The accented letter takes two bytes, which makes six
  // in total.
  EXPECT_EQ(Input::inputString(), "ab\b\xC3\xA9\n");
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Backspace));
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Return));
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Escape));
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Backspace));
}

TEST_F(InputTest, SdlTextAndKeyEventsBecomeTyping) {
  engine::InputSystem inputs;
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // SDL keeps the text in a fixed array inside the event, so it is copied in with a bound.
  std::snprintf(e.text.text, sizeof(e.text.text), "%s", "Zo\xC3\xAB");
  inputs.HandlePlatformEvent(&e);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  inputs.HandlePlatformEvent(&key);
  // SDL reports a typed letter both as a key press and as text, so taking it from the key as well
  // would enter it twice.
  key.key.keysym.sym = SDLK_a;  // letters arrive as text, not as keys
  inputs.HandlePlatformEvent(&key);
  // The keypad's Enter has to arrive as the same Return key and newline as the main one.
  key.key.keysym.sym = SDLK_KP_ENTER;
  inputs.HandlePlatformEvent(&key);
  // No world runs in this test, so the input step is called by hand to make the gathered events
  // readable.
  inputs.OnInput();
  EXPECT_EQ(Input::inputString(), "Zo\xC3\xAB\b\n");
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Return));
}

}  // namespace
