#pragma once
// Lines and pen positions of a text in its rectangle: UTF-8 decoding,
// advances with kerning, breaks at spaces and newlines, alignment. Pixel
// sizes here are screen pixels.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

class Font;

struct LaidGlyph {
  char32_t cp = 0;  // displayable in the font
  float x = 0.0f;   // pen position, screen pixels
  float baseline = 0.0f;
};

struct LaidLine {
  int first = 0;  // into glyphs()
  int count = 0;
  float x = 0.0f;  // left end
  float width = 0.0f;
  float baseline = 0.0f;
};

class TextLayout {
 public:
  struct Options {
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // With wrap: a word wider than the whole line (a path, an address) breaks
    // where it meets the edge instead of running past it.
    bool breakWords = false;
  };

  // `rect` is (x, y, width, height) on the screen, y down. Wrapping needs a
  // width above zero.
  void Layout(std::string_view text, const Font& font, float pixelSize, const glm::vec4& rect,
              const Options& options);
  const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
  const std::vector<LaidLine>& lines() const { return lines_; }
  // Width of the widest line and height from the first line's ascent to the
  // last one's descent.
  glm::vec2 blockSize() const { return block_; }

  // Width of `text` on one line.
  static float MeasureWidth(std::string_view text, const Font& font, float pixelSize);

 private:
  void EndLine(const Font& font, float pixelSize);
  std::vector<char32_t> codePoints_;
  std::vector<float> advances_;
  std::vector<LaidGlyph> glyphs_;
  std::vector<LaidLine> lines_;
  glm::vec2 block_{0.0f};
};

}  // namespace engine
