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

constexpr float kRow = 104.0f;      // one row of controls and its gap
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

// One row of choices, each a toggle of one group, each storing its value.
template <typename T, std::size_t N>
void ChoiceRow(GameObject* panel, float y, const char* title, const int (&values)[N],
               const char* const (&names)[N], float width, int T::*value,
               std::array<engine::Toggle*, N>& out) {
  GameObject* row = CreateBox(&panel->transform(), title, Place::Centre({0.0f, y}, kRowSize));
  RowLabel(&row->transform(), title);
  std::vector<std::string> toggleNames;
  for (int v : values) toggleNames.push_back(std::string(title) + "_" + std::to_string(v));
  const std::vector<engine::Toggle*> toggles =
      CreateToggleRow(&row->transform(), toggleNames,
                      {.firstX = kLabelX + kLabelSize.x * 0.5f + 10.0f + width * 0.5f, .width = width},
                      ButtonStyle::Fitted());
  for (std::size_t i = 0; i < N; ++i) {
    engine::Toggle* toggle = toggles[i];
    auto* choice = toggle->gameObject()->AddComponent<T>();
    choice->m_Toggle = toggle;
    choice->*value = values[i];
    // The points show their number; the levels their name.
    engine::Text* caption = ButtonCaption(toggle->GetComponent<engine::Button>());
    if (names[i])
      caption->SetText(names[i]);
    else
      choice->label = caption;
    out[i] = toggle;
  }
}

// SIDE 1  [PLAYER] [COMPUTER]: who steers the side in the next match.
void ControlRow(GameObject* panel, float y, const char* title, bool p1, std::array<engine::Toggle*, 2>& out) {
  GameObject* row = CreateBox(&panel->transform(), title, Place::Centre({0.0f, y}, kRowSize));
  RowLabel(&row->transform(), title);
  constexpr float kWidth = 235.0f;
  const std::vector<engine::Toggle*> toggles =
      CreateToggleRow(&row->transform(), {std::string(title) + "_PLAYER", std::string(title) + "_COMPUTER"},
                      {.firstX = kLabelX + kLabelSize.x * 0.5f + 10.0f + kWidth * 0.5f, .width = kWidth},
                      ButtonStyle::Fitted());
  const Toggle_Control_Setting::ToggleType types[2] = {
      p1 ? Toggle_Control_Setting::P1_Control : Toggle_Control_Setting::P2_Control,
      p1 ? Toggle_Control_Setting::P1_COM_Control : Toggle_Control_Setting::P2_COM_Control};
  const char* captions[2] = {"PLAYER", "COMPUTER"};
  for (std::size_t i = 0; i < 2; ++i) {
    auto* control = toggles[i]->gameObject()->AddComponent<Toggle_Control_Setting>();
    control->m_Toggle = toggles[i];
    control->toggleType = types[i];
    ButtonCaption(toggles[i]->GetComponent<engine::Button>())->SetText(captions[i]);
    out[i] = toggles[i];
  }
}

// MUSIC  [-] [=====] [+] [MAX] [OFF]
void LevelRow(GameObject* panel, float y, const char* title, SetAudioLevels& audio, bool music,
              LevelRowHandles& out) {
  GameObject* row = CreateBox(&panel->transform(), title, Place::Centre({0.0f, y}, kRowSize));
  RowLabel(&row->transform(), title);
  out.down = RowButton(&row->transform(), "Down", -135.0f, 80.0f, "-");
  out.bar = CreateLevelBar(&row->transform(), "Level", Place::Centre({-20.0f, 0.0f}, {130.0f, 32.0f}),
                           SetAudioLevels::kSilent, SetAudioLevels::kFull);
  out.up = RowButton(&row->transform(), "Up", 95.0f, 80.0f, "+");
  out.max = RowButton(&row->transform(), "Max", 190.0f, 90.0f, "MAX");
  out.off = RowButton(&row->transform(), "Off", 290.0f, 90.0f, "OFF");
  constexpr float kStep = 10.0f;
  OnClick(out.down, &audio, music ? &SetAudioLevels::StepMusicLevel : &SetAudioLevels::StepSfxLevel, -kStep);
  OnClick(out.up, &audio, music ? &SetAudioLevels::StepMusicLevel : &SetAudioLevels::StepSfxLevel, kStep);
  OnClick(out.max, &audio, music ? &SetAudioLevels::MaxMusicLevel : &SetAudioLevels::MaxSfxLevel);
  OnClick(out.off, &audio, music ? &SetAudioLevels::MuteMusicLevel : &SetAudioLevels::MuteSfxLevel);
}

// TIPS [x]   SUBSTITUTION RULE [x]
void GameSwitchesRow(GameObject* panel, float y, MainMenuHandles& h) {
  GameObject* row = CreateBox(&panel->transform(), "Switches", Place::Centre({0.0f, y}, kRowSize));
  auto* switches = row->AddComponent<Toggle_Game_Setting>();
  h.tutorialToggle =
      CreateToggle(&row->transform(), "Tutorial", Place::Centre({-230.0f, 0.0f}, {220.0f, 96.0f}), "TIPS");
  h.subsRuleToggle = CreateToggle(&row->transform(), "SubsRule",
                                  Place::Centre({110.0f, 0.0f}, {440.0f, 96.0f}), "SUBSTITUTION RULES");
  switches->toggle_tutorial = h.tutorialToggle;
  switches->toggle_subs_rule = h.subsRuleToggle;
}

}  // namespace

GameObject* BuildSettingsPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = CreatePanel(parent, "settingCanvas", Place::Centre({0.0f, -55.0f}, {700.0f, 600.0f}));
  auto* closer = panel->AddComponent<UI_Switch>();
  // Title, four rows a page and the bottom buttons with a clear gap between
  // each, inside a panel that still fits under the top bar in landscape.
  constexpr float kFirstRow = 180.0f;
  auto* pages = panel->AddComponent<SettingsPages>();
  pages->title = CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 262.0f}, {600.0f, 52.0f}),
                             "SETTINGS", TextStyle::Fitted(44));
  GameObject* gamePage = CreateBox(&panel->transform(), "GamePage", Place::Fill());
  GameObject* morePage = CreateBox(&panel->transform(), "MorePage", Place::Fill());
  pages->pages.emplace_back(gamePage);
  pages->pages.emplace_back(morePage);

  auto* settings = panel->AddComponent<GameSettingManager>();
  h.settings = settings;
  static constexpr int kDifficulties[] = {0, 1, 2};
  static constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD"};
  static constexpr const char* kNoNames[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  ChoiceRow(gamePage, kFirstRow, "POINTS", PointsPerSet::kValues, kNoNames, 92.0f,
            &Toggle_GamePointSelection::GamePoints, h.pointToggles);
  ChoiceRow(gamePage, kFirstRow - kRow, "LEVEL", kDifficulties, kDifficultyNames, 150.0f,
            &Toggle_Difficulty::Difficulty_Level, h.difficultyToggles);

  // The levels apply whenever the menu opens, so they sit on the panel's parent.
  auto* audio = parent->gameObject()->AddComponent<SetAudioLevels>();
  h.audio = audio;
  LevelRow(gamePage, kFirstRow - 2 * kRow, "MUSIC", *audio, true, h.music);
  LevelRow(gamePage, kFirstRow - 3 * kRow, "EFFECTS", *audio, false, h.sfx);
  audio->Music_Slider = h.music.bar;
  audio->SFX_Slider = h.sfx.bar;

  ControlRow(morePage, kFirstRow, "SIDE 1", true, h.p1Control);
  ControlRow(morePage, kFirstRow - kRow, "SIDE 2", false, h.p2Control);
  static constexpr int kGraphics[] = {GraphicLevel::kLow, GraphicLevel::kNormal, GraphicLevel::kHigh};
  static constexpr const char* kGraphicNames[] = {"LOW", "NORMAL", "HIGH"};
  ChoiceRow(morePage, kFirstRow - 2 * kRow, "GRAPHICS", kGraphics, kGraphicNames, 150.0f,
            &Toggle_GraphicSelection::Graphic_Level, h.graphicToggles);
  GameSwitchesRow(morePage, kFirstRow - 3 * kRow, h);

  const float bottom = kFirstRow - 3 * kRow - 108.0f;
  h.save = CreateButton(&panel->transform(), "SaveButton", Place::Centre({-240.0f, bottom}, {200.0f, 96.0f}),
                        "SAVE", ButtonStyle::Fitted());
  h.settingsMore =
      CreateButton(&panel->transform(), "PageButton", Place::Centre({-40.0f, bottom}, {180.0f, 96.0f}),
                   "MORE", ButtonStyle::Fitted(Tone::Secondary));
  pages->pageCaption = ButtonCaption(h.settingsMore);
  OnClick(h.settingsMore, pages, &SettingsPages::Next);
  h.reset = CreateButton(&panel->transform(), "ResetButton", Place::Centre({200.0f, bottom}, {280.0f, 96.0f}),
                         "RESET SAVE", ButtonStyle::Fitted(Tone::Warning));
  engine::Ref<UI_Switch> closeRef(closer);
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
  OnClick(h.reset, confirm, &GameObject::SetActive, true);
  OnClick(h.resetCancel, confirm, &GameObject::SetActive, false);
  engine::Ref<MainMenu> menuRef(&menu);
  OnClick(h.resetConfirm, confirm, [menuRef](GameObject& c) {
    c.SetActive(false);
    if (menuRef) menuRef->OnResetSaveClick();
  });
  return panel;
}

}  // namespace game
