#pragma once
// The setter options panel of one screen: five panels that decide what the
// setter does with the ball, and the dump power gauge. Showing its object
// opens the panel; the option handlers live on the screen's touch input.
// The gauge keeps its value between uses, so a computer dump reads the value
// at which it last stopped.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Slider;
class Text;
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;

class Setter_Ring_Manager : public engine::Component {
 public:
  static constexpr float kGaugeRate = 80.0f;  // gauge units per second of game time
  static constexpr float kQuickPanelReach = 24.0f;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Text> TimeText;
  // The count-down on a split screen's second half: each player sees it on
  // their own half, when their setter chooses.
  engine::Ref<engine::Text> TimeText2;
  engine::Ref<engine::GameObject> SetterRing_Dump;
  engine::Ref<engine::GameObject> SetterRing_FrontPass;
  engine::Ref<engine::GameObject> SetterRing_QuickSpike;
  engine::Ref<engine::GameObject> SetterRing_QuickSpike_BackRow;
  engine::Ref<engine::GameObject> SetterRing_BackPass;
  std::vector<engine::Ref<engine::Slider>> Dump_sliders;
  bool DumpPowerOn = false;
  float Dump_Power = 0.0f;

  // One physics step of the gauge: 0 to 100 in 1.25 s, then from 0 again.
  void Dump_Power_On();
  // The gauge's value; stops the gauge.
  float Get_Dump_Power();
  // The quick spike panels stand where the setter will play the ball. (The
  // panels are held as their objects; their transforms are what moves.)
  void Locate_QuickSpike_Button();
  // Three seconds of real time to choose, shown as "02:57"; then the panel
  // closes and the game runs at normal speed again.
  engine::Coroutine Timer_Count_Down();
  // After a tap only the chosen panel stays in view, for 0.5 s.
  void Panels_Off(engine::GameObject* HItted);
  engine::Coroutine PanelsOff(engine::GameObject* Hitted);
  static std::string CountDownText(int seconds, float hundredths);
  static constexpr float kFlipRate = 300.0f;  // degrees a second of real time
  // A panel flips up to face the camera in about 0.3 s, then keeps facing
  // it while the options are open.
  engine::Coroutine LookAtCam(engine::GameObject* panel);
  // The turn about its own x axis, in degrees, that faces `panel` (its face
  // looks along its local -z) at `eye`.
  static float FacingPitch(const engine::Transform& panel, const glm::vec3& eye);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};

}  // namespace game
