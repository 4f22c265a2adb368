#pragma once
// The one texture the interface draws from: a white block for plain colour,
// the rounded panel picture, and every glyph baked so far of every font and
// pixel size. Sharing one texture keeps a whole screen of UI in one batch.
//
// Glyphs are baked when first asked for, so the steady state neither bakes
// nor allocates. When the atlas is full it grows and bakes everything again;
// `generation()` then changes and earlier texture coordinates are stale.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Font;

struct AtlasGlyph {
  // The glyph's box relative to the pen on the baseline, y down, pixels.
  glm::vec2 offsetMin{0.0f}, offsetMax{0.0f};
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
  float advance = 0.0f;
};

class UiAtlas {
 public:
  UiAtlas();
  ~UiAtlas();
  UiAtlas(const UiAtlas&) = delete;
  UiAtlas& operator=(const UiAtlas&) = delete;

  const TexturePtr& texture() const;
  // A texture coordinate inside the white block.
  glm::vec2 whiteUv() const;
  // The rounded panel picture: its texture rectangle (u0, v0, u1, v1) and the
  // size in atlas pixels of its corners, the border to 9-slice it by.
  glm::vec4 panelUv() const;
  float panelBorder() const;

  // `cp` (already made displayable by the font) of `font` at `pixelSize`.
  const AtlasGlyph& Glyph(const Font& font, int pixelSize, char32_t cp);
  // The glyph's outline: its coverage `radius` pixels off in eight
  // directions (the corners and the sides), blended together, so that one
  // quad under the glyph draws what eight offset copies would. Radius 1 to
  // kMaxOutlineRadius; 0 is the glyph itself.
  static constexpr int kMaxOutlineRadius = 7;
  const AtlasGlyph& OutlineGlyph(const Font& font, int pixelSize, char32_t cp, int radius);
  // Copies newly baked glyphs into the texture's pixels (and bumps its
  // version); once after a frame's text, not per glyph.
  void Flush();

  unsigned generation() const;
  int glyphCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
