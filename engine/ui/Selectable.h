#pragma once
// The base of every control a finger works: whether it can be used, its
// looks for each state, and its pressed state per finger (two fingers on two
// buttons press both; a finger that slides off leaves its button unpressed
// until it comes back). The state colours go to `targetGraphic`.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Image;

struct SelectableColors {
  glm::vec4 normal = ui_style::kAccent;
  glm::vec4 pressed = ui_style::kAccentPressed;
  glm::vec4 disabled = ui_style::kDisabled;
  glm::vec4 selected = ui_style::kAccent;  // focused
};
using ButtonColors = SelectableColors;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;
  SelectableColors colors;
  // False: the graphic keeps its own colour whatever the state.
  bool tintImage = true;

  // The picture that shows the state; a Button with none shows it on its
  // own Image.
  Image* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Image* image);

  // Usable now: interactable, enabled, active, and no CanvasGroup above
  // it says otherwise.
  bool IsInteractable() const;
  // Held down under a finger that is still over it, or set by hand.
  bool pressed() const { return forcedPressed_ || FingerPressing(); }
  void SetPressed(bool p) { forcedPressed_ = p; }
  bool selected() const { return selected_; }
  // The colour of the current state; `groupInteractable` is the layout's
  // verdict on the CanvasGroups above.
  glm::vec4 StateColor(bool groupInteractable) const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override { selected_ = true; }
  void OnDeselect() override { selected_ = false; }
  void OnDisable() override;

 protected:
  // A selected look only where focus means something (a text field).
  bool showSelected_ = false;

 private:
  bool FingerPressing() const;
  Ref<Image> targetGraphic_;
  std::vector<int> down_, inside_;  // pointer ids
  bool forcedPressed_ = false;
  bool selected_ = false;
};

}  // namespace engine
