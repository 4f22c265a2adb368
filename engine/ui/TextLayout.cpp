/*
 * Turns UTF-8 text into positioned glyphs in two passes. The first decodes code points, measures
 * their advances and splits them into lines, with pen positions counted from each line's start.
 * The second, once line widths and the block's height are known, aligns the lines and moves their
 * glyphs to screen positions. The working vectors are members, cleared at the start of each
 * layout, so earlier results last only until the next call.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

// Must run while glyph positions still count from the line's start, since the last visible glyph's
// x plus its advance is taken as the width. A line of spaces alone gets width 0.
void TextLayout::EndLine(const Font& font, float pixelSize) {
  LaidLine& line = lines_.back();
  line.count = static_cast<int>(glyphs_.size()) - line.first;
  // Trailing spaces take no room.
  float width = 0.0f;
  for (int i = line.first + line.count - 1; i >= line.first; --i) {
    const LaidGlyph& g = glyphs_[static_cast<std::size_t>(i)];
    if (g.cp != U' ') {
      width = g.x + font.Advance(g.cp, pixelSize);
      break;
    }
  }
  line.width = width;
}

void TextLayout::Layout(std::string_view text, const Font& font, float pixelSize, const glm::vec4& rect,
                        const Options& options) {
  codePoints_.clear();
  glyphs_.clear();
  lines_.clear();
  block_ = glm::vec2(0.0f);
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = DecodeUtf8(text, i);
    if (cp == U'\r') continue;
    if (cp == U'\t') cp = U' ';
    codePoints_.push_back(font.Displayable(cp));
  }
  if (codePoints_.empty()) return;

  // Zero stands for no limit: both the wrap and the word break test for a width above zero.
  const float maxWidth = options.wrap ? rect.z : 0.0f;
  const std::size_t n = codePoints_.size();
  advances_.resize(n);
  for (std::size_t i = 0; i < n; ++i) advances_[i] = font.Advance(codePoints_[i], pixelSize);

  // Pen positions are relative to the line's start until the lines are known.
  lines_.push_back({});
  float pen = 0.0f;
  char32_t previous = 0;
  bool lineHasWord = false;
  const auto newLine = [&] {
    EndLine(font, pixelSize);
    lines_.push_back({static_cast<int>(glyphs_.size())});
    pen = 0.0f, previous = 0;
  };
  for (std::size_t i = 0; i < n;) {
    const char32_t cp = codePoints_[i];
    if (cp == U'\n') {
      newLine();
      lineHasWord = false;
      ++i;
      continue;
    }
    if (cp == U' ') {
      if (previous) pen += font.Kerning(previous, cp, pixelSize);
      glyphs_.push_back({cp, pen, 0.0f});
      pen += advances_[i];
      previous = cp;
      ++i;
      continue;
    }
    // A word: it moves to a new line if it would pass the width.
    std::size_t end = i;
    float width = 0.0f;
    // Measures the whole word before placing it, with the kerning against the glyph before it, and
    // leaves pen and previous untouched.
    for (char32_t p = previous; end < n && codePoints_[end] != U' ' && codePoints_[end] != U'\n'; ++end) {
      if (p) width += font.Kerning(p, codePoints_[end], pixelSize);
      width += advances_[end];
      p = codePoints_[end];
    }
    // With a limit of 100 and the pen at 70, a word of 40 moves down. A line's first word stays
    // however wide it is, or an empty line would come before it. The 0.01 absorbs rounding.
    if (maxWidth > 0.0f && lineHasWord && pen + width > maxWidth + 0.01f) {
      // Spaces before the break are dropped before newLine, because EndLine counts the glyphs that
      // remain.
      while (static_cast<int>(glyphs_.size()) > lines_.back().first && glyphs_.back().cp == U' ')
        glyphs_.pop_back();
      newLine();
    }
    const bool breaks = options.breakWords && maxWidth > 0.0f && pen + width > maxWidth + 0.01f;
    for (; i < end; ++i) {
      // A line takes at least one glyph before it may break, so a width narrower than a single
      // glyph still makes progress.
      if (breaks && static_cast<int>(glyphs_.size()) > lines_.back().first &&
          pen + advances_[i] > maxWidth + 0.01f)
        newLine();
      if (previous) pen += font.Kerning(previous, codePoints_[i], pixelSize);
      glyphs_.push_back({codePoints_[i], pen, 0.0f});
      pen += advances_[i];
      previous = codePoints_[i];
    }
    lineHasWord = true;
  }
  EndLine(font, pixelSize);

  const float ascent = font.Ascent(pixelSize);
  const float lineHeight = font.LineHeight(pixelSize) * options.lineSpacing;
  const float lineCount = static_cast<float>(lines_.size());
  for (const LaidLine& line : lines_) block_.x = std::max(block_.x, line.width);
  block_.y = (lineCount - 1.0f) * lineHeight + ascent - font.Descent(pixelSize);

  // Relies on TextAnchor's order, three columns to a row: LowerCenter is 7, which gives column 1
  // and row 2.
  const int a = static_cast<int>(options.alignment);
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  float top = rect.y;
  if (row == 1) top = rect.y + (rect.w - block_.y) * 0.5f;
  if (row == 2) top = rect.y + rect.w - block_.y;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    LaidLine& line = lines_[l];
    line.baseline = top + ascent + static_cast<float>(l) * lineHeight;
    line.x = rect.x;
    if (column == 1) line.x = rect.x + (rect.z - line.width) * 0.5f;
    if (column == 2) line.x = rect.x + rect.z - line.width;
    for (int g = line.first; g < line.first + line.count; ++g) {
      LaidGlyph& glyph = glyphs_[static_cast<std::size_t>(g)];
      glyph.x += line.x;
      glyph.baseline = line.baseline;
    }
  }
}

// Spaces count only once something visible follows them, so trailing ones add nothing, as in
// EndLine.
float TextLayout::MeasureWidth(std::string_view text, const Font& font, float pixelSize) {
  float pen = 0.0f, width = 0.0f;
  char32_t previous = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = font.Displayable(DecodeUtf8(text, i));
    if (previous) pen += font.Kerning(previous, cp, pixelSize);
    pen += font.Advance(cp, pixelSize);
    if (cp != U' ') width = pen;
    previous = cp;
  }
  return width;
}

}  // namespace engine
