/*
 * Paints flags in code from simple shapes and hands them out as textures. A request looks up a
 * slot in a cache; an empty slot is filled by walking the texture's pixels and asking, at four
 * points in each, what colour the flag has there. That colour depends on nothing but the nation
 * and the point, so drawing keeps no state and flags can be made in any order. The cache is the
 * one thing that lasts between calls: it holds its textures until the program ends and is filled
 * without a lock, so requests must not overlap across threads.
 */
#include "match/Flags.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// Flag colours as the flags' own specifications give them, rounded.
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{20, 20, 20};
constexpr Rgb kRed{206, 17, 38};
constexpr Rgb kDeepRed{178, 34, 52};
constexpr Rgb kNavy{0, 40, 104};
constexpr Rgb kBlue{0, 56, 168};
constexpr Rgb kSky{116, 172, 223};
constexpr Rgb kGreen{0, 146, 70};
constexpr Rgb kDarkGreen{0, 104, 71};
constexpr Rgb kYellow{255, 206, 0};
constexpr Rgb kGold{255, 204, 0};
constexpr Rgb kSaffron{255, 153, 51};
constexpr Rgb kTeal{0, 150, 136};
constexpr Rgb kCourtOrange{240, 128, 36};
constexpr Rgb kGrey{128, 128, 128};

// Drawing coordinates: x from 0 (hoist) to 1.5 (fly), y from 0 (top) to 1.
constexpr float kAspect = 1.5f;

// Splits 0 to 1 into equal stripes and picks the one holding t: with three colours, t = 0.5 gives
// int(1.5) = 1, the middle one. The clamps keep t = 1 in the last stripe and a negative t in the
// first. The list must hold at least one colour, since an index of 0 is read even from an empty
// one.
Rgb Bands(float t, std::initializer_list<Rgb> colours) {
  const int n = static_cast<int>(colours.size());
  int i = static_cast<int>(t * static_cast<float>(n));
  if (i >= n) i = n - 1;
  if (i < 0) i = 0;
  return colours.begin()[i];
}
Rgb Horizontal(float y, std::initializer_list<Rgb> c) { return Bands(y, c); }
// x runs to 1.5, so it is scaled back to 0 to 1 first: x = 1.2 becomes 0.8, the third of three
// stripes.
Rgb Vertical(float x, std::initializer_list<Rgb> c) { return Bands(x / kAspect, c); }

bool InDisc(float x, float y, float cx, float cy, float r) {
  const float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

// A five-pointed star with one point up, by its outer radius.
bool InStar(float x, float y, float cx, float cy, float r) {
  constexpr float kPi = 3.14159265f;
  std::array<float, 20> v{};
  for (int i = 0; i < 10; ++i) {
    // y grows downwards, so starting at minus a quarter turn puts the first outer point straight
    // above the centre. Outer and inner corners then alternate every 36 degrees.
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    // 0.382 is the inner to outer radius ratio of a regular star, the one that makes its edges run
    // straight through from point to point.
    const float rr = i % 2 == 0 ? r : r * 0.382f;
    v[static_cast<std::size_t>(2 * i)] = cx + rr * std::cos(a);
    v[static_cast<std::size_t>(2 * i + 1)] = cy + rr * std::sin(a);
  }
  // Even-odd rule: a ray from the point towards larger x flips the flag at each edge it crosses,
  // so an odd number of crossings means inside. j trails i by one corner and starts at 9, which
  // closes the outline.
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++) {
    const float xi = v[static_cast<std::size_t>(2 * i)], yi = v[static_cast<std::size_t>(2 * i + 1)];
    const float xj = v[static_cast<std::size_t>(2 * j)], yj = v[static_cast<std::size_t>(2 * j + 1)];
    // The first test also guards the division: it passes only when the edge's ends lie on
    // different sides of y, so yj - yi cannot be zero.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// The triangle at the hoist reaching `depth` across the flag.
bool InHoistTriangle(float x, float y, float depth) {
  // The full depth is reached at mid-height and shrinks to nothing at the top and bottom edges;
  // with depth 0.75, the row y = 0.25 is covered up to x = 0.375.
  return x <= depth * (1.0f - std::abs(y - 0.5f) * 2.0f);
}

// The far edges are excluded, so rectangles that share an edge never both claim a point on it.
bool InRect(float x, float y, float x0, float y0, float x1, float y1) {
  return x >= x0 && x < x1 && y >= y0 && y < y1;
}

// A white crescent opening to the fly, with a star beside it.
bool Crescent(float x, float y, float cx, float r) {
  // The cut-out disc is smaller and shifted to the fly. With cx = 0.5 and r = 0.25 the outer disc
  // spans x 0.25 to 0.75 and the cut-out 0.3625 to 0.7625, which leaves the fly side open. Callers
  // add the star themselves.
  return InDisc(x, y, cx, 0.5f, r) && !InDisc(x, y, cx + r * 0.25f, 0.5f, r * 0.8f);
}

// The first match wins, so emblems are tested before the stripes they lie on; swapping the two
// would hide the emblem.
Rgb Paint(National nation, float x, float y) {
  const float cx = kAspect * 0.5f;
  switch (nation) {
    case National::Argentina:
      if (InDisc(x, y, cx, 0.5f, 0.1f)) return kGold;
      return Horizontal(y, {kSky, kWhite, kSky});
    case National::Bulgaria:
      return Horizontal(y, {kWhite, kGreen, kRed});
    case National::Brazil: {
      if (InDisc(x, y, cx, 0.5f, 0.22f)) return kNavy;
      // The sum of scaled distances is 1 along a diamond 0.64 wide and 0.4 high to each side of
      // the centre.
      const float d = std::abs(x - cx) / 0.64f + std::abs(y - 0.5f) / 0.4f;
      return d <= 1.0f ? kYellow : Rgb{0, 151, 57};
    }
    case National::China:
      if (InStar(x, y, 0.25f, 0.25f, 0.15f)) return kYellow;
      for (auto [sx, sy] : {std::pair{0.5f, 0.1f}, {0.6f, 0.2f}, {0.6f, 0.35f}, {0.5f, 0.45f}})
        if (InStar(x, y, sx, sy, 0.05f)) return kYellow;
      return Rgb{222, 41, 16};
    case National::DominicanRepublic: {
      const float bar = 0.08f;
      if (std::abs(x - cx) < bar || std::abs(y - 0.5f) < bar) return kWhite;
      const bool left = x < cx, top = y < 0.5f;
      // Equal flags mean the upper hoist or the lower fly, so diagonal quarters share a colour.
      return left == top ? Rgb{0, 45, 98} : kRed;
    }
    case National::Germany:
      return Horizontal(y, {kBlack, Rgb{221, 0, 0}, kGold});
    case National::Italy:
      return Vertical(x, {kGreen, kWhite, kRed});
    case National::Japan:
      return InDisc(x, y, cx, 0.5f, 0.3f) ? Rgb{188, 0, 45} : kWhite;
    case National::MyTeam:
      // The game's own club: teal, a white band rising from the hoist to the
      // fly, and a star in the court's orange in the upper hoist.
      if (InStar(x, y, 0.36f, 0.32f, 0.22f)) return kCourtOrange;
      if (std::abs(y - (1.0f - x / kAspect)) < 0.12f) return kWhite;
      return kTeal;
    case National::Netherlands:
      return Horizontal(y, {Rgb{174, 28, 40}, kWhite, Rgb{33, 70, 139}});
    case National::PuertoRico:
      if (InHoistTriangle(x, y, 0.8f)) return InStar(x, y, 0.27f, 0.5f, 0.14f) ? kWhite : Rgb{0, 80, 240};
      return Horizontal(y, {kRed, kWhite, kRed, kWhite, kRed});
    case National::RepublicOfKorea: {
      const float r = 0.25f;
      if (InDisc(x, y, cx, 0.5f, r)) {
        const bool top = y < 0.5f;
        // The disc is halved at mid-height, then a half-size disc of the other colour bites into
        // each half, on the fly side above and the hoist side below. Together they bend the
        // straight border into an S.
        if (top) return InDisc(x, y, cx + r * 0.5f, 0.5f, r * 0.5f) ? Rgb{0, 71, 160} : Rgb{205, 46, 58};
        return InDisc(x, y, cx - r * 0.5f, 0.5f, r * 0.5f) ? Rgb{205, 46, 58} : Rgb{0, 71, 160};
      }
      // The four trigrams, simply as dark bars in the corners.
      for (auto [bx, by] : {std::pair{0.22f, 0.18f}, {1.28f, 0.18f}, {0.22f, 0.82f}, {1.28f, 0.82f}})
        if (InRect(x, y, bx - 0.1f, by - 0.08f, bx + 0.1f, by + 0.08f) &&
            std::fmod((y - by + 0.08f) / 0.055f, 1.0f) < 0.65f)
          return kBlack;
      return kWhite;
    }
    case National::Russia:
      return Horizontal(y, {kWhite, Rgb{0, 57, 166}, Rgb{213, 43, 30}});
    case National::Serbia:
      if (InRect(x, y, 0.3f, 0.25f, 0.48f, 0.72f))
        return InRect(x, y, 0.33f, 0.3f, 0.45f, 0.67f) ? kWhite : kRed;
      return Horizontal(y, {Rgb{198, 54, 60}, Rgb{12, 64, 118}, kWhite});
    case National::Thailand:
      // The middle stripe is twice as high as the others, so the equal split of Horizontal does
      // not fit; the outer pairs are peeled off first.
      if (y < 1.0f / 6.0f || y >= 5.0f / 6.0f) return Rgb{165, 25, 49};
      if (y < 2.0f / 6.0f || y >= 4.0f / 6.0f) return kWhite;
      return Rgb{45, 42, 74};
    case National::Turkey:
      if (Crescent(x, y, 0.5f, 0.25f) || InStar(x, y, 0.86f, 0.5f, 0.12f)) return kWhite;
      return Rgb{227, 10, 23};
    case National::UnitedStates:
      if (InRect(x, y, 0.0f, 0.0f, 0.6f, 7.0f / 13.0f)) {
        // The stars as a grid of white dots.
        const float gx = std::fmod(x / 0.1f, 1.0f), gy = std::fmod(y / (7.0f / 13.0f / 5.0f), 1.0f);
        // gx and gy are positions within one cell of a grid of six by five, so the radius is a
        // fraction of a cell.
        return InDisc(gx, gy, 0.5f, 0.5f, 0.22f) ? kWhite : Rgb{60, 59, 110};
      }
      // Thirteen stripes numbered 0 to 12, the even ones red, so both the top and the bottom
      // stripe are red.
      return static_cast<int>(y * 13.0f) % 2 == 0 ? kDeepRed : kWhite;
    case National::Canada:
      if (x < kAspect * 0.25f || x >= kAspect * 0.75f) return Rgb{216, 6, 33};
      return InStar(x, y, cx, 0.52f, 0.3f) || InRect(x, y, cx - 0.02f, 0.6f, cx + 0.02f, 0.85f)
                 ? Rgb{216, 6, 33}
                 : kWhite;
    case National::Colombia:
      return y < 0.5f ? Rgb{252, 209, 22} : (y < 0.75f ? Rgb{0, 56, 147} : kRed);
    case National::Croatia:
      if (InRect(x, y, cx - 0.15f, 0.25f, cx + 0.15f, 0.65f)) {
        const int cxs = static_cast<int>((x - cx + 0.15f) / 0.06f),
                  cys = static_cast<int>((y - 0.25f) / 0.08f);
        // Five by five squares; the corner squares have even sums and come out red.
        return (cxs + cys) % 2 == 0 ? kRed : kWhite;
      }
      return Horizontal(y, {Rgb{255, 0, 0}, kWhite, Rgb{23, 23, 150}});
    case National::Cuba:
      if (InHoistTriangle(x, y, 0.75f)) return InStar(x, y, 0.25f, 0.5f, 0.13f) ? kWhite : kRed;
      return Horizontal(y, {Rgb{0, 42, 143}, kWhite, Rgb{0, 42, 143}, kWhite, Rgb{0, 42, 143}});
    case National::CzechRepublic:
      if (InHoistTriangle(x, y, 0.75f)) return Rgb{17, 69, 126};
      return y < 0.5f ? kWhite : Rgb{215, 20, 26};
    case National::India: {
      const float dx = x - cx, dy = y - 0.5f, d = std::sqrt(dx * dx + dy * dy);
      // The ring and the hub are tested apart, so the gap between them falls through to the white
      // stripe.
      if (d < 0.14f && d > 0.1f) return Rgb{0, 0, 128};
      if (d < 0.035f) return Rgb{0, 0, 128};
      return Horizontal(y, {kSaffron, kWhite, Rgb{19, 136, 8}});
    }
    case National::Indonesia:
      return y < 0.5f ? kRed : kWhite;
    case National::Kazakhstan:
      if (InDisc(x, y, cx, 0.45f, 0.18f)) return kGold;
      if (InRect(x, y, 0.06f, 0.0f, 0.14f, 1.0f) && std::fmod(y / 0.1f, 1.0f) < 0.6f) return kGold;
      return Rgb{0, 175, 202};
    case National::Kenya: {
      const float ex = (x - cx) / 0.16f, ey = (y - 0.5f) / 0.4f;
      const float e = ex * ex + ey * ey;
      // e is 0 at the shield's centre and 1 on its rim; above 0.55 is the red border, and inside
      // it a white strip splits the black.
      if (e <= 1.0f) return e > 0.55f ? kRed : (std::abs(x - cx) < 0.05f ? kWhite : kBlack);
      if (std::abs(y - 0.333f) < 0.03f || std::abs(y - 0.667f) < 0.03f) return kWhite;
      return Horizontal(y, {kBlack, Rgb{187, 0, 0}, Rgb{0, 102, 0}});
    }
    case National::Mexico:
      if (InDisc(x, y, cx, 0.5f, 0.13f))
        return InDisc(x, y, cx, 0.55f, 0.08f) ? Rgb{140, 90, 40} : Rgb{0, 104, 71};
      return Vertical(x, {kDarkGreen, kWhite, Rgb{206, 17, 38}});
    case National::Philippines:
      if (InHoistTriangle(x, y, 0.75f)) return InDisc(x, y, 0.25f, 0.5f, 0.09f) ? Rgb{252, 209, 22} : kWhite;
      return y < 0.5f ? Rgb{0, 56, 168} : Rgb{206, 17, 38};
    case National::Poland:
      return y < 0.5f ? kWhite : Rgb{220, 20, 60};
    case National::Slovak:
      if (InRect(x, y, 0.3f, 0.22f, 0.62f, 0.8f)) {
        const bool cross = (std::abs(x - 0.46f) < 0.035f && y > 0.3f && y < 0.7f) ||
                           (std::abs(y - 0.42f) < 0.03f && std::abs(x - 0.46f) < 0.11f);
        return cross ? kWhite : Rgb{238, 28, 37};
      }
      return Horizontal(y, {kWhite, Rgb{11, 78, 162}, Rgb{238, 28, 37}});
    case National::Slovenia:
      if (InRect(x, y, 0.3f, 0.12f, 0.52f, 0.5f))
        return InRect(x, y, 0.33f, 0.15f, 0.49f, 0.47f) ? Rgb{0, 91, 187} : kRed;
      return Horizontal(y, {kWhite, Rgb{0, 91, 187}, kRed});
    case National::Belgium:
      return Vertical(x, {kBlack, Rgb{253, 218, 36}, Rgb{239, 51, 64}});
    case National::Cameroon:
      if (InStar(x, y, cx, 0.5f, 0.17f)) return kYellow;
      return Vertical(x, {Rgb{0, 122, 94}, Rgb{206, 17, 38}, kYellow});
    case National::Azerbaijan:
      if (y >= 1.0f / 3.0f && y < 2.0f / 3.0f &&
          (Crescent(x, y, cx - 0.05f, 0.12f) || InStar(x, y, cx + 0.12f, 0.5f, 0.06f)))
        return kWhite;
      return Horizontal(y, {Rgb{0, 181, 226}, Rgb{239, 51, 64}, Rgb{80, 158, 47}});
    case National::Peru:
      return Vertical(x, {Rgb{217, 16, 35}, kWhite, Rgb{217, 16, 35}});
  }
  // Reached by a value with no case above, so a nation added to the enum without a drawing shows
  // plain grey.
  return kGrey;
}

engine::TexturePtr Draw(National nation) {
  auto texture = std::make_shared<engine::Texture>(kFlagWidth, kFlagHeight);
  texture->SetName("Flag_" + std::to_string(static_cast<int>(nation)));
  std::vector<std::uint8_t>& px = texture->pixels();
  // Four samples a pixel: small flags need soft edges on their discs and stars.
  constexpr float kSub[2] = {0.25f, 0.75f};
  for (int j = 0; j < kFlagHeight; ++j) {
    for (int i = 0; i < kFlagWidth; ++i) {
      int r = 0, g = 0, b = 0;
      for (float sy : kSub) {
        for (float sx : kSub) {
          // Samples sit a quarter and three quarters into the pixel, so x stays below 1.5 and y
          // below 1.
          const float x = (static_cast<float>(i) + sx) / kFlagWidth * kAspect;
          const float y = (static_cast<float>(j) + sy) / kFlagHeight;
          const Rgb c = Paint(nation, x, y);
          r += c.r, g += c.g, b += c.b;
        }
      }
      std::uint8_t* p = &px[static_cast<std::size_t>((j * kFlagWidth + i) * 4)];
      // Dividing the sum of four samples by 4 gives the mean, rounded down: two white and two kRed
      // samples give a red value of 922 / 4 = 230.
      p[0] = static_cast<std::uint8_t>(r / 4);
      p[1] = static_cast<std::uint8_t>(g / 4);
      p[2] = static_cast<std::uint8_t>(b / 4);
      p[3] = 255;
    }
  }
  texture->MarkChanged();
  return texture;
}

}  // namespace

engine::TexturePtr FlagTexture(National nation) {
  constexpr int kCount = EnumCount<National>::value;
  static std::array<engine::TexturePtr, kCount + 1> made;
  int index = static_cast<int>(nation);
  if (index < 0 || index >= kCount) index = kCount;  // the grey one
  engine::TexturePtr& slot = made[static_cast<std::size_t>(index)];
  // 255 stands for no nation, so Paint falls through to grey; all out-of-range values share this
  // one extra slot.
  if (!slot) slot = Draw(index == kCount ? static_cast<National>(255) : nation);
  return slot;
}

}  // namespace game
