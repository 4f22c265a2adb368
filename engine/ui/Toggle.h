#pragma once
// An on/off switch: a tap flips it. `graphic` (the check mark) shows while
// it is on; the box it sits in (targetGraphic) shows pressed and disabled.
// In a ToggleGroup at most one is on, and switching the on one off by hand
// is refused unless the group allows it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle();
  ~Toggle() override;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool v);
  void SetIsOnWithoutNotify(bool v);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);

  Image* graphic() const { return graphic_.Get(); }
  void SetGraphic(Image* g);

  void OnPointerClick(PointerEventData&) override {
    if (IsInteractable()) SetIsOn(!isOn_);
  }

 private:
  void ShowGraphic();
  friend class ToggleGroup;
  bool isOn_ = false;
  Ref<Image> graphic_;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyOn(Toggle* t);
  Toggle* ActiveToggle() const;
  // Every toggle off, allowed or not (a screen being reset).
  void SetAllTogglesOff();

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
