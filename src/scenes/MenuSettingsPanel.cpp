/*
 * Builds the menu's settings page and its friendly match page. Each builder lays out widgets under
 * a new panel, adds the components that do the work, stores pointers in the handles and binds the
 * clicks. The click actions run after the builder has returned, so they hold engine::Ref handles
 * and test them on each call. In the settings page the level rows have to be made before the audio
 * component gets its sliders, because those rows create the bars.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/MenuWidgets.h"
#include "shell/FriendlyMatchStep.h"
#include "shell/GameSettingManager.h"
#include "shell/MainMenu.h"
#include "shell/SetAudioLevels.h"

namespace game {
namespace {

using engine::GameObject;
using namespace widgets;

// Rows are 96 high, which leaves a gap of 8.
constexpr float kRow = 104.0f;      // one row of controls and its gap
constexpr float kLabelX = -260.0f;  // row labels sit at the left
constexpr glm::vec2 kLabelSize{150.0f, 96.0f};

engine::Text* RowLabel(engine::Transform* parent, float y, const std::string& text) {
  engine::Text* label = Label("Label", parent, {kLabelX, y}, kLabelSize, text, 30);
  // Left alignment makes titles of different lengths start at the same x, -260 - 75 = -335.
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  return label;
}

// One row of choices, each a toggle of one group.
template <typename T, std::size_t N>
void ChoiceRow(GameObject* panel, float y, const char* title, const int (&values)[N],
               const char* const (&names)[N], float width, std::array<engine::Toggle*, N>& out) {
  GameObject* row = Box(title, &panel->transform(), {0.0f, y}, {680.0f, 96.0f});
  RowLabel(&row->transform(), 0.0f, title);
  auto* group = row->AddComponent<engine::ToggleGroup>();
  const float step = width + 10.0f;
  // Centre of the first choice: the label's right edge (-260 + 75 = -185), a gap of 10, then half
  // a choice. With width 92 that is -129, and steps of 102 put the fifth at 279, so its right edge
  // at 325 stays inside the row's 340.
  const float first = kLabelX + kLabelSize.x * 0.5f + 10.0f + width * 0.5f;
  for (std::size_t i = 0; i < N; ++i) {
    engine::Text* caption = nullptr;
    engine::Toggle* toggle =
        MakeToggle(std::string(title) + "_" + std::to_string(values[i]), &row->transform(),
                   {first + step * static_cast<float>(i), 0.0f}, {width, 96.0f}, &caption);
    group->Register(toggle);
    // The caption starts out empty. A choice with a name gets it here; one with a null name passes
    // the caption to its component instead. The if constexpr drops the other branch for each T, so
    // a choice type needs only the field that is its own.
    auto* choice = toggle->gameObject()->AddComponent<T>();
    choice->m_Toggle = toggle;
    if constexpr (std::is_same_v<T, Toggle_GamePointSelection>)
      choice->GamePoints = values[i];
    else
      choice->Difficulty_Level = values[i];
    // The points show their number; the levels their name.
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
  GameObject* row = Box(title, &panel->transform(), {0.0f, y}, {680.0f, 96.0f});
  RowLabel(&row->transform(), 0.0f, title);
  // Left to right the controls span -178 to -82, -70 to 120, 132 to 228 and 235 to 325, so
  // widening one means moving its neighbours.
  down = MakeButton("Down", &row->transform(), {-130.0f, 0.0f}, "-", {{96.0f, 96.0f}});
  bar = MakeLevelBar("Level", &row->transform(), {25.0f, 0.0f}, {190.0f, 32.0f}, SetAudioLevels::kSilent,
                     SetAudioLevels::kFull);
  up = MakeButton("Up", &row->transform(), {180.0f, 0.0f}, "+", {{96.0f, 96.0f}});
  off = MakeButton("Off", &row->transform(), {280.0f, 0.0f}, "OFF", {{90.0f, 96.0f}});
  constexpr float kStep = 10.0f;
  // The three actions share this Ref and a copy of `music`, which picks the music or the effects
  // call, so one function serves both rows.
  engine::Ref<SetAudioLevels> a(&audio);
  OnClick(down, [a, music] {
    if (!a) return;
    music ? a->StepMusicLevel(-kStep) : a->StepSfxLevel(-kStep);
  });
  OnClick(up, [a, music] {
    if (!a) return;
    music ? a->StepMusicLevel(kStep) : a->StepSfxLevel(kStep);
  });
  OnClick(off, [a, music] {
    if (!a) return;
    music ? a->MuteMusicLevel() : a->MuteSfxLevel();
  });
}

}  // namespace

// Rows sit at y 180, 76, -28 and -132, counted down from kFirstRow in steps of kRow. The reset
// dialog is built last and starts hidden.
GameObject* BuildSettingsPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = Panel("settingCanvas", parent, {0.0f, -55.0f}, {700.0f, 600.0f});
  auto* closer = panel->AddComponent<UI_Switch>();
  // Title, four rows and the bottom buttons with a clear gap between each,
  // inside a panel that still fits under the top bar in landscape.
  constexpr float kFirstRow = 180.0f;
  Label("Title", &panel->transform(), {0.0f, 262.0f}, {600.0f, 52.0f}, "SETTINGS", 44);

  auto* settings = panel->AddComponent<GameSettingManager>();
  h.settings = settings;
  static constexpr int kDifficulties[] = {0, 1, 2};
  static constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD"};
  static constexpr const char* kNoNames[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  // N is deduced from the values, the names and the handle array together, so all three must have
  // the same length (five here, three for the levels) or the call does not compile.
  ChoiceRow<Toggle_GamePointSelection>(panel, kFirstRow, "POINTS", PointsPerSet::kValues, kNoNames, 92.0f,
                                       h.pointToggles);
  ChoiceRow<Toggle_Difficulty>(panel, kFirstRow - kRow, "LEVEL", kDifficulties, kDifficultyNames, 150.0f,
                               h.difficultyToggles);

  // The levels apply whenever the menu opens, so they sit on the panel's parent.
  auto* audio = parent->gameObject()->AddComponent<SetAudioLevels>();
  h.audio = audio;
  LevelRow(panel, kFirstRow - 2 * kRow, "MUSIC", *audio, true, h.musicBar, h.musicDown, h.musicUp, h.musicOff);
  LevelRow(panel, kFirstRow - 3 * kRow, "EFFECTS", *audio, false, h.sfxBar, h.sfxDown, h.sfxUp, h.sfxOff);
  // LevelRow filled these handles through its reference parameters; before those calls they would
  // still be null.
  audio->Music_Slider = h.musicBar;
  audio->SFX_Slider = h.sfxBar;

  // 180 - 312 - 108 = -240. The 96 high buttons then span -288 to -192, clear of the last row's
  // lower edge at -180 and of the panel's at -300.
  const float bottom = kFirstRow - 3 * kRow - 108.0f;
  h.save = MakeButton("SaveButton", &panel->transform(), {-150.0f, bottom}, "SAVE", {{260.0f, 96.0f}});
  h.reset = MakeButton("ResetButton", &panel->transform(), {150.0f, bottom}, "RESET SAVE",
                       {{260.0f, 96.0f}, {}, false, true});
  engine::Ref<UI_Switch> closeRef(closer);
  engine::Ref<MainMenu> menuRef(&menu);
  // The save call comes before the back call, so the save does not depend on what going back does
  // to this page.
  OnClick(h.save, [closeRef, menuRef] {
    if (closeRef) closeRef->Save_Gamedata();
    if (menuRef) menuRef->OnBackClick();
  });

  // Wiping progress takes a second, deliberate tap.
  GameObject* confirm = FullScreen("ResetConfirm", &panel->transform().parent()->gameObject()->transform());
  // The dialog's root is a sibling of the panel, not its child, so the shade stretches over the
  // whole parent instead of the 700x600 panel. Switching off the panel therefore does not hide it;
  // both dialog buttons do that themselves.
  auto* shade = confirm->AddComponent<engine::Image>();
  shade->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  shade->cornerRadius = 0.0f;
  GameObject* dialog = Panel("Dialog", &confirm->transform(), {0.0f, 0.0f}, {640.0f, 360.0f});
  dialog->GetComponent<engine::Image>()->SetColor({0.20f, 0.09f, 0.10f, 0.98f});
  Label("Question", &dialog->transform(), {0.0f, 80.0f}, {580.0f, 140.0f}, "Reset all progress and settings?",
        34);
  h.resetConfirm = MakeButton("ConfirmReset", &dialog->transform(), {-150.0f, -100.0f}, "RESET",
                              {{240.0f, 96.0f}, {}, false, true});
  h.resetCancel =
      MakeButton("CancelReset", &dialog->transform(), {150.0f, -100.0f}, "CANCEL", {{240.0f, 96.0f}});
  confirm->SetActive(false);
  engine::Ref<GameObject> confirmRef(confirm);
  // This button only opens the dialog. The reset itself is reached through the dialog's RESET
  // button.
  OnClick(h.reset, [confirmRef] {
    if (confirmRef) confirmRef->SetActive(true);
  });
  OnClick(h.resetCancel, [confirmRef] {
    if (confirmRef) confirmRef->SetActive(false);
  });
  // The dialog is hidden first, so that does not depend on what the reset leaves behind.
  OnClick(h.resetConfirm, [confirmRef, menuRef] {
    if (confirmRef) confirmRef->SetActive(false);
    if (menuRef) menuRef->OnResetSaveClick();
  });
  return panel;
}

// Two team rows with "VS" between them, then PLAY and BACK. The step component handles the arrows
// and PLAY, while BACK goes to the menu. The lowest button ends at -236 - 48 = -284, just inside
// the panel's edge at -290.
GameObject* BuildFriendlyPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = Panel("levelCanvas", parent, {0.0f, -60.0f}, {700.0f, 580.0f});
  Label("Title", &panel->transform(), {0.0f, 230.0f}, {600.0f, 60.0f}, "FRIENDLY MATCH", 44);
  auto* step = panel->AddComponent<FriendlyMatchStep>();
  h.friendly = step;
  engine::Ref<FriendlyMatchStep> s(step);
  // Capturing by reference is fine for this helper, as it runs only inside the builder. The click
  // actions inside it live longer and so copy `s` and `p1`.
  const auto side = [&](bool p1, float y) {
    GameObject* row = Box(p1 ? "P1Team" : "P2Team", &panel->transform(), {0.0f, y}, {680.0f, 96.0f});
    engine::Button* left = MakeButton("Left", &row->transform(), {-280.0f, 0.0f}, "<", {{96.0f, 96.0f}});
    engine::Button* right = MakeButton("Right", &row->transform(), {280.0f, 0.0f}, ">", {{96.0f, 96.0f}});
    // Left empty here; the step component receives the label in the field for its side.
    engine::Text* name = Label("Name", &row->transform(), {0.0f, 0.0f}, {440.0f, 96.0f}, "", 36);
    (p1 ? step->P1_National : step->P2_National) = name;
    OnClick(left, [s, p1] {
      if (s) s->Team_Step(p1, -1);
    });
    OnClick(right, [s, p1] {
      if (s) s->Team_Step(p1, 1);
    });
  };
  side(true, 130.0f);
  Label("VS", &panel->transform(), {0.0f, 55.0f}, {200.0f, 50.0f}, "VS", 40);
  side(false, -20.0f);
  h.vsPlay = MakeButton("Play_Button", &panel->transform(), {0.0f, -130.0f}, "PLAY", {{300.0f, 96.0f}});
  h.vsBack = MakeButton("BackButton", &panel->transform(), {0.0f, -236.0f}, "BACK", {{300.0f, 96.0f}});
  OnClick(h.vsPlay, [s] {
    if (s) s->VS_PLAY_OnCLick();
  });
  engine::Ref<MainMenu> menuRef(&menu);
  OnClick(h.vsBack, [menuRef] {
    if (menuRef) menuRef->OnBackClick();
  });
  return panel;
}

}  // namespace game
