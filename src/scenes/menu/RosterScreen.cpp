// The roster screen: the squad's places (the line-up, then the bench) over
// or beside the reserves, with the cards a finger moves between them.
#include "scenes/menu/RosterScreen.h"

#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/menu/OrientedPlaces.h"
#include "shell/MainMenu.h"
#include "teammanagement/Screenshot_Handler.h"
#include "teammanagement/SpawnCards.h"
#include "teammanagement/SpawnCardsForRoster.h"
#include "teammanagement/Team_Editor.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Six to a row: the line-up first, then the bench.
constexpr Grid kPortraitPlaces{.columns = 6, .rows = 3, .cell = {112.0f, 179.0f}, .step = {114.0f, 184.0f}};
// Columns and rows match the portrait grid, so place k keeps its row and column when the screen
// turns and only sizes and distances change.
constexpr Grid kLandscapePlaces{.columns = 6, .rows = 3, .cell = {98.0f, 156.0f}, .step = {100.0f, 160.0f}};
// The line-up's row stands a little apart from the bench.
constexpr float kLineUpGap = 14.0f;

// Moves the line-up up by 7 and the bench down by 7, which opens 14 between them. In portrait the
// usual gap between rows is 184 - 179 = 5, so the line-up stands 19 from the bench.
Place PlaceCell(const Grid& grid, int k) {
  Place cell = grid.Cell(k);
  cell.position.y += k < SpawnCardsForRoster::kCourtPlaces ? kLineUpGap * 0.5f : -kLineUpGap * 0.5f;
  return cell;
}
constexpr glm::vec4 kCourtPlace{0.80f, 0.42f, 0.16f, 0.55f};  // the court's orange
constexpr glm::vec4 kBenchPlace{0.22f, 0.26f, 0.36f, 0.75f};

TextStyle Heading(engine::TextAnchor align) {
  TextStyle s = TextStyle::Fitted(32);
  s.align = align;
  s.wrap = false;
  return s;
}

void BuildSquad(GameObject* squad, SpawnCardsForRoster& roster, MainMenuHandles& m, int placeCount) {
  RosterHandles& h = m.rosterScreen;
  engine::Transform* t = &squad->transform();
  engine::Text* title = CreateLabel(
      t, "Title", Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -26.0f}, {-20.0f, 48.0f}),
      "MyTeam Roster", Heading(engine::TextAnchor::MiddleCenter));
  // The title follows the own team's name.
  if (Team_Editor* editor = m.editTeamsScreen.editor) {
    // The label joins the editor's list first and the update runs after it, so the title is filled
    // in at once. Without an editor the text above simply stays, so the edit-teams screen has to
    // be built before this one for the name to show.
    editor->MyTeamNames.emplace_back(title);
    editor->MyTeam_InfoUpdate();
  }
  // The box is 52 shorter than its parent and lowered by 26, so all the room it gives up is at the
  // top, where the title lies.
  GameObject* grid = CreateBox(
      t, "Places", Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -26.0f}, {0.0f, -52.0f}));
  auto* oriented = grid->AddComponent<OrientedPlaces>();
  TextStyle number = TextStyle::Fitted(36);
  number.color = engine::ui_style::kTextDim;
  for (int k = 0; k < placeCount; ++k) {
    const bool court = k < SpawnCardsForRoster::kCourtPlaces;
    // The portrait place is just a starting point: OrientedPlaces sets the right one on its next
    // enable or update.
    GameObject* place =
        CreatePanel(&grid->transform(), "Place" + std::to_string(k), PlaceCell(kPortraitPlaces, k),
                    {.color = court ? kCourtPlace : kBenchPlace, .radius = 14.0f});
    oriented->Add(place, PlaceCell(kPortraitPlaces, k), PlaceCell(kLandscapePlaces, k));
    CreateLabel(&place->transform(), "Number", Place::Sized({100.0f, 60.0f}), std::to_string(k + 1), number);
    // Marks the panel as a spot a card can be dropped on. `place` counts from 0, while the number
    // painted on it counts from 1.
    auto* touch = place->AddComponent<RosterTouch>();
    touch->roster = &roster;
    touch->kind = RosterTouch::Kind::Place;
    touch->place = k;
    // RostersPanel and h.places are filled in the same order, so index k is the same place in
    // both.
    roster.RostersPanel.emplace_back(place);
    h.places.push_back(place);
  }
}

void BuildRest(GameObject* rest, SpawnCardsForRoster& roster, MainMenu& menu, RosterHandles& h) {
  engine::Transform* t = &rest->transform();
  CreateLabel(t, "Title", Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -22.0f}, {-20.0f, 44.0f}),
              "RESERVES", Heading(engine::TextAnchor::MiddleCenter));
  // The area is 164 shorter than its parent and raised by 30, so it leaves 52 above for the title
  // and 112 below. The buttons, centred 58 up and 96 tall, end at 106.
  GameObject* reserves =
      CreatePanel(t, "RestOfPlayerPanel",
                  Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, 30.0f}, {-16.0f, -164.0f}),
                  {.color = {1.0f, 1.0f, 1.0f, 0.04f}, .radius = 14.0f});
  auto* touch = reserves->AddComponent<RosterTouch>();
  touch->roster = &roster;
  // The reserves are one target as a whole, so no place number is set.
  touch->kind = RosterTouch::Kind::Reserves;
  roster.RestOfPlayerPanel = reserves;
  h.reserves = reserves;

  GameObject* buttons = CreateBox(
      t, "Buttons", Place::Span(anchor::kBottomLeft, anchor::kBottomRight, {0.0f, 58.0f}, {-24.0f, 96.0f}));
  engine::Transform* b = &buttons->transform();
  // The outer buttons are pinned to the row's edges and the middle one to its centre, so the gaps
  // between them follow the width of the row.
  h.back = CreateButton(b, "BackButton",
                        Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f}, {180.0f, 96.0f}), "BACK",
                        ButtonStyle::Fitted(Tone::Secondary));
  h.restore = CreateButton(b, "Default_MyTeamRoster", Place::Centre({0.0f, 0.0f}, {180.0f, 96.0f}), "RESTORE",
                           ButtonStyle::Fitted(Tone::Warning));
  h.confirm =
      CreateButton(b, "Confirm", Place::Pinned(anchor::kRight, anchor::kRight, {0.0f, 0.0f}, {180.0f, 96.0f}),
                   "CONFIRM", ButtonStyle::Fitted());
  OnClick(h.back, &menu, &MainMenu::OnBackClick);
  OnClick(h.restore, &roster, &SpawnCardsForRoster::Default_MyTeamRoster_OnClick);
  OnClick(h.confirm, &roster, &SpawnCardsForRoster::Confirm_On_Click);
}

}  // namespace

// Builds the panel hidden, then its manager, then the two halves, which need the manager for their
// touches and clicks.
GameObject* BuildRosterPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& m) {
  RosterHandles& h = m.rosterScreen;
  Screenshot_Handler::Build("PortraitCamera");  // the cards' portraits, off to the side of the menu
  GameObject* panel =
      CreatePanel(parent, "RosterCanvas",
                  Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -56.0f}, {-24.0f, -136.0f}));
  // Switched off before the components go on, as their fields are still empty at this point.
  panel->SetActive(false);
  // The cards of the own team, built here and on the substitution board.
  panel->AddComponent<SpawnCards>();
  auto* roster = panel->AddComponent<SpawnCardsForRoster>();
  h.roster = roster;
  // Both halves first fill the whole panel. Their rects go to the roster manager, which can lay
  // them out for the screen's orientation.
  GameObject* squad = CreateBox(&panel->transform(), "LineUpPanel", Place::Fill());
  GameObject* rest = CreateBox(&panel->transform(), "RestRosterPanel", Place::Fill());
  roster->LineUpPanel = squad->GetComponent<engine::RectTransform>();
  roster->RestRosterPanel = rest->GetComponent<engine::RectTransform>();
  // A place for every player the own team fields.
  const DataList* data = DataList::Instance;
  // With no DataList the count is 0: the screen is still built, with its reserves and buttons but
  // without squad places.
  const int places = data ? SpawnCardsForRoster::SquadPlaces(*data, 1 << 20) : 0;
  BuildSquad(squad, *roster, m, places);
  BuildRest(rest, *roster, menu, h);
  // The callback keeps a Ref to the menu instead of a plain pointer and looks it up at the call,
  // so closing after the menu is gone does nothing. Otherwise it does the same as the BACK button.
  roster->close = [ref = engine::Ref<MainMenu>(&menu)] {
    if (MainMenu* shown = ref.Get()) shown->OnBackClick();
  };
  return panel;
}

}  // namespace game
