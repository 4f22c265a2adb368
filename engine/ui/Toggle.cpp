/*
 * Keeps a switch, its check mark and the other switches of its group in step. SetIsOn stores the
 * state and shows it, then lets the group turn the others off, and raises its own event last, so
 * listeners hear of the new toggle after the old one has gone off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace engine {

Toggle::Toggle() {
  colors.normal = ui_style::kWell;
  colors.pressed = ui_style::kWellPressed;
  colors.selected = ui_style::kWell;
}

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool v) {
  if (v == isOn_) return;
  ToggleGroup* g = group_.Get();
  // Refused before anything changes: a tap on the group's lit toggle raises no event.
  if (!v && g && !g->allowSwitchOff) return;
  isOn_ = v;
  ShowGraphic();
  if (v && g) g->NotifyOn(this);
  onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool v) {
  isOn_ = v;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (g == group_.Get()) return;
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_.Reset();
  if (g) g->Register(this);
}

void Toggle::SetGraphic(Image* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Image* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void ToggleGroup::Register(Toggle* t) {
  if (!t) return;
  // The old group is left first, so two groups do not both list the toggle.
  if (ToggleGroup* old = t->group_.Get(); old && old != this) old->Unregister(t);
  t->group_ = this;
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
  // Joining with its switch on turns the others off.
  if (t->isOn()) NotifyOn(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
  if (t && t->group_.Get() == this) t->group_.Reset();
}

void ToggleGroup::NotifyOn(Toggle* on) {
  for (auto& ref : toggles_) {
    Toggle* t = ref.Get();
    if (t && t != on && t->isOn()) {
      // Goes round SetIsOn, which would refuse to switch off while allowSwitchOff is false.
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

void ToggleGroup::SetAllTogglesOff() {
  for (auto& ref : toggles_) {
    Toggle* t = ref.Get();
    if (t && t->isOn()) {
      t->SetIsOnWithoutNotify(false);
      t->onValueChanged.Raise(false);
    }
  }
}

}  // namespace engine
