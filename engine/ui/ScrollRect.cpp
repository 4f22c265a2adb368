/*
 * Moves a content rectangle by drag, glide and spring-back, writing only its anchoredPosition.
 * UpdateBounds reads the view and content rectangles from the canvas layout, and Offset derives
 * from them the move that would bring the content back over the view. During a drag OnDrag places
 * the content while LateUpdate samples its speed into velocity_; after release LateUpdate spends
 * that speed on the glide or lets the spring take over. previous_ is the position last reported,
 * used both to measure speed and to decide when to raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content dragged `over` past the edge shows: less and less the
// further it goes, never a whole view.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // Dragging 200 past the edge of a view of 400 shows about 86; the result keeps the sign of over
  // and stays below viewSize.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` taking about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any dt from zero up, so a long frame cannot
  // make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0.0f) == (out > target)) {
    // Reached when a rising value lands above the target or a falling one at or below it; dropping
    // the speed as well prevents a bounce.
    out = target;
    speed = 0.0f;
  }
  return out;
}

}  // namespace

// On false, view_ and content_bounds_ keep their old values, so callers give up instead of using
// them.
bool ScrollRect::UpdateBounds() {
  EventSystem* events = EventSystem::current();
  RectTransform* content = content_.Get();
  if (!events || !content) return false;
  const GameObject* viewObject = viewport_ ? viewport_->gameObject() : gameObject();
  // One resolution of the canvas for both rectangles.
  const UiLayout* layout = events->LayoutOf(viewObject);
  const UiNode* viewNode = layout ? layout->Find(viewObject) : nullptr;
  const UiNode* contentNode = layout ? layout->Find(content->gameObject()) : nullptr;
  if (!viewNode || !contentNode) return false;
  const UiNode& view = *viewNode;
  const UiNode& inner = *contentNode;
  const float scale = events->scaleFactor();
  const auto up = [scale](const UiNode& n) {
    // Layout nodes are in screen pixels with y down. Negating y swaps the ends: 100 to 300 at
    // scale 2 becomes -150 to -50.
    return Bounds{{n.min.x / scale, -n.max.y / scale}, {n.max.x / scale, -n.min.y / scale}};
  };
  view_ = up(view);
  content_bounds_ = up(inner);
  // Content smaller than the view counts as the view's size about its pivot,
  // so a short list rests at its top.
  for (int axis = 0; axis < 2; ++axis) {
    // A list 100 tall in a view of 400 has an excess of 300; with pivot y = 1 all of it is added
    // below, leaving the top where it is.
    const float excess =
        (view_.max[axis] - view_.min[axis]) - (content_bounds_.max[axis] - content_bounds_.min[axis]);
    if (excess > 0.0f) {
      content_bounds_.min[axis] -= excess * content->pivot[axis];
      content_bounds_.max[axis] += excess * (1.0f - content->pivot[axis]);
    }
  }
  return true;
}

// delta is a move not yet made, which lets callers test a position before writing it. The bounds
// must be fresh from UpdateBounds.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  const bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    // low is negative when the content's lower or left edge has come inside the view, high is
    // positive when its upper or right edge has. Content is at least view-sized here, so both
    // cannot hold at once. A content top at -40 under a view top at 0 gives +40.
    const float low = view_.min[axis] - (content_bounds_.min[axis] + delta[axis]);
    const float high = view_.max[axis] - (content_bounds_.max[axis] + delta[axis]);
    if (low < -0.001f)
      offset[axis] = low;
    else if (high > 0.001f)
      offset[axis] = high;
  }
  return offset;
}

glm::vec2 ScrollRect::OutOfBounds() {
  if (!UpdateBounds()) return glm::vec2(0.0f);
  return Offset(glm::vec2(0.0f));
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->anchoredPosition = position;
}

glm::vec2 ScrollRect::normalizedPosition() {
  if (!UpdateBounds()) return glm::vec2(0.0f);
  glm::vec2 out(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // The length that does not fit. For content of 1000 in a view of 400 it is 600, and content
    // starting 150 below the view's bottom reads 150 / 600 = 0.25.
    const float hidden =
        (content_bounds_.max[axis] - content_bounds_.min[axis]) - (view_.max[axis] - view_.min[axis]);
    if (hidden > 0.001f) out[axis] = (view_.min[axis] - content_bounds_.min[axis]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
  RectTransform* content = content_.Get();
  if (!content || !UpdateBounds()) return;
  glm::vec2 position = content->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden =
        (content_bounds_.max[axis] - content_bounds_.min[axis]) - (view_.max[axis] - view_.min[axis]);
    if (hidden <= 0.001f) continue;
    // Inverse of normalizedPosition: 0 lines up the lower edges, 1 the upper ones. p is not
    // clamped.
    const float wantedMin = view_.min[axis] - p[axis] * hidden;
    position[axis] += wantedMin - content_bounds_.min[axis];
  }
  content->anchoredPosition = position;
  // Marks the move as reported, so LateUpdate does not raise the event for it a second time.
  previous_ = position;
  onValueChanged.Raise(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A finger on a gliding list stops it.
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // When this gives up, dragging_ stays unset and the OnDrag calls that follow are ignored.
  if (!isActiveAndEnabled() || !content_ || !UpdateBounds()) return;
  // From where the finger went down, so the content stays under it.
  pointerStart_ = glm::vec2(e.pressPosition.x, -e.pressPosition.y) / e.scale;
  contentStart_ = content_->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !content || !UpdateBounds()) return;
  const glm::vec2 pointer = glm::vec2(e.position.x, -e.position.y) / e.scale;
  // Taken from the start of the drag, not added up from frame deltas, so the resistance depends on
  // the total travel and does not build up from event to event.
  glm::vec2 position = contentStart_ + (pointer - pointerStart_);
  // The bounds describe where the content is now, so only the difference is passed.
  const glm::vec2 offset = Offset(position - content->anchoredPosition);
  // Puts the position exactly on the edge, which is all Clamped needs. Elastic then lets it out
  // again: offset points back inside, so subtracting the damped length moves outwards.
  position += offset;
  if (movementType == MovementType::Elastic) {
    // Past an edge the content follows the finger less and less.
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0.0f)
        position[axis] -= RubberDelta(offset[axis], view_.max[axis] - view_.min[axis]);
  }
  SetContentPosition(position);
}

// velocity_ is kept, as LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  const float dt = Time::unscaledDeltaTime;
  // Also protects the division by dt below.
  if (!content || dt <= 0.0f) return;
  const glm::vec2 before = content->anchoredPosition;
  if (!dragging_ && velocity_ == glm::vec2(0.0f) && before == previous_) {
    // At rest: only content moved by hand or a view resized can be out of bounds.
    if (OutOfBounds() == glm::vec2(0.0f)) return;
  }
  if (!UpdateBounds()) return;
  const glm::vec2 offset = Offset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = before;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        const float target = before[axis] + offset[axis];
        position[axis] = SmoothDamp(before[axis], target, speed, elasticity, dt);
        // The spring only nears its end: the last fraction of a pixel snaps.
        if (std::abs(target - position[axis]) < 0.05f) position[axis] = target;
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising to dt makes the slowing independent of frame rate: at 0.135, a speed of 1000 is
        // 135 after a second however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        // The decay alone would never reach zero, and the content would never count as at rest.
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    // Bounds were read before this step, so the step is passed as the delta and the glide stops at
    // the edge.
    if (movementType == MovementType::Clamped) position += Offset(position - before);
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 speed = (content->anchoredPosition - previous_) / dt;
    // Blends in about a sixth of the new speed at 60 frames a second, which evens out jitter and
    // lets the speed drain away when the finger rests before release. Frames over 0.1 s take the
    // new speed whole.
    velocity_ = glm::mix(velocity_, speed, std::min(1.0f, dt * 10.0f));
  }
  if (content->anchoredPosition != previous_) {
    // Stored before the event, so a listener calling SetNormalizedPosition does not have its own
    // previous_ overwritten.
    previous_ = content->anchoredPosition;
    onValueChanged.Raise(normalizedPosition());
  }
}

}  // namespace engine
