#pragma once
// Surface description: a shader kind, a base colour and named textures
// ("_BaseMap" is the base texture).
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind { Lit, Unlit, UnlitTransparent };

class Material {
 public:
  static constexpr const char* kBaseMap = "_BaseMap";
  static constexpr const char* kMainTex = "_MainTex";

  Material() = default;
  explicit Material(ShaderKind kind) : shader_(kind) {}

  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind k) { shader_ = k; }
  bool lit() const { return shader_ == ShaderKind::Lit; }
  // Blended, drawn back to front after the opaque objects: the transparent
  // shader, or any shader asked to blend (a see-through lit object).
  bool transparent() const { return shader_ == ShaderKind::UnlitTransparent || blend_; }
  void SetTransparent(bool blend) { blend_ = blend; }
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  // A missing name reads as no texture.
  TexturePtr GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, TexturePtr texture);
  bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }
  TexturePtr mainTexture() const {
    // Pictures composed by game code arrive as "_MainTex", the older name.
    if (TexturePtr t = GetTexture(kBaseMap)) return t;
    return GetTexture(kMainTex);
  }
  void SetMainTexture(TexturePtr t) { SetTexture(kBaseMap, std::move(t)); }

 private:
  ShaderKind shader_ = ShaderKind::Lit;
  bool blend_ = false;
  glm::vec4 color_{1.0f};
  std::map<std::string, TexturePtr> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
