#pragma once
// The power gauge drawn on the power ring: a band of segments that fills
// round clockwise from the top as the power rises and empties when it wraps,
// so a player sees when to tap (a full band is the strongest hit). It only
// shows the value of the gauge it is given.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class PowerRingGauge : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;                     // the gauge, 0..100
  std::vector<engine::Ref<engine::GameObject>> segments;  // clockwise from the top

  // How many of `count` segments a value of 0..100 lights: a part is lit
  // once the value has reached it.
  static int Lit(float value, int count);

  void LateUpdate() override;
};

}  // namespace game
