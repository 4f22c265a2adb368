#pragma once
// A UI picture with a colour; filled images show `fillAmount` of themselves
// (life bars, power meters).
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class Image : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }
  const std::string& sprite() const { return sprite_; }  // resource path
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr t) { texture_ = std::move(t); }
  bool raycastTarget = true;

 private:
  glm::vec4 color_{1.0f};
  float fillAmount_ = 1.0f;
  std::string sprite_;
  TexturePtr texture_;
};

}  // namespace engine
