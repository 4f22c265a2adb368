/*
 * Turns the selectors' places into the two control flags of the settings record, P1Control and
 * P2Control. Enabling picks the one-player or the two-player selectors by Is2playGame and sets
 * them to their starting places. From then on each change writes the flags first, then redraws the
 * selectors, then raises Changed, so a listener finds the new state in place.
 * ControllerPanelSetting separately fills in the flags and names of the two sides.
 */
#include "competitions/Controller_Slider.h"

#include <string>

#include "competitions/TeamInfoManager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/Flags.h"
#include "services/InfoPanelController.h"

namespace game {
namespace {

void Shown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

}  // namespace

// Returns a place from 0 to 2. A cup match starts on side 2 when P2_Tour_Team is set, that is, not
// -1. A league match follows P2Control, which the league's schedule sets when the user's team is
// the second one. Modes not named here start on side 1, as does a missing settings record.
int Controller_Slider::StartValue() {
  const GameData* gd = CurrentSettings();
  if (!gd) return 0;
  if (gd->gameMode == GameMode::Cup && gd->P2_Tour_Team != -1) return 2;
  if (gd->gameMode == GameMode::League) return gd->P2Control ? 2 : 0;
  // A friendly match starts from the sides the settings give the user, which
  // are the last ones chosen here.
  if (gd->gameMode == GameMode::Friendy) return gd->P1Control ? 0 : gd->P2Control ? 2 : 1;
  return 0;
}

void Controller_Slider::OnEnable() {
  // OnEnable runs at each visit, but the toggles are subscribed to once; a second round would be
  // needless.
  if (!bound_) {
    bound_ = true;
    engine::Ref<Controller_Slider> self(this);
    for (std::size_t i = 0; i < Play1_places.size(); ++i)
      if (engine::Toggle* t = Play1_places[i].Get())
        subs_[i] = t->onValueChanged.Subscribe([self, i](bool on) {
          // Choosing a place also turns another toggle off, and only the one turned on carries the
          // choice. The Ref is tested in case the component is gone by then.
          if (on && self) self->Control_Value(static_cast<int>(i));
        });
  }
  GameData* gd = CurrentSettings();
  if (gd && gd->Is2playGame) {
    Shown(Play1_slider, false);
    Shown(Play2_P1_slider, true);
    Shown(Play2_P2_slider, true);
    Play2_P1_value = 0;
    Play2_P2_value = 1;
    // A request for a person is never refused, so these two calls set both flags whatever an
    // earlier match left in them.
    PLay2_Game_control_P1(0);
    PLay2_Game_control_P2(1);
    return;
  }
  Shown(Play2_P1_slider, false);
  Shown(Play2_P2_slider, false);
  Shown(Play1_slider, true);
  Control_Value(StartValue());
}

void Controller_Slider::Control_Value(int value) {
  GameData* gd = CurrentSettings();
  if (gd) {
    // Place 0 gives true and false, place 1 gives false for both, and place 2 or any other value
    // gives false and true.
    gd->P1Control = value == 0;
    gd->P2Control = value != 0 && value != 1;
  }
  ShowPlace(value == 0 || value == 1 ? value : 2);
  Changed.Raise();
}

void Controller_Slider::ShowPlace(int value) {
  // Set without notifying, or each toggle would call Control_Value again from inside it.
  for (std::size_t i = 0; i < Play1_places.size(); ++i)
    if (engine::Toggle* t = Play1_places[i].Get()) t->SetIsOnWithoutNotify(static_cast<int>(i) == value);
}

void Controller_Slider::PLay2_Game_control_P1(int value) {
  GameData* gd = CurrentSettings();
  if (!gd) return;
  // Handing side 1 to the computer is refused while side 2 has no person either.
  if (value != 0 && !gd->P2Control) {
    if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(kOnePlayerAtLeast, 3.0f);
  } else {
    gd->P1Control = value == 0;
  }
  // Read back from the record, not from the argument, so a refused change leaves the selector and
  // its caption on the person.
  Play2_P1_value = gd->P1Control ? 0 : 1;
  ShowPlay2();
  Changed.Raise();
}

void Controller_Slider::PLay2_Game_control_P2(int value) {
  GameData* gd = CurrentSettings();
  if (!gd) return;
  if (value != 1 && !gd->P1Control) {
    if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(kOnePlayerAtLeast, 3.0f);
  } else {
    gd->P2Control = value == 1;
  }
  Play2_P2_value = gd->P2Control ? 1 : 0;
  ShowPlay2();
  Changed.Raise();
}

void Controller_Slider::Switch_P1() { PLay2_Game_control_P1(Play2_P1_value == 0 ? 1 : 0); }
void Controller_Slider::Switch_P2() { PLay2_Game_control_P2(Play2_P2_value == 1 ? 0 : 1); }

void Controller_Slider::ShowPlay2() {
  // The two values run opposite ways: a person is 0 for player 1 but 1 for player 2.
  const bool person[] = {Play2_P1_value == 0, Play2_P2_value == 1};
  for (std::size_t i = 0; i < 2; ++i)
    if (engine::Text* t = Play2_captions[i].Get())
      t->SetText(std::string(i == 0 ? "P1: " : "P2: ") + (person[i] ? "PLAYER" : "COMPUTER"));
}

void ControllerPanelSetting::OnEnable() {
  for (const bool p1 : {true, false}) {
    const TeamData* team = TeamInfoManager::SideTeam(p1);
    if (engine::Image* flag = (p1 ? P1_Flag : P2_Flag).Get())
      flag->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
    if (engine::Text* name = (p1 ? P1_name : P2_name).Get())
      name->SetText(team && !team->ShortCutName.empty() ? team->ShortCutName : (p1 ? "SIDE 1" : "SIDE 2"));
  }
}

}  // namespace game
