#pragma once
// Development options of the program: --scene NAME opens a scene directly
// over the base scene. And the way scripted taps (--script, with the window's
// options) reach the menus' buttons: in a headless run the script gets an
// input system of its own here; in either run a tap router hands each tap to
// the button under it, until the interface has its own event system.
#include <memory>
#include <string>

namespace CLI {
class App;
}
namespace engine {
class Application;
class InputSystem;
}  // namespace engine
namespace game {
struct BootOptions;
}

namespace app {

class DevelopmentOptions {
 public:
  DevelopmentOptions();
  ~DevelopmentOptions();

  void AddTo(CLI::App& cli);
  void ApplyTo(game::BootOptions& boot) const;
  // After the game has booted without a window. False, with `error`, when
  // the script cannot be read.
  bool StartHeadless(engine::Application& app, const std::string& script, std::string* error);
  // After the game has booted in the window (which feeds its own input).
  void StartWindowed(engine::Application& app);

 private:
  std::string scene_;
  std::unique_ptr<engine::InputSystem> input_;
};

}  // namespace app
