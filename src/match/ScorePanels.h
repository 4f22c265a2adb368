#pragma once
// The match's score board, statistics panels, result panel and time-out
// screen as UI objects, for the "Stage 1" scene builder: each function builds
// one panel under `parent`, wires it into its component and hands back the
// buttons a player (or the headless simulation, through Click()) presses.
//
// Sizes are reference pixels (720 px on the shorter screen side). The score
// board sits at the top (ScoreboardShiftPos places it by orientation); the
// panels take the rest of the screen: below the board in portrait, to its
// right in landscape, so nothing covers the score.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GameScoreManager;
class Game_Statistics;
class ScoreTable_Manager;
class TimeOut_Manager;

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
  engine::Ref<engine::RectTransform> rect;
  glm::vec2 size{0.0f};
  Spot spot = Spot::Panel;

  void OnEnable() override;
  void Update() override;
  void Place();

 private:
  glm::ivec2 placedFor_{0};
};

// Fills the teams' short names and flags into the texts and images listed
// each time they are shown (and at the first frame, when the match's teams
// are surely chosen); hides the other player's score board in a one-player
// game.
class TeamBadges : public engine::Component {
 public:
  struct Name {
    engine::Ref<engine::Text> text;
    bool p1 = true;
  };
  struct Flag {
    engine::Ref<engine::Image> image;
    bool p1 = true;
  };
  std::vector<Name> names;
  std::vector<Flag> flags;
  // Shown only in a two-player game.
  engine::Ref<engine::GameObject> twoPlayerOnly;

  void OnEnable() override;
  void Start() override;
  void Fill();
};

struct ScoreBoardUI {
  engine::GameObject* root = nullptr;    // placed by ScoreboardShiftPos
  engine::GameObject* second = nullptr;  // the other player's board, two-player only
  engine::Text* names[2] = {};           // short names on the first board, side 1 then 2
  engine::Image* flags[2] = {};
  engine::GameObject* pointLabels[2] = {};  // the "Set Point" / "Match Point" holders
};
// Both scoreboards with names, flags, points, sets and the serve lights, the
// point labels (each under its own parent object) and the match heading.
engine::GameObject* MakeScoreBoard(GameScoreManager& score, engine::Transform* parent,
                                   ScoreBoardUI* out = nullptr);

struct ResultPanelUI {
  engine::GameObject* panel = nullptr;
  engine::GameObject* card = nullptr;
  engine::Button* button = nullptr;  // back to the menu
};
// The end-of-match panel, hidden; its first child holds the result line.
ResultPanelUI MakeResultPanel(GameScoreManager& score, engine::Transform* parent);

struct MatchStatsPanelUI {
  engine::GameObject* panel = nullptr;
  engine::Button* nextButton = nullptr;     // "NEXT" between sets, "BACK" from the pause menu
  engine::Button* playersButton = nullptr;  // opens the individual statistics
};
// The match statistics panel with its score table, hidden.
MatchStatsPanelUI MakeMatchStatsPanel(Game_Statistics& stats, ScoreTable_Manager& table,
                                      engine::Transform* parent);

struct IndividualStatsPanelUI {
  engine::GameObject* panel = nullptr;
  engine::Button* P1Button = nullptr;
  engine::Button* P2Button = nullptr;
  engine::Button* setButtons[6] = {};  // sets 1-5, then the whole match
  engine::Button* closeButton = nullptr;
};
// The individual statistics panel: twelve rows of six texts, hidden.
IndividualStatsPanelUI MakeIndividualStatsPanel(Game_Statistics& stats, engine::Transform* parent);

struct TimeOutPanelUI {
  engine::GameObject* timeOutPanel = nullptr;
  engine::Button* timeOutButton = nullptr;   // on the serve panel
  engine::Button* blockersButton = nullptr;  // on the serve panel
  engine::Button* skipButton = nullptr;
};
// The time-out and blocker controls on `servePanel` (the serve prompt) and
// the time-out screen under `parent`. The time-out sequence hides the serve
// panel, so the TimeOut_Manager must sit on an object that stays active
// meanwhile, never on the serve panel itself.
TimeOutPanelUI MakeTimeOutPanel(TimeOut_Manager& timeOut, engine::GameObject* servePanel,
                                engine::Transform* parent);

}  // namespace game
