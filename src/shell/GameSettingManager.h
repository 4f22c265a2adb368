#pragma once
// The settings panel's selectors: points per set, difficulty and graphics as
// sliders, and the same choices as rows of toggles; who steers each side;
// the tips and the substitution rule; the panel's close control, which saves
// the settings file.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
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

// Graphics levels as stored: below 0 low, 0 normal, above 0 high.
namespace GraphicLevel {
inline constexpr int kLow = -1;
inline constexpr int kNormal = 0;
inline constexpr int kHigh = 1;
}  // namespace GraphicLevel

class Toggle_GraphicSelection : public SettingValueToggle {
 public:
  int Graphic_Level = GraphicLevel::kNormal;

 protected:
  int Value() const override { return Graphic_Level; }
  int& Setting(GameData& data) const override;
};

// One choice of who steers a side; the side's two choices form a group.
// The toggles follow the stored setting each time the panel opens.
class Toggle_Control_Setting : public engine::Component {
 public:
  enum ToggleType { P1_Control = 0, P2_Control = 1, P1_COM_Control = 2, P2_COM_Control = 3 };
  engine::Ref<engine::Toggle> m_Toggle;
  ToggleType toggleType = P1_Control;

  void OnEnable() override;
  void OnDisable() override;
  // Whether the stored setting is this toggle's choice.
  static bool Matches(ToggleType type, const GameData& data);
  static void Apply(ToggleType type, GameData& data);

 private:
  void Changed(bool on);
  engine::Subscription changed_;
};

// The tips during a match and the substitution rule, each on or off.
class Toggle_Game_Setting : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle_subs_rule;
  engine::Ref<engine::Toggle> toggle_tutorial;

  void OnEnable() override;
  void Toggle_Tutorial(bool on);
  void Toggle_SubsRule(bool on);

 private:
  engine::Subscription tutorialChanged_, subsChanged_;
};

// The settings' two pages, one shown at a time: the title says which, the
// page button where it leads. Every opening starts on the first.
class SettingsPages : public engine::Component {
 public:
  static constexpr const char* kTitles[2] = {"SETTINGS", "MORE SETTINGS"};
  static constexpr const char* kPageCaptions[2] = {"MORE", "BACK"};
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::Text> title, pageCaption;

  void OnEnable() override { Show(0); }
  void Show(int page);
  void Next() { Show(shown_ == 0 ? 1 : 0); }
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

// A panel that shows and hides itself and saves the settings when closed.
class UI_Switch : public engine::Component {
 public:
  void Switch_on();
  void Switch_off();
  void Save_Gamedata();
};

}  // namespace game
