#pragma once
// Development options of the program: --scene NAME opens a scene directly
// over the base scene; and a headless run's scripted touches (--script, one
// of the window's options): an input system plays them and the interface's
// event system hands them to the widgets, as the window's own do.
#include <memory>
#include <string>

namespace CLI {
class App;
}
namespace engine {
class Application;
class EventSystem;
class InputSystem;
class UiSystem;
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

 private:
  std::string scene_;
  std::unique_ptr<engine::InputSystem> input_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::EventSystem> events_;
};

}  // namespace app
