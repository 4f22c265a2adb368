// The friendly-match screen: each side's team stepped with < and >, its
// flag, name and strength; PLAY for one player, or one of the three screen
// layouts for two players on one device.
#include <string>

#include "competitions/QuickPlay_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// Two identical rows, one per side, are built by SideRow around a single QuickPlay_Manager, which
// receives the flag, name and strength widgets to fill and handles the presses. A flag passed
// along with each arrow's press tells the manager which side to step. Below the rows, PLAY and the
// three two-player buttons all lead to that same manager, while BACK goes through the main menu.
constexpr float kStrengthMax = 100.0f;

// [<]  flag  name        [>]
//          STRENGTH ===== 52
void SideRow(GameObject* panel, QuickPlay_Manager& quick, bool p1, float y, MainMenuHandles& h) {
  // Children are placed from the row's centre, so both sides share the same offsets and only y
  // differs. The arrows cover 235 to 331 on either side, and the flag and name have to stay
  // between them.
  GameObject* row =
      CreatePanel(&panel->transform(), p1 ? "P1Team" : "P2Team", Place::Centre({0.0f, y}, {680.0f, 128.0f}),
                  {.color = engine::ui_style::kWell, .touches = false});
  engine::Button* left =
      CreateButton(&row->transform(), "Left", Place::Centre({-283.0f, 0.0f}, {96.0f, 110.0f}), "<",
                   ButtonStyle::Fitted(Tone::Secondary));
  engine::Button* right =
      CreateButton(&row->transform(), "Right", Place::Centre({283.0f, 0.0f}, {96.0f, 110.0f}), ">",
                   ButtonStyle::Fitted(Tone::Secondary));
  (p1 ? quick.P1_Flag : quick.P2_Flag) =
      CreateImage(&row->transform(), "Flag", Place::Centre({-175.0f, 22.0f}, {78.0f, 52.0f}),
                  {.color = glm::vec4(1.0f), .radius = 6.0f, .touches = false});
  TextStyle name = TextStyle::Fitted(34);
  name.align = engine::TextAnchor::MiddleLeft;
  (p1 ? quick.P1_National : quick.P2_National) =
      CreateLabel(&row->transform(), "Name", Place::Centre({40.0f, 22.0f}, {330.0f, 56.0f}), "", name);
  TextStyle caption = TextStyle::Fitted(28);
  caption.align = engine::TextAnchor::MiddleLeft;
  CreateLabel(&row->transform(), "StrengthLabel", Place::Centre({-150.0f, -34.0f}, {150.0f, 40.0f}),
              "STRENGTH", caption);
  (p1 ? quick.P1_StarSlider : quick.P2_StarSlider) = CreateLevelBar(
      &row->transform(), "Strength", Place::Centre({60.0f, -34.0f}, {240.0f, 24.0f}), 0.0f, kStrengthMax);
  (p1 ? quick.P1_StarText : quick.P2_StarText) =
      CreateLabel(&row->transform(), "StrengthValue", Place::Centre({205.0f, -34.0f}, {60.0f, 40.0f}), "",
                  TextStyle::Fitted(30));
  // Index 0 is the first side and 1 the second, for both arrow arrays.
  h.friendlyLeft[p1 ? 0 : 1] = left;
  h.friendlyRight[p1 ? 0 : 1] = right;
  // The side is bound as an extra argument, so one pair of manager methods serves both rows.
  OnClick(left, &quick, &QuickPlay_Manager::Team_Choose_Left_OnClick, p1);
  OnClick(right, &quick, &QuickPlay_Manager::Team_Choose_Right_OnClick, p1);
}

}  // namespace

GameObject* BuildFriendlyPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = CreatePanel(parent, "levelCanvas", Place::Centre({0.0f, -55.0f}, {700.0f, 600.0f}));
  CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 262.0f}, {600.0f, 56.0f}), "FRIENDLY MATCH",
              TextStyle::Fitted(40));
  auto* quick = panel->AddComponent<QuickPlay_Manager>();
  h.quickPlay = quick;
  // The rows are 128 tall and meet the 44 tall VS label exactly: 228 to 100 for the first side,
  // 100 to 56 for the label and 56 to -72 for the second. Making one taller means moving the
  // others.
  SideRow(panel, *quick, true, 164.0f, h);
  CreateLabel(&panel->transform(), "VS", Place::Centre({0.0f, 78.0f}, {120.0f, 44.0f}), "VS",
              TextStyle::Fitted(36));
  SideRow(panel, *quick, false, -8.0f, h);

  h.friendlyBack =
      CreateButton(&panel->transform(), "BackButton", Place::Centre({-175.0f, -128.0f}, {300.0f, 96.0f}),
                   "BACK", ButtonStyle::Fitted(Tone::Secondary));
  h.friendlyPlay =
      CreateButton(&panel->transform(), "PlayButton", Place::Centre({175.0f, -128.0f}, {300.0f, 96.0f}),
                   "PLAY", ButtonStyle::Fitted());
  OnClick(h.friendlyPlay, quick, &QuickPlay_Manager::PlayMatch_OnClick);
  // Back to the set of modes this screen was opened from.
  engine::Ref<MainMenu_Buttons_Manager> buttons(h.buttons);
  // The menu steps back first and then the play page is opened; in the other order the step back
  // would act after that page had been asked for. If the buttons manager is gone, only the step
  // back happens.
  OnClick(h.friendlyBack, &menu, [buttons](MainMenu& m) {
    m.OnBackClick();
    if (buttons) buttons->PLAY_OnClick();
  });

  // Two players on one device, in the layout they hold it.
  TextStyle caption = TextStyle::Fitted(28);
  caption.align = engine::TextAnchor::MiddleLeft;
  CreateLabel(&panel->transform(), "TwoPlayers", Place::Centre({-285.0f, -234.0f}, {120.0f, 96.0f}),
              "2\nPLAYERS", caption);
  // The position in this array is the mode number handed to TwoPlayDisplayMode, so reordering the
  // captions would make buttons start a different layout from the one they name.
  const char* layouts[] = {"UPRIGHT", "FACE TO FACE", "SIDE BY SIDE"};
  for (int mode = 0; mode < 3; ++mode) {
    // Centres fall at -120, 70 and 260, giving gaps of 10 between buttons 180 wide. The last one
    // ends at 350, the panel's right edge, so a fourth would not fit in this row.
    engine::Button* b = CreateButton(&panel->transform(), std::string("TwoPlay") + std::to_string(mode),
                                     Place::Centre({-120.0f + 190.0f * mode, -234.0f}, {180.0f, 96.0f}),
                                     layouts[mode], ButtonStyle::Fitted(Tone::Secondary));
    h.twoPlayModes[static_cast<std::size_t>(mode)] = b;
    OnClick(b, quick, &QuickPlay_Manager::TwoPlayDisplayMode, mode);
  }
  return panel;
}

}  // namespace game
