#pragma once
// The sun: a directional light shining along its object's forward (+z),
// with the ambient light of the scene. The first enabled one is used.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class Light : public Component {
 public:
  const glm::vec3& color() const { return color_; }
  void SetColor(const glm::vec3& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }
  const glm::vec3& ambient() const { return ambient_; }
  void SetAmbient(const glm::vec3& a) { ambient_ = a; }

  void OnEnable() override { Registry<Light>::Add(this); }
  void OnDisable() override { Registry<Light>::Remove(this); }

 private:
  glm::vec3 color_{1.0f, 0.97f, 0.92f};
  float intensity_ = 1.0f;
  glm::vec3 ambient_{0.38f, 0.4f, 0.45f};
};

}  // namespace engine
