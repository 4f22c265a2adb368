/*
 * Dresses player bodies by composing their skin and jersey pictures on the CPU, layer over layer.
 * The two updaters check the records and give the body's material an empty texture; its pixel
 * maker calls TextureSkinGene or TextureJerseyGene when the texture is first drawn. Those two fill
 * the shared lists JerseyLayers and layersVect, which must match index by index, and hand them to
 * CombineTextures. Both lists are overwritten by each composition, so one must finish before the
 * next begins.
 */
#include "team/TextureSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "match/GameTags.h"
#include "services/ProgressService.h"
#include "team/PlayerTemplate.h"

namespace game {

namespace {

// Skin layers: the picture's place on the body's UV layout, layer by layer.
constexpr glm::vec2 kFaceOffset{104, 128};
constexpr glm::vec2 kSleeveOffset1{75, 3};
constexpr glm::vec2 kSleeveOffset2{75, 66};
constexpr glm::vec2 kSocksOffset{3, 0};
constexpr glm::vec2 kKneePadsOffset{3, 66};
constexpr glm::vec2 kShoesOffset{0, 156};
// Shirt numbers: the large one on the back centred on x = 200, the small one
// on the front centred on x = 75.
constexpr float kNumberY = 85.0f;
constexpr float kBigNumberCentreX = 200.0f;

// Clamps before scaling, as a value outside 0 to 1 would not fit a byte, and rounds to the
// nearest: 0.85 gives 216.75 and so 217.
std::uint8_t ToByte(float c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

// The body's renderer for material `index`: the meshes of the "character"
// model other than the hair, in order (the skin first, then the jersey).
engine::MeshRenderer* BodyRenderer(engine::GameObject* player, std::size_t index) {
  if (!player) return nullptr;
  engine::Transform* character = player->transform().Find(PlayerParts::kCharacter);
  if (!character) return nullptr;
  engine::Transform* hairNode = player->transform().Find(PlayerParts::kHair);
  // Counts only renderers outside the hair, so a hair mesh placed anywhere among them does not
  // shift the skin from 0 or the jersey from 1.
  std::size_t seen = 0;
  for (engine::MeshRenderer* r :
       character->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (hairNode && r->transform()->IsChildOf(hairNode)) continue;
    // The hair node itself may carry a renderer, so it is compared directly as well as through
    // IsChildOf.
    if (r->transform() == hairNode) continue;
    if (seen++ == index) return r;
  }
  // Reached when the model has too few meshes; both updaters then leave the body as it is.
  return nullptr;
}

}  // namespace

TextureSystem::TextureSystem() = default;

void TextureSystem::Awake() {
  instance_.KeepFirst();
  // Colours already set are kept; the built-in tones fill in only for an empty list.
  if (skinColor.empty()) {
    // Light to dark; content may replace them.
    skinColor = {glm::vec4{0.98f, 0.85f, 0.74f, 1.0f}, glm::vec4{0.91f, 0.74f, 0.60f, 1.0f},
                 glm::vec4{0.76f, 0.57f, 0.42f, 1.0f}, glm::vec4{0.55f, 0.38f, 0.26f, 1.0f},
                 glm::vec4{0.36f, 0.24f, 0.16f, 1.0f}};
  }
  EnsureDigits();
}

void TextureSystem::Start() {
  // The methods below make the same fallback themselves, so they also work before Start has run.
  if (!dataList) dataList = DataList::Instance;
}

void TextureSystem::OnDestroy() { instance_.Release(); }

namespace {

// A body's picture composed when first drawn, then kept by the GPU alone:
// the bench's bodies, never drawn in most matches, cost nothing. A system
// gone by then leaves the picture empty (drawn white).
engine::TexturePtr OnFirstDraw(std::string name, TextureSystem* system,
                               std::function<engine::TexturePtr(TextureSystem&)> compose) {
  auto picture = std::make_shared<engine::Texture>();
  picture->SetName(std::move(name));
  // The pixels are not kept in main memory after the upload, so a change of dress needs a new
  // texture from an updater, not an edit of this one.
  picture->SetReleaseAfterUpload(true);
  picture->SetPixelMaker(
      [self = engine::Ref<TextureSystem>(system), compose = std::move(compose)](engine::Texture& t) {
        TextureSystem* s = self.Get();
        const engine::TexturePtr made = s ? compose(*s) : nullptr;
        // Composing can still fail here, for instance when the player's record is gone by the time
        // of the first draw.
        if (!made) return;
        // The size is set first so that it agrees with the buffer swapped in. Taking the pixels
        // relies on the composed texture being a fresh one. It is, because both composing methods
        // pass more than one layer; with a single layer CombineTextures returns that layer itself,
        // and the swap would take its pixels away.
        t.Resize(made->width(), made->height());
        t.pixels().swap(made->pixels());
      });
  return picture;
}

}  // namespace

void TextureSystem::TextureSkinUpdater(engine::GameObject* _player, int P_Index) {
  // A body without a renderer (headless bodies) has nothing to dress.
  engine::MeshRenderer* r = BodyRenderer(_player, 0);
  if (!r) return;
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  if (!data || P_Index < 0 || P_Index >= static_cast<int>(data->PlayerData.size()) ||
      !data->PlayerData[P_Index]) {
    engine::Log::Warn("No player record {} for the skin texture", P_Index);
    return;
  }
  // The side is read from the tag now and stored in the maker. The worn items are looked up only
  // when the maker runs, so items changed before the first draw still show.
  const bool p1 = _player->CompareTag(Tags::kP1);
  r->material()->SetTexture(
      kMainTex, OnFirstDraw("skin_" + std::to_string(P_Index), this,
                            [P_Index, p1](TextureSystem& s) { return s.TextureSkinGene(P_Index, p1); }));
}

void TextureSystem::TextureJerseyUpdater(engine::GameObject* _player, int id, int stageNo, bool P1) {
  // Index 1 is the jersey, the second mesh outside the hair.
  engine::MeshRenderer* r = BodyRenderer(_player, 1);
  if (!r) return;
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->PlayerData.size()) || !data->PlayerData[id] ||
      stageNo < 0 || stageNo >= static_cast<int>(data->TeamData.size()) || !data->TeamData[stageNo]) {
    engine::Log::Warn("No player {} or team {} record for the jersey texture", id, stageNo);
    return;
  }
  // Without game data side 1 plays in the home kit and side 2 in the away kit. The choice is fixed
  // here, so a later change of the flags shows only after another call.
  bool home = P1;
  if (data->gameData) home = P1 ? data->gameData->P1JerseyHome : data->gameData->P2JerseyHome;
  r->material()->SetTexture(
      kMainTex, OnFirstDraw("jersey_" + std::to_string(id), this, [id, stageNo, home](TextureSystem& s) {
        return s.TextureJerseyGene(id, stageNo, home);
      }));
}

engine::TexturePtr TextureSystem::TextureSkinGene(int P_Index, bool P1) {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  // Checked again although the updater did so, because this runs at the first draw, when the data
  // may have changed.
  if (!data || P_Index < 0 || P_Index >= static_cast<int>(data->PlayerData.size()) ||
      !data->PlayerData[P_Index]) {
    engine::Log::Warn("No player record {} for the skin texture", P_Index);
    return nullptr;
  }
  const PlayerData& player = *data->PlayerData[P_Index];

  auto base = std::make_shared<engine::Texture>(kSkinSize, kSkinSize);
  base->SetName("skin_" + std::to_string(P_Index));
  // A tone outside the list falls back to one fixed colour instead of reading past the end.
  const int tone = player.SkinColorType;
  const glm::vec4 skin = (tone >= 0 && tone < static_cast<int>(skinColor.size()))
                             ? skinColor[tone]
                             : glm::vec4(0.9f, 0.75f, 0.6f, 1.0f);
  // Converted once for the whole fill. With the built-in colours, tone 0 becomes the bytes 250,
  // 217, 189, 255.
  const std::uint8_t px[4] = {ToByte(skin.r), ToByte(skin.g), ToByte(skin.b), ToByte(skin.a)};
  std::vector<std::uint8_t>& pixels = base->pixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    std::copy(px, px + 4, pixels.begin() + static_cast<long>(i));

  const std::vector<int> items = WornItems(P_Index, P1);
  // A list shorter than the slots asked for reads as -1, the same value WornItems gives when there
  // is no record.
  const auto slot = [&items](int s) { return s < static_cast<int>(items.size()) ? items[s] : -1; };
  // Later layers cover earlier ones, so the order matters: slot 4, the socks, comes before slot 3,
  // the knee pads, which therefore lie on top where they meet. The offsets below follow this layer
  // order, not the slot numbers.
  JerseyLayers = {base,
                  FacePicture(player.face),
                  ItemPicture(slot(1), "items/sleeve_-1", 1),
                  ItemPicture(slot(2), "items/sleeve_-1", 2),
                  ItemPicture(slot(4), "items/socks_-1", 4),
                  ItemPicture(slot(3), "items/kneePads_-1", 3),
                  ItemPicture(slot(5), "items/shoes_-1", 5)};
  layersVect = {glm::vec2(0.0f), kFaceOffset,     kSleeveOffset1, kSleeveOffset2,
                kSocksOffset,    kKneePadsOffset, kShoesOffset};
  return CombineTextures(JerseyLayers, layersVect);
}

engine::TexturePtr TextureSystem::TextureJerseyGene(int id, int stageNo, bool Home) {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->PlayerData.size()) || !data->PlayerData[id] ||
      stageNo < 0 || stageNo >= static_cast<int>(data->TeamData.size()) || !data->TeamData[stageNo]) {
    engine::Log::Warn("No player {} or team {} record for the jersey texture", id, stageNo);
    return nullptr;
  }
  // Ensured here as well as in Awake, since the digits are copied from numTex below.
  EnsureDigits();
  const PlayerData& player = *data->PlayerData[id];
  const TeamData& team = *data->TeamData[stageNo];

  // A libero wears the other kit; the digits always take the colour of the
  // kit not worn.
  const bool k = (player.Role == RolePos::L) != Home;
  // k is true when the home kit is worn. A player of another role at home gives false != true, so
  // k is true and her digits take the away colour. A libero at home gives true != true, so k is
  // false: she gets the away kit with digits in the home colour.
  const Color32 c = k ? team.Jersey_Away_Color : team.Jersey_Home_Color;
  const glm::vec4 digitColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);

  const auto digit = [this, &digitColor](int d, bool small) {
    // Both sizes work on a new texture, so colouring one shirt's digit leaves the shared numTex
    // picture unchanged.
    const engine::TexturePtr& source = numTex[static_cast<std::size_t>(std::clamp(d, 0, 9))];
    engine::TexturePtr layer = small ? ScaleTexture(source, kSmallDigitWidth, kSmallDigitHeight)
                                     : std::make_shared<engine::Texture>(*source);
    // Coloured after scaling, so every pixel that the interpolation left partly visible gets the
    // kit colour rather than a blend with its surroundings.
    ApplyColorToTexture(*layer, digitColor);
    return layer;
  };

  // Assigning starts both lists afresh, dropping the layers of the previous composition.
  JerseyLayers = {KitPicture(stageNo, k)};
  layersVect = {glm::vec2(0.0f)};
  // A negative number is shown as 0, which also keeps a minus sign out of the digit arithmetic
  // below.
  const std::string number = std::to_string(std::max(player.Number, 0));
  if (number.size() == 1) {
    const int n = number[0] - '0';
    engine::TexturePtr big = digit(n, false);
    // The width must be read before big is moved into the list. A digit 40 wide would start at 200
    // - 20 = 180.
    layersVect.push_back({kBigNumberCentreX - big->width() / 2.0f, kNumberY});
    JerseyLayers.push_back(std::move(big));
    JerseyLayers.push_back(digit(n, true));
    // 66 lies midway between 57 and 75, where the two small digits of a longer number start.
    layersVect.push_back({66.0f, kNumberY});
  } else {
    const int d1 = number[0] - '0';
    const int d2 = number[1] - '0';
    engine::TexturePtr big1 = digit(d1, false);
    // The first large digit ends at x = 200 and the second starts there, so the pair meets at the
    // centre line even if their widths differ. For 17 with a 1 that is 40 wide, the 1 starts at
    // 160 and the 7 at 200.
    layersVect.push_back({kBigNumberCentreX - static_cast<float>(big1->width()), kNumberY});
    JerseyLayers.push_back(std::move(big1));
    JerseyLayers.push_back(digit(d2, false));
    layersVect.push_back({kBigNumberCentreX, kNumberY});
    JerseyLayers.push_back(digit(d1, true));
    layersVect.push_back({57.0f, kNumberY});
    JerseyLayers.push_back(digit(d2, true));
    layersVect.push_back({75.0f, kNumberY});
  }
  return CombineTextures(JerseyLayers, layersVect);
}

std::vector<int> TextureSystem::WornItems(int P_Index, bool P1) const {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  // The user's own players wear what she equipped; everybody else their defaults.
  if (P1 && data && data->gameData && data->gameData->P1_Team == 0 && ProgressService::Ins) {
    // A side 1 player who is not found in the saved roster falls through to her default items.
    if (auto mine = ProgressService::Ins->FetchMYTByID(P_Index)) return mine->OwnerItems;
  }
  if (data && P_Index >= 0 && P_Index < static_cast<int>(data->PlayerData.size()) &&
      data->PlayerData[P_Index] && data->PlayerData[P_Index]->DefaultItems)
    return *data->PlayerData[P_Index]->DefaultItems;
  // Six entries cover slots 1 to 5, which the skin reads; slot 0 is not used there.
  return std::vector<int>(6, -1);
}

// --- Composition --------------------------------------------------------------

glm::vec4 TextureSystem::GetPixel(const engine::Texture& texture, int x, int y) {
  // Rows follow one another with four bytes per pixel: at width 10, pixel (3, 2) starts at byte (2
  // * 10 + 3) * 4 = 92. Nothing is checked, so x and y must lie inside a texture that holds
  // pixels.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                         static_cast<std::size_t>(x)) *
                        4u;
  const auto& p = texture.pixels();
  return {p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f};
}

void TextureSystem::SetPixel(engine::Texture& texture, int x, int y, const glm::vec4& color) {
  // Same layout and same precondition as GetPixel. The texture is not marked as changed here, so
  // the caller does that after its last pixel.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                         static_cast<std::size_t>(x)) *
                        4u;
  auto& p = texture.pixels();
  p[i] = ToByte(color.r);
  p[i + 1] = ToByte(color.g);
  p[i + 2] = ToByte(color.b);
  p[i + 3] = ToByte(color.a);
}

glm::vec4 TextureSystem::NormalBlend(const glm::vec4& destColor, const glm::vec4& srcColor) {
  // All four channels, alpha included, are mixed with the same two weights, src.a and f. A source
  // of alpha 0.25 over an opaque destination gives 0.25 and 0.75; a fully transparent destination
  // adds nothing.
  const float f = destColor.a * (1.0f - srcColor.a);
  return srcColor * srcColor.a + destColor * f;
}

engine::TexturePtr TextureSystem::ClearTexture(int width, int height) {
  // A new texture's pixels are all zero: transparent black.
  return std::make_shared<engine::Texture>(width, height);
}

void TextureSystem::ApplyColorToTexture(engine::Texture& texture, const glm::vec4& color) {
  const std::uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  auto& p = texture.pixels();
  // Only pixels with some alpha are replaced, which keeps the digit's shape. Their alpha is
  // replaced too, so soft edges take the full alpha of the colour.
  for (std::size_t i = 0; i + 3 < p.size(); i += 4)
    if (p[i + 3] > 0) std::copy(c, c + 4, p.begin() + static_cast<long>(i));
  texture.MarkChanged();
}

engine::TexturePtr TextureSystem::ScaleTexture(const engine::TexturePtr& source, int targetWidth,
                                               int targetHeight) {
  auto result = std::make_shared<engine::Texture>(targetWidth, targetHeight);
  // A missing or empty source yields a blank texture of the target size, so the caller still gets
  // a layer it can place.
  if (!source || !source->hasPixels() || targetWidth <= 0 || targetHeight <= 0) return result;
  result->SetName(source->name());
  const int sw = source->width();
  const int sh = source->height();
  const auto& sp = source->pixels();
  auto& dp = result->pixels();
  for (int y = 0; y < targetHeight; ++y) {
    // Sample at (x / w, y / h) of the source, between texel centres.
    const float fy =
        std::clamp(static_cast<float>(y) / targetHeight * sh - 0.5f, 0.0f, static_cast<float>(sh - 1));
    // Shrinking 4 rows to 2, row 1 samples at 1 / 2 * 4 - 0.5 = 1.5, so rows 1 and 2 count half
    // each. Row 0 would fall at -0.5 and is clamped to 0.
    const int y0 = static_cast<int>(fy);
    // At the last row both samples are the same one, which keeps the read inside the source.
    const int y1 = std::min(y0 + 1, sh - 1);
    const float ty = fy - y0;
    for (int x = 0; x < targetWidth; ++x) {
      const float fx =
          std::clamp(static_cast<float>(x) / targetWidth * sw - 0.5f, 0.0f, static_cast<float>(sw - 1));
      const int x0 = static_cast<int>(fx);
      const int x1 = std::min(x0 + 1, sw - 1);
      const float tx = fx - x0;
      const auto at = [&](int xx, int yy, int ch) {
        return static_cast<float>(sp[(static_cast<std::size_t>(yy) * sw + xx) * 4 + ch]);
      };
      for (int ch = 0; ch < 4; ++ch) {
        // Blends along x in the two rows first, then between the rows by ty; alpha is interpolated
        // like the colours.
        const float top = at(x0, y0, ch) * (1 - tx) + at(x1, y0, ch) * tx;
        const float bottom = at(x0, y1, ch) * (1 - tx) + at(x1, y1, ch) * tx;
        dp[(static_cast<std::size_t>(y) * targetWidth + x) * 4 + ch] =
            static_cast<std::uint8_t>(std::lround(std::clamp(top * (1 - ty) + bottom * ty, 0.0f, 255.0f)));
      }
    }
  }
  result->MarkChanged();
  return result;
}

engine::TexturePtr TextureSystem::CombineTextures(const std::vector<engine::TexturePtr>& layers,
                                                  const std::vector<glm::vec2>& setVect) {
  // The first layer sets the size and name of the result, so nothing can be composed without it.
  if (layers.empty() || !layers[0]) {
    engine::Log::Info("No image Texture to Blend");
    return nullptr;
  }
  if (layers.size() == 1) {
    engine::Log::Info("Only One Image layer, no need to Blend");
    // This is the layer itself, not a copy: changing the result changes the layer.
    return layers[0];
  }
  const engine::Texture& base = *layers[0];
  const int W = base.width();
  const int H = base.height();
  // Works on a copy, so the first layer keeps its own pixels.
  auto result = std::make_shared<engine::Texture>(base);
  result->SetName(base.name());
  // A base without pixels still needs a buffer of its size, since the loops below write to out by
  // index.
  if (!result->hasPixels()) result->Resize(W, H);
  auto& out = result->pixels();

  for (std::size_t k = 1; k < layers.size(); ++k) {
    const engine::Texture* layer = layers[k].get();
    // A missing picture is passed over but keeps its index, so the offsets of the layers after it
    // still match.
    if (!layer || !layer->hasPixels()) continue;
    const int lw = layer->width();
    const int lh = layer->height();
    const glm::vec2 offset = k < setVect.size() ? setVect[k] : glm::vec2(0.0f);
    const bool sameSize = lw == W && lh == H;
    // Per direction: a larger layer is cut to the result around its centre
    // (offset 0); a smaller one goes at its offset, rounded toward zero.
    const int srcX = lw > W ? (lw - W) / 2 : 0;
    // A layer 300 high on a result 256 high starts at its row 22, and the span below becomes
    // min(278, 256) = 256.
    const int srcY = lh > H ? (lh - H) / 2 : 0;
    // The offset counts only in a direction where the layer is not larger, and not at all for a
    // layer of exactly the result's size.
    const int dstX = (sameSize || lw > W) ? 0 : static_cast<int>(offset.x);
    const int dstY = (sameSize || lh > H) ? 0 : static_cast<int>(offset.y);
    const int spanX = std::min(lw - srcX, W);
    const int spanY = std::min(lh - srcY, H);
    const auto& in = layer->pixels();
    // Only the layer's own rectangle: outside it the canvas is transparent.
    for (int y = 0; y < spanY; ++y) {
      const int ty = dstY + y;
      // An offset can push part of a smaller layer over the edge; those rows, and the columns
      // below, are dropped rather than written outside the buffer.
      if (ty < 0 || ty >= H) continue;
      for (int x = 0; x < spanX; ++x) {
        const int tx = dstX + x;
        if (tx < 0 || tx >= W) continue;
        const std::size_t si = (static_cast<std::size_t>(srcY + y) * lw + (srcX + x)) * 4;
        const std::uint8_t alpha = in[si + 3];
        if (alpha == 0) continue;
        const std::size_t di = (static_cast<std::size_t>(ty) * W + tx) * 4;
        // An opaque pixel replaces what lies under it, the same result NormalBlend gives for alpha
        // 1, without the conversion to floats and back.
        if (alpha == 255) {
          std::copy(in.begin() + static_cast<long>(si), in.begin() + static_cast<long>(si) + 3,
                    out.begin() + static_cast<long>(di));
          out[di + 3] = 255;
          continue;
        }
        const glm::vec4 src(in[si] / 255.0f, in[si + 1] / 255.0f, in[si + 2] / 255.0f, alpha / 255.0f);
        const glm::vec4 dst(out[di] / 255.0f, out[di + 1] / 255.0f, out[di + 2] / 255.0f,
                            out[di + 3] / 255.0f);
        // dst is read from out, not from the base, so each layer blends with all the layers
        // already laid down.
        const glm::vec4 mixed = NormalBlend(dst, src);
        for (int ch = 0; ch < 4; ++ch) out[di + static_cast<std::size_t>(ch)] = ToByte(mixed[ch]);
      }
    }
  }
  // engine::Texture has no wrap-mode setting; clamping is left to the renderer.
  result->MarkChanged();
  return result;
}

}  // namespace game
