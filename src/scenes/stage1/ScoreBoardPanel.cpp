// The score board: both teams' points, sets and serve lights.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"
#include "match/GameScoreManager.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/HudWidgets.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {

namespace hud {
namespace {

using engine::GameObject;

struct BoardTexts {
  engine::Text* score[2] = {};
  engine::Text* sets[2] = {};
  engine::Text* names[2] = {};
  engine::Image* flags[2] = {};
  GameObject* lights[2] = {};
};

// One board: side 1 on the left half, side 2 mirrored on the right. From
// the edge inwards: flag, short name, serve light, sets won, points.
BoardTexts Board(GameObject* board) {
  BoardTexts t;
  // All but solid: the names of far players pass behind it.
  Backing(board, {0.05f, 0.07f, 0.12f, 0.96f});
  engine::Transform* b = &board->transform();
  const float w = hud::kBoardSize.x, h = hud::kBoardSize.y;
  const float mid = (h - 36.0f) * 0.5f;
  // The divide between the two teams' points.
  At("Divider", b, w * 0.5f - 1.0f, 14.0f, 2.0f, h - 28.0f)
      ->AddComponent<engine::Image>()
      ->SetColor({1.0f, 1.0f, 1.0f, 0.25f});
  for (int s = 0; s < 2; ++s) {
    const bool p1 = s == 0;
    const char* side = p1 ? "P1" : "P2";
    // x of a piece of width `pw` placed `from` pixels in from this side's edge.
    const auto X = [&](float from, float pw) { return p1 ? from : w - from - pw; };
    t.flags[s] = FlagAt(std::string(side) + "Flag", b, X(12.0f, 54.0f), mid, 54.0f, 36.0f);
    t.names[s] =
        Label(std::string(side) + "Name", b, X(74.0f, 74.0f), 0.0f, 74.0f, h, p1 ? "HOME" : "AWAY", 30,
              p1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
    t.names[s]->resizeTextForBestFit = true;
    t.names[s]->resizeTextMinSize = 22;
    GameObject* light =
        At(std::string(side) + "TurnLight", b, X(150.0f, 16.0f), (h - 16.0f) * 0.5f, 16.0f, 16.0f);
    Backing(light, kServeLight, 8.0f)->raycastTarget = false;
    t.lights[s] = light;
    GameObject* setsBox =
        At(std::string(side) + "SetsBox", b, X(172.0f, 42.0f), (h - 48.0f) * 0.5f, 42.0f, 48.0f);
    Backing(setsBox, kSetsBox, 8.0f)->raycastTarget = false;
    t.sets[s] = Write(Stretch(std::string(side) + "SetText", &setsBox->transform()), "0", 28,
                      engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    t.score[s] = Label(std::string(side) + "ScoreText", b, X(218.0f, 80.0f), 0.0f, 80.0f, h, "0", 52,
                       engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  }
  t.lights[1]->SetActive(false);  // side 1 serves first
  return t;
}

// Where the board's pieces are named in the scene: side 1's P1ScoreText, ...
void WireFirstBoard(GameScoreManager& score, const BoardTexts& t) {
  score.P1ScoreText = t.score[0];
  score.P2ScoreText = t.score[1];
  score.P1SetText = t.sets[0];
  score.P2SetText = t.sets[1];
  score.P1TurnLight = t.lights[0];
  score.P2TurnLight = t.lights[1];
}

}  // namespace
}  // namespace hud

engine::GameObject* MakeScoreBoard(GameScoreManager& score, engine::Transform* parent, ScoreBoardUI* out) {
  // ScoreboardShiftPos anchors the root at the top of the screen.
  engine::GameObject* root = hud::Anchored("ScoreBoard", parent, {0.5f, 1.0f}, {0.5f, 1.0f},
                                           {0.0f, -hud::kPortraitBoardTop}, hud::kBoardSize);
  const hud::BoardTexts first = hud::Board(hud::Stretch("Scoreboard", &root->transform()));
  hud::WireFirstBoard(score, first);

  // The other player's board, at the foot of the screen: two-player games only.
  engine::GameObject* second = hud::Anchored("Scoreboard2", parent, {0.5f, 0.0f}, {0.5f, 0.0f},
                                             {0.0f, hud::kSecondBoardBottom}, hud::kBoardSize);
  hud::Placed(second, hud::kBoardSize)->spot = HudPlacement::Spot::SecondBoard;
  const hud::BoardTexts other = hud::Board(second);
  score.P1ScoreText2 = other.score[0];
  score.P2ScoreText2 = other.score[1];
  score.P1SetText2 = other.sets[0];
  score.P2SetText2 = other.sets[1];
  // Its serve lights are not the score keeper's: the board shows none.
  for (engine::GameObject* light : other.lights) light->SetActive(false);

  TeamBadges* badges = hud::Badges(root);
  hud::AddBadges(badges, first.names, first.flags);
  hud::AddBadges(badges, other.names, other.flags);
  badges->twoPlayerOnly = second;
  second->SetActive(false);

  // Each point label sits on its own parent, shown only while it has a
  // text: under its side's half of the board.
  ScoreBoardUI ui;
  for (int s = 0; s < 2; ++s) {
    const bool p1 = s == 0;
    const float w = hud::kBoardSize.x * 0.5f - 16.0f;
    engine::GameObject* holder = hud::At(p1 ? "P1MatchPoint" : "P2MatchPoint", &root->transform(),
                                         p1 ? 8.0f : hud::kBoardSize.x - 8.0f - w, hud::kBoardSize.y + 6.0f,
                                         w, hud::kPointLabelHeight);
    hud::Backing(holder, engine::ui_style::kWarning, 12.0f)->raycastTarget = false;
    engine::Text* label =
        hud::Write(hud::Stretch(p1 ? "P1MatchPointText" : "P2MatchPointText", &holder->transform()), "", 30,
                   engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    (p1 ? score.P1MatchPointText : score.P2MatchPointText) = label;
    holder->SetActive(false);
    ui.pointLabels[s] = holder;
  }
  // The heading rides just above the board.
  engine::GameObject* heading = hud::Anchored("MatchHeading", &root->transform(), {0.5f, 1.0f}, {0.5f, 0.0f},
                                              {0.0f, 4.0f}, {hud::kBoardSize.x, 40.0f});
  score.MatchHeadingText = hud::Write(heading, "", 28);
  score.MatchHeadingText->SetColor(hud::kSubtle);

  ui.root = root;
  ui.second = second;
  for (int s = 0; s < 2; ++s) {
    ui.names[s] = first.names[s];
    ui.flags[s] = first.flags[s];
  }
  if (out) *out = ui;
  return root;
}

}  // namespace game
