#pragma once
// What the event system tells a widget about a pointer (a finger or the
// mouse), and the small interfaces a component implements to hear it. The
// event system finds the handler by walking up from the touched widget, so a
// caption's touch reaches its button and a drag on a list row its scroll view.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;         // Input's finger id; Input::kMouseId for the mouse
  glm::vec2 position{0.0f};  // screen pixels, origin top left, y down, as the layout
  glm::vec2 delta{0.0f};     // since the last frame, the same frame
  glm::vec2 pressPosition{0.0f};
  float scale = 1.0f;                           // screen pixels per reference pixel
  GameObject* pointerCurrentRaycast = nullptr;  // the topmost UI target under it now
  GameObject* pointerPress = nullptr;           // what took the press
  GameObject* pointerDrag = nullptr;            // what drags with it
  bool dragging = false;
  bool eligibleForClick = false;
  // A handler that wants every motion at once (a slider's handle) clears
  // this in OnInitializePotentialDrag; others wait for a short travel.
  bool useDragThreshold = true;
};

struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Released over the object that took the press, without having dragged.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A drag released over this object; pointerDrag is what was dragged.
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
// Focus: the one selected object (a text field being typed into).
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Each frame while selected, after the pointers.
struct IUpdateSelectedHandler {
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace engine
