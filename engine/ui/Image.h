#pragma once
// A UI picture with a colour; filled images show `fillAmount` of themselves
// (life bars, power meters). With no picture it is the style's rounded
// panel, dark and translucent unless given another colour.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Selectable;

// Simple: the picture stretched over the rectangle. Sliced: nine pieces,
// corners kept at their size (`border`). Filled: `fillAmount` of it shown.
// Radial360 fills round the ellipse in the rectangle from 12 o'clock, a
// ring when `radialHole` leaves its middle out (timers, gauges).
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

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

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Filled from the left (horizontal) or bottom (vertical); true: the other end.
  bool fillFromEnd = false;
  // Radial360: round clockwise on the screen, or the other way.
  bool fillClockwise = true;
  // Radial360: the hole's radius as a part of the outer one, 0 to below 1.
  float radialHole = 0.0f;
  // Sliced corners in texture pixels: left, bottom, right, top.
  glm::vec4 border{0.0f};
  // Corner radius in reference pixels of an image with no picture; 0 square.
  float cornerRadius = ui_style::kCornerRadius;

  // The control whose state colours this picture (its targetGraphic), if any.
  Selectable* tintSource() const { return tintSource_.Get(); }
  void SetTintSource(Selectable* s);  // Selectable.cpp

 private:
  Ref<Selectable> tintSource_;
  glm::vec4 color_{ui_style::kPanel};
  float fillAmount_ = 1.0f;
  std::string sprite_;
  TexturePtr texture_;
};

}  // namespace engine
