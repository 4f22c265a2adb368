/*
 * Ties the settings controls to the game data record. Controls are filled from the record when
 * they start or are shown, and their handlers write the player's choice straight back into it.
 * Handlers ask for the current settings on each call and do nothing when there are none. Changes
 * stay in memory until a save, which here comes from the tutorial toggle or from UI_Switch.
 */
#include "shell/GameSettingManager.h"

#include <cmath>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "save/SaveManager.h"

namespace game {
namespace {
// Rounds to the nearest whole number, because a slider value such as 2.9999 would become 2 with a
// plain cast.
int Whole(float value) { return static_cast<int>(std::lround(value)); }
}  // namespace

// The slider holds a position in kValues, not the points themselves; a position outside the table
// gives the first entry.
int PointsPerSet::AtPosition(int position) {
  if (position < 0 || position >= static_cast<int>(std::size(kValues))) return kValues[0];
  return kValues[position];
}

// Points that are not in the table show as position 0; the record itself is not changed by this
// lookup.
int PointsPerSet::PositionOf(int points) {
  for (int i = 0; i < static_cast<int>(std::size(kValues)); ++i)
    if (kValues[i] == points) return i;
  return 0;
}

void GameSettingManager::OnEnable() {
  if (const GameData* data = CurrentSettings())
    engine::Log::Info("settings shown: {} points per set, difficulty {}, music {} dB, effects {} dB",
                      data->TotalGamePoints, data->Difficulty, data->Audio_MusicLevel, data->Audio_SFXLevel);
}

// The sliders are set without notifying, so that filling them does not write back. Otherwise a
// points value missing from the table would be replaced by the first entry just by opening the
// page.
void GameSettingManager::Start() {
  const GameData* data = CurrentSettings();
  if (!data) return;
  if (point_To_Win_Slider)
    point_To_Win_Slider->SetValueWithoutNotify(
        static_cast<float>(PointsPerSet::PositionOf(data->TotalGamePoints)));
  if (difficulty_Slider) difficulty_Slider->SetValueWithoutNotify(static_cast<float>(data->Difficulty));
  if (graphic_Slider) graphic_Slider->SetValueWithoutNotify(static_cast<float>(data->graphic_detail));
}

void GameSettingManager::point_To_Win_adjust(float value) {
  if (GameData* data = CurrentSettings()) data->TotalGamePoints = PointsPerSet::AtPosition(Whole(value));
}

void GameSettingManager::difficulty_adjust(float value) {
  if (GameData* data = CurrentSettings()) data->Difficulty = Whole(value);
}

void GameSettingManager::graphic_adjust(float value) {
  if (GameData* data = CurrentSettings()) data->graphic_detail = Whole(value);
}

// One toggle stands for one value of a setting. It subscribes once, even if Start runs again, and
// is cleared silently before being compared with the record. Turning it on at the end may call
// Changed, which only writes the value already there.
void SettingValueToggle::Start() {
  engine::Toggle* toggle = m_Toggle.Get();
  if (!toggle) return;
  if (!changed_.Active()) {
    changed_ = toggle->onValueChanged.Subscribe([this](bool on) { Changed(on); });
    toggle->SetIsOnWithoutNotify(false);
  }
  if (label) label->SetText(std::to_string(Value()));
  GameData* data = CurrentSettings();
  if (data && Setting(*data) == Value()) toggle->SetIsOn(true);
}

void SettingValueToggle::Changed(bool on) {
  // When the choice moves from one toggle to another, the one going off must not write; only the
  // one coming on does.
  if (!on) return;
  if (GameData* data = CurrentSettings()) Setting(*data) = Value();
}

// Returning a reference lets the base class both compare and store through this one function.
int& Toggle_GamePointSelection::Setting(GameData& data) const { return data.TotalGamePoints; }
int& Toggle_Difficulty::Setting(GameData& data) const { return data.Difficulty; }
int& Toggle_GraphicSelection::Setting(GameData& data) const { return data.graphic_detail; }

// Player and computer toggles read the same flag in opposite senses: with P1Control false,
// P1_COM_Control matches and P1_Control does not.
bool Toggle_Control_Setting::Matches(ToggleType type, const GameData& data) {
  switch (type) {
    case P1_Control:
      return data.P1Control;
    case P2_Control:
      return data.P2Control;
    case P1_COM_Control:
      return !data.P1Control;
    case P2_COM_Control:
      return !data.P2Control;
  }
  return false;
}

// The counterpart of Matches: after Apply with a type, Matches is true for that type. Keep the two
// switches in step.
void Toggle_Control_Setting::Apply(ToggleType type, GameData& data) {
  switch (type) {
    case P1_Control:
      data.P1Control = true;
      break;
    case P2_Control:
      data.P2Control = true;
      break;
    case P1_COM_Control:
      data.P1Control = false;
      break;
    case P2_COM_Control:
      data.P2Control = false;
      break;
  }
}

// Runs at each showing, so the subscription is guarded against doubling while the state is read
// again from the record.
void Toggle_Control_Setting::OnEnable() {
  engine::Toggle* toggle = m_Toggle.Get();
  if (!toggle) return;
  if (!changed_.Active()) changed_ = toggle->onValueChanged.Subscribe([this](bool on) { Changed(on); });
  const GameData* data = CurrentSettings();
  toggle->SetIsOnWithoutNotify(data && Matches(toggleType, *data));
}

void Toggle_Control_Setting::OnDisable() {
  // Shown again, the toggles take the setting afresh, not what they showed.
  if (engine::Toggle* toggle = m_Toggle.Get()) toggle->SetIsOnWithoutNotify(false);
}

void Toggle_Control_Setting::Changed(bool on) {
  if (!on) return;
  if (GameData* data = CurrentSettings()) Apply(toggleType, *data);
}

void Toggle_Game_Setting::OnEnable() {
  const GameData* data = CurrentSettings();
  if (engine::Toggle* t = toggle_tutorial.Get()) {
    if (!tutorialChanged_.Active())
      tutorialChanged_ = t->onValueChanged.Subscribe([this](bool on) { Toggle_Tutorial(on); });
    t->SetIsOnWithoutNotify(data && data->tutorial_On);
  }
  if (engine::Toggle* t = toggle_subs_rule.Get()) {
    if (!subsChanged_.Active())
      subsChanged_ = t->onValueChanged.Subscribe([this](bool on) { Toggle_SubsRule(on); });
    t->SetIsOnWithoutNotify(data && data->Subs_rule);
  }
}

// This one is saved at once, unlike the substitution rule below, which only changes the record.
void Toggle_Game_Setting::Toggle_Tutorial(bool on) {
  GameData* data = CurrentSettings();
  if (!data) return;
  data->tutorial_On = on;
  if (SaveManager::Ins) SaveManager::Ins->Save_GameData(false);
}

void Toggle_Game_Setting::Toggle_SubsRule(bool on) {
  if (GameData* data = CurrentSettings()) data->Subs_rule = on;
}

void SettingsPages::Show(int page) {
  // Any page but 1 becomes page 0, so Show(5) opens the first page and shown_ stays a usable index
  // for the titles and captions.
  shown_ = page == 1 ? 1 : 0;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (engine::GameObject* p = pages[i].Get()) p->SetActive(static_cast<int>(i) == shown_);
  if (title) title->SetText(kTitles[shown_]);
  if (pageCaption) pageCaption->SetText(kPageCaptions[shown_]);
}

void UI_Switch::Switch_on() { gameObject()->SetActive(true); }
void UI_Switch::Switch_off() { gameObject()->SetActive(false); }

void UI_Switch::Save_Gamedata() {
  if (!SaveManager::Ins) return;
  if (SaveManager::Ins->Save_GameData(false)) engine::Log::Info("settings saved");
}

}  // namespace game
