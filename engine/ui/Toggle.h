#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Component {
 public:
  Event<bool> onValueChanged;
  bool interactable = true;
  ToggleGroup* group = nullptr;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool v);
  void SetIsOnWithoutNotify(bool v) { isOn_ = v; }

 private:
  bool isOn_ = false;
};

// At most one toggle of the group is on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void Register(Toggle* t);
  void NotifyOn(Toggle* t);
  Toggle* ActiveToggle() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
