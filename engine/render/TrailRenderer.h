#pragma once
// A fading trail behind a moving object. Keeps whether it is emitting and
// how long a point of it lives; the renderer draws the recent path as a
// ribbon facing the camera, narrowing and fading towards its tail.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class TrailRenderer : public Component {
 public:
  bool emitting() const { return emitting_; }
  void SetEmitting(bool value) { emitting_ = value; }
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float width() const { return width_; }
  void SetWidth(float w) { width_ = w; }
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }

  void OnEnable() override { Registry<TrailRenderer>::Add(this); }
  void OnDisable() override { Registry<TrailRenderer>::Remove(this); }

 private:
  bool emitting_ = false;
  float time_ = 0.3f;
  float width_ = 1.0f;
  glm::vec4 color_{1.0f, 1.0f, 1.0f, 0.8f};
};

}  // namespace engine
