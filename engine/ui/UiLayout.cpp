/*
 * Works out the screen rectangle, scale, opacity and clipping of each active object under one
 * canvas. Resolve builds the root node and Visit walks down depth first, so a parent stands before
 * its children in nodes_ and they refer to it by index. Each rectangle comes from the parent's by
 * anchors, by the parent's layout group, or by a plain offset when there is no RectTransform.
 * sizes_ and placed_ serve as stacks shared by nested groups: each group works above its own base
 * and cuts back to it when done.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <span>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// With a reference width of 720, a 1080 by 1920 screen gives 1.5, and so does the same screen on
// its side. An empty screen gives 1 rather than 0, since sizes are later divided by the scale.
float CanvasScaleFactor(glm::vec2 screenSize) {
  const float shorter = std::min(screenSize.x, screenSize.y);
  return shorter > 0.0f ? shorter / Canvas::kReferenceWidth : 1.0f;
}

CanvasArea ScreenCanvasArea(const Canvas& canvas, glm::vec2 screenSize) {
  if (!canvas.InViewport()) return {{0.0f, 0.0f}, screenSize};
  const Rect& r = canvas.worldCamera->rect();
  // The edges are clamped, not the size, so a viewport partly off the screen keeps its visible
  // part. One with y 0.5 and height 0.5 becomes the upper half: from 0 to half the screen's
  // height.
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), x1 = std::clamp(r.x + r.width, 0.0f, 1.0f);
  const float y0 = std::clamp(r.y, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  // The viewport counts up from the bottom.
  return {{x0 * screenSize.x, (1.0f - y1) * screenSize.y}, {x1 * screenSize.x, (1.0f - y0) * screenSize.y}};
}

bool WorldToScreen(const glm::mat4& viewProjection, const glm::vec3& world, glm::vec2 screenSize,
                   glm::vec2& out) {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
  // At or behind the eye the division would fail or mirror the point. `out` is left untouched on
  // every false return.
  if (clip.w <= 1e-6f) return false;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // Beyond the far plane.
  if (ndc.z > 1.0f) return false;
  out = {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y};
  return true;
}

namespace {

// Rectangles are worked out y up (the widget's terms), then turned to the
// screen's y down.
struct UpRect {
  glm::vec2 min, max;
};
// Negating y swaps the ends: 100 to 300 down the screen becomes -300 to -100, so min is still the
// lower number.
UpRect ToUp(const UiNode& n) { return {{n.min.x, -n.max.y}, {n.max.x, -n.min.y}}; }
void FromUp(const UpRect& r, UiNode& n) {
  n.min = {r.min.x, -r.max.y};
  n.max = {r.max.x, -r.min.y};
}

// The components the layout looks at, found in one pass over the object's
// list: exact types by typeid, the control and group hierarchies by cast.
struct Parts {
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  CanvasGroup* group = nullptr;
  RectMask2D* mask = nullptr;
  LayoutGroup* layout = nullptr;
  Selectable* control = nullptr;
  Button* button = nullptr;
};

// The first component of each kind wins. The typeid tests match the exact class, so a class
// derived from RectTransform would not be found here.
Parts PartsOf(const GameObject* object) {
  Parts p;
  for (const auto& c : object->components()) {
    Component* k = c.get();
    const std::type_info& type = typeid(*k);
    if (type == typeid(RectTransform)) {
      if (!p.rect) p.rect = static_cast<RectTransform*>(k);
    } else if (type == typeid(Canvas)) {
      if (!p.canvas) p.canvas = static_cast<Canvas*>(k);
    } else if (type == typeid(CanvasGroup)) {
      if (!p.group) p.group = static_cast<CanvasGroup*>(k);
    } else if (type == typeid(RectMask2D)) {
      if (!p.mask) p.mask = static_cast<RectMask2D*>(k);
    } else if (auto* control = dynamic_cast<Selectable*>(k)) {
      if (!p.control) p.control = control;
      // Tried for each control, so `button` may be a later component than `control`.
      if (!p.button) p.button = dynamic_cast<Button*>(control);
    } else if (auto* layout = dynamic_cast<LayoutGroup*>(k)) {
      if (!p.layout) p.layout = layout;
    }
  }
  return p;
}

void ApplyGroups(const Parts& parts, UiNode& node) {
  if (CanvasGroup* group = parts.group; group && group->enabled()) {
    // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. The two flags can only be
    // turned off, so the node must already hold its parent's values.
    node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    node.interactable = node.interactable && group->interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
  }
}

// What a button's state does to its own rectangle: a pressed one sinks.
float PressScale(const Parts& parts, const UiNode& node) {
  // Reads node.interactable, so ApplyGroups must have run on the node first.
  Button* button = parts.button;
  if (!button || !button->enabled()) return 1.0f;
  return button->pressed() && button->interactable && node.interactable ? ui_style::kPressedScale : 1.0f;
}

LayoutGroup* GroupOf(const Parts& parts) {
  return parts.layout && parts.layout->enabled() ? parts.layout : nullptr;
}

// Laid out by its parent's group: active, with a RectTransform.
bool InLayout(const GameObject* child, const Parts& parts) {
  // GatherLayoutSizes and the loop in Visit must both use this test: the sizes and the places are
  // matched by order alone.
  return child->activeSelf() && !parts.canvas && parts.rect;
}

void SetMask(const Parts& parts, UiNode& node) { node.masks = parts.mask && parts.mask->enabled(); }

// What a node's children are clipped to.
void ChildClip(const UiNode& parent, UiNode& child) {
  child.clipped = parent.clipped;
  child.clip = parent.clip;
  if (!parent.masks) return;
  // Sorted, because a negative scale can turn the parent's corners round.
  glm::vec2 lo = glm::min(parent.min, parent.max), hi = glm::max(parent.min, parent.max);
  if (parent.clipped) {
    lo = glm::max(lo, glm::vec2(parent.clip.x, parent.clip.y));
    hi = glm::min(hi, glm::vec2(parent.clip.x + parent.clip.z, parent.clip.y + parent.clip.w));
  }
  // A mask from 120 to 150 inside a clip ending at 100 would have a negative width; it becomes 0.
  // `clipped` then tells this empty clip from no clip at all.
  hi = glm::max(hi, lo);
  child.clipped = true;
  child.clip = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Pushes the wanted sizes, in unscaled units, on top of sizes_ and returns where they start; the
// caller cuts the stack back to there.
std::size_t UiLayout::GatherLayoutSizes(GameObject* object) {
  const std::size_t base = sizes_.size();
  for (Transform* t : object->transform().children()) {
    GameObject* child = t->gameObject();
    const Parts parts = PartsOf(child);
    if (!InLayout(child, parts)) continue;
    glm::vec2 size = parts.rect->sizeDelta;
    // The group has to reserve the height that Visit will give the button, or neighbours would
    // overlap.
    if (Button* button = parts.button; button && button->enabled())
      size.y = std::max(size.y, ui_style::kMinButtonHeight);
    sizes_.push_back(size);
  }
  return base;
}

// Rebuilds nodes_ from nothing. An inactive canvas, or a world-space one whose position does not
// project, leaves it empty. With `pressLooks` false, held buttons keep their full size.
void UiLayout::Resolve(const Canvas& canvas, glm::vec2 screenSize, const glm::mat4& viewProjection,
                       bool pressLooks) {
  nodes_.clear();
  pressLooks_ = pressLooks;
  scaleFactor_ = CanvasScaleFactor(screenSize);
  worldSpace_ = canvas.renderMode == CanvasRenderMode::WorldSpace;
  unitPixels_ = worldSpace_ ? canvas.referencePixelsPerUnit : 1.0f;
  GameObject* object = canvas.gameObject();
  if (!object || !object->activeInHierarchy()) return;

  UiNode root;
  root.object = object;
  const Parts parts = PartsOf(object);
  root.rect = parts.rect;
  root.control = parts.control;
  root.scale = scaleFactor_;
  if (!worldSpace_) {
    // The screen, or its camera's part of it; the canvas's own transform
    // does not move it.
    const CanvasArea area = ScreenCanvasArea(canvas, screenSize);
    root.min = area.min;
    root.max = area.max;
    // A split screen's canvas stays in its half.
    root.masks = canvas.InViewport();
  } else {
    glm::vec2 at;
    if (!WorldToScreen(viewProjection, object->transform().position(), screenSize, at)) return;
    const glm::vec2 size = root.rect ? root.rect->sizeDelta * scaleFactor_ : glm::vec2(0.0f);
    // Without a RectTransform the root is a point at the projected position.
    const glm::vec2 pivot = root.rect ? root.rect->pivot : glm::vec2(0.5f);
    // The pivot is y up: pivot.y 0 is the bottom edge.
    root.min = {at.x - size.x * pivot.x, at.y - size.y * (1.0f - pivot.y)};
    root.max = root.min + size;
  }
  ApplyGroups(parts, root);
  // SetMask overwrites the flag, so it must not run on a split-screen root that already masks.
  if (!root.masks) SetMask(parts, root);
  nodes_.push_back(root);
  sizes_.clear();
  placed_.clear();
  for (Transform* child : object->transform().children()) Visit(child->gameObject(), 0, nullptr);
}

// `placed` is the rectangle given by the parent's layout group, in the parent's unscaled units, or
// null when the object places itself.
void UiLayout::Visit(GameObject* object, int parentIndex, const LayoutRect* placed) {
  if (!object->activeSelf()) return;
  const Parts parts = PartsOf(object);
  if (parts.canvas) return;  // draws itself
  // Copies, not references: push_back below may move the vector.
  const UiNode parent = nodes_[static_cast<std::size_t>(parentIndex)];
  UiNode node;
  node.object = object;
  node.parent = parentIndex;
  node.rect = parts.rect;
  node.control = parts.control;
  node.alpha = parent.alpha;
  node.interactable = parent.interactable;
  node.blocksRaycasts = parent.blocksRaycasts;
  ChildClip(parent, node);
  // A disabled control dims what it holds (its caption).
  if (Selectable* control = parent.control;
      control && control->enabled() && !(control->interactable && parent.interactable))
    node.alpha *= ui_style::kDisabledContentAlpha;
  // Comes after the inherited values are copied, as it narrows them.
  ApplyGroups(parts, node);
  SetMask(parts, node);

  const float s = parent.scale;
  const UpRect p = ToUp(parent);
  const glm::vec2 psize = p.max - p.min;
  LayoutGroup* group = GroupOf(parts);
  // Gathered before this node's own rectangle is known, because resizeToFit derives one side from
  // the children.
  const std::size_t sizesBase = group ? GatherLayoutSizes(object) : sizes_.size();
  // Points into sizes_, so it must not be used once children are visited: their pushes can move
  // the storage.
  const std::span<const glm::vec2> childSizes(sizes_.data() + sizesBase, sizes_.size() - sizesBase);
  UpRect r;
  glm::vec2 pivotAt;
  if (const RectTransform* rt = node.rect) {
    if (placed) {
      // Its parent's layout group placed it.
      r.min = p.min + placed->min * s;
      r.max = r.min + placed->size * s;
      pivotAt = r.min + (r.max - r.min) * rt->pivot;
    } else {
      const glm::vec2 a0 = p.min + rt->anchorMin * psize;
      const glm::vec2 a1 = p.min + rt->anchorMax * psize;
      // In a parent 400 wide at scale 2, anchors 0.25 and 0.75 span 200 pixels; a sizeDelta of -20
      // takes off 40 and leaves 160.
      glm::vec2 size = (a1 - a0) + rt->sizeDelta * s;
      if (group && group->resizeToFit) {
        int axis = 1;
        // The group reckons in unscaled units, hence the division by `s` here and the
        // multiplication after it.
        const float needed = group->Needed(size / s, childSizes, axis);
        size[axis] = needed * s;
      }
      // Does not depend on `size`, so a fitted rectangle grows about its pivot.
      pivotAt = a0 + (a1 - a0) * rt->pivot + rt->anchoredPosition * s;
      r.min = pivotAt - size * rt->pivot;
      r.max = r.min + size;
    }
  } else {
    // No RectTransform: the parent's rectangle, moved by the local position. On a world-space
    // canvas unitPixels_ turns world units into reference pixels first.
    const glm::vec3 local = object->transform().localPosition();
    const glm::vec2 offset = glm::vec2(local.x, local.y) * unitPixels_ * s;
    r.min = p.min + offset;
    r.max = p.max + offset;
    pivotAt = (r.min + r.max) * 0.5f;
  }
  // A control is never too short for a thumb: it grows about its pivot.
  if (Button* button = parts.button; button && button->enabled()) {
    const float least = ui_style::kMinButtonHeight * s;
    const float height = r.max.y - r.min.y;
    if (height >= 0.0f && height < least) {
      const float pivotY = node.rect ? node.rect->pivot.y : 0.5f;
      // A height of 40 with a least of 60 and pivot 0.5 goes down 10 and up 10; with pivot 0 the
      // bottom stays put.
      r.min.y -= (least - height) * pivotY;
      r.max.y = r.min.y + least;
    }
  }
  const glm::vec3 local = object->transform().localScale();
  const glm::vec2 k = glm::vec2(local.x, local.y) * (pressLooks_ ? PressScale(parts, node) : 1.0f);
  // Scaling about the pivot leaves that point where it is, so a pressed button with a central
  // pivot sinks evenly.
  r.min = pivotAt + (r.min - pivotAt) * k;
  r.max = pivotAt + (r.max - pivotAt) * k;
  // Children take their scale from this, so a caption shrinks with its pressed button. The x
  // factor alone is passed on.
  node.scale = s * k.x;
  FromUp(r, node);

  // Taken before the push, it is this node's own place. Children get the index because a pointer
  // would not survive the vector growing.
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
  if (!group) {
    for (Transform* child : object->transform().children()) Visit(child->gameObject(), index, nullptr);
    return;
  }
  // The group places its children in this rectangle, in its own units.
  const std::size_t count = sizes_.size() - sizesBase;
  // Kept as an offset, since nested groups may move the storage while the children are visited.
  const std::size_t placedBase = placed_.size();
  placed_.resize(placedBase + count);
  // A rectangle 300 pixels wide at scale 1.5 is 200 units to the group.
  const glm::vec2 own = (r.max - r.min) / node.scale;
  group->Arrange(own, std::span<const glm::vec2>(sizes_.data() + sizesBase, count),
                 std::span<LayoutRect>(placed_.data() + placedBase, count));
  std::size_t next = 0;
  for (Transform* t : object->transform().children()) {
    GameObject* child = t->gameObject();
    // A child outside the layout, such as one with no RectTransform, uses up no place and
    // positions itself.
    if (next < count && InLayout(child, PartsOf(child))) {
      // A copy: nested groups push onto the same storage.
      const LayoutRect place = placed_[placedBase + next++];
      Visit(child, index, &place);
    } else {
      Visit(child, index, nullptr);
    }
  }
  // Gives the enclosing group its stacks back as they were.
  placed_.resize(placedBase);
  sizes_.resize(sizesBase);
}

// A linear search; the pointer holds until the next Resolve.
const UiNode* UiLayout::Find(const GameObject* object) const {
  for (const UiNode& n : nodes_)
    if (n.object == object) return &n;
  return nullptr;
}

}  // namespace engine
