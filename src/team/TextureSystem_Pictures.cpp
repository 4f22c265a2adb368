// Where the pictures of the composition come from: content resources when
// they exist, otherwise pictures composed from the records' colours.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiStyle.h"
#include "team/RecordColours.h"
#include "team/TextureSystem.h"

namespace game {

namespace {

std::uint8_t Byte(float c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// The colour is converted to four bytes once and then copied over the pixel buffer in steps of
// four, one step per RGBA pixel.
engine::TexturePtr Filled(int w, int h, const glm::vec4& color, std::string name) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->SetName(std::move(name));
  const std::uint8_t px[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  auto& p = t->pixels();
  for (std::size_t i = 0; i < p.size(); i += 4) std::copy(px, px + 4, p.begin() + static_cast<long>(i));
  return t;
}

// x0 and y0 are the lower left corner, since row 0 is the bottom. The loop bounds are cut to the
// picture, so a rectangle that hangs over an edge paints only its overlap and one wholly outside
// paints nothing.
void FillRect(engine::Texture& t, int x0, int y0, int w, int h, const glm::vec4& color) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, t.height()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + w, t.width()); ++x)
      TextureSystem::SetPixel(t, x, y, color);
}

// Block digits, 3 x 5 cells, top row first.
constexpr std::array<std::array<const char*, 5>, 10> kBlockDigits{{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", "..#", "..#"},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

// Five rows of 10 pixel cells fill the height of 50 exactly; three columns take 30 of the 36
// pixels, leaving a margin of 3 on the left. Table row 0 is the top of the digit, so it is drawn
// at y 40 to 49. The index d goes into the table unchecked and must be 0 to 9.
engine::TexturePtr BlockDigit(int d) {
  auto t = std::make_shared<engine::Texture>(TextureSystem::kDigitWidth, TextureSystem::kDigitHeight);
  t->SetName("digit_" + std::to_string(d));
  const int cell = 10;
  const int left = (TextureSystem::kDigitWidth - 3 * cell) / 2;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (kBlockDigits[d][row][col] == '#')
        FillRect(*t, left + col * cell, (4 - row) * cell, cell, cell, glm::vec4(1.0f));
  return t;
}

// White glyphs with their coverage as alpha, centred in the digit picture.
bool FontDigits(std::vector<engine::TexturePtr>& out) {
  std::string error;
  const std::unique_ptr<engine::Font> font = engine::Font::Load(engine::ui_style::kBoldFont, error);
  // Leaving before the clear below keeps the caller's list as it was, so after a false result the
  // caller has to empty it itself.
  if (!font) return false;
  const int W = TextureSystem::kDigitWidth;
  const int H = TextureSystem::kDigitHeight;
  out.clear();
  for (int d = 0; d < 10; ++d) {
    const engine::Font::GlyphCoverage glyph = font->RenderGlyph(U'0' + static_cast<char32_t>(d), H * 1.25f);
    const int gw = glyph.width, gh = glyph.height;
    auto t = std::make_shared<engine::Texture>(W, H);
    t->SetName("digit_" + std::to_string(d));
    // Both margins may be negative when the glyph is larger than the picture; the bounds checks in
    // the loops then crop it on both sides instead of writing outside the buffer.
    const int left = (W - gw) / 2;
    const int top = (H - gh) / 2;
    auto& p = t->pixels();
    for (int gy = 0; gy < gh; ++gy) {
      // Glyph rows run from the top down, so they are flipped here: with a glyph 44 high, top is 3
      // and glyph row 0 lands on picture row 46.
      const int y = H - 1 - (top + gy);  // row 0 is the bottom
      if (y < 0 || y >= H) continue;
      for (int gx = 0; gx < gw; ++gx) {
        const int x = left + gx;
        if (x < 0 || x >= W) continue;
        const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 4;
        // The colour is white even where the coverage is zero, so the digit's shape is held by
        // alpha alone.
        p[i] = p[i + 1] = p[i + 2] = 255;
        p[i + 3] = glyph.alpha[static_cast<std::size_t>(gy * gw + gx)];
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

// Sizes of the composed equipment pictures, by item slot 1 to 5.
constexpr std::array<glm::ivec2, 6> kItemSize{glm::ivec2{0, 0},   glm::ivec2{106, 60}, glm::ivec2{106, 60},
                                              glm::ivec2{70, 40}, glm::ivec2{70, 60},  glm::ivec2{100, 60}};

}  // namespace

// A null result tells the picture methods to load or compose the picture and then hand it to Keep.
engine::TexturePtr TextureSystem::Cached(const std::string& key) const {
  auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : it->second;
}

// The map is mutable, which lets the const picture methods fill it. A second picture under the
// same key replaces the first.
void TextureSystem::Keep(const std::string& key, const engine::TexturePtr& picture) const {
  pictures_[key] = picture;
}

// An empty path or one that resolves to no file returns null quietly, as callers treat that as the
// normal cue to compose a picture. Only a file that exists but cannot be decoded is logged.
engine::TexturePtr TextureSystem::LoadPicture(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  const std::string file = engine::Resources::Resolve(resourcePath);
  if (file.empty()) return nullptr;
  std::string error;
  const engine::TexturePtr decoded = engine::LoadTextureFile(file, &error);
  if (!decoded) {
    engine::Log::Warn("Picture {} could not be read: {}", resourcePath, error);
    return nullptr;
  }
  const int w = decoded->width(), h = decoded->height();
  auto t = std::make_shared<engine::Texture>(resourcePath);
  t->SetName(resourcePath);
  t->Resize(w, h);
  // Files keep their top row first; the composition's row 0 is the bottom.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // Whole rows are copied in reverse order: with a height of 64, row 0 here takes decoded row 63.
  for (int y = 0; y < h; ++y)
    std::copy_n(decoded->pixels().begin() + static_cast<long>(row * static_cast<std::size_t>(h - 1 - y)), row,
                t->pixels().begin() + static_cast<long>(row * static_cast<std::size_t>(y)));
  t->MarkChanged();
  return t;
}

// The ten digits come from one source, so styles are not mixed within a number: all from content,
// else all from the font, else all blocks. A set that already has ten pictures with pixels is
// kept.
void TextureSystem::EnsureDigits() {
  const bool complete =
      numTex.size() >= 10 && std::all_of(numTex.begin(), numTex.begin() + 10,
                                         [](const engine::TexturePtr& t) { return t && t->hasPixels(); });
  if (complete) return;
  std::vector<engine::TexturePtr> digits;
  bool fromContent = true;
  // The loop ends at the first missing file. If digit 3 is missing, the list holds three pictures
  // and a null, which FontDigits or the block branch clears before refilling it.
  for (int d = 0; d < 10 && fromContent; ++d) {
    engine::TexturePtr t = LoadPicture("numbers/num_" + std::to_string(d));
    if (!t) fromContent = false;
    digits.push_back(std::move(t));
  }
  if (!fromContent && !FontDigits(digits)) {
    digits.clear();
    for (int d = 0; d < 10; ++d) digits.push_back(BlockDigit(d));
  }
  // The member is replaced only once the new set is full.
  numTex = std::move(digits);
}

// The composed face is kept under the file's path too, so a missing file is looked up once and not
// at every call. On the 48 x 64 patch the eyes cover rows 38 to 43 and the mouth rows 16 to 19,
// counted from the bottom.
engine::TexturePtr TextureSystem::FacePicture(int face) const {
  const std::string path = "face/face" + std::to_string(face);
  if (engine::TexturePtr t = Cached(path)) return t;
  engine::TexturePtr t = LoadPicture(path);
  if (!t) {
    // A plain face: eyes and mouth on a transparent patch.
    t = ClearTexture(48, 64);
    t->SetName(path);
    const glm::vec4 eye(0.12f, 0.08f, 0.06f, 1.0f);
    FillRect(*t, 10, 38, 8, 6, eye);
    FillRect(*t, 30, 38, 8, 6, eye);
    FillRect(*t, 16, 16, 16, 4, glm::vec4(0.72f, 0.28f, 0.30f, 1.0f));
  }
  Keep(path, t);
  return t;
}

// An ID out of range or without a record counts as nothing worn. The slot only sets the size of a
// composed picture; a loaded one keeps its own size.
engine::TexturePtr TextureSystem::ItemPicture(int itemId, const char* emptyPath, int slot) const {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  const ItemData* item = (data && itemId >= 0 && itemId < static_cast<int>(data->itemData.size()))
                             ? data->itemData[static_cast<std::size_t>(itemId)].get()
                             : nullptr;
  const glm::ivec2 size = kItemSize[static_cast<std::size_t>(std::clamp(slot, 0, 5))];
  if (!item) {
    if (engine::TexturePtr t = Cached(emptyPath)) return t;
    engine::TexturePtr t = LoadPicture(emptyPath);
    if (!t) {
      // Nothing worn: the slot leaves the skin bare.
      t = ClearTexture(size.x, size.y);
      t->SetName(emptyPath);
    }
    Keep(emptyPath, t);
    return t;
  }
  // An item without an image gets a key from its ID, such as item_12, because an empty key would
  // be shared by all such items.
  const std::string key = item->Map_Image.empty() ? "item_" + std::to_string(itemId) : item->Map_Image;
  if (engine::TexturePtr t = Cached(key)) return t;
  engine::TexturePtr t = LoadPicture(item->Map_Image);
  if (!t) t = Filled(size.x, size.y, ToVec(item->IconColor), key);
  Keep(key, t);
  return t;
}

// Without data or a valid team the result is a transparent picture, made anew at each call and not
// kept. Home and away have separate keys, kit_3_home and kit_3_away for team 3, so that their two
// fill colours stay apart.
engine::TexturePtr TextureSystem::KitPicture(int teamId, bool homeKit) const {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  if (!data || teamId < 0 || teamId >= static_cast<int>(data->TeamData.size()) || !data->TeamData[teamId])
    return ClearTexture(kSkinSize, kSkinSize);
  const TeamData& team = *data->TeamData[teamId];
  const std::string& path = homeKit ? team.Jersey_Home : team.Jersey_Away;
  const std::string key =
      path.empty() ? "kit_" + std::to_string(teamId) + (homeKit ? "_home" : "_away") : path;
  if (engine::TexturePtr t = Cached(key)) return t;
  engine::TexturePtr t = LoadPicture(path);
  if (!t)
    t = Filled(kSkinSize, kSkinSize, ToVec(homeKit ? team.Jersey_Home_Color : team.Jersey_Away_Color), key);
  Keep(key, t);
  return t;
}

}  // namespace game
