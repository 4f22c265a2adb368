#pragma once
// The formation screen: six cards, one per court index, showing where the
// players of a formation stand and which role each plays for a chosen phase
// and rotation. It is the only place that sets a side's formation.
#include <array>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "team/rotation_position.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Formation_Manager : public engine::Component {
 public:
  static constexpr float kCardScale = 6.0f;  // card offset per court unit
  static constexpr float kMinZoom = 1.0f;
  static constexpr float kMaxZoom = 1.6f;
  static constexpr float kZoomStep = 0.04f;

  std::array<engine::Ref<engine::RectTransform>, 6> Cards;
  std::array<engine::Ref<engine::Text>, 6> Card_Role;
  std::array<engine::Ref<engine::Image>, 6> Card_Image;
  // The screen's canvas; the zoom is applied as the scale of its object.
  engine::Ref<engine::Canvas> canvasScaler;
  float scaleRatio = 1.0f;
  engine::Ref<engine::Text> RotationText;
  int rotationTime = 1;
  CourtPlaces NewPos{};
  Pos_State Curr_pos_state = Pos_State::start;
  Formation_State Curr_FM_State = Formation_State::ForM_5_1;
  bool p1 = true;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  void Toggle_Formation(Formation_State FM_State);
  void Toggle_Formation_ForM_4_2(bool isOn);
  void Toggle_Formation_ForM_6_2(bool isOn);
  void Toggle_Formation_ForM_5_1(bool isOn);
  void Toggle_Transition_Start(bool isOn);
  void Toggle_Transition_Defend(bool isOn);
  void Toggle_Transition_Serve(bool isOn);
  void Toggle_Transition_Receive(bool isOn);
  void Toggle_Transition_Attack(bool isOn);
  void Toggle_Transition(Pos_State posState);
  void Change_Rotation();
  void PosUpdate();
  void GeneRole();
  void Role_4_2();
  void Role_6_2();
  void Role_5_1();
  void Role_Input(const std::array<RolePos, 6>& role);
  void ZoomIn();
  void ZoomOut();

 private:
  void ShowRotation();
  void ApplyZoom();
};

}  // namespace game
