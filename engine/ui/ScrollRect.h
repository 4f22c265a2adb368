#pragma once
// A view over content larger than it: drag the content inside `viewport`
// (clipped by a RectMask2D there). Let go and it glides on, slowing by
// `decelerationRate` a second; dragged past an edge it stretches with a
// rubber band's resistance and springs back (`elasticity` seconds) when let
// go. `normalizedPosition` is (0, 0) at the bottom left of the content and
// (1, 1) at its top right. Distances and speeds are reference pixels, y up.
//
// The content's RectTransform is what moves (its anchoredPosition), so the
// content is usually anchored to the viewport's top (a list) or top left.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, about
  bool inertia = true;
  float decelerationRate = 0.135f;  // the speed kept after a second
  Event<glm::vec2> onValueChanged;  // the normalised position

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // Null: this widget itself.
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }

  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool dragging() const { return dragging_; }

  // On an axis where the content fits in the view, that axis reads 0.
  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(glm::vec2 p);
  // How far the content lies past the view's edges (reference pixels):
  // what the content must move to be back in bounds; zero when within.
  glm::vec2 OutOfBounds();

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};  // reference pixels, y up
  };
  bool UpdateBounds();
  glm::vec2 Offset(glm::vec2 delta) const;
  void SetContentPosition(glm::vec2 position);

  Ref<RectTransform> content_, viewport_;
  Bounds view_, content_bounds_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  glm::vec2 previous_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
