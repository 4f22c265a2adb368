#pragma once
// Which way the device may turn, apart from who keeps the request: the scene
// manager implements it and registers itself for the run, so the match's
// two-player screens ask for a landscape or portrait device without knowing
// the scene flow. With none registered the request goes nowhere.
namespace game {

enum class ScreenRotation { Portrait, Landscape, AutoRotation };

class ScreenRotator {
 public:
  // The keeper in use; set and cleared by the keeper itself.
  static inline ScreenRotator* Ins = nullptr;

  virtual ~ScreenRotator() = default;
  virtual void Screen_Rotation(ScreenRotation _screen) = 0;
};

}  // namespace game
