#pragma once
// A flat picture at its object's transform, tinted by a colour: in the
// object's XY plane, or turned to face the camera (a world-space billboard).
#include <glm/glm.hpp>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  const std::string& sprite() const { return sprite_; }  // resource path
  void SetSprite(std::string path) { sprite_ = std::move(path); }
  // A picture made by code wins over the path while it is set.
  const TexturePtr& texture() const { return texture_; }
  void SetTexture(TexturePtr t) { texture_ = std::move(t); }
  // Width and height in world units before the transform's scale.
  const glm::vec2& size() const { return size_; }
  void SetSize(const glm::vec2& s) { size_ = s; }
  bool billboard() const { return billboard_; }
  void SetBillboard(bool v) { billboard_ = v; }

  void OnEnable() override { Registry<SpriteRenderer>::Add(this); }
  void OnDisable() override { Registry<SpriteRenderer>::Remove(this); }

 private:
  glm::vec4 color_{1.0f};
  std::string sprite_;
  TexturePtr texture_;
  glm::vec2 size_{1.0f, 1.0f};
  bool billboard_ = false;
};

}  // namespace engine
