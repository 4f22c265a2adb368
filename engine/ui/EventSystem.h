#pragma once
// Hands each touch to the interface first. Once a frame, after the input
// step, it reads Input's touches, finds the topmost UI target under each
// (UiSystem::Raycast: CanvasGroups that do not block raycasts let touches
// through) and sends the pointer events to the widgets' handlers
// (PointerEvents.h): enter and exit, down and up, click when released over
// what took the press (on the press itself on a canvas that asks for it,
// Canvas::clickOnPress; never both), begin drag, drag, end drag and drop
// after a short travel, and focus (the selected object) for text fields.
// Each finger is its own pointer, so two thumbs work two controls at once.
// This is the one touch path, menus and match alike: the game's own ray
// casts get only the touches no UI target took.
//
// A touch that began on a UI target belongs to the interface for its whole
// life; the game's ray casts skip it:
//
//   if (auto* es = engine::EventSystem::current(); es && es->IsPointerOverGameObject(touch.fingerId))
//     continue;  // the interface took this touch
//
// Add it to the world after the InputSystem, so it sees this frame's touches:
//   systems.push_back(std::make_unique<engine::EventSystem>());  // the UiSystem instance
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class UiSystem;

class EventSystem final : public EngineSystem {
 public:
  // Null: the UiSystem instance at each use.
  explicit EventSystem(UiSystem* ui = nullptr);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  // The one made last, while it lives.
  static EventSystem* current();

  // The drawable size in pixels; until set, the window's (engine::Screen).
  void SetScreen(glm::vec2 size) {
    screen_ = size;
    screenSet_ = true;
  }
  glm::vec2 screenSize() const;
  float scaleFactor() const { return CanvasScaleFactor(screenSize()); }
  // Reference pixels a finger travels before a press becomes a drag.
  float dragThreshold = 12.0f;

  void OnInput() override { Process(); }
  // One frame's pointers; OnInput calls it.
  void Process();

  // The interface took this touch: it began on a UI target. It stays so
  // through its Ended frame. False for a finger the system has not seen.
  bool IsPointerOverGameObject(int fingerId) const;
  // Any current touch taken by the interface.
  bool IsPointerOverGameObject() const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Moves focus: the old object hears OnDeselect, the new one OnSelect.
  void SetSelectedGameObject(GameObject* object);

  // Where a widget lies on the screen now (its canvas resolved afresh);
  // false if it is on no active canvas.
  bool ScreenRect(const GameObject* object, UiNode& out);
  // The whole canvas the widget is on, resolved afresh (null if none), for
  // several rectangles at the price of one.
  const UiLayout* LayoutOf(const GameObject* object);

 private:
  struct Pointer {
    int id = 0;
    PointerEventData data;
    Ref<GameObject> press, drag;
    Ref<GameObject> lastHit;               // a finger standing still is over the same widget
    std::vector<Ref<GameObject>> hovered;  // the touched target and its parents
    bool taken = false;
    bool ended = false;
    bool seen = false;
  };
  Pointer& PointerFor(int id);
  void Hover(Pointer& p, GameObject* target);
  // Clicks what took the press if `target` is still it, once a touch.
  void Click(Pointer& p, GameObject* target);
  void Release(Pointer& p, GameObject* target, bool canceled);
  glm::mat4 ViewProjection() const;
  UiSystem* ui() const;

  UiSystem* ui_;
  glm::vec2 screen_{720.0f, 1280.0f};
  bool screenSet_ = false;
  std::vector<Pointer> pointers_;
  std::vector<Ref<GameObject>> chain_;  // scratch
  Ref<GameObject> selected_;
  UiLayout layout_;
};

}  // namespace engine
