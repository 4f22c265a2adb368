#include "scenes/menu/CupBracketLayout.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// From the panel's top (under the menu's top bar): the heading, the
// pending match, then the bracket down to the row of buttons.
constexpr float kPortraitTop = 150.0f;
constexpr float kLandscapeTop = 118.0f;
constexpr float kBracketBottom = 118.0f;
constexpr float kCupTopBar = 100.0f;
constexpr float kStripWidth = 2205.0f;
// Every team a full finger tall, so the drawn sixteen take more than a
// screen's height: the bracket scrolls up and down as well.
constexpr float kIconHeight = 96.0f;
constexpr float kBracketRowStep = kIconHeight + 8.0f;
constexpr float kFirstRowY = kIconHeight * 0.5f + 4.0f;

// The canvas's size in reference pixels: the shorter side is 720.
glm::vec2 CupCanvasSize() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const float scale = 720.0f / std::min(w, h);
  return {w * scale, h * scale};
}

void PlaceCupLine(engine::RectTransform* rect, float centreFromTop, float height) {
  if (!rect) return;
  rect->anchorMin = {0.0f, 1.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {0.0f, -centreFromTop};
  rect->sizeDelta = {-40.0f, height};
}

constexpr float kBracketPairGap = 8.0f;  // between one pairing of the first round and the next

// The centre height of icon `index` of a round, from its two feeders.
float BracketRowY(int teams, int index, float firstY, float step) {
  if (teams == 16)
    return firstY + step * static_cast<float>(index) + kBracketPairGap * static_cast<float>(index / 2);
  return 0.5f * (BracketRowY(teams * 2, 2 * index, firstY, step) +
                 BracketRowY(teams * 2, 2 * index + 1, firstY, step));
}

}  // namespace

CupBracketLayout::Spot CupBracketLayout::PortraitSpot(int teams, int index) {
  // One column a round: the round of 16 and the quarter-finals share the
  // first page, the semi-finals the second, the final the third.
  const float x = teams == 16 ? 130.0f : teams == 8 ? 420.0f : teams == 4 ? 1100.0f : 1845.0f;
  return {x, BracketRowY(teams, index, kFirstRowY, kBracketRowStep), 220.0f, kIconHeight};
}

CupBracketLayout::Spot CupBracketLayout::LandscapeSpot(int teams, int index, float height) {
  if (teams == 2)
    return {640.0f, height * 0.5f + (index == 0 ? -0.5f : 0.5f) * kBracketRowStep, 160.0f, kIconHeight};
  // The first half of each round on the left, the second mirrored on the right.
  const int half = teams / 2;
  const bool right = index >= half;
  const int local = right ? index - half : index;
  const float fromEdge = teams == 16 ? 95.0f : teams == 8 ? 275.0f : 455.0f;
  // The eight rows of a half's round of 16, centred in the height when they fit.
  const float first = std::max(kFirstRowY, 0.5f * (height - kBracketRowStep * 7.0f - kBracketPairGap * 3.0f));
  const float y = BracketRowY(teams, local, first, kBracketRowStep);
  return {right ? 1280.0f - fromEdge : fromEdge, y, 160.0f, kIconHeight};
}

void CupBracketLayout::Update() {
  if (engine::Screen::portrait() != portrait_ || !applied_) Apply();
}

void CupBracketLayout::Apply() {
  applied_ = true;
  portrait_ = engine::Screen::portrait();
  engine::RectTransform* view = viewport.Get();
  engine::RectTransform* strip = content.Get();
  if (!view || !strip) return;
  const float top = portrait_ ? kPortraitTop : kLandscapeTop;
  PlaceCupLine(heading.Get(), portrait_ ? 45.0f : 32.0f, portrait_ ? 70.0f : 56.0f);
  PlaceCupLine(matchText.Get(), portrait_ ? 112.0f : 88.0f, 40.0f);
  view->anchorMin = {0.0f, 0.0f};
  view->anchorMax = {1.0f, 1.0f};
  view->pivot = {0.5f, 0.5f};
  view->sizeDelta = {0.0f, -(top + kBracketBottom)};
  view->anchoredPosition = {0.0f, 0.5f * (kBracketBottom - top)};
  if (engine::RectTransform* page = championPage.Get()) {
    page->anchorMin = view->anchorMin;
    page->anchorMax = view->anchorMax;
    page->pivot = view->pivot;
    page->sizeDelta = view->sizeDelta;
    page->anchoredPosition = view->anchoredPosition;
  }
  const float shown = CupCanvasSize().y - kCupTopBar - top - kBracketBottom;
  // As tall as the drawn sixteen's column, or the view when that is taller.
  const int lastRows = portrait_ ? 15 : 7;
  const float column = BracketRowY(16, lastRows, kFirstRowY, kBracketRowStep) + kFirstRowY;
  const float height = std::max(shown, column);
  strip->anchorMin = strip->anchorMax = strip->pivot = {0.0f, 1.0f};
  strip->sizeDelta = {portrait_ ? kStripWidth : CupCanvasSize().x, height};
  // Landscape shows every round side by side: it scrolls only up and down.
  if (!portrait_) strip->anchoredPosition = {0.0f, 0.0f};
  const int teams[4] = {16, 8, 4, 2};
  for (int r = 0; r < 4; ++r) {
    for (auto* places : {&rounds[r], &slots[r]}) {
      for (std::size_t i = 0; i < places->size(); ++i) {
        engine::RectTransform* icon = (*places)[i].Get();
        if (!icon) continue;
        const Spot s = portrait_ ? PortraitSpot(teams[r], static_cast<int>(i))
                                 : LandscapeSpot(teams[r], static_cast<int>(i), height);
        icon->anchorMin = icon->anchorMax = {0.0f, 1.0f};
        icon->pivot = {0.5f, 0.5f};
        icon->anchoredPosition = {s.x, -s.y};
        icon->sizeDelta = {s.width, s.height};
      }
    }
  }
}

}  // namespace game
