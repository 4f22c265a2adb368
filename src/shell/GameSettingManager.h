#pragma once
// The settings panel's selectors: points per set, difficulty and graphics as
// sliders, and the same choices as rows of toggles; the panel's close
// control, which saves the settings file.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

struct GameData;

// Points per set offered: slider position 0..4.
namespace PointsPerSet {
inline constexpr int kValues[] = {25, 21, 15, 11, 5};
// Any other position gives 25.
int AtPosition(int position);
// Any other value shows position 0.
int PositionOf(int points);
}  // namespace PointsPerSet

class GameSettingManager : public engine::Component {
 public:
  engine::Ref<engine::Slider> point_To_Win_Slider;
  engine::Ref<engine::Slider> difficulty_Slider;
  engine::Ref<engine::Slider> graphic_Slider;

  void OnEnable() override;
  void Start() override;
  void point_To_Win_adjust(float value);
  void difficulty_adjust(float value);
  void graphic_adjust(float value);
};

// One toggle per value of a setting; switched on, it stores its value.
class SettingValueToggle : public engine::Component {
 public:
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::Text> label;

  void Start() override;

 protected:
  virtual int Value() const = 0;
  virtual int& Setting(GameData& data) const = 0;

 private:
  void Changed(bool on);
  engine::Subscription changed_;
};

class Toggle_GamePointSelection : public SettingValueToggle {
 public:
  int GamePoints = 25;

 protected:
  int Value() const override { return GamePoints; }
  int& Setting(GameData& data) const override;
};

class Toggle_Difficulty : public SettingValueToggle {
 public:
  int Difficulty_Level = 1;

 protected:
  int Value() const override { return Difficulty_Level; }
  int& Setting(GameData& data) const override;
};

// A panel that shows and hides itself and saves the settings when closed.
class UI_Switch : public engine::Component {
 public:
  void Switch_on();
  void Switch_off();
  void Save_Gamedata();
};

}  // namespace game
