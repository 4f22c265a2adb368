#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool v) {
  if (v == isOn_) return;
  if (!v && group && !group->allowSwitchOff) return;
  isOn_ = v;
  if (v && group) group->NotifyOn(this);
  onValueChanged.Raise(isOn_);
}

void ToggleGroup::Register(Toggle* t) {
  t->group = this;
  toggles_.emplace_back(t);
}

void ToggleGroup::NotifyOn(Toggle* on) {
  for (auto& ref : toggles_) {
    Toggle* t = ref.Get();
    if (t && t != on && t->isOn()) {
      t->SetIsOnWithoutNotify(false);
      t->onValueChanged.Raise(false);
    }
  }
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& ref : toggles_)
    if (Toggle* t = ref.Get(); t && t->isOn()) return t;
  return nullptr;
}

}  // namespace engine
