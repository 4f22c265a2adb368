/*
 * Drives the interface's event system with fingers and checks which buttons click, which objects
 * hear about the pointer and which touches the game may still see. A test builds widgets on the
 * fixture's canvas, queues a timed script or presses Input directly, then steps frames and reads
 * the result between steps. Scripts give positions from the top left, while Input and anchored
 * positions count y upward. Frames run at 60 a second, so a check's place in the script follows
 * from the frames stepped before it. Clicks reach local counters through subscriptions that the
 * fixture holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiEventTestUtil.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::Input;
namespace ui = engine::ui;

class EventSystemTest : public uitest::UiEventFixture {
 protected:
  // A 300 x 96 button centred at (x, y) from the top left of the 720 x 1280 screen.
  engine::Button* ButtonAt(glm::vec2 at, int* clicks) {
    // The caller's counter is kept as a raw pointer, so it has to stay alive for as long as the
    // button can still click.
    engine::Button* b =
        ui::CreateButton(canvas->transform(), "Button", ui::Place::Sized({300.0f, 96.0f}), "PLAY");
    // Turns a point measured from the top left with y down into an offset from the screen's centre
    // with y up: (200, 400) becomes (-160, 240), and (360, 640) becomes (0, 0).
    b->GetComponent<engine::RectTransform>()->anchoredPosition = {at.x - 360.0f, 640.0f - at.y};
    subscriptions.push_back(b->onClick.Subscribe([clicks] { ++*clicks; }));
    return b;
  }
  // Kept in the fixture so that the handlers stay subscribed after ButtonAt returns.
  std::vector<engine::Subscription> subscriptions;
};

// A gesture and the clicks it makes on a button centred at (360, 640).
struct GestureCase {
  // Becomes the end of the test's name, so it must be unique in its suite and made of letters,
  // digits or underscores.
  std::string name;
  // One event to a line, starting with its time in seconds. A tap takes a point, a drag two points
  // and a duration, a hold a point and a duration; "finger" lines spell out down, move and up for
  // a numbered finger.
  std::string script;
  int clicks;
};

// Shared by the suites for both click modes: a suite sets up the canvas first and then calls
// PlayGesture, which reads the case through GetParam.
class ButtonGestureTest : public EventSystemTest, public ::testing::WithParamInterface<GestureCase> {
 protected:
  // Plays the case's gesture over the button; the clicks must be the case's
  // and the button let go at the end.
  void PlayGesture() {
    int clicks = 0;
    engine::Button* button = ButtonAt({360, 640}, &clicks);
    Script(GetParam().script);
    // 90 frames are 1.5 s, which outlasts every script played here; the longest, a hold of 1.0 s
    // begun at 0.1, ends at 1.1 s. A longer script would need more frames, or the checks would run
    // with the finger still down.
    Frames(90);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_FALSE(button->pressed());
  }
};

TEST_P(ButtonGestureTest, ClicksOnlyWhenReleasedOverThePressedButton) { PlayGesture(); }

// The button covers x 210..510 and y 592..688. The tap at (505, 685) is therefore 5 px and 3 px
// inside its corner, and the one at y 760 is 72 px below it. DragWithin travels 120 px sideways
// without leaving the button and still clicks, so distance alone does not cancel a click. What
// counts is where the finger went down and where it came up.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonGestureTest,
    ::testing::Values(GestureCase{"Tap", "0.1 tap 360 640", 1},
                      GestureCase{"TapNearTheEdge", "0.1 tap 505 685", 1},
                      GestureCase{"TapBeside", "0.1 tap 360 760", 0},
                      GestureCase{"DragOff", "0.1 drag 360 640 360 1000 0.3", 0},
                      GestureCase{"DragWithin", "0.1 drag 300 640 420 650 0.3", 1},
                      GestureCase{"OffAndBackOn",
                                  "0.1 finger 1 down 360 640\n0.2 finger 1 move 360 900\n"
                                  "0.3 finger 1 move 370 650\n0.4 finger 1 up 370 650",
                                  1},
                      GestureCase{"BeganBesideEndedOn", "0.1 drag 360 900 360 640 0.3", 0},
                      GestureCase{"TwoTaps", "0.1 tap 360 640\n0.5 tap 360 640", 2}),
    [](const auto& p) { return p.param.name; });

// A canvas whose buttons click as the finger lands: the press clicks, and
// nothing a finger does after that clicks again.
class PressGestureTest : public ButtonGestureTest {};

TEST_P(PressGestureTest, ClicksOnceWhenPressedOnTheButton) {
  // Has to be set before the gesture plays, since the mode decides whether the landing itself
  // clicks.
  canvas->clickOnPress = true;
  PlayGesture();
}

// DragOff is the row that differs from the release mode: 1 click here, 0 there, as the click is
// already made when the finger slides away. A finger that lands beside the button and slides onto
// it still clicks nothing.
INSTANTIATE_TEST_SUITE_P(Gestures, PressGestureTest,
                         ::testing::Values(GestureCase{"Tap", "0.1 tap 360 640", 1},
                                           GestureCase{"TapBeside", "0.1 tap 360 760", 0},
                                           GestureCase{"DragOff", "0.1 drag 360 640 360 1000 0.3", 1},
                                           GestureCase{"Held", "0.1 hold 360 640 1.0", 1},
                                           GestureCase{"BeganBesideEndedOn", "0.1 drag 360 900 360 640 0.3",
                                                       0},
                                           GestureCase{"TwoTaps", "0.1 tap 360 640\n0.5 tap 360 640", 2}),
                         [](const auto& p) { return p.param.name; });

TEST_F(EventSystemTest, OnAPressCanvasTheClickComesInTheFrameTheFingerLands) {
  canvas->clickOnPress = true;
  int clicks = 0;
  ButtonAt({360, 640}, &clicks);
  int onOther = 0;
  // A second canvas with clickOnPress left alone, to show that the setting belongs to one canvas
  // and does not leak to another.
  engine::Canvas* menu = uitest::MakeCanvas("Menu");
  engine::Button* other =
      ui::CreateButton(menu->transform(), "BACK", ui::Place::Sized({300.0f, 96.0f}), "BACK");
  other->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, -400.0f};  // 1040 from the top
  subscriptions.push_back(other->onClick.Subscribe([&onOther] { ++onOther; }));
  Input::Press(1, {360.0f, 640.0f});  // Input counts y up from the bottom: the middle either way
  // A single frame, because the click must come in the very frame that sees the press and not a
  // frame later.
  Frames(1);
  EXPECT_EQ(clicks, 1) << "clicked as it landed";
  Frames(5);
  Input::Release(1, {360.0f, 640.0f});
  Frames(2);
  EXPECT_EQ(clicks, 1) << "the release clicks nothing more";
  // Another canvas keeps the default: its button waits for the release.
  Input::Press(2, {360.0f, 240.0f});
  // Finger 2 is on BACK: 240 up from the bottom of a 1280 px screen is 1040 from the top. While it
  // is held, the count must stay at 0.
  Frames(3);
  EXPECT_EQ(onOther, 0);
  Input::Release(2, {360.0f, 240.0f});
  Frames(2);
  EXPECT_EQ(onOther, 1);
}

TEST_F(EventSystemTest, APressedButtonLooksPressedOnlyWhileTheFingerIsOnIt) {
  int clicks = 0;
  engine::Button* button = ButtonAt({360, 640}, &clicks);
  // The events are 0.2 s apart, and the 12-frame steps below land halfway between them, so no
  // check depends on which side of an event a frame falls.
  Script(
      "0.1 finger 1 down 360 640\n0.3 finger 1 move 360 1000\n0.5 finger 1 move 360 650\n0.7 finger 1 up 360 "
      "650");
  Frames(12);  // 0.2 s: down
  EXPECT_TRUE(button->pressed());
  Frames(12);  // 0.4 s: slid off
  EXPECT_FALSE(button->pressed());
  Frames(12);  // 0.6 s: back on
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(clicks, 0);
  Frames(12);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersInOneFramePressTwoButtonsIndependently) {
  int left = 0, right = 0;
  engine::Button* a = ButtonAt({200, 400}, &left);
  engine::Button* b = ButtonAt({520, 900}, &right);
  // Narrowed to 280, the buttons cover x 60..340 and 380..660. Finger 2's slide to y 1200 leaves
  // the second one, which ends at 948.
  a->GetComponent<engine::RectTransform>()->sizeDelta = {280.0f, 96.0f};
  b->GetComponent<engine::RectTransform>()->sizeDelta = {280.0f, 96.0f};
  Script(
      "0.1 finger 1 down 200 400\n0.1 finger 2 down 520 900\n0.3 finger 1 up 200 400\n0.5 finger 2 move 520 "
      "1200\n"
      "0.6 finger 2 up 520 1200");
  Frames(12);
  EXPECT_TRUE(a->pressed());
  EXPECT_TRUE(b->pressed());
  Frames(12);  // the first finger lifted: its button clicked, the other still held
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(a->pressed());
  EXPECT_TRUE(b->pressed());
  EXPECT_EQ(right, 0);
  // This step ends at 0.6 s, the very time of the lift. The slide off at 0.5 s is already enough
  // for the button to look released.
  Frames(12);  // the second slid off and let go
  EXPECT_EQ(right, 0);
  EXPECT_FALSE(b->pressed());
}

TEST_F(EventSystemTest, ATouchTheInterfaceTakesIsHiddenFromTheGameForItsWholeLife) {
  int clicks = 0;
  ButtonAt({360, 640}, &clicks);
  // Finger 1 on the button, slides onto the court; finger 2 on the court, slides over the button.
  Script(
      "0.1 finger 1 down 360 640\n0.1 finger 2 down 360 1100\n0.2 finger 1 move 360 1000\n"
      "0.2 finger 2 move 360 640\n0.3 finger 1 up 360 1000\n0.3 finger 2 up 360 640");
  int gameBegan = 0, gameEnded = 0, uiFrames = 0;
  // Steps one frame at a time and reads the touches as a game would, skipping those the interface
  // has claimed. The 30 frames cover 0.5 s, past the last lift at 0.3 s.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    for (int i = 0; i < Input::touchCount(); ++i) {
      const engine::Touch& t = Input::GetTouch(i);
      if (events.IsPointerOverGameObject(t.fingerId)) {
        ++uiFrames;
        // The script's finger 1 appears in Input as fingerId 501. Finger 2 must never get here,
        // even while it is over the button.
        EXPECT_EQ(t.fingerId, 500 + 1);
        continue;
      }
      // Adds 1 when the phase matches. Had the court's finger changed hands on reaching the
      // button, its Ended would be lost and the game would see a touch that began and never
      // finished.
      gameBegan += t.phase == engine::TouchPhase::Began;
      gameEnded += t.phase == engine::TouchPhase::Ended;
    }
  }
  EXPECT_EQ(gameBegan, 1);
  EXPECT_EQ(gameEnded, 1);  // the game's own finger, though it ended over the button
  EXPECT_GE(uiFrames, 12);  // down to up, the ending frame included
  EXPECT_EQ(clicks, 0);     // it began on the court: no press, no click
  Frames(1);
  EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, UnlessToldItFollowsTheWindowsSize) {
  // The fixture's event system is taken out first, so that the follower alone handles the tap.
  world.RemoveSystem(&events);
  engine::EventSystem follower(&ui);
  world.AddSystem(&follower);
  engine::Screen::SetSize(1280, 720);
  Screen({1280, 720});
  int clicks = 0;
  ButtonAt({360, 640}, &clicks);  // centred: (640, 360) on the landscape screen
  Script("0.1 tap 640 360");
  Frames(20);
  // The follower is a local that the world knows by address, so it must come out before it is
  // destroyed. The screen size is static and is put back for later tests; the expectation comes
  // last, after both are undone.
  world.RemoveSystem(&follower);
  engine::Screen::SetSize(720, 1280);
  EXPECT_EQ(clicks, 1);
}

// CanvasGroups: what a touch on a button under the group does.
struct CanvasGroupCase {
  std::string name;
  bool blocksRaycasts, interactable;
  // Whether the interface claims the touch, which is separate from whether the button clicks.
  bool taken;
  int clicks;
};

class CanvasGroupTouchTest : public EventSystemTest, public ::testing::WithParamInterface<CanvasGroupCase> {};

TEST_P(CanvasGroupTouchTest, GroupsGateTouches) {
  const CanvasGroupCase& c = GetParam();
  engine::GameObject* panel = ui::CreatePanel(canvas->transform(), "Panel", ui::Place::Sized({600, 600}));
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = c.blocksRaycasts;
  group->interactable = c.interactable;
  engine::Button* button =
      ui::CreateButton(&panel->transform(), "Button", ui::Place::Sized({320.0f, 96.0f}), "GO");
  int clicks = 0;
  subscriptions.push_back(button->onClick.Subscribe([&] { ++clicks; }));
  Script("0.1 hold 360 640 0.2");
  // 9 frames are 0.15 s, inside the hold that lasts from 0.1 to 0.3 s; the next 30 run past its
  // end.
  Frames(9);
  EXPECT_EQ(events.IsPointerOverGameObject(), c.taken);
  // Bears on the NotInteractable row, where the button must not look pressed. With interactable
  // true the expression is false whatever the button does.
  EXPECT_FALSE(button->pressed() && !c.interactable);
  Frames(30);
  EXPECT_EQ(clicks, c.clicks);
}

// The two switches act differently. A group that is not interactable still swallows the touch but
// gives no click, while one that does not block raycasts leaves the touch to the game, even though
// its button is interactable.
INSTANTIATE_TEST_SUITE_P(Groups, CanvasGroupTouchTest,
                         ::testing::Values(CanvasGroupCase{"Open", true, true, true, 1},
                                           CanvasGroupCase{"NotInteractable", true, false, true, 0},
                                           CanvasGroupCase{"LetsTouchesThrough", false, true, false, 0}),
                         [](const auto& p) { return p.param.name; });

// Records what reaches it.
class Probe : public engine::Component,
              public engine::IPointerEnterHandler,
              public engine::IPointerExitHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IDropHandler {
 public:
  // Holds the order of the events. Drag moves are left out, as their number depends on the frame
  // rate; they are summed in dragTravel instead.
  std::vector<std::string> log;
  engine::GameObject* dropped = nullptr;
  glm::vec2 dragTravel{0.0f};
  void OnPointerEnter(engine::PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(engine::PointerEventData& e) override { dragTravel += e.delta; }
  void OnEndDrag(engine::PointerEventData&) override { log.push_back("end"); }
  void OnDrop(engine::PointerEventData& e) override {
    log.push_back("drop");
    // The object being dragged, not the one dropped on.
    dropped = e.pointerDrag;
  }
};

TEST_F(EventSystemTest, DragAndDropReachesTheTargetUnderTheFinger) {
  const auto box = [&](const std::string& name, glm::vec2 at) {
    engine::GameObject* go = ui::CreatePanel(canvas->transform(), name, ui::Place::Sized({200, 200}));
    go->GetComponent<engine::RectTransform>()->anchoredPosition = {at.x - 360.0f, 640.0f - at.y};
    return go->AddComponent<Probe>();
  };
  Probe* item = box("Item", {200, 300});
  Probe* first = box("First", {500, 300});
  Probe* second = box("Second", {500, 900});
  // The first drag ends at 0.6 s on the centre of Second and its path misses First. The next runs
  // from 1.0 to 1.3 s and ends below all the boxes. The 50 frames stepped first stop at 0.83 s,
  // between the two.
  Script("0.1 drag 200 300 500 900 0.5\n1.0 drag 200 300 360 1200 0.3");
  Frames(50);
  EXPECT_EQ(second->dropped, item->gameObject());
  EXPECT_EQ(first->dropped, nullptr);
  // The drop arrives before the exit, so a target still counts as entered while it handles the
  // drop.
  EXPECT_EQ(second->log, (std::vector<std::string>{"enter", "drop", "exit"}));
  // Over 0.5 s the finger averages 10 by 20 px a frame, so a single lost drag step would already
  // break the 1 px tolerance.
  EXPECT_NEAR(item->dragTravel.x, 300.0f, 1.0f);
  EXPECT_NEAR(item->dragTravel.y, 600.0f, 1.0f);  // screen y runs down
  Frames(40);                                     // dropped on nothing: the drag still ends
  EXPECT_EQ(item->log,
            (std::vector<std::string>{"enter", "begin", "exit", "end", "enter", "begin", "exit", "end"}));
  EXPECT_EQ(second->dropped, item->gameObject());
}

TEST_F(EventSystemTest, ASmallWobbleIsNoDrag) {
  engine::GameObject* go = ui::CreatePanel(canvas->transform(), "Item", ui::Place::Sized({300, 300}));
  Probe* item = go->AddComponent<Probe>();
  // A move of 6 by 4 px is about 7.2 px long.
  Script("0.1 drag 360 640 366 644 0.2");  // under the 12 px threshold
  Frames(30);
  EXPECT_EQ(item->log, (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
