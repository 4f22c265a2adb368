/*
 * Tracks which pointers are down on a control and which are over it, and picks a state colour from
 * that and the interactable flags. The two id lists are kept apart because a press shows only
 * while the same pointer is in both.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

void AddId(std::vector<int>& ids, int id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

void Selectable::SetTargetGraphic(Image* image) {
  // The old image must let go of this object, or two images would take their tint from it.
  if (Image* old = targetGraphic_.Get(); old && old != image) old->SetTintSource(nullptr);
  targetGraphic_ = image;
  if (image) image->SetTintSource(this);
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at this object and goes up to the root; one enabled CanvasGroup that is not
  // interactable is enough to block it.
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        group && group->enabled() && !group->interactable)
      return false;
  return true;
}

glm::vec4 Selectable::StateColor(bool groupInteractable) const {
  // Order is priority: disabled beats pressed, pressed beats selected.
  if (!interactable || !groupInteractable) return colors.disabled;
  if (pressed()) return colors.pressed;
  if (showSelected_ && selected_) return colors.selected;
  return colors.normal;
}

bool Selectable::FingerPressing() const {
  // Finger 1 held down but slid off, with finger 2 merely over the control, is not a press.
  for (int id : down_)
    if (std::find(inside_.begin(), inside_.end(), id) != inside_.end()) return true;
  return false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  AddId(down_, e.pointerId);
  // A press is over its control, whatever the hover said before.
  AddId(inside_, e.pointerId);
}

// No interactable check, so a control switched off during a press still forgets the pointer.
void Selectable::OnPointerUp(PointerEventData& e) { std::erase(down_, e.pointerId); }
void Selectable::OnPointerEnter(PointerEventData& e) { AddId(inside_, e.pointerId); }
void Selectable::OnPointerExit(PointerEventData& e) { std::erase(inside_, e.pointerId); }

void Selectable::OnDisable() {
  down_.clear();
  inside_.clear();
  selected_ = false;
}

}  // namespace engine

namespace engine {
void Image::SetTintSource(Selectable* s) { tintSource_ = s; }
}  // namespace engine
