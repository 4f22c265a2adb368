#pragma once
// The block ring: shown along the net while the other side sets up an
// attack on a human side, pulsing between half and full opacity twice a
// second so the defender sees it is time to jump. The tap itself is the
// touch input's.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class BallEvent;

class blockController : public engine::Component {
 public:
  engine::Ref<BallEvent> ballEvent;
  bool TutorBlockOn = true;
  engine::Ref<engine::MeshRenderer> blockimage;
  engine::Ref<engine::GameObject> blockRingCanvas;  // the visible ring

  // Opacity of the pulse at game time t: 0.5 .. 1.
  static float Pulse(double t);

  void FixedUpdate() override;

 private:
  // The block tip, once per match, half a second after the ring first shows.
  engine::Coroutine BlockTip();
};

}  // namespace game
