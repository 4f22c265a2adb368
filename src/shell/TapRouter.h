#pragma once
// Hands finished taps to the buttons under them, for runs with no window:
// a scripted tap lands on the topmost widget that takes touches and presses
// the button it belongs to, when the finger went down on that same button.
// Windowed runs have the interface's own event system instead.
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class UiSystem;
}  // namespace engine

namespace game {

class TapRouter : public engine::Component {
 public:
  TapRouter();
  ~TapRouter() override;
  void Update() override;

  // The button a touch at `pixels` (origin bottom left) would press, if any.
  engine::Button* ButtonAt(glm::vec2 pixels);
  int taps() const { return taps_; }

 private:
  std::unique_ptr<engine::UiSystem> own_;  // when the run has no interface system
  std::map<int, engine::Ref<engine::Button>> downOn_;
  int taps_ = 0;
};

}  // namespace game
