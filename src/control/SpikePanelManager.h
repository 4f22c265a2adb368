#pragma once
// The spike panel's power gauge: while the panel is up the gauge sweeps 0 to
// 100 in half a second of game time and starts again, and the panel pulses
// four times a second; when the tap takes the panel down, the gauge's value
// is the hit's power. The gauge keeps its value between uses.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Slider;
}  // namespace engine

namespace game {

class BallEvent;

class SpikePanelManager : public engine::Component {
 public:
  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Slider> slider;           // optional: a screen gauge
  engine::Ref<engine::GameObject> FillBar;      // the court gauge: scaled along x by the value
  engine::Ref<engine::MeshRenderer> FillImage;  // its colour follows the value
  glm::vec4 FullPowerColor{0.0f, 1.0f, 0.0f, 1.0f};
  glm::vec4 ZeroPowerColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<engine::MeshRenderer> spikePanelimage;
  float value = 0.0f;

  // The gauge after `seconds` more of game time from `from`.
  static float Advance(float from, float seconds);
  // The panel's opacity at game time t: a triangle pulse four times a second.
  static float Pulse(double t);

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace game
