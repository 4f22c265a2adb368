/*
 * Builds the match's score boards and panels out of engine widgets and stores the pieces in the
 * managers that own their contents. Each Make function creates its widgets under a given parent,
 * binds the buttons to manager methods and leaves its panel hidden until someone activates it;
 * only the main score board starts visible. The small helpers before them create and decorate
 * single widgets, measured in canvas units rather than pixels. Two components go on working after
 * the build: HudPlacement fits a widget to the screen again when its size changes, and TeamBadges
 * writes the team names and flags each time it is enabled.
 */
#include "match/ScorePanels.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"
#include "match/Flags.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "match/ScoreTable_Manager.h"
#include "match/TimeOut_Manager.h"

namespace game {

namespace hud {

// Turns pixels into the canvas units all layout here is measured in: at a scale factor of 2, a
// screen of 1080 x 1920 pixels is 540 x 960 units.
glm::vec2 CanvasSize(glm::vec2 screen) { return screen / engine::CanvasScaleFactor(screen); }

// The part of the canvas a panel may cover without hiding a score board, with y counted down from
// the top edge. An upright or square canvas loses a strip at the top for the board and its point
// labels and, for two players, another at the foot for the second board.
Area PanelArea(glm::vec2 canvas, bool twoPlayer) {
  if (canvas.y >= canvas.x) {
    const float top = kPortraitBoardTop + kBoardSize.y + 6.0f + kPointLabelHeight;
    const float bottom = twoPlayer ? canvas.y - kSecondBoardBottom - kBoardSize.y : canvas.y;
    return {{0.0f, top}, {canvas.x, bottom}};
  }
  // In landscape the boards stand in a column at the left. The second one shares that column, so
  // twoPlayer makes no difference here.
  return {{kLandscapeBoardLeft + kBoardSize.x, 0.0f}, canvas};
}

}  // namespace hud

namespace {

using engine::GameObject;
namespace style = engine::ui_style;

constexpr glm::vec4 kServeLight{1.0f, 0.84f, 0.10f, 1.0f};  // the ball's yellow
constexpr glm::vec4 kSetsBox{0.10f, 0.62f, 0.98f, 0.35f};
constexpr glm::vec4 kRowShade{1.0f, 1.0f, 1.0f, 0.06f};
constexpr glm::vec4 kSolidPanel{0.06f, 0.08f, 0.14f, 0.97f};
// Dims the court during a time-out but leaves it visible.
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.4f};
constexpr glm::vec4 kSubtle{0.75f, 0.80f, 0.88f, 1.0f};

// A widget in its parent's rectangle: x from the left and y down from the
// top edge, as a layout is drawn on paper.
GameObject* At(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit on the top-left corner, so the position is that of the widget's own
  // top-left corner. Anchored positions count y upwards, hence the minus below: y = 20 becomes
  // -20, 20 units under the parent's top edge.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
  rect->anchoredPosition = {x, -y};
  rect->sizeDelta = {w, h};
  return go;
}

// A widget anchored at a point of its parent (0..1, y up).
GameObject* Anchored(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 pivot,
                     glm::vec2 position, glm::vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // With both anchors on one point, sizeDelta is the widget's actual size and does not follow the
  // parent's.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->pivot = pivot;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

// A widget covering its parent.
GameObject* Stretch(const std::string& name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  // With the anchors on opposite corners, sizeDelta is what gets added to the parent's size; zero
  // means exactly as large as the parent.
  rect->sizeDelta = {0.0f, 0.0f};
  return go;
}

// Puts a coloured, rounded image on a widget. It is returned because decorations must have
// raycastTarget switched off by the caller, or they would catch touches meant for what they lie
// on.
engine::Image* Backing(GameObject* go, const glm::vec4& color = style::kPanel,
                       float radius = style::kCornerRadius) {
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(color);
  image->cornerRadius = radius;
  return image;
}

// Adds a text to an existing widget. Lines run on past the widget's width instead of wrapping,
// unless the caller changes horizontalOverflow afterwards as the result card does.
engine::Text* Write(GameObject* go, const std::string& text, int size,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle fontStyle = engine::FontStyle::Auto) {
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(align);
  label->fontStyle = fontStyle;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  return label;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, float x, float y, float w, float h,
                    const std::string& text, int size = style::kBodyTextSize,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::FontStyle fontStyle = engine::FontStyle::Auto) {
  return Write(At(name, parent, x, y, w, h), text, size, align, fontStyle);
}

// captionOut, when given, receives the caption's text component, so the caller can hand it to a
// manager or to TeamBadges for rewriting.
engine::Button* MakeButton(GameObject* go, const std::string& caption, engine::Text** captionOut = nullptr,
                           bool accent = true) {
  engine::Button* button = engine::ui_controls::AddButton(go, caption, 32, captionOut);
  if (!accent) {
    // The secondary action: a lighter panel, so the one to take stands out.
    button->colors.normal = {0.22f, 0.26f, 0.36f, 0.95f};
    button->colors.pressed = {0.14f, 0.17f, 0.24f, 0.95f};
  }
  return button;
}

// The height is not a parameter: a button placed this way is kMinButtonHeight tall, and the panels
// rely on that when they measure their button rows up from the foot.
engine::Button* ButtonAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                         const std::string& caption, engine::Text** captionOut = nullptr,
                         bool accent = true) {
  return MakeButton(At(name, parent, x, y, w, style::kMinButtonHeight), caption, captionOut, accent);
}

// Makes a click hide the target. The subscription is handed to a ClickBinding on the button's own
// object, and the handler keeps a reference that it checks on each click, so a target that is
// already gone makes the click do nothing.
void BindHide(engine::Button* button, GameObject* target) {
  auto* binding = button->gameObject()->AddComponent<ClickBinding>();
  engine::Ref<GameObject> ref(target);
  binding->Add(button->onClick.Subscribe([ref] {
    if (GameObject* o = ref.Get()) o->SetActive(false);
  }));
}

// An empty slot for a flag. It only shows something once it has been added to a TeamBadges, whose
// Fill sets both the texture and a visible colour.
engine::Image* FlagAt(const std::string& name, engine::Transform* parent, float x, float y, float w,
                      float h) {
  auto* image = At(name, parent, x, y, w, h)->AddComponent<engine::Image>();
  image->SetColor(glm::vec4(0.0f));  // nothing until the team's flag is in
  image->raycastTarget = false;
  return image;
}

// The team a side plays with, using its id as an index into the team list. The result is null
// without a data holder, without game data or with an id outside the list, so callers need a
// fallback of their own.
const TeamData* Team(bool p1) {
  const DataList* data = DataList::Instance;
  if (!data || !data->gameData) return nullptr;
  const int id = p1 ? data->gameData->P1_Team : data->gameData->P2_Team;
  if (id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

// Tries the team's short name, then the first three characters of its full name in capitals, then
// HOME or AWAY. A team called "Eagles" without a short name becomes "EAG".
std::string ShortName(const TeamData* team, bool p1) {
  if (!team) return p1 ? "HOME" : "AWAY";
  if (!team->ShortCutName.empty()) return team->ShortCutName;
  // Taking three characters of a shorter name gives the whole name, and of an empty one an empty
  // string, which the last line turns into HOME or AWAY.
  std::string s = team->TeamName.substr(0, 3);
  // std::toupper is undefined for negative values other than EOF, and a plain char can be
  // negative; the cast to unsigned char rules that out.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s.empty() ? (p1 ? "HOME" : "AWAY") : s;
}

// Carries the pieces of one board from Board to the code that wires them up. Index 0 is side 1,
// index 1 is side 2.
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
  // The top of a flag 36 high, centred in the height of the board.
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
    // Counted from its edge, a side's pieces take 12-66 (flag), 74-148 (name), 150-166 (light),
    // 172-214 (sets) and 218-298 (points), so half a board must be at least 298 wide. X mirrors
    // them for side 2: on a board 600 wide its flag starts at 600 - 12 - 54 = 534.
    t.flags[s] = FlagAt(std::string(side) + "Flag", b, X(12.0f, 54.0f), mid, 54.0f, 36.0f);
    t.names[s] =
        Label(std::string(side) + "Name", b, X(74.0f, 74.0f), 0.0f, 74.0f, h, p1 ? "HOME" : "AWAY", 30,
              p1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
    // A name too wide for its 74 units may shrink from size 30, but not below 22.
    t.names[s]->resizeTextForBestFit = true;
    t.names[s]->resizeTextMinSize = 22;
    GameObject* light =
        At(std::string(side) + "TurnLight", b, X(150.0f, 16.0f), (h - 16.0f) * 0.5f, 16.0f, 16.0f);
    // A radius of half the 16-unit side makes the square a round light.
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

// Keeps to one TeamBadges per object: asking again returns the same component, so several groups
// of names and flags can be added to it and are filled together.
TeamBadges* Badges(GameObject* go) {
  auto* badges = go->GetComponent<TeamBadges>();
  return badges ? badges : go->AddComponent<TeamBadges>();
}

// Registers names and flags with the side each belongs to, index 0 being side 1. Null entries are
// skipped, so a caller may have names without flags.
void AddBadges(TeamBadges* badges, engine::Text* const names[2], engine::Image* const flags[2]) {
  for (int s = 0; s < 2; ++s) {
    if (names[s]) badges->names.push_back({names[s], s == 0});
    if (flags[s]) badges->flags.push_back({flags[s], s == 0});
  }
}

// Hands the widget over to HudPlacement, whose anchors, position and size replace those given at
// creation. The RectTransform must already exist. The caller can still set `spot` on the result,
// as the second board does.
HudPlacement* Placed(GameObject* go, glm::vec2 size) {
  auto* placement = go->AddComponent<HudPlacement>();
  placement->rect = go->GetComponent<engine::RectTransform>();
  placement->size = size;
  return placement;
}

}  // namespace

// ---------------------------------------------------------------------------

void HudPlacement::OnEnable() { Place(); }

// Only the screen size is watched. A change of spot, size or two-player mode takes effect at the
// next resize or when the component is enabled again.
void HudPlacement::Update() {
  if (placedFor_ != glm::ivec2(engine::Screen::width(), engine::Screen::height())) Place();
}

void HudPlacement::Place() {
  engine::RectTransform* r = rect.Get();
  // Returns before placedFor_ is recorded, so an attempt made before rect is wired does not count
  // as done and Update can try again.
  if (!r) return;
  placedFor_ = {engine::Screen::width(), engine::Screen::height()};
  glm::vec2 canvas = hud::CanvasSize(glm::vec2(placedFor_));
  // Half of a split screen: its own rectangle, with its board at the top centre.
  bool half = false;
  // Climbs from the widget through its parents to the nearest canvas that is drawn in a viewport
  // of its own, and stops there because `half` ends the loop. Without such a canvas the whole
  // screen's size stands.
  for (const engine::Transform* t = transform(); t && !half; t = t->parent())
    if (const auto* c = t->gameObject()->GetComponent<engine::Canvas>(); c && c->InViewport()) {
      // The area is that of the half, but the scale factor is still the whole screen's: at a
      // factor of 2, a half 960 pixels wide is 480 units wide.
      canvas = engine::ScreenCanvasArea(*c, glm::vec2(placedFor_)).size() /
               engine::CanvasScaleFactor(glm::vec2(placedFor_));
      half = true;
    }
  // A split half takes the portrait layout even when it is wider than high.
  const bool portrait = half || canvas.y >= canvas.x;
  if (spot == Spot::SecondBoard) {
    // The foot of the screen: centred in portrait, at the left under the first board's column in
    // landscape. The pivot moves along with the anchor, so the offset is measured between matching
    // edges.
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
    // The pivot is the widget's top centre in both layouts. In landscape the anchor is the
    // screen's left edge, so x has to reach the middle of the board: its left edge plus half its
    // width.
    r->anchoredPosition = {portrait ? 0.0f : hud::kLandscapeBoardLeft + hud::kBoardSize.x * 0.5f, -top};
    r->sizeDelta = size;
    return;
  }
  const DataList* data = DataList::Instance;
  hud::Area area = hud::PanelArea(canvas, data && data->gameData && data->gameData->Is2playGame);
  // Replaces the area just worked out: a half has its board at the top only, so no strip is kept
  // free at the foot even though this may be a two-player game.
  if (half) area = {{0.0f, hud::kPortraitBoardTop + hud::kBoardSize.y + 6.0f + hud::kPointLabelHeight}, canvas};
  const glm::vec2 room = area.max - area.min - glm::vec2(2.0f * hud::kPanelMargin);
  float k = 1.0f;
  // Shrinks a panel that does not fit but never enlarges one. A 600 x 900 panel with 540 x 720 of
  // room gets min(0.9, 0.8) = 0.8. The scale stops at 0.25, and a panel without a size keeps 1,
  // which also avoids dividing by zero.
  if (size.x > 0.0f && size.y > 0.0f) k = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.25f, 1.0f);
  const glm::vec2 centre = (area.min + area.max) * 0.5f;
  r->anchorMin = r->anchorMax = {0.0f, 1.0f};
  r->pivot = {0.5f, 0.5f};
  // The area counts y downwards from the top, the anchored position upwards; hence the minus.
  r->anchoredPosition = {centre.x, -centre.y};
  // The size stays as designed and the scale below does the shrinking. The children sit at fixed
  // positions with fixed text sizes, so a smaller sizeDelta alone would leave them sticking out,
  // while the scale shrinks them along with the panel.
  r->sizeDelta = size;
  gameObject()->transform().SetLocalScale(glm::vec3(k, k, 1.0f));
}

// Runs each time the object is shown, so a panel picks up teams that were chosen after it was
// built.
void TeamBadges::OnEnable() { Fill(); }

// The builders add this component first and fill its lists afterwards, so an OnEnable that runs
// during the adding finds them empty. Start fills them again.
void TeamBadges::Start() { Fill(); }

// Writes the current teams into the registered widgets. It can run any number of times, and
// entries whose widget no longer exists are skipped.
void TeamBadges::Fill() {
  for (const Name& n : names) {
    if (engine::Text* text = n.text.Get()) text->SetText(ShortName(Team(n.p1), n.p1));
  }
  for (const Flag& f : flags) {
    engine::Image* image = f.image.Get();
    if (!image) continue;
    const TeamData* team = Team(f.p1);
    // A side without a team still gets a picture, that of National::MyTeam.
    image->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
    // White leaves the texture's own colours as they are and ends the transparency the slot was
    // created with.
    image->SetColor(glm::vec4(1.0f));
  }
  if (GameObject* other = twoPlayerOnly.Get()) {
    const DataList* data = DataList::Instance;
    other->SetActive(data && data->gameData && data->gameData->Is2playGame);
  }
}

// ---------------------------------------------------------------------------

engine::GameObject* MakeScoreBoard(GameScoreManager& score, engine::Transform* parent, ScoreBoardUI* out) {
  // ScoreboardShiftPos anchors the root at the top of the screen.
  GameObject* root = Anchored("ScoreBoard", parent, {0.5f, 1.0f}, {0.5f, 1.0f},
                              {0.0f, -hud::kPortraitBoardTop}, hud::kBoardSize);
  // The board is a child that fills the root. The point labels and the heading hang on the root
  // instead, outside the board's rectangle, and move with it.
  const BoardTexts first = Board(Stretch("Scoreboard", &root->transform()));
  WireFirstBoard(score, first);

  // The other player's board, at the foot of the screen: two-player games only.
  GameObject* second = Anchored("Scoreboard2", parent, {0.5f, 0.0f}, {0.5f, 0.0f},
                                {0.0f, hud::kSecondBoardBottom}, hud::kBoardSize);
  Placed(second, hud::kBoardSize)->spot = HudPlacement::Spot::SecondBoard;
  const BoardTexts other = Board(second);
  // Both boards list the sides in the same order, side 1 on the left, so the score keeper can
  // write the same values to each.
  score.P1ScoreText2 = other.score[0];
  score.P2ScoreText2 = other.score[1];
  score.P1SetText2 = other.sets[0];
  score.P2SetText2 = other.sets[1];
  // Its serve lights are not the score keeper's: the board shows none.
  for (GameObject* light : other.lights) light->SetActive(false);

  TeamBadges* badges = Badges(root);
  AddBadges(badges, first.names, first.flags);
  AddBadges(badges, other.names, other.flags);
  // The first board's badges switch the second board, because an inactive object gets no OnEnable
  // and could not switch itself on.
  badges->twoPlayerOnly = second;
  // Stays hidden until TeamBadges::Fill finds a two-player game.
  second->SetActive(false);

  // Each point label sits on its own parent, shown only while it has a
  // text: under its side's half of the board.
  ScoreBoardUI ui;
  for (int s = 0; s < 2; ++s) {
    const bool p1 = s == 0;
    // Half the board less 8 units at either end. On a board 600 wide that is 284: side 1's label
    // spans 8 to 292 and side 2's 308 to 592.
    const float w = hud::kBoardSize.x * 0.5f - 16.0f;
    GameObject* holder =
        At(p1 ? "P1MatchPoint" : "P2MatchPoint", &root->transform(), p1 ? 8.0f : hud::kBoardSize.x - 8.0f - w,
           hud::kBoardSize.y + 6.0f, w, hud::kPointLabelHeight);
    Backing(holder, style::kWarning, 12.0f)->raycastTarget = false;
    engine::Text* label = Write(Stretch(p1 ? "P1MatchPointText" : "P2MatchPointText", &holder->transform()),
                                "", 30, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    (p1 ? score.P1MatchPointText : score.P2MatchPointText) = label;
    holder->SetActive(false);
    ui.pointLabels[s] = holder;
  }
  // The heading rides just above the board.
  GameObject* heading = Anchored("MatchHeading", &root->transform(), {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 4.0f},
                                 {hud::kBoardSize.x, 40.0f});
  score.MatchHeadingText = Write(heading, "", 28);
  score.MatchHeadingText->SetColor(kSubtle);

  ui.root = root;
  ui.second = second;
  for (int s = 0; s < 2; ++s) {
    ui.names[s] = first.names[s];
    ui.flags[s] = first.flags[s];
  }
  // `out` may be null when the caller needs no more than the root object.
  if (out) *out = ui;
  return root;
}

// Builds the card with the result and its CONTINUE button. HudPlacement scales only the card; the
// panel behind it stays stretched over the parent, so touches beside the card are caught as well.
ResultPanelUI MakeResultPanel(GameScoreManager& score, engine::Transform* parent) {
  ResultPanelUI ui;
  // Takes every touch while it is up, but leaves the score board in view.
  ui.panel = Stretch("GameWinPanel", parent);
  // Invisible but still a target for touches. Without an image the panel would have nothing for a
  // touch to hit, and the widgets beneath would react.
  Backing(ui.panel, glm::vec4(0.0f), 0.0f);
  // The first child holds the result line; the button sits at its foot.
  ui.card = Anchored("WhoWin", &ui.panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                     hud::kResultCardSize);
  Backing(ui.card, kSolidPanel);
  Placed(ui.card, hud::kResultCardSize);
  score.WhoWinText = Write(ui.card, "", 60, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  // Write lets lines overflow; here a long result has to wrap inside the card.
  score.WhoWinText->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  score.WhoWinText->lineSpacing = 1.1f;
  const float w = 300.0f;
  ui.button = MakeButton(Anchored("ContinueButton", &ui.card->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                  {0.0f, 28.0f}, {w, style::kMinButtonHeight}),
                         "CONTINUE");
  // The button does not hide the panel by itself: everything that follows a click is up to
  // ClickOn_EndSet.
  BindClick(ui.button, &score, &GameScoreManager::ClickOn_EndSet);
  score.GameWinPanel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

// Lays out, from the top down, the title, the set-by-set table, the team counters and two buttons.
// The table's texts go into ScoreTable_Manager and the counters' into Game_Statistics, which also
// receives a reference to the table, so both objects must exist before the panel is built.
MatchStatsPanelUI MakeMatchStatsPanel(Game_Statistics& stats, ScoreTable_Manager& table,
                                      engine::Transform* parent) {
  MatchStatsPanelUI ui;
  const glm::vec2 size = hud::kStatsPanelSize;
  ui.panel = Anchored("MatchStats_Panel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  Backing(ui.panel, kSolidPanel);
  Placed(ui.panel, size);
  engine::Transform* panel = &ui.panel->transform();
  TeamBadges* badges = Badges(ui.panel);
  const float pad = 16.0f;

  Label("Title", panel, 0.0f, 12.0f, size.x, 60.0f, "STATISTICS", 44, engine::TextAnchor::MiddleCenter,
        engine::FontStyle::Bold);

  // The set-by-set table: the team, one column per set, the sets won.
  const float teamW = 150.0f, setW = 64.0f, rowH = 44.0f, tableY = 80.0f;
  // setsX is measured from the panel's edge: 16 + 150 + 5 * 64 = 486. Inside a row x starts at the
  // row's own edge, so the loops below take tableX off again and get 470.
  const float tableX = pad, setsX = tableX + teamW + 5.0f * setW;
  At("TableBacking", panel, pad - 6.0f, tableY - 4.0f, size.x - 2.0f * pad + 12.0f, 3.0f * rowH + 8.0f)
      ->AddComponent<engine::Image>()
      ->SetColor(kRowShade);
  table.Set_Heading = At("Set_Heading", panel, tableX, tableY, size.x - 2.0f * pad, rowH);
  table.P1_scoreboard = At("P1_scoreboard", panel, tableX, tableY + rowH, size.x - 2.0f * pad, rowH);
  table.P2_scoreboard = At("P2_scoreboard", panel, tableX, tableY + 2.0f * rowH, size.x - 2.0f * pad, rowH);
  for (int i = 0; i < 6; ++i) {
    const float x = i < 5 ? teamW + setW * static_cast<float>(i) : setsX - tableX;
    // The sixth column takes whatever width is left before the right margin.
    const float cw = i < 5 ? setW : size.x - 2.0f * pad - (setsX - tableX);
    engine::Text* head = Label("Set" + std::to_string(i + 1), &table.Set_Heading->transform(), x, 0.0f, cw,
                               rowH, i < 5 ? std::to_string(i + 1) : "SETS", 28);
    head->SetColor(kSubtle);
  }
  // The loop below appends, so entries of an earlier build have to go first; otherwise index 0 to
  // 5 would still lead to the old panel's texts.
  table.P1_Points.clear();
  table.P2_Points.clear();
  engine::Text* tableNames[2] = {};
  engine::Image* tableFlags[2] = {};
  for (int s = 0; s < 2; ++s) {
    engine::Transform* row = &(s == 0 ? table.P1_scoreboard : table.P2_scoreboard)->transform();
    tableFlags[s] = FlagAt("Flag", row, 0.0f, (rowH - 30.0f) * 0.5f, 45.0f, 30.0f);
    tableNames[s] = Label("Name", row, 54.0f, 0.0f, teamW - 54.0f, rowH, s == 0 ? "HOME" : "AWAY", 28,
                          engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    auto& points = s == 0 ? table.P1_Points : table.P2_Points;
    // The texts are appended in column order: index 0 to 4 are the sets, index 5 the number of
    // sets won. The heading row above uses the same positions, so a change of columns has to be
    // made in both loops.
    for (int i = 0; i < 6; ++i) {
      const float x = i < 5 ? teamW + setW * static_cast<float>(i) : setsX - tableX;
      const float cw = i < 5 ? setW : size.x - 2.0f * pad - (setsX - tableX);
      engine::Text* t =
          Label((s == 0 ? "P1_Point" : "P2_Point") + std::to_string(i), row, x, 0.0f, cw, rowH, "0",
                i < 5 ? 30 : 34, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
      if (i == 5) t->SetColor(style::kAccent);
      points.emplace_back(t);
    }
  }
  AddBadges(badges, tableNames, tableFlags);
  stats.scoreTable_Manager = &table;

  // The twelve team counters: side 1 left, side 2 right, the name between.
  const float countersY = tableY + 3.0f * rowH + 20.0f;
  engine::Text* headNames[2] = {};
  engine::Image* headFlags[2] = {};
  headFlags[0] = FlagAt("P1Flag", panel, pad + 8.0f, countersY + 6.0f, 45.0f, 30.0f);
  headNames[0] = Label("P1Name", panel, pad + 60.0f, countersY, 100.0f, 42.0f, "HOME", 28,
                       engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
  headFlags[1] = FlagAt("P2Flag", panel, size.x - pad - 8.0f - 45.0f, countersY + 6.0f, 45.0f, 30.0f);
  headNames[1] = Label("P2Name", panel, size.x - pad - 60.0f - 100.0f, countersY, 100.0f, 42.0f, "AWAY", 28,
                       engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
  AddBadges(badges, headNames, headFlags);

  // Runs in parallel with `texts`: entry r here is the caption for pair r there, so a new counter
  // needs a line in both arrays and a higher loop bound.
  const char* rows[] = {"ACES", "BLOCKS", "FAULTS", "PERFECT RECEPTIONS", "ATTACKS", "ATTEMPTS"};
  // Pointers to the references inside Game_Statistics, not to the texts, which do not exist yet.
  // The loop stores each new label through them.
  engine::Ref<engine::Text>* texts[][2] = {
      {&stats.ACES_P1_txt, &stats.ACES_P2_txt},
      {&stats.BLOCKS_P1_txt, &stats.BLOCKS_P2_txt},
      {&stats.FAULTS_P1_txt, &stats.FAULTS_P2_txt},
      {&stats.PERFECT_RECEPTIONS_P1_txt, &stats.PERFECT_RECEPTIONS_P2_txt},
      {&stats.ATTACKS_P1_txt, &stats.ATTACKS_P2_txt},
      {&stats.ATTEMPTS_P1_txt, &stats.ATTEMPTS_P2_txt},
  };
  // The first counter starts at 232 + 46 = 278 and six rows of 44 end at 542; the panel's height
  // must leave room for the buttons below that.
  const float counterH = 44.0f, firstCounter = countersY + 46.0f;
  for (int r = 0; r < 6; ++r) {
    const float y = firstCounter + counterH * static_cast<float>(r);
    if (r % 2 == 0) {
      At(std::string(rows[r]) + "_Shade", panel, pad - 6.0f, y, size.x - 2.0f * pad + 12.0f, counterH)
          ->AddComponent<engine::Image>()
          ->SetColor(kRowShade);
    }
    // The numbers take 16 + 100 = 116 units at each side, so the caption between them starts at
    // 120 and ends 120 before the other edge.
    Label(std::string(rows[r]) + "_Label", panel, 120.0f, y, size.x - 240.0f, counterH, rows[r], 28);
    *texts[r][0] = Label(std::string(rows[r]) + "_P1", panel, pad, y, 100.0f, counterH, "0", 32,
                         engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    *texts[r][1] = Label(std::string(rows[r]) + "_P2", panel, size.x - pad - 100.0f, y, 100.0f, counterH, "0",
                         32, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  }

  // The way on, and a look at the players' own numbers.
  const float buttonsY = size.y - pad - style::kMinButtonHeight;
  // Two equal buttons share what three pads leave: one at each edge and one in between. The second
  // button therefore starts at 2 * pad + bw.
  const float bw = (size.x - 3.0f * pad) * 0.5f;
  ui.playersButton = ButtonAt("Players_Button", panel, pad, buttonsY, bw, "PLAYERS", nullptr, false);
  // The bound `true` asks for side 1, so this button leads to side 1's players first; the other
  // panel has a button for each side.
  BindClick(ui.playersButton, &stats, &Game_Statistics::IndividualStats_Update, true);
  engine::Text* caption = nullptr;
  ui.nextButton = ButtonAt("Match_stats_Button", panel, 2.0f * pad + bw, buttonsY, bw, "NEXT", &caption);
  stats.Match_stats_Button_Txt = caption;
  BindClick(ui.nextButton, &stats, &Game_Statistics::Match_Statistic_ONClick);
  stats.MatchStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

// Builds the panel of the players' numbers: a button for each side and the way back at the top,
// one row per line-up number in the middle, and the choice of set along the foot. The cells hold
// only "--" here. Game_Statistics receives the rows, the heading and the side marks and supplies
// the contents.
IndividualStatsPanelUI MakeIndividualStatsPanel(Game_Statistics& stats, engine::Transform* parent) {
  IndividualStatsPanelUI ui;
  const glm::vec2 size = hud::kIndividualPanelSize;
  ui.panel = Anchored("IndividualStats_Panel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  Backing(ui.panel, kSolidPanel);
  Placed(ui.panel, size);
  engine::Transform* panel = &ui.panel->transform();
  TeamBadges* badges = Badges(ui.panel);
  const float pad = 12.0f;

  // The sides to list and the way back, in one row.
  const float sideW = 160.0f;
  engine::Text* sideNames[2] = {};
  // HOME and AWAY are only first captions: the texts go to TeamBadges below, which replaces them
  // with the teams' short names.
  ui.P1Button = ButtonAt("P1_Button", panel, pad, 10.0f, sideW, "HOME", &sideNames[0], false);
  ui.P2Button = ButtonAt("P2_Button", panel, 2.0f * pad + sideW, 10.0f, sideW, "AWAY", &sideNames[1], false);
  BindClick(ui.P1Button, &stats, &Game_Statistics::IndividualStats_Update, true);
  BindClick(ui.P2Button, &stats, &Game_Statistics::IndividualStats_Update, false);
  engine::Image* noFlags[2] = {};
  AddBadges(badges, sideNames, noFlags);
  // The mark under the side being listed.
  for (int s = 0; s < 2; ++s) {
    engine::Button* button = s == 0 ? ui.P1Button : ui.P2Button;
    // A child of the button, anchored to its lower edge with its own top edge 3 units below that,
    // so it hangs under the button and moves with it.
    GameObject* mark =
        Anchored(s == 0 ? "P1_Individual_flag" : "P2_Individual_flag", &button->gameObject()->transform(),
                 {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -3.0f}, {sideW - 20.0f, 6.0f});
    Backing(mark, style::kAccent, 3.0f)->raycastTarget = false;
    (s == 0 ? stats.P1_Individual_flag : stats.P2_Individual_flag) = mark;
  }
  ui.closeButton = ButtonAt("Close_Button", panel, size.x - pad - 150.0f, 10.0f, 150.0f, "BACK");
  // Going back only hides this panel, so no method of Game_Statistics is involved.
  BindHide(ui.closeButton, ui.panel);

  // Column heads, then one row per line-up number: role, name, points won,
  // attacks, blocks, aces.
  const float cols[6][2] = {{0.0f, 40.0f},   {44.0f, 220.0f}, {266.0f, 64.0f},
                            {332.0f, 92.0f}, {426.0f, 64.0f}, {492.0f, 84.0f}};
  const char* heads[6] = {"", "SET", "PTS", "ATT", "BLK", "ACE"};
  // The rows start at 120 + 34 = 154, and twelve of 35 end at 574. The set buttons at the foot
  // must start below that.
  const float headY = 120.0f, rowH = 35.0f, rowsY = headY + 34.0f;
  // The heads are children of the panel, while the cells belong to rows that already start at pad;
  // adding pad here lines them up. The last column ends 492 + 84 = 576 into a row, so the panel
  // must be at least 600 wide.
  for (int c = 0; c < 6; ++c) {
    engine::Text* head =
        Label(std::string("Head") + std::to_string(c), panel, pad + cols[c][0], headY, cols[c][1], 32.0f,
              heads[c], 28, c == 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
    head->SetColor(kSubtle);
    if (c == 1) stats.IndividualStats_Heading = head;
  }
  // A row's index in this list is its line-up number, so rows of an earlier build must not stay in
  // front of the new ones.
  stats.Individual_Stats.clear();
  for (int b = 0; b < Game_Statistics::kLineUps; ++b) {
    GameObject* row = At("Row" + std::to_string(b), panel, pad, rowsY + rowH * static_cast<float>(b),
                         size.x - 2.0f * pad, rowH);
    if (b % 2 == 0) Backing(row, kRowShade, 6.0f)->raycastTarget = false;
    // The order matters more than the names: Game_Statistics is given whole rows and knows a cell
    // by its position among the row's texts.
    const char* cells[] = {"Role", "Name", "Points", "Attacks", "Blocks", "Aces"};
    for (int t = 0; t < 6; ++t) {
      engine::Text* cell = Label(cells[t], &row->transform(), cols[t][0], 0.0f, cols[t][1], rowH, "--", 28,
                                 t == 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter,
                                 t == 1 ? engine::FontStyle::Regular : engine::FontStyle::Bold);
      if (t == 1) {
        // A long name shrinks rather than running into the numbers.
        cell->resizeTextForBestFit = true;
        cell->resizeTextMinSize = 20;
      }
    }
    stats.Individual_Stats.emplace_back(row);
  }

  const float setY = size.y - 10.0f - style::kMinButtonHeight;
  // Six buttons and five gaps of 8 fill the width between the pads. A panel 600 wide gives (600 -
  // 24 - 40) / 6, about 89 each.
  const float setW = (size.x - 2.0f * pad - 5.0f * 8.0f) / 6.0f;
  // Includes kWholeMatch itself. The index is bound to the click as the set to show: 0 to 4 are
  // captioned 1 to 5, and 5 is captioned ALL.
  for (int s = 0; s <= Game_Statistics::kWholeMatch; ++s) {
    ui.setButtons[s] =
        ButtonAt("Set_Button" + std::to_string(s), panel, pad + (setW + 8.0f) * static_cast<float>(s), setY,
                 setW, s < Game_Statistics::kWholeMatch ? std::to_string(s + 1) : "ALL", nullptr, false);
    BindClick(ui.setButtons[s], &stats, &Game_Statistics::IndividualStats_SelectSet, s);
  }
  stats.IndividualStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

// Builds two separate things: the controls on the serve panel (time-out, blockers, point balance)
// and the full-screen time-out panel with its recovery ring. servePanel may be null; the controls
// are then left out, and their references in TimeOut_Manager are not touched.
TimeOutPanelUI MakeTimeOutPanel(TimeOut_Manager& timeOut, engine::GameObject* servePanel,
                                engine::Transform* parent) {
  TimeOutPanelUI ui;
  timeOut.ServePanel = servePanel;
  if (servePanel) {
    // Along the foot of the screen, clear of the serve prompt in the middle.
    engine::Transform* serve = &servePanel->transform();
    engine::Text* caption = nullptr;
    const glm::vec2 buttonSize{290.0f, style::kMinButtonHeight};  // "TIMEOUT X 2" on one line
    ui.timeOutButton =
        MakeButton(Anchored("TimeOut_Button", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, buttonSize),
                   "TIMEOUT X 2", &caption, false);
    ui.timeOutButton->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
    timeOut.TimeOut_Txt = caption;
    BindClick(ui.timeOutButton, &timeOut, &TimeOut_Manager::Click_TimeOut);
    GameObject* blockers =
        Anchored("Blockers_Button", serve, {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 24.0f}, buttonSize);
    ui.blockersButton = MakeButton(blockers, "BLOCKERS", nullptr, false);
    engine::Transform* marks = &blockers->transform();
    // Two or three small blocks above the button: how many go up at the net.
    for (int n : {2, 3}) {
      // Each block is 24 wide with a gap of 6, and the last gap is taken off: 2 * 30 - 6 = 54 for
      // two blocks, 84 for three.
      GameObject* mark = Anchored(n == 2 ? "Blockers_2_Image" : "Blockers_3_Image", marks, {0.5f, 1.0f},
                                  {0.5f, 0.0f}, {0.0f, 8.0f}, {n * 30.0f - 6.0f, 24.0f});
      // The strip's own image is fully transparent and serves as the handle kept in
      // TimeOut_Manager; what is seen are the blocks, which are its children.
      auto* image = Backing(mark, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f);
      image->raycastTarget = false;
      for (int i = 0; i < n; ++i)
        Backing(At("Block", &mark->transform(), i * 30.0f, 0.0f, 24.0f, 24.0f), style::kAccent, 5.0f)
            ->raycastTarget = false;
      (n == 2 ? timeOut.Blockers_2_Image : timeOut.Blockers_3_Image) = image;
    }
    BindClick(ui.blockersButton, &timeOut, &TimeOut_Manager::Click_Blockers);
    // The balance a time-out is paid from, named so a bare number does not puzzle.
    engine::Text* pointsCaption =
        Write(Anchored("PointsCaption", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 128.0f}, {110.0f, 40.0f}),
              "POINTS", 22, engine::TextAnchor::MiddleLeft);
    pointsCaption->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
    // Starts where the caption ends, at 24 + 110 = 134, and stays empty until a balance is written
    // to it.
    timeOut.Points =
        Write(Anchored("Points", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {134.0f, 128.0f}, {140.0f, 40.0f}), "", 28,
              engine::TextAnchor::MiddleLeft);
    timeOut.Points->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
  }

  ui.timeOutPanel = Stretch("TimeOutPanel", parent);
  // Besides dimming, the backing catches touches, so the controls under it cannot be pressed
  // during a time-out.
  Backing(ui.timeOutPanel, kBackdrop, 0.0f);
  engine::Transform* panel = &ui.timeOutPanel->transform();
  GameObject* ring =
      Anchored("RecoverRing", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {300.0f, 300.0f});
  // Half of 300 as the radius makes the square a disc.
  Backing(ring, kSolidPanel, 150.0f);
  auto* slider = ring->AddComponent<engine::Slider>();
  // Recovery is shown on a scale from 0 to 100, so values written to the ring must be in that
  // range.
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  slider->interactable = false;  // shown, not dragged
  timeOut.RecoverRing = slider;
  // A band round the number fills clockwise from the top as the players
  // recover, over a faint track of the whole round.
  for (const char* name : {"Track", "Fill"}) {
    GameObject* band = Anchored(name, &ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {264.0f, 264.0f});
    // The two names differ in their first letter, which is enough to tell the coloured band from
    // the faint track.
    const bool fill = name[0] == 'F';
    auto* image = Backing(band, fill ? glm::vec4{0.30f, 0.92f, 0.35f, 1.0f} : glm::vec4{1.0f, 1.0f, 1.0f, 0.15f});
    // A radially filled image is drawn as a sector; the hole cut out of its middle makes it a band
    // and leaves room for the number.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->radialHole = 0.78f;
    image->raycastTarget = false;
  }
  timeOut.Recover_Txt = Write(Stretch("Recover_Txt", &ring->transform()), "0", 72,
                              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  // What the screen is and what the ring counts, for a player who has not seen it.
  Write(Anchored("Title", &ring->transform(), {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {400.0f, 70.0f}), "TIME OUT",
        56, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  Write(Anchored("Caption", &ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -62.0f}, {200.0f, 40.0f}),
        "RECOVERY", 28);
  // Hangs from its top edge, 120 below the middle of the screen. The ring is centred 60 above the
  // middle with a radius of 150 and ends 90 below it, which leaves a gap of 30.
  ui.skipButton = MakeButton(Anchored("Skip_Button", panel, {0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, -120.0f},
                                      {260.0f, style::kMinButtonHeight}),
                             "SKIP");
  BindClick(ui.skipButton, &timeOut, &TimeOut_Manager::Click_Skip_TimeOut);
  timeOut.Skip_Button = ui.skipButton->gameObject();
  // Hidden separately from the panel: activating the panel alone does not bring SKIP up, so
  // Skip_Button has to be activated as well.
  ui.skipButton->gameObject()->SetActive(false);
  timeOut.TimeOutPanel = ui.timeOutPanel;
  ui.timeOutPanel->SetActive(false);
  return ui;
}

}  // namespace game
