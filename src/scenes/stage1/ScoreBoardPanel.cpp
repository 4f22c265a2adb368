// The score board: both teams' points, sets and serve lights.
#include <string>

#include "competitions/TeamInfoManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameScoreManager.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/HudPanels.h"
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
  engine::Image* kits[2] = {};  // a strip at each outer edge in the side's kit colour
  GameObject* lights[2] = {};
};

// One board: side 1 on the left half, side 2 mirrored on the right. From
// the edge inwards: flag, short name, serve light, sets won, points.
BoardTexts Board(GameObject* board) {
  using ui::Place;
  BoardTexts t;
  // All but solid: the names of far players pass behind it.
  ui::AddBacking(board, {.color = {0.05f, 0.07f, 0.12f, 0.96f}});
  engine::Transform* b = &board->transform();
  const float w = kBoardSize.x, h = kBoardSize.y;
  const float mid = (h - 36.0f) * 0.5f;
  // The divide between the two teams' points.
  ui::CreateImage(b, "Divider", Place::FromTopLeft(w * 0.5f - 1.0f, 14.0f, 2.0f, h - 28.0f),
                  {.color = {1.0f, 1.0f, 1.0f, 0.25f}});
  for (int s = 0; s < 2; ++s) {
    const bool p1 = s == 0;
    const std::string side = p1 ? "P1" : "P2";
    // x of a piece of width `pw` placed `from` pixels in from this side's edge.
    const auto X = [&](float from, float pw) { return p1 ? from : w - from - pw; };
    t.kits[s] =
        ui::CreateImage(b, side + "TeamColor", Place::FromTopLeft(X(2.0f, 6.0f), 10.0f, 6.0f, h - 20.0f),
                        {.radius = 3.0f, .touches = false});
    t.flags[s] = CreateFlag(b, side + "Flag", Place::FromTopLeft(X(12.0f, 54.0f), mid, 54.0f, 36.0f));
    ui::TextStyle name = Bold(30, p1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
    name.shrinkTo = 22;
    t.names[s] = ui::CreateLabel(b, side + "Name", Place::FromTopLeft(X(74.0f, 74.0f), 0.0f, 74.0f, h),
                                 p1 ? "HOME" : "AWAY", name);
    t.lights[s] = ui::CreatePanel(b, side + "TurnLight",
                                  Place::FromTopLeft(X(150.0f, 16.0f), (h - 16.0f) * 0.5f, 16.0f, 16.0f),
                                  {.color = kServeLight, .radius = 8.0f, .touches = false});
    GameObject* setsBox = ui::CreatePanel(
        b, side + "SetsBox", Place::FromTopLeft(X(172.0f, 42.0f), (h - 48.0f) * 0.5f, 42.0f, 48.0f),
        {.color = kSetsBox, .radius = 8.0f, .touches = false});
    t.sets[s] = ui::CreateLabel(&setsBox->transform(), side + "SetText", Place::Fill(), "0", Bold(28));
    t.score[s] = ui::CreateLabel(b, side + "ScoreText", Place::FromTopLeft(X(218.0f, 80.0f), 0.0f, 80.0f, h),
                                 "0", Bold(52));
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

// Each point label sits on its own parent, shown only while it has a
// text: under its side's half of the board.
GameObject* PointLabel(GameScoreManager& score, engine::Transform* board, bool p1) {
  const float w = kBoardSize.x * 0.5f - 16.0f;
  GameObject* holder = ui::CreatePanel(
      board, p1 ? "P1MatchPoint" : "P2MatchPoint",
      ui::Place::FromTopLeft(p1 ? 8.0f : kBoardSize.x - 8.0f - w, kBoardSize.y + 6.0f, w, kPointLabelHeight),
      {.color = engine::ui_style::kWarning, .radius = 12.0f, .touches = false});
  (p1 ? score.P1MatchPointText : score.P2MatchPointText) = ui::CreateLabel(
      &holder->transform(), p1 ? "P1MatchPointText" : "P2MatchPointText", ui::Place::Fill(), "", Bold(30));
  holder->SetActive(false);
  return holder;
}

}  // namespace
}  // namespace hud

engine::GameObject* MakeScoreBoard(GameScoreManager& score, engine::Transform* parent, ScoreBoardUI* out) {
  namespace ui = engine::ui;
  using ui::Place;
  // ScoreboardShiftPos anchors the root at the top of the screen.
  engine::GameObject* root = ui::CreateBox(
      parent, "ScoreBoard",
      Place::Pinned(ui::anchor::kTop, ui::anchor::kTop, {0.0f, -hud::kPortraitBoardTop}, hud::kBoardSize));
  const hud::BoardTexts first = hud::Board(ui::CreateBox(&root->transform(), "Scoreboard", Place::Fill()));
  hud::WireFirstBoard(score, first);

  // The other player's board, at the foot of the screen: two-player games only.
  engine::GameObject* second = ui::CreateBox(parent, "Scoreboard2",
                                             Place::Pinned(ui::anchor::kBottom, ui::anchor::kBottom,
                                                           {0.0f, hud::kSecondBoardBottom}, hud::kBoardSize));
  HudPlacement::Keep(second, hud::kBoardSize, HudPlacement::Spot::SecondBoard);
  const hud::BoardTexts other = hud::Board(second);
  score.P1ScoreText2 = other.score[0];
  score.P2ScoreText2 = other.score[1];
  score.P1SetText2 = other.sets[0];
  score.P2SetText2 = other.sets[1];
  // Its serve lights are not the score keeper's: the board shows none.
  for (engine::GameObject* light : other.lights) light->SetActive(false);

  TeamBadges* badges = root->AddComponent<TeamBadges>();
  badges->twoPlayerOnly = second;
  auto* info = root->AddComponent<TeamInfoManager>();
  for (const hud::BoardTexts* t : {&first, &other}) {
    info->P1ShortNames.emplace_back(t->names[0]);
    info->P2ShortNames.emplace_back(t->names[1]);
    info->P1Logos.emplace_back(t->flags[0]);
    info->P2Logos.emplace_back(t->flags[1]);
    info->P1TeamColor.emplace_back(t->kits[0]);
    info->P2TeamColor.emplace_back(t->kits[1]);
  }
  second->SetActive(false);

  ScoreBoardUI board;
  for (int s = 0; s < 2; ++s) board.pointLabels[s] = hud::PointLabel(score, &root->transform(), s == 0);
  // The heading rides just above the board.
  score.MatchHeadingText = ui::CreateLabel(
      &root->transform(), "MatchHeading",
      Place::Pinned(ui::anchor::kTop, ui::anchor::kBottom, {0.0f, 4.0f}, {hud::kBoardSize.x, 40.0f}), "",
      hud::Line(28));
  score.MatchHeadingText->SetColor(hud::kSubtle);
  // The competition's badge, at the board's left above it.
  info->MatchLogo = ui::CreateImage(
      &root->transform(), "MatchLogo",
      Place::Pinned(ui::anchor::kTopLeft, ui::anchor::kBottomLeft, {0.0f, 6.0f}, {190.0f, 40.0f}),
      {.radius = 10.0f, .touches = false});
  info->MatchLogoText = ui::CreateLabel(&info->MatchLogo->gameObject()->transform(), "MatchLogoText",
                                        Place::Fill(), "", hud::Bold(28));

  board.root = root;
  board.second = second;
  for (int s = 0; s < 2; ++s) {
    board.names[s] = first.names[s];
    board.flags[s] = first.flags[s];
  }
  if (out) *out = board;
  return root;
}

}  // namespace game
