/*
 * Keeps one side's three assist flags in the game settings in step with the switches on screen. A
 * tap reaches a handler, which clears its flag at once or asks SwitchOn whether the points cover
 * it; Show then repaints the switches from the flags, so the settings decide and a refused tap
 * springs back. Points are only compared here, not deducted. Changed is raised after the repaint,
 * so listeners read settled flags.
 */
#include "competitions/Toggle_DefendAssistant.h"

#include "data/DataList.h"
#include "engine/ui/Toggle.h"
#include "services/InfoPanelController.h"
#include "services/ProgressService.h"

namespace game {
namespace {

// Holds references into GameData, so writing through a copy changes the settings themselves; it
// must not outlive that object.
struct SideSettings {
  bool& defend;
  bool& block;
  bool& spike;
};

SideSettings Side(GameData& gd, bool p1) {
  if (p1) return {gd.P1_Defend_Assist_Mode, gd.P1_Block_Assist_Mode, gd.P1_SpikePanel_Mode};
  return {gd.P2_Defend_Assist_Mode, gd.P2_Block_Assist_Mode, gd.P2_SpikePanel_Mode};
}

bool SteeredByPerson(const GameData& gd, bool p1) { return p1 ? gd.P1Control : gd.P2Control; }

// Set without notification, or the repaint would call the handlers again, which call Show in turn.
void ShowOn(const engine::Ref<engine::Toggle>& toggle, bool on) {
  if (engine::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}

}  // namespace

int Toggle_DefendAssistant::Spending(const GameData& gd, bool p1) {
  const bool defend = p1 ? gd.P1_Defend_Assist_Mode : gd.P2_Defend_Assist_Mode;
  const bool block = p1 ? gd.P1_Block_Assist_Mode : gd.P2_Block_Assist_Mode;
  const bool spike = p1 ? gd.P1_SpikePanel_Mode : gd.P2_SpikePanel_Mode;
  return (defend ? kDefendPrice : 0) + (block ? kBlockPrice : 0) + (spike ? kSpikePanelPrice : 0);
}

void Toggle_DefendAssistant::OnEnable() {
  // OnEnable may run many times but the switches are wired once, so their references must be set
  // before the first run.
  if (!bound_) {
    bound_ = true;
    const std::pair<engine::Ref<engine::Toggle>*, void (Toggle_DefendAssistant::*)(bool)> wires[] = {
        {&toggle_DefendAssist, &Toggle_DefendAssistant::Toggle_DefendAssist},
        {&toggle_BlockAssist, &Toggle_DefendAssistant::Toggle_BlockAssist},
        {&toggle_SpikePanel, &Toggle_DefendAssistant::Toggle_SpikePanel}};
    for (std::size_t i = 0; i < 3; ++i) {
      engine::Toggle* t = wires[i].first->Get();
      if (!t) continue;
      // The callback holds a Ref instead of this, so a call after the component is gone does
      // nothing.
      engine::Ref<Toggle_DefendAssistant> self(this);
      auto action = wires[i].second;
      subs_[i] = t->onValueChanged.Subscribe([self, action](bool on) {
        if (Toggle_DefendAssistant* me = self.Get()) (me->*action)(on);
      });
    }
  }
  Refresh();
}

void Toggle_DefendAssistant::Refresh() {
  GameData* gd = CurrentSettings();
  if (!gd) return;
  Point = ProgressService::Ins ? ProgressService::Ins->State().Point : 0;
  SideSettings s = Side(*gd, p1);
  // No computer attacks in a two-player game: its assists show as unavailable.
  for (auto* toggle : {&toggle_DefendAssist, &toggle_BlockAssist})
    if (engine::Toggle* t = toggle->Get()) t->interactable = !gd->Is2playGame;
  // Each refresh of a two-player game clears the side's flags, the spike panel's too; that call
  // repaints and raises Changed itself, hence the early return.
  if (gd->Is2playGame) {
    if (engine::Toggle* t = toggle_SpikePanel.Get()) t->interactable = SteeredByPerson(*gd, p1);
    SwitchOff_AllAssist();
    return;
  }
  // The limits are 50, 100 and 200 points. With 70 points and all three on, only the defence
  // assist stays; the spike panel outlasts a refresh only from 200, the price of all three
  // together.
  if (Point < kDefendPrice) {
    s.defend = s.block = s.spike = false;
  } else if (Point < kDefendPrice + kBlockPrice) {
    s.spike = false;
    // Only one assist may stay; the defence assist first.
    if (s.defend) s.block = false;
  } else if (Point < kDefendPrice + kBlockPrice + kSpikePanelPrice) {
    s.spike = false;
  }
  Show();
  Changed.Raise();
}

void Toggle_DefendAssistant::Show() {
  GameData* gd = CurrentSettings();
  if (!gd) return;
  SideSettings s = Side(*gd, p1);
  ShowOn(toggle_DefendAssist, s.defend);
  ShowOn(toggle_BlockAssist, s.block);
  ShowOn(toggle_SpikePanel, s.spike);
}

void Toggle_DefendAssistant::SwitchOff_AllAssist() {
  if (GameData* gd = CurrentSettings()) {
    SideSettings s = Side(*gd, p1);
    s.defend = s.block = s.spike = false;
  }
  Show();
  Changed.Raise();
}

void Toggle_DefendAssistant::FollowControl() {
  GameData* gd = CurrentSettings();
  if (!gd || !gd->Is2playGame) return;
  const bool person = SteeredByPerson(*gd, p1);
  if (engine::Toggle* t = toggle_SpikePanel.Get()) t->interactable = person;
  // Taking the side back only makes the switch usable again; the cleared flags stay off.
  if (!person) SwitchOff_AllAssist();
}

int Toggle_DefendAssistant::OppSpent() const {
  const GameData* gd = CurrentSettings();
  if (!gd || !gd->Is2playGame) return 0;
  return Spending(*gd, !p1);
}

void Toggle_DefendAssistant::Toggle_DefendAssist(bool on) {
  if (on) return SwitchOn(Item::Defend);
  if (GameData* gd = CurrentSettings()) Side(*gd, p1).defend = false;
  Show();
  Changed.Raise();
}

void Toggle_DefendAssistant::Toggle_BlockAssist(bool on) {
  if (on) return SwitchOn(Item::Block);
  if (GameData* gd = CurrentSettings()) Side(*gd, p1).block = false;
  Show();
  Changed.Raise();
}

void Toggle_DefendAssistant::Toggle_SpikePanel(bool on) {
  if (on) return SwitchOn(Item::SpikePanel);
  if (GameData* gd = CurrentSettings()) Side(*gd, p1).spike = false;
  Show();
  Changed.Raise();
}

void Toggle_DefendAssistant::SwitchOn(Item item) {
  GameData* gd = CurrentSettings();
  if (!gd) return;
  SideSettings s = Side(*gd, p1);
  bool& setting = item == Item::Defend ? s.defend : item == Item::Block ? s.block : s.spike;
  // No computer side attacks in a two-player game: the assists stay off.
  if (gd->Is2playGame && (item != Item::SpikePanel || !SteeredByPerson(*gd, p1))) {
    // The tap has already flipped the switch on screen, so it is set back to the unchanged flag.
    Show();
    return;
  }
  // A flag already on is not priced twice. With 120 points and the defence assist on, the block
  // assist leaves 120 - 50 - 50 = 20 and goes on; the spike panel would then need 100 more and is
  // refused.
  if (!setting) {
    Point = ProgressService::Ins ? ProgressService::Ins->State().Point : 0;
    const int price = item == Item::SpikePanel ? kSpikePanelPrice : kDefendPrice;
    // The assist's own price counts too: the balance never goes below 0.
    if (Point - OppSpent() - Spending(*gd, p1) - price >= 0) {
      setting = true;
    } else if (InfoPanelController::Ins) {
      InfoPanelController::Ins->InfoPanelOn(kNotEnoughPoints, kMessageSeconds);
    }
  }
  Show();
  Changed.Raise();
}

}  // namespace game
