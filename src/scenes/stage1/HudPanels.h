#pragma once
// The match's score board, statistics panels, result panel and time-out
// screen as UI objects, for the "Stage 1" scene builder: each function builds
// one panel under `parent`, wires it into its component and hands back the
// buttons a player (or the headless simulation, through Click()) presses.
// Where they stand on the screen: match/HudPlacement.h.

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GameScoreManager;
class Game_Statistics;
class ScoreTable_Manager;
class TimeOut_Manager;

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
