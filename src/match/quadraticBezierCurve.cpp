/*
 * Holds the control point above the middle of the arc, and moves the markers on each physics step.
 */
#include "match/quadraticBezierCurve.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/DebugDraw.h"

namespace game {

void quadraticBezierCurve::FixedUpdate() {
  // The distance is squared, so 1e-10 means a move of 0.00001. From (0,0,0) to (4,0,2) with
  // upHeight 3, the control point is (2,3,1).
  if (glm::distance2(points[2], destinationPoint) >= 1e-10f) {
    points[1] = (points[0] + points[2]) * 0.5f + glm::vec3(0.0f, upHeight, 0.0f);
    destinationPoint = points[2];
  }
  // The points are local; the debug view draws in the world.
  engine::DebugDraw::Line(transform()->TransformPoint(points[0]), transform()->TransformPoint(points[2]),
                          glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
  for (std::size_t i = 0; i < points.size(); ++i)
    if (Indication_Point[i]) Indication_Point[i]->transform().SetLocalPosition(points[i]);
}

}  // namespace game
