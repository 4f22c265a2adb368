/*
 * Builds the settings panel as a tree of widgets and ties them to the components that act on them.
 * BuildSettingsPanel stacks two rows of choices (ChoiceRow) and two sound rows (LevelRow) under a
 * title, then adds the SAVE and RESET SAVE buttons and a confirmation dialog that starts hidden.
 * The widgets go into the caller's MainMenuHandles, and later steps read them back from there, so
 * a row must be built before its handles are wired. A reset reaches the menu only through the
 * dialog.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/GameSettingManager.h"
#include "shell/MainMenu.h"
#include "shell/SetAudioLevels.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Controls are 96 high, which leaves 8 between rows: the row at y = 180 ends at 132 and the one at
// y = 76 begins at 124.
constexpr float kRow = 104.0f;      // one row of controls and its gap
// This is the label's centre, not its left edge: at 150 wide it covers -335 to -185, inside the
// row's -340 to 340.
constexpr float kLabelX = -260.0f;  // row labels sit at the left
constexpr glm::vec2 kLabelSize{150.0f, 96.0f};
constexpr glm::vec2 kRowSize{680.0f, 96.0f};

engine::Text* RowLabel(engine::Transform* parent, const std::string& text) {
  TextStyle style = TextStyle::Fitted(30);
  style.align = engine::TextAnchor::MiddleLeft;
  return CreateLabel(parent, "Label", Place::Centre({kLabelX, 0.0f}, kLabelSize), text, style);
}

engine::Button* RowButton(engine::Transform* row, const char* name, float x, float width,
                          const char* caption) {
  return CreateButton(row, name, Place::Centre({x, 0.0f}, {width, 96.0f}), caption, ButtonStyle::Fitted());
}

// One row of choices, each a toggle of one group.
template <typename T, std::size_t N>
void ChoiceRow(GameObject* panel, float y, const char* title, const int (&values)[N],
               const char* const (&names)[N], float width, std::array<engine::Toggle*, N>& out) {
  // N is deduced from the values, the names and the output array alike, so lists of different
  // lengths do not compile.
  GameObject* row = CreateBox(&panel->transform(), title, Place::Centre({0.0f, y}, kRowSize));
  RowLabel(&row->transform(), title);
  std::vector<std::string> toggleNames;
  for (int value : values) toggleNames.push_back(std::string(title) + "_" + std::to_string(value));
  // The first toggle's left edge stays 10 to the right of the label whatever the width: -260 + 75
  // + 10 = -175. The first centre is then -129 for a width of 92 and -100 for 150.
  const std::vector<engine::Toggle*> toggles =
      CreateToggleRow(&row->transform(), toggleNames,
                      {.firstX = kLabelX + kLabelSize.x * 0.5f + 10.0f + width * 0.5f, .width = width},
                      ButtonStyle::Fitted());
  for (std::size_t i = 0; i < N; ++i) {
    // Pairing by index relies on the toggles coming back in the order of their names, which is the
    // order of the values.
    engine::Toggle* toggle = toggles[i];
    auto* choice = toggle->gameObject()->AddComponent<T>();
    choice->m_Toggle = toggle;
    // The branch is chosen at compile time, so T needs only the one field that belongs to it.
    if constexpr (std::is_same_v<T, Toggle_GamePointSelection>)
      choice->GamePoints = values[i];
    else
      choice->Difficulty_Level = values[i];
    // The points show their number; the levels their name.
    engine::Text* caption = ButtonCaption(toggle->GetComponent<engine::Button>());
    // A null name leaves the caption to the choice component, which gets the text object to fill
    // in.
    if (names[i])
      caption->SetText(names[i]);
    else
      choice->label = caption;
    out[i] = toggle;
  }
}

// MUSIC  [-] [=====    ] [+] [OFF]
void LevelRow(GameObject* panel, float y, const char* title, SetAudioLevels& audio, bool music,
              engine::Slider*& bar, engine::Button*& down, engine::Button*& up, engine::Button*& off) {
  // The y offset is the only thing that differs in layout between the sound rows. The bar covers
  // -70 to 120, 12 clear of the buttons on both sides (-82 and 132), so widening it means moving
  // them.
  GameObject* row = CreateBox(&panel->transform(), title, Place::Centre({0.0f, y}, kRowSize));
  RowLabel(&row->transform(), title);
  down = RowButton(&row->transform(), "Down", -130.0f, 96.0f, "-");
  bar = CreateLevelBar(&row->transform(), "Level", Place::Centre({25.0f, 0.0f}, {190.0f, 32.0f}),
                       SetAudioLevels::kSilent, SetAudioLevels::kFull);
  up = RowButton(&row->transform(), "Up", 180.0f, 96.0f, "+");
  off = RowButton(&row->transform(), "Off", 280.0f, 90.0f, "OFF");
  constexpr float kStep = 10.0f;
  // Both rows share one SetAudioLevels; the music flag picks which pair of its methods the buttons
  // call. Down and up use the same method with opposite signs.
  OnClick(down, &audio, music ? &SetAudioLevels::StepMusicLevel : &SetAudioLevels::StepSfxLevel, -kStep);
  OnClick(up, &audio, music ? &SetAudioLevels::StepMusicLevel : &SetAudioLevels::StepSfxLevel, kStep);
  OnClick(off, &audio, music ? &SetAudioLevels::MuteMusicLevel : &SetAudioLevels::MuteSfxLevel);
}

}  // namespace

GameObject* BuildSettingsPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = CreatePanel(parent, "settingCanvas", Place::Centre({0.0f, -55.0f}, {700.0f, 600.0f}));
  auto* closer = panel->AddComponent<UI_Switch>();
  // Title, four rows and the bottom buttons with a clear gap between each,
  // inside a panel that still fits under the top bar in landscape.
  constexpr float kFirstRow = 180.0f;
  CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 262.0f}, {600.0f, 52.0f}), "SETTINGS",
              TextStyle::Fitted(44));

  auto* settings = panel->AddComponent<GameSettingManager>();
  h.settings = settings;
  // Index and value agree here, so difficultyToggles[2] is HARD and carries level 2.
  static constexpr int kDifficulties[] = {0, 1, 2};
  static constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD"};
  static constexpr const char* kNoNames[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  ChoiceRow<Toggle_GamePointSelection>(panel, kFirstRow, "POINTS", PointsPerSet::kValues, kNoNames, 92.0f,
                                       h.pointToggles);
  ChoiceRow<Toggle_Difficulty>(panel, kFirstRow - kRow, "LEVEL", kDifficulties, kDifficultyNames, 150.0f,
                               h.difficultyToggles);

  // The levels apply whenever the menu opens, so they sit on the panel's parent.
  auto* audio = parent->gameObject()->AddComponent<SetAudioLevels>();
  h.audio = audio;
  LevelRow(panel, kFirstRow - 2 * kRow, "MUSIC", *audio, true, h.musicBar, h.musicDown, h.musicUp,
           h.musicOff);
  LevelRow(panel, kFirstRow - 3 * kRow, "EFFECTS", *audio, false, h.sfxBar, h.sfxDown, h.sfxUp, h.sfxOff);
  // The bars exist only once both LevelRow calls have filled the handles, so this cannot move
  // above them.
  audio->Music_Slider = h.musicBar;
  audio->SFX_Slider = h.sfxBar;

  // Works out to 180 - 312 - 108 = -240. The buttons then span -288 to -192, 12 below the last row
  // and 12 above the panel's lower edge at -300.
  const float bottom = kFirstRow - 3 * kRow - 108.0f;
  h.save = CreateButton(&panel->transform(), "SaveButton", Place::Centre({-150.0f, bottom}, {260.0f, 96.0f}),
                        "SAVE", ButtonStyle::Fitted());
  h.reset = CreateButton(&panel->transform(), "ResetButton", Place::Centre({150.0f, bottom}, {260.0f, 96.0f}),
                         "RESET SAVE", ButtonStyle::Fitted(Tone::Warning));
  engine::Ref<UI_Switch> closeRef(closer);
  // Saving comes before leaving. The closer is held by a reference tested at the tap, so if it is
  // gone the menu still goes back.
  OnClick(h.save, &menu, [closeRef](MainMenu& m) {
    if (closeRef) closeRef->Save_Gamedata();
    m.OnBackClick();
  });

  // Wiping progress takes a second, deliberate tap.
  GameObject* confirm = CreatePanel(&panel->transform().parent()->gameObject()->transform(), "ResetConfirm",
                                    Place::Fill(), {.color = {0.0f, 0.0f, 0.0f, 0.6f}, .radius = 0.0f});
  GameObject* dialog = CreatePanel(&confirm->transform(), "Dialog", Place::Sized({640.0f, 360.0f}),
                                   {.color = {0.20f, 0.09f, 0.10f, 0.98f}});
  CreateLabel(&dialog->transform(), "Question", Place::Centre({0.0f, 80.0f}, {580.0f, 140.0f}),
              "Reset all progress and settings?", TextStyle::Fitted(34));
  h.resetConfirm =
      CreateButton(&dialog->transform(), "ConfirmReset", Place::Centre({-150.0f, -100.0f}, {240.0f, 96.0f}),
                   "RESET", ButtonStyle::Fitted(Tone::Warning));
  h.resetCancel =
      CreateButton(&dialog->transform(), "CancelReset", Place::Centre({150.0f, -100.0f}, {240.0f, 96.0f}),
                   "CANCEL", ButtonStyle::Fitted());
  confirm->SetActive(false);
  // The dialog hangs beside the panel, not inside it, so its active state is its own and has to be
  // switched here.
  OnClick(h.reset, confirm, &GameObject::SetActive, true);
  OnClick(h.resetCancel, confirm, &GameObject::SetActive, false);
  engine::Ref<MainMenu> menuRef(&menu);
  // The dialog closes first, and does so even when the menu no longer exists.
  OnClick(h.resetConfirm, confirm, [menuRef](GameObject& c) {
    c.SetActive(false);
    if (menuRef) menuRef->OnResetSaveClick();
  });
  return panel;
}

}  // namespace game
