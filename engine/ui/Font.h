#pragma once
// A TrueType font (read with stb_truetype): metrics for laying out text at
// any pixel size. The glyph pictures live in the UiAtlas (RenderGlyph hands
// one to a picture drawn elsewhere). Sizes are em sizes in pixels, as font
// sizes are elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Reads a font from the content resources ("fonts/DejaVuSans.ttf"). On
  // failure returns null and sets `error` to one line naming the file.
  static std::unique_ptr<Font> Load(const std::string& resourcePath, std::string& error);
  // The same from bytes already read; `name` is what errors call it.
  static std::unique_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, std::string name,
                                         std::string& error);

  const std::string& name() const { return name_; }
  // A small number of its own, for keys of the glyphs baked from it.
  int id() const { return id_; }

  // Font units to pixels at `pixelSize`.
  float Scale(float pixelSize) const;
  float Ascent(float pixelSize) const;   // above the baseline, positive
  float Descent(float pixelSize) const;  // below the baseline, negative
  float LineHeight(float pixelSize) const;

  // `cp` itself if the font has it, else '?'.
  char32_t Displayable(char32_t cp) const;
  float Advance(char32_t cp, float pixelSize) const;
  float Kerning(char32_t left, char32_t right, float pixelSize) const;

  // One glyph's coverage, for pictures drawn outside the atlas: one byte a
  // pixel (0 to 255), top row first. Scaled so that the font's ascent to
  // descent spans `pixelHeight` pixels (not an em size: that is how a
  // picture of a given height fits its glyphs). `left` and `top` place the
  // top-left corner from the pen on the baseline, `top` negative above it.
  // A code point the font lacks draws as '?'; a blank glyph has no pixels.
  struct GlyphCoverage {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> alpha;
  };
  GlyphCoverage RenderGlyph(char32_t cp, float pixelHeight) const;

  // stb_truetype's font record, for the atlas that bakes the glyphs.
  const void* info() const;
  const std::uint8_t* data() const { return bytes_.data(); }

 private:
  Font() = default;
  struct Glyph {
    int index = 0;
    int advance = 0;  // font units
  };
  const Glyph& Lookup(char32_t cp) const;

  std::string name_;
  int id_ = 0;
  std::vector<std::uint8_t> bytes_;
  struct Info;
  std::unique_ptr<Info> info_;
  float unitsPerEm_ = 1.0f;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  // Latin code points are looked up once; the rest on each use.
  static constexpr char32_t kCachedCodePoints = 0x250;
  std::vector<Glyph> cached_;
  mutable Glyph scratch_;
};

}  // namespace engine
