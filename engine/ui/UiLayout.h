#pragma once
// Where each widget of a canvas lies on the screen. A screen canvas is the
// whole screen, scaled from the reference: the scale factor is the shorter
// screen side over 720, so a portrait phone matches its width (a 720 px wide
// phone is the reference itself) and a landscape one its height.
//
// A RectTransform places its widget in its parent's rectangle as its
// anchors, pivot, anchoredPosition and sizeDelta say (reference pixels, y up
// as in the widget's own terms); the object's local scale then scales it
// about its pivot. An object with no RectTransform takes its parent's
// rectangle, moved by its local position.
//
// A world-space canvas sits where its transform projects through the
// camera's view-projection matrix and keeps a fixed size on screen; its
// children's local units span `Canvas::referencePixelsPerUnit`.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Selectable;

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;  // null: its parent's rectangle
  Selectable* control = nullptr;  // the control on it, if any
  int parent = -1;
  glm::vec2 min{0.0f}, max{0.0f};  // screen pixels, origin top left, y down
  float scale = 1.0f;              // screen pixels per reference pixel
  float alpha = 1.0f;              // CanvasGroup opacities multiplied down the tree
  bool interactable = true;
  bool blocksRaycasts = true;
  // Under a RectMask2D: drawn and hit only inside `clip` (x, y, width,
  // height, screen pixels), which may be empty.
  bool clipped = false;
  glm::vec4 clip{0.0f};
  bool masks = false;  // clips its children to itself
  glm::vec2 size() const { return max - min; }
  // Inside the clip, or unclipped.
  bool Visible(glm::vec2 p) const {
    return !clipped || (p.x >= clip.x && p.x <= clip.x + clip.z && p.y >= clip.y && p.y <= clip.y + clip.w);
  }
  bool Contains(glm::vec2 p) const {
    return p.x >= glm::min(min.x, max.x) && p.x <= glm::max(min.x, max.x) && p.y >= glm::min(min.y, max.y) &&
           p.y <= glm::max(min.y, max.y);
  }
};

// Screen pixels per reference pixel.
float CanvasScaleFactor(glm::vec2 screenSize);

// Where a screen canvas lies, in screen pixels (origin top left, y down):
// the whole screen, or its camera's viewport (Canvas::InViewport).
struct CanvasArea {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 size() const { return max - min; }
  glm::vec2 centre() const { return 0.5f * (min + max); }
};
CanvasArea ScreenCanvasArea(const Canvas& canvas, glm::vec2 screenSize);
// The same point seen on a turned canvas: half a turn round the area's centre.
inline glm::vec2 TurnedPoint(const CanvasArea& area, glm::vec2 p) { return area.min + area.max - p; }

// A world point in screen pixels (origin top left); false behind the camera
// or past its far plane.
bool WorldToScreen(const glm::mat4& viewProjection, const glm::vec3& world, glm::vec2 screenSize,
                   glm::vec2& out);

class UiLayout {
 public:
  // Every active widget of the canvas in drawing order: a parent before its
  // children, children in sibling order. A canvas inside this one is left to
  // draw itself. A world-space canvas behind the camera has no nodes.
  // `pressLooks` false: a pressed button keeps its full size (hit tests, so
  // a finger near its edge does not slip off as it sinks).
  void Resolve(const Canvas& canvas, glm::vec2 screenSize, const glm::mat4& viewProjection = glm::mat4(1.0f),
               bool pressLooks = true);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  const UiNode* Find(const GameObject* object) const;
  float scaleFactor() const { return scaleFactor_; }
  bool worldSpace() const { return worldSpace_; }

 private:
  void Visit(GameObject* object, int parent, const LayoutRect* placed);
  // Children's preferred sizes and places under layout groups: a stack, so
  // nested groups share the storage and steady frames allocate nothing.
  std::size_t GatherLayoutSizes(GameObject* object);
  std::vector<glm::vec2> sizes_;
  std::vector<LayoutRect> placed_;
  std::vector<UiNode> nodes_;
  float scaleFactor_ = 1.0f;
  float unitPixels_ = 1.0f;  // reference pixels per local unit of a plain child
  bool worldSpace_ = false;
  bool pressLooks_ = true;
};

}  // namespace engine
