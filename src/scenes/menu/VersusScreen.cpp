// The versus page: the two teams with their flags and kits, the assists
// with their prices, who steers which side, the level of play and PLAY.
// It lies over the screen that opened it, below the top bar, so the points
// stay in sight while the assists are chosen.
#include <string>

#include "competitions/Controller_Slider.h"
#include "competitions/Toggle_DefendAssistant.h"
#include "competitions/Versus_page_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/menu/OrientedPlaces.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Columns are 330 wide, so each spans 10 to 340 from the page's centre line. That leaves 20
// between the teams and 10 to the edge of the 700 wide page.
constexpr float kSideX = 175.0f;  // each team's column centre
constexpr glm::vec4 kBackdrop{0.03f, 0.05f, 0.12f, 1.0f};

// A kit choice: its caption and the shirt and shorts in the kit's colour.
void KitSwatch(engine::Toggle* toggle, engine::Image*& shirt, engine::Image*& shorts) {
  // The swatch is drawn inside the toggle itself. The images get no colour here; the caller stores
  // the two pointers it gets back so that the kit's colour can be set later.
  engine::Transform* t = &toggle->gameObject()->transform();
  shirt = CreateImage(t, "Jersey", Place::At(anchor::kLeft, {34.0f, 8.0f}, {40.0f, 34.0f}),
                      {.radius = 8.0f, .touches = false});
  shorts = CreateImage(t, "Shorts", Place::At(anchor::kLeft, {34.0f, -20.0f}, {40.0f, 16.0f}),
                       {.radius = 4.0f, .touches = false});
  // The caption stays the last child, right of the swatch.
  engine::Transform* caption = t->GetChild(t->childCount() - 3);
  // Adding two images pushed the caption from last to third from last: with three children it is
  // now at index 0 and moves to 2. The lookup counts on exactly two images having been added
  // before it.
  caption->SetSiblingIndex(t->childCount() - 1);
  if (auto* rect = caption->gameObject()->GetComponent<engine::RectTransform>()) {
    // Narrowed by 72 and shifted by 28, the caption runs from 64 to 8 short of the right edge. The
    // swatch ends at 54, so the two do not touch.
    Place beside = Place::Fill();
    beside.position = {28.0f, 0.0f};
    beside.size = {-72.0f, 0.0f};
    beside.ApplyTo(*rect);
  }
}

// One side's column: flag, name and the HOME / AWAY kit choice.
void SideColumn(GameObject* page, Versus_page_Manager& vs, bool p1, MainMenuHandles& h) {
  // Player one is on the left, and everything in the column is placed around this x.
  const float x = p1 ? -kSideX : kSideX;
  // The same flag is built for either team; the pointer to member picks which of the manager's two
  // fields receives it.
  vs.*(p1 ? &Versus_page_Manager::TeamA_Flag : &Versus_page_Manager::TeamB_Flag) = CreateImage(
      &page->transform(), p1 ? "TeamA_Flag" : "TeamB_Flag", Place::Centre({x, 198.0f}, {96.0f, 64.0f}),
      {.color = glm::vec4(1.0f), .radius = 6.0f, .touches = false});
  (p1 ? vs.P1_National : vs.P2_National) =
      CreateLabel(&page->transform(), p1 ? "P1_National" : "P2_National",
                  Place::Centre({x, 136.0f}, {330.0f, 48.0f}), "", TextStyle::Fitted(32));
  GameObject* row = CreateBox(&page->transform(), p1 ? "P1Jersey_Slider" : "P2Jersey_Slider",
                              Place::Centre({x, 56.0f}, {330.0f, 96.0f}));
  const std::vector<engine::Toggle*> kits =
      CreateToggleRow(&row->transform(), {"Home", "Away"}, {.firstX = -82.0f, .width = 160.0f},
                      ButtonStyle::Fitted(Tone::Secondary));
  // Toggle 0 is the home kit and 1 the away kit, and the manager's slider arrays and image fields
  // are filled in that order.
  for (std::size_t k = 0; k < 2; ++k) {
    ButtonCaption(kits[k]->GetComponent<engine::Button>())->SetText(k == 0 ? "HOME" : "AWAY");
    engine::Image *shirt = nullptr, *shorts = nullptr;
    KitSwatch(kits[k], shirt, shorts);
    auto& slider = p1 ? vs.P1Jersey_Slider : vs.P2Jersey_Slider;
    slider[k] = kits[k];
    // One flat array holds both sides: player one's kits at 0 and 1, player two's at 2 and 3.
    // Player two's away kit is 2 + 1 = 3.
    h.vsKits[(p1 ? 0 : 2) + k] = kits[k];
    if (p1) {
      (k == 0 ? vs.P1HomeJersey : vs.P1AwayJersey) = shirt;
      (k == 0 ? vs.P1HomeShorts : vs.P1AwayShorts) = shorts;
    } else {
      (k == 0 ? vs.P2HomeJersey : vs.P2AwayJersey) = shirt;
      (k == 0 ? vs.P2HomeShorts : vs.P2AwayShorts) = shorts;
    }
  }
}

// A row of the three assist switches of one side, with their prices.
Toggle_DefendAssistant* AssistRow(GameObject* page, const char* name, const char* side, float y, bool p1,
                                  std::array<engine::Toggle*, 3>& out) {
  GameObject* row = CreateBox(&page->transform(), name, Place::Centre({0.0f, y}, {690.0f, 96.0f}));
  TextStyle label = TextStyle::Fitted(30);
  label.align = engine::TextAnchor::MiddleLeft;
  CreateLabel(&row->transform(), "Label", Place::Centre({-313.0f, 0.0f}, {64.0f, 96.0f}), side, label);
  // The component sits on the row object itself, so hiding a row also disables the component
  // behind its switches.
  auto* assists = row->AddComponent<Toggle_DefendAssistant>();
  assists->p1 = p1;
  // These three arrays are read by the same index and must keep the same order. The prices are
  // plain caption text, so a changed cost has to be written here as well.
  const char* captions[] = {"Defence\n50 pts", "Block\n50 pts", "Spike aim\n100 pts"};
  const char* names[] = {"toggle_DefendAssist", "toggle_BlockAssist", "toggle_SpikePanel"};
  const float widths[] = {190.0f, 190.0f, 226.0f};
  // Tracks the left edge of the next switch, since the widths differ. The centres come out at -276
  // + 95 = -181, then -76 + 95 = 19, then 124 + 113 = 237, with gaps of 10 between.
  float left = -276.0f;
  for (int i = 0; i < 3; ++i) {
    const float w = widths[i];
    out[static_cast<std::size_t>(i)] = CreateToggle(
        &row->transform(), names[i], Place::Centre({left + w * 0.5f, 0.0f}, {w, 96.0f}), captions[i]);
    left += w + 10.0f;
  }
  // Follows the order of the names above. The caller's array has the same three toggles, so the
  // handles and the component refer to the same objects.
  assists->toggle_DefendAssist = out[0];
  assists->toggle_BlockAssist = out[1];
  assists->toggle_SpikePanel = out[2];
  return assists;
}

// Two players: above the teams in portrait, beside them in landscape, each
// player's button for who steers their side.
void SteerButtons(GameObject* page, Controller_Slider& controller, MainMenuHandles& h) {
  // Placed on the page, this moves both steer buttons when the screen turns.
  auto* places = page->AddComponent<OrientedPlaces>();
  for (const bool p1 : {true, false}) {
    const float side = p1 ? -1.0f : 1.0f;
    engine::Button* steer =
        CreateButton(&page->transform(), p1 ? "Play2_P1_slider" : "Play2_P2_slider",
                     Place::Centre({side * kSideX, 362.0f}, {330.0f, 96.0f}),
                     p1 ? "P1: PLAYER" : "P2: PLAYER", ButtonStyle::Fitted(Tone::Secondary));
    // Both places lie outside the 700 by 600 page. In portrait the button starts at 362 - 48 =
    // 314, above the page's top at 300; in landscape its inner edge is at 492 - 132 = 360, beyond
    // the side at 350.
    places->Add(steer->gameObject(), Place::Centre({side * kSideX, 362.0f}, {330.0f, 96.0f}),
                Place::Centre({side * 492.0f, 136.0f}, {264.0f, 96.0f}));
    (p1 ? controller.Play2_P1_slider : controller.Play2_P2_slider) = steer->gameObject();
    // Slot 0 is player one and slot 1 player two, here and in vsSteer. The controller keeps the
    // caption so that its text can change with who steers.
    controller.Play2_captions[p1 ? 0 : 1] = ButtonCaption(steer);
    OnClick(steer, &controller, p1 ? &Controller_Slider::Switch_P1 : &Controller_Slider::Switch_P2);
    h.vsSteer[p1 ? 0 : 1] = steer;
    // Both start hidden, while the one-player row from ControllerRow is left active.
    steer->gameObject()->SetActive(false);
  }
}

// YOU PLAY  [side 1] [WATCH] [side 2]
void ControllerRow(GameObject* page, Controller_Slider& controller, float y, MainMenuHandles& h) {
  GameObject* row = CreateBox(&page->transform(), "Controller", Place::Centre({0.0f, y}, {690.0f, 96.0f}));
  // The name component goes on the page and not on the row, so hiding the row does not disable it.
  auto* names = page->AddComponent<ControllerPanelSetting>();
  // The controller gets the whole row, so label and toggles can be switched together.
  controller.Play1_slider = row;
  TextStyle label = TextStyle::Fitted(28);
  label.align = engine::TextAnchor::MiddleLeft;
  CreateLabel(&row->transform(), "Label", Place::Centre({-285.0f, 0.0f}, {120.0f, 96.0f}), "YOU\nPLAY",
              label);
  const std::vector<engine::Toggle*> places =
      CreateToggleRow(&row->transform(), {"Side1", "Watch", "Side2"}, {.firstX = -120.0f, .width = 180.0f},
                      ButtonStyle::Fitted(Tone::Secondary));
  // Order matters: 0 is side one, 1 is watching, 2 is side two. The controller and the handles
  // both keep that order.
  for (std::size_t i = 0; i < places.size(); ++i) {
    controller.Play1_places[i] = places[i];
    h.vsControl[i] = places[i];
  }
  // The middle caption is fixed. The outer two are handed over below, so that they can show the
  // names of the sides.
  ButtonCaption(places[1]->GetComponent<engine::Button>())->SetText("WATCH");
  names->P1_name = ButtonCaption(places[0]->GetComponent<engine::Button>());
  names->P2_name = ButtonCaption(places[2]->GetComponent<engine::Button>());
}

}  // namespace

// Builds three layers: a holder that stays active, a backdrop that is shown and hidden, and the
// centred page with the controls. The helpers fill both the manager and the handles, so each
// component is created before the helper that writes into it.
GameObject* BuildVersusPage(engine::Transform* parent, MainMenuHandles& h) {
  // An always-active holder, so the page's manager is there for every caller.
  GameObject* holder = CreateBox(parent, "Versus_Page", Place::Fill());
  auto* vs = holder->AddComponent<Versus_page_Manager>();
  h.versus = vs;
  // Under the top bar, over the whole of whatever screen opened it.
  GameObject* backdrop =
      CreatePanel(&holder->transform(), "Page",
                  Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -55.0f}, {0.0f, -110.0f}),
                  {.color = kBackdrop, .radius = 0.0f});
  // The manager switches the backdrop, not the holder it lives on; switching the holder off would
  // disable the manager too.
  vs->Page = backdrop;
  GameObject* page =
      CreatePanel(&backdrop->transform(), "Panel", Place::Centre({0.0f, 0.0f}, {700.0f, 600.0f}));

  vs->VS_Heading = CreateLabel(&page->transform(), "VS_Heading",
                               Place::Centre({-70.0f, 262.0f}, {520.0f, 56.0f}), "", TextStyle::Fitted(40));
  vs->LevelText = CreateLabel(&page->transform(), "Level", Place::Centre({262.0f, 262.0f}, {160.0f, 56.0f}),
                              "", TextStyle::Fitted(28));
  SideColumn(page, *vs, true, h);
  CreateLabel(&page->transform(), "VS", Place::Centre({0.0f, 170.0f}, {80.0f, 60.0f}), "VS",
              TextStyle::Fitted(40));
  SideColumn(page, *vs, false, h);

  // The controller must exist before ControllerRow and SteerButtons run, as both store their parts
  // in it.
  auto* controller = page->AddComponent<Controller_Slider>();
  vs->Controller = controller;
  h.controller = controller;
  vs->P1Assists = AssistRow(page, "P1AssistBox", "P1", -48.0f, true, h.vsAssists);
  // This row shares its place, y -150, with player two's assists, so the two are not meant to be
  // visible together.
  ControllerRow(page, *controller, -150.0f, h);
  // Two players: the second player's switches where the selector was.
  vs->P2Assists = AssistRow(page, "P2AssistBox", "P2", -150.0f, false, h.vsP2Assists);
  SteerButtons(page, *controller, h);
  vs->P2AssistBox = vs->P2Assists->gameObject();
  // The page starts in its one-player form: the assists of player two are hidden and the selector
  // is in view.
  vs->P2Assists->gameObject()->SetActive(false);
  // Filled after both rows exist, player one first.
  h.assists = {vs->P1Assists.Get(), vs->P2Assists.Get()};

  h.vsBack =
      CreateButton(&page->transform(), "BackButton", Place::Centre({-175.0f, -248.0f}, {300.0f, 96.0f}),
                   "BACK", ButtonStyle::Fitted(Tone::Secondary));
  h.vsPlay = CreateButton(&page->transform(), "Play_Button",
                          Place::Centre({175.0f, -248.0f}, {300.0f, 96.0f}), "PLAY", ButtonStyle::Fitted());
  vs->Play_Button = h.vsPlay;
  // Both buttons go to the page's manager, not the menu, because the page can lie over different
  // screens and leaving it is the manager's business.
  OnClick(h.vsPlay, vs, &Versus_page_Manager::VS_PLAY_OnCLick);
  OnClick(h.vsBack, vs, &Versus_page_Manager::VS_BACK_OnCLick);
  // Done last, with everything wired. The holder returned below stays active, while the page waits
  // unseen until its backdrop is switched on.
  backdrop->SetActive(false);
  return holder;
}

}  // namespace game
