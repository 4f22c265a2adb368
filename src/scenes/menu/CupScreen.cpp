// The cup's screen: the heading, the user's pending match, the bracket
// (scrolled a round at a time in portrait, whole in landscape), the
// champion's page and the row of buttons.
#include <string>

#include "competitions/Tour_team_button_manager.h"
#include "competitions/Tournament_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/menu/CupBracketLayout.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

constexpr glm::vec4 kCardBacking{0.05f, 0.07f, 0.14f, 0.97f};
constexpr glm::vec4 kSlot{1.0f, 1.0f, 1.0f, 0.07f};
constexpr glm::vec4 kBracketBacking{0.04f, 0.06f, 0.12f, 0.92f};
constexpr glm::vec4 kScreenBacking{0.07f, 0.09f, 0.16f, 1.0f};
constexpr glm::vec4 kChampionBacking{0.05f, 0.07f, 0.14f, 1.0f};
constexpr glm::vec2 kIconFlag{48.0f, 32.0f};

// A place of the bracket: a flag and a short name; the layout puts it.
TourIcon BracketIcon(engine::Transform* content, const std::string& name, glm::vec4 color) {
  GameObject* root = CreatePanel(content, name, Place::Sized({200.0f, 50.0f}), {.color = color});
  engine::Image* flag =
      CreateImage(&root->transform(), "Flag", Place::At(anchor::kLeft, {34.0f, 0.0f}, kIconFlag),
                  {.color = glm::vec4(1.0f), .radius = 3.0f, .touches = false});
  TextStyle style = TextStyle::Fitted(30);
  style.wrap = false;
  engine::Text* label =
      CreateLabel(&root->transform(), "Name",
                  Place::Span(anchor::kLeft, anchor::kRight, {36.0f, 0.0f}, {-80.0f, 46.0f}), "", style);
  root->SetActive(false);
  return {root, flag, label, -1, root->GetComponent<engine::Image>()};
}

// The winner of a finished cup, over the bracket.
GameObject* BuildChampionPage(GameObject* panel, Tournament_Manager& cup) {
  GameObject* page = CreatePanel(&panel->transform(), "Champion_Page", Place::Fill(),
                                 {.color = kChampionBacking, .radius = 0.0f});
  CreateLabel(&page->transform(), "Title", Place::At(anchor::kTop, {0.0f, -70.0f}, {600.0f, 70.0f}),
              "CHAMPION", TextStyle::Fitted(56));
  cup.championFlag = CreateImage(&page->transform(), "Flag", Place::Centre({0.0f, 40.0f}, {240.0f, 160.0f}),
                                 {.color = glm::vec4(1.0f), .radius = 6.0f, .touches = false});
  cup.championName = CreateLabel(&page->transform(), "Name", Place::Centre({0.0f, -100.0f}, {620.0f, 80.0f}),
                                 "", TextStyle::Fitted(44));
  CreateLabel(&page->transform(), "Cup", Place::Centre({0.0f, -170.0f}, {620.0f, 50.0f}),
              "Women's Volleyball Quenza Cup", TextStyle::Fitted(30));
  page->SetActive(false);
  cup.Champion_Page = page;
  return page;
}

}  // namespace

GameObject* BuildCupScreen(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  // Under the menu's top bar, over the whole width, on a backing of its
  // own so the menu's player behind does not show through the heading.
  GameObject* panel =
      CreatePanel(parent, "TourCanvas",
                  Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -50.0f}, {0.0f, -100.0f}),
                  {.color = kScreenBacking, .radius = 0.0f});
  auto* cup = panel->AddComponent<Tournament_Manager>();
  h.tour = cup;
  engine::Ref<MainMenu> menuRef(&menu);
  cup->backToMenu = [menuRef] {
    if (MainMenu* m = menuRef.Get()) m->OnBackClick();
  };

  cup->TourHeadText =
      CreateLabel(&panel->transform(), "TourHeadText",
                  Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -45.0f}, {-40.0f, 70.0f}),
                  Tournament_Manager::kCupHeading, TextStyle::Fitted(44));
  cup->MatchText =
      CreateLabel(&panel->transform(), "MatchText",
                  Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -112.0f}, {-40.0f, 48.0f}), "",
                  TextStyle::Fitted(30));

  GameObject* viewport =
      CreatePanel(&panel->transform(), "Bracket", Place::Fill(), {.color = kBracketBacking, .radius = 0.0f});
  viewport->AddComponent<engine::RectMask2D>();
  GameObject* strip = CreateBox(&viewport->transform(), "Content", Place::Fill());
  auto* layout = panel->AddComponent<CupBracketLayout>();
  layout->heading = cup->TourHeadText->gameObject()->GetComponent<engine::RectTransform>();
  layout->matchText = cup->MatchText->gameObject()->GetComponent<engine::RectTransform>();
  layout->viewport = viewport->GetComponent<engine::RectTransform>();
  layout->content = strip->GetComponent<engine::RectTransform>();
  cup->contentPos = layout->content;
  // The player may also swipe between the rounds; PLAY and LOAD scroll to the round in play.
  auto* swipe = viewport->AddComponent<engine::ScrollRect>();
  swipe->vertical = true;  // the drawn sixteen are taller than the view
  swipe->SetContent(layout->content.Get());
  cup->scrollView = swipe;

  std::vector<TourIcon>* rounds[4] = {&cup->F16_teams, &cup->F8_teams, &cup->F4_teams, &cup->F2_teams};
  const int sizes[4] = {16, 8, 4, 2};
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < sizes[r]; ++i) {
      GameObject* slot = CreatePanel(&strip->transform(), "Slot", Place::Sized({200.0f, 50.0f}),
                                     {.color = kSlot, .touches = false});
      layout->slots[r].push_back(slot->GetComponent<engine::RectTransform>());
    }
  }
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < sizes[r]; ++i) {
      TourIcon icon = BracketIcon(&strip->transform(),
                                  "F" + std::to_string(sizes[r]) + "_" + std::to_string(i), cup->iconColor);
      if (r == 0) {
        auto* pick = icon.root->AddComponent<Tour_team_button_manager>();
        pick->IsTeam_A = i % 2 == 0;
        pick->tourCentre = cup;
      }
      layout->rounds[r].push_back(icon.root->GetComponent<engine::RectTransform>());
      rounds[r]->push_back(icon);
    }
  }
  // The frame that marks the user's team: an accent plate behind its flag and name.
  GameObject* frame = CreatePanel(&strip->transform(), "highlight", Place::Fill(),
                                  {.color = engine::ui_style::kAccent, .touches = false});
  frame->SetActive(false);
  cup->highlight = frame;
  // Over the bracket, where the bracket is.
  layout->championPage = BuildChampionPage(panel, *cup)->GetComponent<engine::RectTransform>();

  // BACK at the left as everywhere, the next step at the right.
  const Grid row{.columns = 4, .rows = 1, .cell = {165.0f, 96.0f}, .step = {175.0f, 0.0f}};
  GameObject* buttons =
      CreateBox(&panel->transform(), "Buttons", Place::At(anchor::kBottom, {0.0f, 62.0f}, {700.0f, 96.0f}));
  const auto button = [&](const char* name, int cell, const char* caption, Tone tone) {
    return CreateButton(&buttons->transform(), name, row.Cell(cell), caption, ButtonStyle::Fitted(tone));
  };
  h.cupBack = button("BACK_button", 0, "BACK", Tone::Secondary);
  h.cupLoad = button("LOAD_button", 1, "LOAD", Tone::Secondary);
  h.cupNewGame = button("NEWGAME_button", 2, "NEW CUP", Tone::Secondary);
  h.cupPlay = button("PLAY_button", 3, "PLAY", Tone::Accent);
  cup->BACK_button = h.cupBack->gameObject();
  cup->LOAD_button = h.cupLoad->gameObject();
  cup->NEWGAME_button = h.cupNewGame->gameObject();
  cup->PLAY_button = h.cupPlay->gameObject();
  OnClick(h.cupBack, cup, &Tournament_Manager::BACK_OnClick);
  OnClick(h.cupLoad, cup, &Tournament_Manager::LOAD_OnClick);
  OnClick(h.cupNewGame, cup, &Tournament_Manager::NewGame_OnClick);
  OnClick(h.cupPlay, cup, &Tournament_Manager::PLAY_OnClick);

  // The user's match goes to the menu's one versus page, wired once that is built.
  return panel;
}

}  // namespace game
