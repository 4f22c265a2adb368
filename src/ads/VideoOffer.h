#pragma once
// A control that shows a rewarded video: usable only while the service has
// one ready; otherwise disabled, with the reason shown beside it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class VideoOffer : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> reason;

  void OnEnable() override { Refresh(); }
  // A video may become ready while the control is showing.
  void Update() override { Refresh(); }
  void Refresh();
};

}  // namespace game
