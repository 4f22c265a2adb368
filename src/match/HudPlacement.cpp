/*
 * Fits match panels and boards to the current screen, working in reference pixels. Place reads the
 * screen size, converts it to canvas units, narrows that to the viewport's canvas in a split
 * screen, then sets anchors, pivot, offset and size for the chosen spot. Update calls it again
 * only when the screen size differs from the one last recorded, so a later change to size or spot
 * needs its own Place call.
 */
#include "match/HudPlacement.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace game {

namespace hud {

glm::vec2 CanvasSize(glm::vec2 screen) { return screen / engine::CanvasScaleFactor(screen); }

// A square canvas counts as portrait. At 720 x 1280 the area starts at y = 100 + 84 + 6 + 48 =
// 238, and with two players ends at 1280 - 40 - 84 = 1156; landscape ignores twoPlayer.
Area PanelArea(glm::vec2 canvas, bool twoPlayer) {
  if (canvas.y >= canvas.x) {
    const float top = kPortraitBoardTop + kBoardSize.y + 6.0f + kPointLabelHeight;
    const float bottom = twoPlayer ? canvas.y - kSecondBoardBottom - kBoardSize.y : canvas.y;
    return {{0.0f, top}, {canvas.x, bottom}};
  }
  return {{kLandscapeBoardLeft + kBoardSize.x, 0.0f}, canvas};
}

}  // namespace hud

HudPlacement* HudPlacement::Keep(engine::GameObject* o, glm::vec2 size, Spot spot) {
  auto* placement = o->AddComponent<HudPlacement>();
  placement->rect = o->GetComponent<engine::RectTransform>();
  placement->size = size;
  placement->spot = spot;
  return placement;
}

void HudPlacement::OnEnable() { Place(); }

void HudPlacement::Update() {
  if (placedFor_ != glm::ivec2(engine::Screen::width(), engine::Screen::height())) Place();
}

void HudPlacement::Place() {
  engine::RectTransform* r = rect.Get();
  // Leaving before the size is recorded lets Update try again until rect is set.
  if (!r) return;
  placedFor_ = {engine::Screen::width(), engine::Screen::height()};
  glm::vec2 canvas = hud::CanvasSize(glm::vec2(placedFor_));
  // Half of a split screen: its own rectangle, with its board at the top centre.
  bool half = false;
  for (const engine::Transform* t = transform(); t && !half; t = t->parent())
    if (const auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->InViewport()) {
      // Dividing by the whole screen's factor keeps a half in the same reference pixels as the
      // full canvas.
      canvas = engine::ScreenCanvasArea(*c, glm::vec2(placedFor_)).size() /
               engine::CanvasScaleFactor(glm::vec2(placedFor_));
      half = true;
    }
  const bool portrait = half || canvas.y >= canvas.x;
  if (spot == Spot::SecondBoard) {
    r->anchorMin = r->anchorMax = r->pivot = portrait ? glm::vec2(0.5f, 0.0f) : glm::vec2(0.0f, 0.0f);
    r->anchoredPosition = {portrait ? 0.0f : hud::kLandscapeBoardLeft, hud::kSecondBoardBottom};
    r->sizeDelta = size;
    return;
  }
  if (spot == Spot::UnderBoard) {
    // Centred under the board, below its point labels.
    const float top = (portrait ? hud::kPortraitBoardTop : hud::kLandscapeBoardTop) + hud::kBoardSize.y +
                      6.0f + hud::kPointLabelHeight + 8.0f;
    r->anchorMin = r->anchorMax = portrait ? glm::vec2(0.5f, 1.0f) : glm::vec2(0.0f, 1.0f);
    r->pivot = {0.5f, 1.0f};
    r->anchoredPosition = {portrait ? 0.0f : hud::kLandscapeBoardLeft + hud::kBoardSize.x * 0.5f, -top};
    r->sizeDelta = size;
    return;
  }
  const DataList* data = DataList::Instance;
  hud::Area area = hud::PanelArea(canvas, data && data->gameData && data->gameData->Is2playGame);
  if (half)
    area = {{0.0f, hud::kPortraitBoardTop + hud::kBoardSize.y + 6.0f + hud::kPointLabelHeight}, canvas};
  const glm::vec2 room = area.max - area.min - glm::vec2(2.0f * hud::kPanelMargin);
  float k = 1.0f;
  // A 600 x 680 panel on a 1280 x 720 canvas has 600 x 700 of room, so k stays 1. A zero size
  // skips the division.
  if (size.x > 0.0f && size.y > 0.0f) k = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.25f, 1.0f);
  const glm::vec2 centre = (area.min + area.max) * 0.5f;
  r->anchorMin = r->anchorMax = {0.0f, 1.0f};
  r->pivot = {0.5f, 0.5f};
  // The area's y runs down but anchored offsets run up, hence the minus.
  r->anchoredPosition = {centre.x, -centre.y};
  r->sizeDelta = size;
  gameObject()->transform().SetLocalScale(glm::vec3(k, k, 1.0f));
}

}  // namespace game
