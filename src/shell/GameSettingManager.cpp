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
int Whole(float value) { return static_cast<int>(std::lround(value)); }
}  // namespace

int PointsPerSet::AtPosition(int position) {
  if (position < 0 || position >= static_cast<int>(std::size(kValues))) return kValues[0];
  return kValues[position];
}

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
  if (!on) return;
  if (GameData* data = CurrentSettings()) Setting(*data) = Value();
}

int& Toggle_GamePointSelection::Setting(GameData& data) const { return data.TotalGamePoints; }
int& Toggle_Difficulty::Setting(GameData& data) const { return data.Difficulty; }

void UI_Switch::Switch_on() { gameObject()->SetActive(true); }
void UI_Switch::Switch_off() { gameObject()->SetActive(false); }

void UI_Switch::Save_Gamedata() {
  if (!SaveManager::Ins) return;
  if (SaveManager::Ins->Save_GameData(false)) engine::Log::Info("settings saved");
}

}  // namespace game
