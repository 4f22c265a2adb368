#pragma once
// Where the match's interface stands on the screen: the score board's size
// and place, the free part of the screen the panels use, and the component
// that keeps a panel there. Sizes are reference pixels (720 px on the
// shorter screen side). The score board sits at the top (ScoreboardShiftPos
// places it by orientation); the panels take the rest of the screen: below
// the board in portrait, to its right in landscape, so nothing covers the score.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

namespace hud {
// The score board's size and where ScoreboardShiftPos puts it.
inline constexpr glm::vec2 kBoardSize{600.0f, 84.0f};
inline constexpr float kPointLabelHeight = 48.0f;
inline constexpr float kPortraitBoardTop = 100.0f;
inline constexpr float kLandscapeBoardLeft = 60.0f;
inline constexpr float kLandscapeBoardTop = 50.0f;
// Panels keep this far from the board and the screen's edges.
inline constexpr float kPanelMargin = 10.0f;
inline constexpr glm::vec2 kStatsPanelSize{600.0f, 680.0f};
inline constexpr glm::vec2 kIndividualPanelSize{600.0f, 684.0f};
inline constexpr glm::vec2 kResultCardSize{600.0f, 460.0f};

// The canvas in reference pixels for a screen of `screen` pixels.
glm::vec2 CanvasSize(glm::vec2 screen);
// The part of the canvas a panel may use (x right, y down from the top left):
// below the score board in portrait, right of it in landscape; in a
// two-player game above the other player's board too.
struct Area {
  glm::vec2 min, max;
};
Area PanelArea(glm::vec2 canvas, bool twoPlayer = false);
// Where the other player's board stands: at the foot of the screen, centred
// in portrait, under the first board's side in landscape.
inline constexpr float kSecondBoardBottom = 40.0f;
}  // namespace hud

// Keeps a panel in the free part of the screen, centred, shrunk only if the
// screen is too small for it; or (UnderBoard) a small plate just below the
// score board; or (SecondBoard) the other player's board. Placed when shown
// and when the screen turns.
class HudPlacement : public engine::Component {
 public:
  enum class Spot { Panel, UnderBoard, SecondBoard };
  // Keeps `o`, a UI object, at `spot` at `size`.
  static HudPlacement* Keep(engine::GameObject* o, glm::vec2 size, Spot spot = Spot::Panel);

  engine::Ref<engine::RectTransform> rect;
  glm::vec2 size{0.0f};
  Spot spot = Spot::Panel;

  void OnEnable() override;
  void Update() override;
  void Place();

 private:
  glm::ivec2 placedFor_{0};
};

}  // namespace game
