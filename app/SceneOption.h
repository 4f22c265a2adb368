#pragma once
// Development options of the program: --scene NAME opens a scene directly
// over the base scene, and --script FILE plays scripted touches in a run
// without a window (taps press the buttons under them).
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
  // After the game has booted. False, with `error`, when the script cannot be read.
  bool Start(engine::Application& app, bool headless, std::string* error);

 private:
  std::string scene_;
  std::string script_;
  std::unique_ptr<engine::InputSystem> input_;
};

}  // namespace app
