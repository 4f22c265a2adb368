// Typing from a touch script: the rest of the line, as a keyboard gives it,
// on the frame its time comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace {

using engine::Input;
using engine::ScriptedInput;

TEST(ScriptedTyping, TypesTheRestOfTheLineWithReturnsOnItsFrame) {
  struct Case {
    const char* line;
    const char* typed;
  };
  for (const Case c : {Case{"1.0 type Zed", "Zed"}, Case{"1.0 type Zed\\n", "Zed\n"},
                       Case{"1.0 type Red Star   # the team", "Red Star"}, Case{"1.0 type  two", " two"},
                       Case{"1.0 type \\n", "\n"}, Case{"1.0 type \\b\\bab\\n", "\b\bab\n"}}) {
    Input::Reset();
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse(std::string(c.line) + "\n", &error)) << error;
    std::vector<std::string> frames;
    for (double now : {0.5, 1.0, 1.5}) {
      script.Step(now, {720.0f, 1280.0f});
      Input::BeginFrame();
      frames.push_back(Input::inputString());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"", c.typed, ""})) << c.line;
    EXPECT_TRUE(script.finished());
  }
  Input::Reset();
}

}  // namespace
