// The team editor: a team's flag and names between the paging arrows, its
// twelve places as name fields, and the own team's rename dialog.
#include "scenes/menu/TeamEditorScreen.h"

#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/menu/OrientedPlaces.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Two columns of six in portrait, three of four in landscape.
constexpr Grid kPortraitRows{.columns = 2, .rows = 6, .cell = {330.0f, 84.0f}, .step = {344.0f, 94.0f}};
// BuildPlaces asks both grids for a cell for every place, so each must hold them all: 2 * 6 and 3
// * 4 both give 12. The step includes the gap, here 20 across and 8 down, and step.y times rows
// gives the height of the block.
constexpr Grid kLandscapeRows{.columns = 3, .rows = 4, .cell = {380.0f, 80.0f}, .step = {400.0f, 88.0f}};
// Shared by the role label and the name field beside it, so widening one narrows the other.
constexpr float kRoleWidth = 56.0f;

// The dialog over the editor in which the own team is renamed.
void BuildRenameDialog(engine::Transform* screen, Team_Editor& editor, TeamEditorHandles& h) {
  // The shade covers the whole editor panel and the dialog is its child, so switching this one
  // object shows or hides both.
  GameObject* shade =
      CreatePanel(screen, "EditPanel", Place::Fill(), {.color = {0.0f, 0.0f, 0.0f, 0.6f}, .radius = 0.0f});
  GameObject* dialog = CreatePanel(&shade->transform(), "Dialog", Place::Sized({640.0f, 470.0f}),
                                   {.color = {0.06f, 0.08f, 0.14f, 0.98f}});
  engine::Transform* t = &dialog->transform();
  CreateLabel(t, "Title", Place::Centre({0.0f, 185.0f}, {580.0f, 56.0f}), "YOUR TEAM", TextStyle::Fitted(40));
  TextStyle label = TextStyle::Fitted(28);
  label.align = engine::TextAnchor::MiddleLeft;
  CreateLabel(t, "NameLabel", Place::Centre({-200.0f, 100.0f}, {180.0f, 80.0f}), "Name", label);
  // The default name and the length limit come from Team_Editor, so the dialog holds no second
  // copy of either. The short name's field follows the same pattern.
  h.teamName = CreateInputField(t, "input_TeamName", Place::Centre({90.0f, 100.0f}, {380.0f, 84.0f}),
                                Team_Editor::kDefaultTeamName, Team_Editor::kTeamNameLimit);
  CreateLabel(t, "ShortLabel", Place::Centre({-200.0f, 0.0f}, {180.0f, 80.0f}), "Short name", label);
  h.abbreviation = CreateInputField(t, "input_abbreviation", Place::Centre({-10.0f, 0.0f}, {180.0f, 84.0f}),
                                    Team_Editor::kDefaultAbbreviation, Team_Editor::kAbbreviationLimit);
  h.ok =
      CreateButton(t, "OK", Place::Centre({145.0f, -160.0f}, {260.0f, 96.0f}), "OK", ButtonStyle::Fitted());
  h.cancel = CreateButton(t, "Cancel", Place::Centre({-145.0f, -160.0f}, {260.0f, 96.0f}), "CANCEL",
                          ButtonStyle::Fitted(Tone::Secondary));
  // Both buttons report to the editor, not to the menu, so closing the dialog does not go through
  // the menu's back handling.
  OnClick(h.ok, &editor, &Team_Editor::OK_OnClick);
  OnClick(h.cancel, &editor, &Team_Editor::Cancel_OnClick);
  // The editor is given the shade, not the inner dialog; with the dialog alone, the dark cover
  // would stay behind after closing.
  editor.EditPanel = shade;
  editor.input_TeamName = h.teamName;
  editor.input_abbreviation = h.abbreviation;
  // Hidden once everything in it is built and handed out. The pointers in h and in the editor stay
  // valid while it is inactive.
  shade->SetActive(false);
}

// Builds one row per place, a role label and a name field, and gives each row a cell for both
// orientations. The place number is the link throughout: it indexes the handles and the editor's
// arrays, and it is what the field reports back.
void BuildPlaces(GameObject* panel, Team_Editor& editor, TeamEditorHandles& h) {
  GameObject* area = CreateBox(&panel->transform(), "Players", Place::Fill());
  // One component on the area arranges the area itself and all the rows in it.
  auto* places = area->AddComponent<OrientedPlaces>();
  // Below the team's names, above the buttons.
  const float tall = kPortraitRows.step.y * kPortraitRows.rows,
              wide = kLandscapeRows.step.y * kLandscapeRows.rows;
  // The block hangs from the panel's top by its centre, hence the half height. In portrait 6 * 94
  // = 564, so it runs from 200 to 764 below the top; in landscape 4 * 88 = 352, from 190 to 542.
  // Both start below the team header, which ends at 186.
  places->Add(
      area, Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -200.0f - tall * 0.5f}, {-16.0f, tall}),
      Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -190.0f - wide * 0.5f}, {-16.0f, wide}));
  TextStyle roleStyle = TextStyle::Fitted(30);
  roleStyle.align = engine::TextAnchor::MiddleCenter;
  for (int i = 0; i < Team_Editor::kPlaces; ++i) {
    const auto k = static_cast<std::size_t>(i);
    GameObject* row = CreateBox(&area->transform(), "Place" + std::to_string(i), kPortraitRows.Cell(i));
    // The row is created at its portrait cell and registered with both. Filling by the same index
    // means a place keeps its number when the screen turns, though its column and row may change.
    places->Add(row, kPortraitRows.Cell(i), kLandscapeRows.Cell(i));
    engine::Text* role = CreateLabel(
        &row->transform(), "Role",
        Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f}, {kRoleWidth, 80.0f}), "", roleStyle);
    // Stretched across the row, 56 narrower and shifted by half of that, the field starts exactly
    // where the role label ends and reaches the row's right edge.
    engine::InputField* input = CreateInputField(
        &row->transform(), "Name",
        Place::Span(anchor::kLeft, anchor::kRight, {kRoleWidth * 0.5f, 0.0f}, {-kRoleWidth, 80.0f}), "",
        Team_Editor::kPlayerNameLimit);
    h.players[k] = input;
    editor.players_input[k] = input;
    editor.players_Role[k] = role;
    // The hint text lies inside the field, at a path that CreateInputField lays out. If that path
    // is not found, the editor's slot is left as it was.
    if (engine::Transform* hint = input->gameObject()->transform().Find("Text Area/Placeholder"))
      editor.players_placeholder[k] = hint->gameObject()->GetComponent<engine::Text>();
    // The subscription is kept on the field's own object, so it is tied to the field it listens
    // to.
    auto* bindings = input->gameObject()->AddComponent<ClickBindings>();
    // The callback holds a Ref and looks the editor up at each call, so an edit that ends after
    // the editor has gone does nothing. The place number is captured by value, because the loop
    // variable changes.
    engine::Ref<Team_Editor> owner(&editor);
    bindings->Add(input->onEndEdit.Subscribe([owner, i](const std::string&) {
      if (Team_Editor* e = owner.Get()) e->Input_New_Name(i);
    }));
  }
}

}  // namespace

GameObject* BuildTeamEditorPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& m) {
  TeamEditorHandles& h = m.editTeamsScreen;
  // Under the top bar, the whole screen's width.
  GameObject* panel =
      CreatePanel(parent, "EditTeamsCanvas",
                  Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -56.0f}, {-24.0f, -136.0f}));
  // The editor component lives on the panel, so it is inactive whenever the panel is.
  auto* editor = panel->AddComponent<Team_Editor>();
  h.editor = editor;
  engine::Transform* t = &panel->transform();

  CreateLabel(t, "Title", Place::Pinned(anchor::kTop, anchor::kTop, {0.0f, -8.0f}, {420.0f, 52.0f}),
              "EDIT TEAMS", TextStyle::Fitted(40));
  h.left = CreateButton(t, "ToggleLeft",
                        Place::Pinned(anchor::kTopLeft, anchor::kTopLeft, {12.0f, -70.0f}, {110.0f, 110.0f}),
                        "<", {.textSize = 56, .tone = Tone::Secondary});
  h.right =
      CreateButton(t, "ToggleRight",
                   Place::Pinned(anchor::kTopRight, anchor::kTopRight, {-12.0f, -70.0f}, {110.0f, 110.0f}),
                   ">", {.textSize = 56, .tone = Tone::Secondary});
  // The header is 440 wide: a flag of 120, a gap of 16, then texts from 136 with a width of 304,
  // which ends exactly at the right edge.
  GameObject* header =
      CreateBox(t, "Team", Place::Pinned(anchor::kTop, anchor::kTop, {0.0f, -66.0f}, {440.0f, 120.0f}));
  engine::Image* flag =
      CreateImage(&header->transform(), "flag",
                  Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f}, {120.0f, 80.0f}),
                  {.color = glm::vec4(1.0f), .radius = 4.0f, .touches = false});
  TextStyle nameStyle = TextStyle::Fitted(40);
  nameStyle.align = engine::TextAnchor::MiddleLeft;
  // A long team name must stay on one line, as the short name sits right below it.
  nameStyle.wrap = false;
  engine::Text* teamName = CreateLabel(&header->transform(), "TeamName",
                                       Place::FromTopLeft(136.0f, 8.0f, 304.0f, 60.0f), "", nameStyle);
  TextStyle shortStyle = TextStyle::Fitted(30);
  shortStyle.align = engine::TextAnchor::MiddleLeft;
  shortStyle.color = engine::ui_style::kTextDim;
  engine::Text* shortName = CreateLabel(&header->transform(), "abbreviation",
                                        Place::FromTopLeft(136.0f, 70.0f, 304.0f, 44.0f), "", shortStyle);
  editor->flag = flag;
  editor->TeamName = teamName;
  editor->abbreviation = shortName;

  BuildPlaces(panel, *editor, h);

  GameObject* footer = CreateBox(
      t, "Buttons", Place::Span(anchor::kBottomLeft, anchor::kBottomRight, {0.0f, 64.0f}, {-24.0f, 96.0f}));
  // The footer has an arranger of its own, separate from the one for the places. Back and Rename
  // are pinned to the edges and need no entry in it; the middle button is the one that changes.
  auto* footerPlaces = footer->AddComponent<OrientedPlaces>();
  h.back = CreateButton(&footer->transform(), "BackButton",
                        Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f}, {200.0f, 96.0f}), "BACK",
                        ButtonStyle::Fitted(Tone::Secondary));
  h.defaults = CreateButton(&footer->transform(), "Default", Place::Centre({0.0f, 0.0f}, {220.0f, 96.0f}),
                            "DEFAULT NAMES", ButtonStyle::Fitted(Tone::Warning));
  h.rename = CreateButton(&footer->transform(), "RenameTeam",
                          Place::Pinned(anchor::kRight, anchor::kRight, {0.0f, 0.0f}, {220.0f, 96.0f}),
                          "RENAME TEAM", ButtonStyle::Fitted());
  // In portrait the middle button is narrower and sits 8 left of centre. Back is 200 wide and
  // Rename 220, so the middle of the gap between them lies 10 left of the footer's centre.
  // Landscape has room for 300, centred.
  footerPlaces->Add(h.defaults->gameObject(), Place::Centre({-8.0f, 0.0f}, {220.0f, 96.0f}),
                    Place::Centre({0.0f, 0.0f}, {300.0f, 96.0f}));
  editor->renameTeam = h.rename->gameObject();
  OnClick(h.left, editor, &Team_Editor::ToggleLeft);
  OnClick(h.right, editor, &Team_Editor::ToggleRight);
  OnClick(h.defaults, editor, &Team_Editor::Default_OnClick);
  OnClick(h.rename, editor, &Team_Editor::EditPanel_On);
  // Back is the one button here that goes to the menu; the arrows, defaults and rename all call
  // the editor.
  OnClick(h.back, &menu, &MainMenu::OnBackClick);

  // Built after the rest so that the shade becomes the panel's last child and lies over the rows
  // and buttons.
  BuildRenameDialog(t, *editor, h);
  // This runs while the menu is being built, so the own team's names are applied to the data even
  // if the editor is never opened. Without a DataList the step is skipped.
  if (DataList* data = DataList::Instance) Team_Editor::ApplyOwnTeamNames(*data);
  // The dialog was switched off separately, so showing this panel later does not bring the dialog
  // up with it.
  panel->SetActive(false);
  return panel;
}

}  // namespace game
