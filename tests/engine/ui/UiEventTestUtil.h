#pragma once
// A world with the input system, the UI and its event system, driven by
// scripted touches frame by frame (1/60 s of game time each).
#include <memory>
#include <string>

#include "UiTestUtil.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"

namespace uitest {

class UiEventFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::Input::Reset();
    world.AddSystem(&inputs);
    world.AddSystem(&events);
    Screen(kPortrait);
    canvas = MakeCanvas();
  }
  void TearDown() override {
    world.RemoveSystem(&events);
    world.RemoveSystem(&inputs);
    engine::Input::Reset();
  }
  void Screen(glm::vec2 size) {
    inputs.SetScreen(glm::ivec2(size), glm::ivec2(size));
    events.SetScreen(size);
  }
  // Touches from a script (pixels from the top left, seconds from now).
  void Script(const std::string& text) {
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string error;
    ASSERT_TRUE(script->Parse(text, &error)) << error;
    inputs.SetScript(std::move(script));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
  }

  static constexpr glm::vec2 kPortrait{720.0f, 1280.0f};
  engine::InputSystem inputs;
  engine::EventSystem events{&ui};
  engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
