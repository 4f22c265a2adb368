// The touch-script reader's edges: finger ids at the ends of their range,
// hand fingers beside taps, and the message for a line it cannot read.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace {

using engine::Input;
using engine::ScriptedInput;

class ScriptedInputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // The finger ids of the touches that went down while the script ran to `until`.
  std::set<int> FingersDown(ScriptedInput& script, double until) {
    std::set<int> ids;
    for (double now = 0.0; now <= until; now += 1.0 / 60.0) {
      script.Step(now, {720.0f, 1280.0f});
      Input::BeginFrame();
      for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) ids.insert(Input::GetTouch(i).fingerId);
    }
    return ids;
  }
};

TEST_F(ScriptedInputTest, FingerIdsOutsideTheirRangeAreRefusedByName) {
  const std::string last = std::to_string(ScriptedInput::kHandFingers - 1);
  for (const char* id :
       {"-1", "1000", "2147483647", "2147483648", "99999999999999999999", "1.5", "0x10", "+3"}) {
    ScriptedInput script;
    std::string error;
    const std::string text = std::string("1 tap 5 5\n2 finger ") + id + " down 10 10\n";
    EXPECT_FALSE(script.Parse(text, &error)) << id;
    EXPECT_NE(error.find("line 2: finger ids are 0 to " + last), std::string::npos) << id << ": " << error;
  }
}

TEST_F(ScriptedInputTest, FingerIdsAtTheEndsOfTheRangeAreRead) {
  for (int id : {0, ScriptedInput::kHandFingers - 1}) {
    ScriptedInput script;
    std::string error;
    const std::string n = std::to_string(id);
    EXPECT_TRUE(script.Parse("1 finger " + n + " down 1 1\n1.1 finger " + n + " up 1 1\n", &error)) << error;
    EXPECT_EQ(script.commandCount(), 2u);
  }
}

// Each hand finger held down while a tap, a hold and a pinch go down: every
// one is a touch of its own, whatever id the script gave its finger.
TEST_F(ScriptedInputTest, HandFingersNeverShareAnIdWithTheScriptsOwnTouches) {
  for (int finger : {0, 1, 250, 499, 500, 501, 502, ScriptedInput::kHandFingers - 1}) {
    ScriptedInput script;
    const std::string n = std::to_string(finger);
    ASSERT_TRUE(script.Parse("0 finger " + n + " down 10 10\n0 tap 100 100\n0 hold 200 200 0.5\n" +
                                 "0.1 pinch 360 640 20 80 0.3\n0.9 finger " + n + " up 10 10\n",
                             nullptr));
    EXPECT_EQ(FingersDown(script, 1.0).size(), 5u) << "finger " << finger;
    EXPECT_TRUE(script.finished());
  }
}

// Taps over and over while a hold lasts: each its own touch, the hold one
// touch from start to end.
TEST_F(ScriptedInputTest, ManyTapsWhileAHoldLastsKeepTheirIdsApart) {
  std::string text = "0 hold 1 1 100\n";
  for (int i = 1; i <= 3000; ++i) text += std::to_string(i * 0.03) + " tap 50 50\n";
  ScriptedInput script;
  ASSERT_TRUE(script.Parse(text, nullptr));
  std::set<int> held;
  int heldId = 0;
  for (double now = 0.0; now < 95.0; now += 1.0 / 60.0) {
    script.Step(now, {720.0f, 1280.0f});
    Input::BeginFrame();
    for (int i = 0; i < Input::touchCount(); ++i) {
      const engine::Touch& t = Input::GetTouch(i);
      if (t.position == glm::vec2(1, 1279)) heldId = t.fingerId;
      if (t.phase == engine::TouchPhase::Began) held.insert(t.fingerId);
    }
    ASSERT_GE(Input::touchCount(), 1) << now;
  }
  EXPECT_EQ(held.size(), 3001u) << "every tap a new id while ids remain";
  EXPECT_EQ(held.count(heldId), 1u);
}

TEST_F(ScriptedInputTest, ABadLineIsQuotedByItsStartOnly) {
  struct Case {
    std::string line;
    std::string quoted;  // what the message quotes
  };
  const std::string longTail(10 * 1024 * 1024, 'x');
  const std::string sixty = "1 wave " + std::string(53, 'a');
  // A cut falls before a character of two bytes, not through it.
  const std::string accented = "1 wave " + std::string(52, 'b') + "\xC3\xA9" + "zzzz";
  for (const Case& c :
       {Case{"1 wave 10 10", "\"1 wave 10 10\""}, Case{sixty, "\"" + sixty + "\""},
        Case{sixty + longTail, "\"" + sixty + "...\""},
        Case{accented, "\"1 wave " + std::string(52, 'b') + "...\""},
        Case{"1 finger 7" + longTail + " down 1 1", "\"1 finger 7" + std::string(50, 'x') + "...\""}}) {
    ScriptedInput script;
    std::string error;
    ASSERT_FALSE(script.Parse("0 tap 1 1\n" + c.line + "\n", &error));
    EXPECT_LT(error.size(), 120u);
    EXPECT_NE(error.find("line 2: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.quoted), std::string::npos) << error.substr(0, 200);
  }
}

}  // namespace
