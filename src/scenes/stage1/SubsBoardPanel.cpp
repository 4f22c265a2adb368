// The substitution board's screen: the six court places as they stand on
// the court (net at the top, front row under it), the bench below (beside
// it in landscape), the substitutions left, and a card per player to drag.
#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/OrientationLayout.h"
#include "scenes/stage1/SceneParts.h"
#include "scenes/stage1/TeamBadges.h"
#include "team/RoleColors.h"
#include "teammanagement/BoardCard.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/DropZone.h"
#include "teammanagement/Screenshot_Handler.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game::stage1 {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using hud::Bold;
using hud::Line;
using ui::Place;

constexpr glm::vec2 kCard{168.0f, 128.0f};
constexpr float kRowStep = 150.0f;
constexpr float kCourtStep = 220.0f;
constexpr float kBenchStep = 174.0f;
constexpr int kBenchColumns = 4;
constexpr glm::vec4 kCourtFloor{0.85f, 0.45f, 0.16f, 0.55f};
constexpr glm::vec4 kNet{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kBoardShade{0.0f, 0.0f, 0.0f, 0.6f};  // the teams stand ready behind it

DropZone* MakeZone(SpawnCardsForSubs& board, engine::Transform* parent, int place, glm::vec2 at) {
  const bool bench = place >= 6;
  GameObject* o = ui::CreatePanel(parent, (bench ? "Bench" : "Place") + std::to_string(place),
                                  Place::Centre(at, kCard + glm::vec2(8.0f)),
                                  {.color = engine::ui_style::kWell, .radius = 14.0f});
  auto* zone = o->AddComponent<DropZone>();
  zone->Zone_Lineup_no = place;
  zone->zonetype = SpawnCardsForSubs::ZoneOf(place);
  zone->spawnCardsForSubs = &board;
  return zone;
}

engine::GameObject* MakeCard(SpawnCardsForSubs& board, engine::GameObject* top, int ID, int number,
                             engine::Transform* place) {
  const DataList* data = DataList::Instance;
  const bool known =
      data && ID >= 0 && ID < static_cast<int>(data->PlayerData.size()) && data->PlayerData[ID];
  const RolePos role = known ? data->PlayerData[ID]->Role : RolePos::H;
  GameObject* card = ui::CreatePanel(place, "Card_" + std::to_string(ID), Place::Sized(kCard),
                                     {.color = engine::ui_style::kSecondary, .radius = 14.0f});
  engine::Transform* t = &card->transform();
  GameObject* light =
      ui::CreatePanel(t, "HighLight", Place::Fill(glm::vec2(-6.0f)),
                      {.color = engine::ui_style::kAccent, .radius = 18.0f, .touches = false});
  light->SetActive(false);
  ui::CreatePanel(t, "Face", Place::Fill(), {.color = hud::kSolidPanel, .radius = 14.0f, .touches = false});
  // Her portrait in the top corner once the camera has taken it; number and
  // role beside it, the name across the card under them.
  GameObject* photo = ui::CreateImage(t, "photo", Place::FromTopLeft(6.0f, 6.0f, 44.0f, 52.0f),
                                      {.color = glm::vec4(1.0f), .radius = 8.0f, .touches = false})
                          ->gameObject();
  photo->SetActive(false);
  ui::CreateLabel(t, "Number", Place::FromTopLeft(56.0f, 4.0f, 50.0f, 44.0f), std::to_string(number),
                  Bold(32, engine::TextAnchor::MiddleLeft));
  ui::TextStyle roleStyle = Bold(28, engine::TextAnchor::MiddleRight);
  roleStyle.color = RoleColor(role);
  ui::CreateLabel(t, "Role", Place::FromTopLeft(106.0f, 4.0f, 54.0f, 44.0f), std::string(RoleLabel(role)),
                  roleStyle);
  ui::TextStyle nameStyle = Line(28);
  ui::CreateLabel(t, "Name", Place::FromTopLeft(4.0f, 62.0f, kCard.x - 8.0f, 36.0f), board.Name(ID),
                  nameStyle);
  engine::Slider* strength = ui::CreateLevelBar(
      t, "Strength_Slider", Place::FromTopLeft(12.0f, 104.0f, kCard.x - 24.0f, 12.0f), 0, 100);
  strength->SetValueWithoutNotify(100.0f);
  // The partner's number, in a badge on the card's top corner (over the
  // photo's top, clear of her own number).
  GameObject* badge =
      ui::CreatePanel(t, "Subs_Badge",
                      Place::Pinned(ui::anchor::kTopLeft, ui::anchor::kCentre, {28.0f, 0.0f}, {56.0f, 44.0f}),
                      {.color = hud::kServeLight, .radius = 14.0f, .touches = false});
  ui::TextStyle badgeStyle = Bold(28);
  badgeStyle.color = glm::vec4(0.05f, 0.05f, 0.1f, 1.0f);
  engine::Text* subsNo = ui::CreateLabel(&badge->transform(), "Subs_No", Place::Fill(), "", badgeStyle);
  badge->SetActive(false);

  auto* who = card->AddComponent<Draggable>();
  who->card_ID = ID;
  who->Number = number;
  who->typeofRole = role == RolePos::L ? RolePos::L : RolePos::H;
  auto* drag = card->AddComponent<BoardCard>();
  drag->Subs_No = subsNo;
  drag->Subs_Badge = badge;
  drag->Strength_Slider = strength;
  drag->top = top;
  drag->cardZone = place->gameObject();
  return card;
}

// Gives the shown side's cards their portraits: asks the portrait camera
// for those it has not taken yet (their own bodies in the kit of this
// match), and shows each one as soon as it is kept.
class BoardPhotoRefresh : public engine::Component {
 public:
  SpawnCardsForSubs* board = nullptr;

  void Update() override {
    if (!board || !board->IsOpen()) return;
    const bool side = board->SideP1();
    std::vector<int> missing;
    for (const auto& card : side ? board->P1_cards : board->P2_cards) {
      engine::Transform* photo = card ? card->transform().Find("photo") : nullptr;
      const BoardCard* who = card ? card->GetComponent<BoardCard>() : nullptr;
      if (!photo || !who || photo->gameObject()->activeSelf()) continue;
      if (engine::TexturePtr portrait = Screenshot_Handler::PortraitOf(who->ID())) {
        photo->gameObject()->GetComponent<engine::Image>()->SetTexture(std::move(portrait));
        photo->gameObject()->SetActive(true);
      } else {
        missing.push_back(who->ID());
      }
    }
    Screenshot_Handler* camera = Screenshot_Handler::instance;
    const DataList* data = DataList::Instance;
    if (missing.empty() || !camera || camera->taking() || asked_ == (side ? 1 : 2) || !data ||
        !data->gameData)
      return;
    asked_ = side ? 1 : 2;
    const int team = side ? data->gameData->P1_Team : data->gameData->P2_Team;
    camera->StartCoroutine(camera->Take_Portraits(std::move(missing), team, side));
  }

 private:
  int asked_ = 0;  // the side whose portraits were asked for: 1, 2, or none yet
};

}  // namespace

engine::GameObject* BuildSubsBoardPanel(SpawnCardsForSubs& board, engine::Transform* canvas,
                                        engine::GameObject* startButton) {
  GameObject* panel =
      ui::CreatePanel(canvas, "SubsBoardPanel", Place::Fill(), {.color = kBoardShade, .radius = 0});
  engine::Transform* root = &panel->transform();
  auto* layout = panel->AddComponent<OrientationLayout>();

  engine::Text* title = ui::CreateLabel(root, "StartText", Place::Sized({420.0f, 64.0f}), "LINE-UP",
                                        Bold(44, engine::TextAnchor::MiddleLeft));
  GameObject* count = ui::CreateBox(root, "SubsLeft", Place::Sized({240.0f, 64.0f}));
  ui::CreateLabel(&count->transform(), "Caption", Place::FromTopLeft(0.0f, 0.0f, 170.0f, 64.0f), "SUBS LEFT",
                  Line(28, engine::TextAnchor::MiddleRight));
  engine::Text* substime =
      ui::CreateLabel(&count->transform(), "substime", Place::FromTopLeft(180.0f, 0.0f, 60.0f, 64.0f), "6",
                      Bold(40, engine::TextAnchor::MiddleLeft));

  // The court as the side sees it: the net on top, the front row (places
  // 3, 4, 5 from left to right) under it, the back row (2, 1, 0) behind.
  GameObject* court = ui::CreatePanel(root, "Court", Place::Sized({700.0f, 330.0f}),
                                      {.color = kCourtFloor, .radius = 10.0f, .touches = false});
  ui::CreateImage(&court->transform(), "Net",
                  Place::Span(ui::anchor::kTopLeft, ui::anchor::kTopRight, {0.0f, 0.0f}, {0.0f, 8.0f}),
                  {.color = kNet, .radius = 0.0f, .touches = false});
  const int frontToBack[6] = {3, 4, 5, 2, 1, 0};
  for (int i = 0; i < 6; ++i) {
    const int place = frontToBack[i];
    const glm::vec2 at{(static_cast<float>(i % 3) - 1.0f) * kCourtStep,
                       i < 3 ? kRowStep * 0.5f : -kRowStep * 0.5f};
    board.starterPanel[static_cast<std::size_t>(place)] = MakeZone(board, &court->transform(), place, at);
  }

  GameObject* bench = ui::CreateBox(root, "Bench", Place::Sized({710.0f, 330.0f}));
  ui::CreateLabel(&bench->transform(), "Caption", Place::FromTopLeft(0.0f, 0.0f, 300.0f, 40.0f), "BENCH",
                  Bold(28, engine::TextAnchor::MiddleLeft));
  // The side's flag beside it: the board shows one side's team.
  engine::Image* flags[2] = {};
  for (int side = 0; side < 2; ++side)
    flags[side] = hud::CreateFlag(&bench->transform(), side == 0 ? "P1_flag" : "P2_flag",
                                  Place::FromTopLeft(124.0f, 4.0f, 48.0f, 32.0f));
  engine::Text* const noNames[2] = {};
  hud::AddBadges(panel->AddComponent<TeamBadges>(), noNames, flags);
  board.P1_flag = flags[0]->gameObject();
  board.P2_flag = flags[1]->gameObject();
  const DataList* data = DataList::Instance;
  int members = 7;  // at least one bench place
  if (data && data->gameData) {
    const int team = data->gameData->P2Control ? data->gameData->P2_Team : data->gameData->P1_Team;
    if (team >= 0 && team < static_cast<int>(data->TeamData.size()) && data->TeamData[team] &&
        data->TeamData[team]->TeamMates)
      members = std::max(members, static_cast<int>(data->TeamData[team]->TeamMates->size()));
  }
  for (int k = 0; k < members - 6; ++k) {
    const glm::vec2 at{(static_cast<float>(k % kBenchColumns) - 1.5f) * kBenchStep,
                       k / kBenchColumns == 0 ? 60.0f - 10.0f : -90.0f - 10.0f};
    board.substutionPanel.emplace_back(MakeZone(board, &bench->transform(), 6 + k, at));
  }

  engine::Button* formation =
      ui::CreateButton(root, "FormationButton", Place::Sized({320.0f, 96.0f}), "FORMATION", hud::Other());

  // Over every place: a card being dragged rides here.
  GameObject* top = ui::CreateBox(root, "Dragged", Place::Fill());
  board.makeCard = [&board, top](int ID, int number, engine::Transform* place) {
    return MakeCard(board, top, ID, number, place);
  };
  board.panel = panel;
  Screenshot_Handler::Build("BoardPortraitCamera");
  panel->AddComponent<BoardPhotoRefresh>()->board = &board;
  board.StartText = title;
  board.substime = substime;

  // Portrait: court, bench and controls down the screen; landscape: the
  // court on the left (the score board above it), the bench on the right,
  // the controls under it.
  const glm::vec2 tr = ui::anchor::kTopRight, br = ui::anchor::kBottomRight;
  layout->Add(title->gameObject(), Place::At(ui::anchor::kTop, {-120.0f, -210.0f}, {420.0f, 64.0f}),
              Place::At(tr, {-425.0f, -45.0f}, {420.0f, 64.0f}));
  layout->Add(count, Place::At(ui::anchor::kTop, {230.0f, -210.0f}, {240.0f, 64.0f}),
              Place::At(tr, {-510.0f, -110.0f}, {240.0f, 64.0f}));
  layout->Add(court, Place::At(ui::anchor::kTop, {0.0f, -405.0f}, {700.0f, 330.0f}),
              Place::At(ui::anchor::kLeft, {330.0f, 10.0f}, {700.0f, 330.0f}), 0.88f);
  layout->Add(bench, Place::At(ui::anchor::kTop, {0.0f, -745.0f}, {710.0f, 330.0f}),
              Place::At(ui::anchor::kRight, {-330.0f, 60.0f}, {710.0f, 330.0f}), 0.84f);
  layout->Add(formation->gameObject(), Place::At(ui::anchor::kBottom, {0.0f, 120.0f}, {320.0f, 96.0f}),
              Place::At(br, {-520.0f, 90.0f}, {300.0f, 96.0f}));
  if (startButton) {
    // START lies over the board, where it has always been in portrait.
    startButton->transform().SetSiblingIndex(canvas->childCount() - 1);
    layout->Add(startButton, Place::At(ui::anchor::kBottom, {0.0f, 290.0f}, {360.0f, 140.0f}),
                Place::At(br, {-190.0f, 90.0f}, {320.0f, 120.0f}));
  }
  panel->SetActive(false);
  return formation->gameObject();
}

void BuildLineUpScreens(SpawnCardsForSubs& board, InputTouchManager& input, engine::GameObject* canvas) {
  engine::Transform* screen = &canvas->transform();
  engine::GameObject* formationButton = BuildSubsBoardPanel(board, screen, board.ClickToStart.Get());
  // Made after START, so it covers the board and START until DONE.
  engine::GameObject* formation = BuildFormationPanel(screen);
  ui::OnClick(formationButton->GetComponent<engine::Button>(), formation,
              [](GameObject& f) { f.SetActive(true); });
  // Between rallies the board takes the serve prompt's place; confirming
  // the line-up sets the rally up again, which brings the prompt back.
  engine::Ref<engine::GameObject> prompt = input.clickTServe;
  if (engine::GameObject* subs = input.Subs_button.Get())
    ui::OnClick(subs->GetComponent<engine::Button>(), &board, [prompt](SpawnCardsForSubs& b) {
      if (engine::GameObject* p = prompt.Get()) p->SetActive(false);
      b.Open();
    });
}

}  // namespace game::stage1
