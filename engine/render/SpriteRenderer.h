#pragma once
// A flat picture at its object's transform, tinted by a colour.
#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  const std::string& sprite() const { return sprite_; }  // resource path
  void SetSprite(std::string path) { sprite_ = std::move(path); }

 private:
  glm::vec4 color_{1.0f};
  std::string sprite_;
};

}  // namespace engine
