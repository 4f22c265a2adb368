// The TrueType side of the interface: font files and the atlas their glyphs
// are baked into. stb_truetype and stb_rect_pack are compiled here, private
// to this file, so they clash with no other copy (Debian's libstb, a web
// build's own).
#include "engine/ui/Font.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Resources.h"
#include "engine/ui/UiAtlas.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

// Turns TrueType bytes into text metrics and into one growing picture of glyph coverage. FromBytes
// checks the tables, keeps the bytes and caches the low code points; the metric calls then scale
// font units to an em size. An atlas request packs font, size, outline radius and code point into
// a key, returns the stored glyph or bakes it into the coverage buffer, and lays everything out
// again larger when there is no room. Baking only marks the atlas dirty, so Flush has to run
// before drawing. The atlas keeps bare pointers to fonts, which must outlive its use of them.
struct Font::Info {
  stbtt_fontinfo font;
};

namespace {

// TrueType numbers are big-endian whatever the machine. Each byte is widened to unsigned before
// its shift, since a top byte of 0x80 or more shifted by 24 would overflow an int.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// stb_truetype trusts its input: check that the table directory and the
// tables it needs lie inside the file before handing it over.
const char* CheckTables(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12) return "too short to be a TrueType font";
  const std::uint32_t tag = ReadU32(b.data());
  // Only glyf-outline fonts pass. An OpenType file with CFF outlines ('OTTO') or a font collection
  // ('ttcf') stops here.
  if (tag != 0x00010000u && tag != 0x74727565u /* 'true' */) return "not a TrueType font";
  const std::size_t tables = ReadU16(b.data() + 4);
  // The header takes 12 bytes and each directory entry 16, so a font with 10 tables needs at least
  // 172 bytes before the loop below may read its entries.
  if (12 + tables * 16 > b.size()) return "its table directory is cut short";
  // The tables stb_truetype reads, with the least length it reads of each.
  struct Needed {
    const char* tag;
    std::uint64_t least;
  };
  // glyf may be empty, so its least length is 0; head needs its full 54 bytes because FromBytes
  // reads the em size from inside it.
  static constexpr Needed kNeeded[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4},
                                       {"loca", 2}, {"glyf", 0},  {"maxp", 6}};
  int found = 0;
  for (std::size_t t = 0; t < tables; ++t) {
    const std::uint8_t* entry = b.data() + 12 + t * 16;
    // Offset and length are 32 bits in the file; held in 64, their sum cannot wrap round and slip
    // under the file size.
    const std::uint64_t offset = ReadU32(entry + 8);
    const std::uint64_t length = ReadU32(entry + 12);
    if (offset + length > b.size()) return "a table lies past the end of the file";
    for (const Needed& need : kNeeded) {
      if (std::memcmp(entry, need.tag, 4) != 0) continue;
      // This comes before the cmap step, which reads the map count at bytes 2 and 3 and so relies
      // on the table having at least 4.
      if (length < need.least) return "a table is cut short";
      ++found;
      if (std::memcmp(entry, "cmap", 4) == 0) {
        // Each character map it lists must start inside the table.
        const std::uint64_t maps = ReadU16(b.data() + offset + 2);
        if (4 + maps * 8 > length) return "its character maps are cut short";
        for (std::uint64_t m = 0; m < maps; ++m)
          if (ReadU32(b.data() + offset + 4 + m * 8 + 4) + 4 > length)
            return "a character map lies outside its table";
      }
    }
  }
  if (found < static_cast<int>(std::size(kNeeded))) return "a table it needs is missing";
  return nullptr;
}

// Counts from 1, leaving 0 as the id of a Font not yet filled in. Atomic, so fonts loaded on
// several threads still get different ids.
std::atomic<int> gNextFontId{1};

}  // namespace

// Defined here because destroying the unique_ptr to Info needs the complete type, which the header
// only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& resourcePath, std::string& error) {
  const std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) {
    error = "font " + DataFolder::contentPath() + "/" + resourcePath + ": file not found";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without end-of-file and stops here. An
  // empty file passes and is then refused by CheckTables as too short.
  if (!in.good() && !in.eof()) {
    error = "font " + file + ": cannot be read";
    return nullptr;
  }
  return FromBytes(std::move(bytes), file, error);
}

std::unique_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string name, std::string& error) {
  if (const char* why = CheckTables(bytes)) {
    error = "font " + name + ": " + why;
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  font->name_ = std::move(name);
  // The bytes move into the font before stbtt_InitFont, because the stb record keeps a pointer to
  // them instead of a copy. They must not be changed or reallocated while the font lives.
  font->bytes_ = std::move(bytes);
  font->info_ = std::make_unique<Info>();
  stbtt_fontinfo& info = font->info_->font;
  if (!stbtt_InitFont(&info, font->bytes_.data(), 0)) {
    error = "font " + font->name_ + ": not a TrueType font";
    return nullptr;
  }
  const int unitsPerEm = ReadU16(font->bytes_.data() + info.head + 18);
  // Scale divides by this value, so a zero is refused here.
  if (unitsPerEm <= 0) {
    error = "font " + font->name_ + ": no em size";
    return nullptr;
  }
  // Displayable falls back to '?' for what the font lacks, so a font without that glyph would have
  // nothing to fall back on.
  if (stbtt_FindGlyphIndex(&info, '?') == 0) {
    error = "font " + font->name_ + ": has no Latin letters";
    return nullptr;
  }
  font->unitsPerEm_ = static_cast<float>(unitsPerEm);
  stbtt_GetFontVMetrics(&info, &font->ascent_, &font->descent_, &font->lineGap_);
  font->id_ = gNextFontId++;
  font->cached_.resize(kCachedCodePoints);
  for (char32_t cp = 0; cp < kCachedCodePoints; ++cp) {
    Glyph& g = font->cached_[cp];
    g.index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    int lsb = 0;
    // A code point the font lacks keeps index 0 and advance 0; index 0 is how the other methods
    // recognise it as missing.
    if (g.index) stbtt_GetGlyphHMetrics(&info, g.index, &g.advance, &lsb);
  }
  return font;
}

const void* Font::info() const { return &info_->font; }

// With 2048 units to the em, size 32 gives 1/64 pixel a unit, so an ascent of 1920 units is 30
// pixels.
float Font::Scale(float pixelSize) const { return pixelSize / unitsPerEm_; }
float Font::Ascent(float pixelSize) const { return static_cast<float>(ascent_) * Scale(pixelSize); }
float Font::Descent(float pixelSize) const { return static_cast<float>(descent_) * Scale(pixelSize); }
float Font::LineHeight(float pixelSize) const {
  // The descent is negative, so subtracting it adds its depth: 1920 - (-480) + 0 units at 1/64 is
  // 37.5 pixels.
  return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(pixelSize);
}

// Past the cached range the result is a reference to the one shared scratch_, overwritten by the
// next such lookup. Take the fields needed before looking up another code point, as Kerning does.
const Font::Glyph& Font::Lookup(char32_t cp) const {
  if (cp < kCachedCodePoints) return cached_[cp];
  scratch_.index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(cp));
  int lsb = 0;
  scratch_.advance = 0;
  if (scratch_.index) stbtt_GetGlyphHMetrics(&info_->font, scratch_.index, &scratch_.advance, &lsb);
  return scratch_;
}

char32_t Font::Displayable(char32_t cp) const {
  // Line breaks and spaces pass through even if the font has no glyph for them, so they do not
  // turn into visible question marks.
  if (cp == U'\n' || cp == U' ') return cp;
  return Lookup(cp).index ? cp : U'?';
}

float Font::Advance(char32_t cp, float pixelSize) const {
  return static_cast<float>(Lookup(Displayable(cp)).advance) * Scale(pixelSize);
}

// Looks up the substitutes, not the raw code points, so the kerning matches the glyphs Advance
// measures. The result is added to the pen between the two, and is usually zero or negative.
float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
  const int a = Lookup(Displayable(left)).index;
  const int b = Lookup(Displayable(right)).index;
  if (!a || !b) return 0.0f;
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_->font, a, b)) * Scale(pixelSize);
}

Font::GlyphCoverage Font::RenderGlyph(char32_t cp, float pixelHeight) const {
  GlyphCoverage out;
  // This scale is the height divided by ascent minus descent, unlike Scale: with 2400 units from
  // ascent to descent, a height of 30 gives 1/80 pixel a unit.
  const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
  const int glyph = Lookup(Displayable(cp)).index;
  unsigned char* bitmap =
      stbtt_GetGlyphBitmap(&info_->font, scale, scale, glyph, &out.width, &out.height, &out.left, &out.top);
  // Blank glyphs such as a space give no bitmap. A fresh record is returned so that no offsets stb
  // wrote into `out` are left in it.
  if (!bitmap) return GlyphCoverage{};
  out.alpha.assign(bitmap,
                   bitmap + static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  // stb allocated the bitmap; the pixels have been copied, so it is released here.
  stbtt_FreeBitmap(bitmap, nullptr);
  return out;
}

// ---------------------------------------------------------------------------

struct UiAtlas::Impl {
  // An empty pixel between neighbours keeps filtered sampling at a glyph's edge from picking up
  // the next one.
  static constexpr int kPadding = 1;
  static constexpr int kPanelRadius = 32;  // atlas pixels; drawn scaled
  static constexpr int kFirstSize = 512;
  static constexpr int kLargestSize = 4096;

  TexturePtr texture = std::make_shared<Texture>();
  int width = 0, height = 0;
  // The pack context holds a pointer into this buffer, so only Start may resize it, just before
  // beginning a new pack.
  std::vector<unsigned char> alpha;  // coverage; the texture is white with this alpha
  stbtt_pack_context pack{};
  bool packing = false;
  glm::vec2 white{0.0f};
  glm::vec4 panel{0.0f};
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
  std::unordered_map<int, const Font*> fonts;
  std::unordered_map<int, stbtt_fontinfo> outlineFonts;  // read for outlines, by font id
  // Goes up with each new layout. Texture coordinates copied under an earlier number no longer
  // point at the right pixels.
  unsigned generation = 0;
  bool dirty = false;

  // Code points need 21 bits; the three above them hold an outline's radius.
  static constexpr int kRadiusShift = 21;
  // Font id from bit 40, size in bits 24 to 39, radius in 21 to 23, code point below. Font 1, size
  // 32, radius 2, 'A' gives 0x10020400041. BakeAny takes the same layout apart, so change both
  // together.
  static std::uint64_t Key(int fontId, int pixelSize, char32_t cp, int radius = 0) {
    return (std::uint64_t(std::uint32_t(fontId)) << 40) |
           (std::uint64_t(std::uint32_t(pixelSize) & 0xFFFFu) << 24) |
           (std::uint64_t(std::uint32_t(radius) & 7u) << kRadiusShift) | (cp & 0x1FFFFFu);
  }
  bool BakeAny(std::uint64_t key, AtlasGlyph& out) {
    const int fontId = static_cast<int>(key >> 40);
    const int size = static_cast<int>((key >> 24) & 0xFFFFu);
    const int radius = static_cast<int>((key >> kRadiusShift) & 7u);
    const char32_t cp = static_cast<char32_t>(key & 0x1FFFFFu);
    // Throws if the font is not registered; OutlineGlyph enters it in `fonts` before the first
    // bake, and Grow relies on the entry still being there.
    const Font& font = *fonts.at(fontId);
    return radius > 0 ? BakeOutline(font, size, cp, radius, out) : Bake(font, size, cp, out);
  }

  ~Impl() {
    if (packing) stbtt_PackEnd(&pack);
  }

  void Start(int w, int h) {
    if (packing) stbtt_PackEnd(&pack);
    width = w;
    height = h;
    // Clears the old coverage and sets the buffer's final address before stbtt_PackBegin stores
    // it.
    alpha.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    stbtt_PackBegin(&pack, alpha.data(), w, h, 0, kPadding, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    packing = true;
    // The white block and the panel picture come first.
    stbrp_rect rects[2] = {};
    // Packing bare rectangles adds no padding of its own, so it is added to the size here and left
    // undrawn on the right and bottom.
    rects[0].w = 4 + kPadding;
    rects[0].h = 4 + kPadding;
    const int panelSize = 2 * kPanelRadius + 2;
    rects[1].w = panelSize + kPadding;
    rects[1].h = panelSize + kPadding;
    stbtt_PackFontRangesPackRects(&pack, rects, 2);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) At(rects[0].x + x, rects[0].y + y) = 255;
    // The middle of the 4 by 4 block, two pixels in, lies between white pixels, so filtered
    // sampling there still reads full white.
    white = {(static_cast<float>(rects[0].x) + 2.0f) / static_cast<float>(w),
             (static_cast<float>(rects[0].y) + 2.0f) / static_cast<float>(h)};
    // A rounded square: quarter discs in the corners, anti-aliased, a flat
    // middle two pixels wide that stretches.
    const float r = static_cast<float>(kPanelRadius);
    for (int y = 0; y < panelSize; ++y) {
      for (int x = 0; x < panelSize; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float cx = std::clamp(px, r, static_cast<float>(panelSize) - r);
        const float cy = std::clamp(py, r, static_cast<float>(panelSize) - r);
        const float d = std::hypot(px - cx, py - cy);
        // Coverage falls from 1 to 0 over one pixel around the radius. With r = 32, the pixel in
        // the middle of an edge has d = 31.5 and gets 1; the corner pixel has d of about 44.5 and
        // is clamped to 0.
        const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
        At(rects[1].x + x, rects[1].y + y) = static_cast<unsigned char>(std::lround(cover * 255.0f));
      }
    }
    panel = {static_cast<float>(rects[1].x) / static_cast<float>(w),
             static_cast<float>(rects[1].y) / static_cast<float>(h),
             static_cast<float>(rects[1].x + panelSize) / static_cast<float>(w),
             static_cast<float>(rects[1].y + panelSize) / static_cast<float>(h)};
    ++generation;
  }

  unsigned char& At(int x, int y) {
    return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }

  bool Bake(const Font& font, int pixelSize, char32_t cp, AtlasGlyph& out) {
    int codepoint = static_cast<int>(cp);
    stbtt_packedchar packed{};
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes stb read the number as an em size, in line with Font::Scale; a plain
    // number would mean ascent to descent and draw glyphs that do not fit the measured advances.
    range.font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    range.array_of_unicode_codepoints = &codepoint;
    range.num_chars = 1;
    range.chardata_for_range = &packed;
    // Draws straight into `alpha` at the place found. False sends OutlineGlyph or Grow to a larger
    // atlas.
    if (!stbtt_PackFontRanges(&pack, font.data(), 0, &range, 1)) return false;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    out.offsetMin = {packed.xoff, packed.yoff};
    out.offsetMax = {packed.xoff2, packed.yoff2};
    out.uvMin = {static_cast<float>(packed.x0) / w, static_cast<float>(packed.y0) / h};
    out.uvMax = {static_cast<float>(packed.x1) / w, static_cast<float>(packed.y1) / h};
    out.advance = packed.xadvance;
    return true;
  }

  // The glyph's coverage laid down eight times, `radius` pixels off in each
  // direction and blended as eight copies would be: the outline as one quad.
  bool BakeOutline(const Font& font, int pixelSize, char32_t cp, int radius, AtlasGlyph& out) {
    auto known = outlineFonts.find(font.id());
    if (known == outlineFonts.end()) {
      stbtt_fontinfo info{};
      if (!stbtt_InitFont(&info, font.data(), 0)) return false;
      // Kept by font id so the tables are parsed once, not for each outlined glyph. The record
      // points into the font's own bytes.
      known = outlineFonts.emplace(font.id(), info).first;
    }
    const stbtt_fontinfo& info = known->second;
    const float scale = font.Scale(static_cast<float>(pixelSize));
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int gw = std::max(0, x1 - x0), gh = std::max(0, y1 - y0);
    std::vector<unsigned char> cover(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
    if (gw > 0 && gh > 0) stbtt_MakeGlyphBitmap(&info, cover.data(), gw, gh, gw, scale, scale, glyph);
    // Room for the copies shifted either way: a 10 by 14 glyph with radius 2 needs 14 by 18, plus
    // the padding.
    const int ow = gw + 2 * radius, oh = gh + 2 * radius;
    stbrp_rect rect{};
    rect.w = ow + kPadding;
    rect.h = oh + kPadding;
    stbtt_PackFontRangesPackRects(&pack, &rect, 1);
    if (!rect.was_packed) return false;
    auto at = [&](int x, int y) -> float {
      // Shifted copies reach past the glyph's own box; coverage there counts as none.
      if (x < 0 || y < 0 || x >= gw || y >= gh) return 0.0f;
      return cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(x)] /
             255.0f;
    };
    static constexpr int kDirections[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                              {-1, 0},  {1, 0},  {0, -1}, {0, 1}};
    for (int y = 0; y < oh; ++y)
      for (int x = 0; x < ow; ++x) {
        // Multiplies what each copy leaves uncovered. Two copies at half coverage leave 0.5 * 0.5
        // = 0.25, so the pixel gets 0.75, stored as 191.
        float clear = 1.0f;
        for (const auto& d : kDirections)
          clear *= 1.0f - at(x - radius - d[0] * radius, y - radius - d[1] * radius);
        At(rect.x + x, rect.y + y) = static_cast<unsigned char>(std::lround((1.0f - clear) * 255.0f));
      }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    out.offsetMin = {static_cast<float>(x0 - radius), static_cast<float>(y0 - radius)};
    out.offsetMax = {static_cast<float>(x1 + radius), static_cast<float>(y1 + radius)};
    out.uvMin = {static_cast<float>(rect.x) / w, static_cast<float>(rect.y) / h};
    out.uvMax = {static_cast<float>(rect.x + ow) / w, static_cast<float>(rect.y + oh) / h};
    // An outline does not move the pen; the advance comes from the plain glyph, radius 0.
    out.advance = 0.0f;
    return true;
  }

  void Upload() {
    Texture& t = *texture;
    if (t.width() != width || t.height() != height) t.Resize(width, height);
    auto& px = t.pixels();
    for (std::size_t i = 0; i < alpha.size(); ++i) {
      // Colour stays white even where alpha is 0, so filtering across a glyph's edge does not
      // darken it.
      px[i * 4 + 0] = 255;
      px[i * 4 + 1] = 255;
      px[i * 4 + 2] = 255;
      px[i * 4 + 3] = alpha[i];
    }
    t.MarkChanged();
    dirty = false;
  }

  // Everything again in a bigger atlas.
  void Grow() {
    int w = width, h = height;
    // Doubles the shorter side, width first on a tie: 512 by 512 becomes 1024 by 512, then 1024 by
    // 1024.
    if (w <= h)
      w *= 2;
    else
      h *= 2;
    for (;;) {
      Start(w, h);
      bool fits = true;
      // Start has wiped the pixels, so every stored glyph is drawn again and its entry rewritten
      // in place. References to entries stay valid, but their coordinates change.
      for (auto& [key, glyph] : glyphs) {
        if (!BakeAny(key, glyph)) {
          fits = false;
          break;
        }
      }
      if (fits || (w >= kLargestSize && h >= kLargestSize)) break;
      if (w <= h)
        w *= 2;
      else
        h *= 2;
    }
  }
};

UiAtlas::UiAtlas() : impl_(std::make_unique<Impl>()) {
  impl_->texture->SetName("ui atlas");
  impl_->Start(Impl::kFirstSize, Impl::kFirstSize);
  // Puts the white block and panel in the texture at once, so untextured shapes can be drawn
  // before any glyph is baked.
  impl_->Upload();
}

UiAtlas::~UiAtlas() = default;

const TexturePtr& UiAtlas::texture() const { return impl_->texture; }
glm::vec2 UiAtlas::whiteUv() const { return impl_->white; }
glm::vec4 UiAtlas::panelUv() const { return impl_->panel; }
float UiAtlas::panelBorder() const { return static_cast<float>(Impl::kPanelRadius); }
unsigned UiAtlas::generation() const { return impl_->generation; }
// Outlines count as entries of their own, as does each size of a character.
int UiAtlas::glyphCount() const { return static_cast<int>(impl_->glyphs.size()); }

void UiAtlas::Flush() {
  // However many glyphs were baked since the last call, the texture is rewritten once, and not at
  // all if there were none.
  if (impl_->dirty) impl_->Upload();
}

const AtlasGlyph& UiAtlas::Glyph(const Font& font, int pixelSize, char32_t cp) {
  return OutlineGlyph(font, pixelSize, cp, 0);
}

const AtlasGlyph& UiAtlas::OutlineGlyph(const Font& font, int pixelSize, char32_t cp, int radius) {
  Impl& m = *impl_;
  // Keeps the size within its 16 key bits; without this 65536 would be cut to 0 in the key. A size
  // of 0 or less becomes 1.
  pixelSize = std::clamp(pixelSize, 1, 0xFFFF);
  radius = std::clamp(radius, 0, kMaxOutlineRadius);
  const std::uint64_t key = Impl::Key(font.id(), pixelSize, cp, radius);
  if (auto it = m.glyphs.find(key); it != m.glyphs.end()) return it->second;
  m.fonts[font.id()] = &font;
  AtlasGlyph glyph;
  if (!m.BakeAny(key, glyph)) {
    // The entry is added empty first so that Grow's pass over the map bakes it. `added` survives
    // because Grow inserts nothing and only rewrites values.
    AtlasGlyph& added = m.glyphs[key];
    m.Grow();  // bakes the new one too
    m.dirty = true;
    return added;
  }
  m.dirty = true;
  // Later insertions do not move map entries, so the returned reference holds; copied coordinates
  // are good only until the next Grow.
  return m.glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
