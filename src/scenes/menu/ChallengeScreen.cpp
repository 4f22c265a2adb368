// The challenge list: one card a stage, with the opponent's flag, name,
// rank and strength, the stage's status and, on a locked stage, its lock.
#include <string>

#include "competitions/Challenge_Button.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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

// The panel is built in one pass, but no stage card is made here: BuildChallengePanel adds a
// Challenge_Button, gives it the scroll list, the list's content object and StageCard as its card
// maker. StageCard returns the pieces it made as a StageButtonParts, and their texts start empty
// and the strength bar has no reading yet, so whoever calls it has to fill them in. The list and
// the back button are also left in the handles for the rest of the menu.
constexpr glm::vec2 kCard{650.0f, 124.0f};
constexpr glm::vec4 kLockShade{0.02f, 0.03f, 0.07f, 0.62f};

engine::Text* CardText(engine::Transform* card, const char* name, glm::vec2 point, glm::vec2 at,
                       glm::vec2 size, int textSize, engine::TextAnchor align) {
  TextStyle style = TextStyle::Fitted(textSize);
  style.align = align;
  style.wrap = false;
  return CreateLabel(card, name, Place::At(point, at, size), "", style);
}

// One stage's card, in the order the list fills it.
StageButtonParts StageCard(engine::Transform* content) {
  StageButtonParts b;
  b.button =
      CreateButton(content, "Stage Button", Place::Sized(kCard), "", ButtonStyle::Fitted(Tone::Secondary));
  engine::Transform* t = &b.button->gameObject()->transform();
  using engine::TextAnchor;
  b.flag = CreateImage(t, "Flag", Place::At(anchor::kLeft, {56.0f, 0.0f}, {78.0f, 52.0f}),
                       {.color = glm::vec4(1.0f), .radius = 6.0f, .touches = false});
  // Positions are centres, so texts of different widths need different x values to line up: 215 -
  // 95 and 250 - 130 both start 120 from the card's left edge. Change a width and its x has to
  // move by half as much.
  b.title = CardText(t, "Title", anchor::kLeft, {215.0f, 28.0f}, {190.0f, 48.0f}, 34, TextAnchor::MiddleLeft);
  b.teamName =
      CardText(t, "Team", anchor::kLeft, {250.0f, -26.0f}, {260.0f, 44.0f}, 28, TextAnchor::MiddleLeft);
  b.rank =
      CardText(t, "Rank", anchor::kRight, {-222.0f, 28.0f}, {150.0f, 44.0f}, 28, TextAnchor::MiddleRight);
  b.status =
      CardText(t, "Status", anchor::kRight, {-78.0f, 28.0f}, {140.0f, 44.0f}, 28, TextAnchor::MiddleRight);
  b.gauge = CreateLevelBar(t, "Strength", Place::At(anchor::kRight, {-176.0f, -26.0f}, {180.0f, 20.0f}), 0.0f,
                           100.0f);
  b.strength = CardText(t, "StrengthValue", anchor::kRight, {-40.0f, -26.0f}, {64.0f, 44.0f}, 30,
                        TextAnchor::MiddleRight);
  // Made last and filling the card, so the shade lies over everything made before it.
  b.lock = CreatePanel(t, "Lock", Place::Fill(), {.color = kLockShade, .touches = false});
  return b;
}

}  // namespace

GameObject* BuildChallengePanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = CreatePanel(parent, "ChallengeCanvas", Place::Centre({0.0f, -55.0f}, {700.0f, 600.0f}));
  CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 262.0f}, {600.0f, 56.0f}), "CHALLENGE",
              TextStyle::Fitted(40));
  // The list spans y -201 to 229, which just clears the title's lower edge at 234 and the back
  // button's upper edge at -204.
  engine::ScrollRect* list =
      CreateScrollList(&panel->transform(), "Scroll View", Place::Centre({0.0f, 14.0f}, {690.0f, 430.0f}));
  auto* stages = panel->AddComponent<Challenge_Button>();
  h.challengeList = stages;
  stages->scroll = list;
  stages->stageContent = list->content()->gameObject();
  stages->loadlevelButton = StageCard;
  h.challengeBack =
      CreateButton(&panel->transform(), "BackButton", Place::Centre({0.0f, -252.0f}, {300.0f, 96.0f}), "BACK",
                   ButtonStyle::Fitted(Tone::Secondary));
  // Copied from the handles now, so h.buttons has to be set before this panel is built. The click
  // tests the reference again before using it.
  engine::Ref<MainMenu_Buttons_Manager> buttons(h.buttons);
  OnClick(h.challengeBack, &menu, [buttons](MainMenu& m) {
    m.OnBackClick();
    if (buttons) buttons->PLAY_OnClick();
  });
  return panel;
}

}  // namespace game
