#pragma once
// A fading trail behind a moving object. Keeps whether it is emitting and
// how long a point of it lives; the renderer draws the recent path.
#include "engine/core/Component.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  bool emitting() const { return emitting_; }
  void SetEmitting(bool value) { emitting_ = value; }
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }

 private:
  bool emitting_ = false;
  float time_ = 0.3f;
};

}  // namespace engine
