#pragma once
// Root of a UI widget tree: drawn over the screen or in a camera's space,
// scaled from a 720x1280 reference. The UI system knows the enabled canvases
// through Registry<Canvas>.
//
// A ScreenSpaceCamera canvas with a worldCamera is laid out in that camera's
// viewport at the screen's own scale (constant pixel size), drawn clipped to
// it and takes touches only there: one canvas per screen of a split screen.
// `turned` draws it half a turn round the viewport's centre, for a player
// facing the first across the device.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 720.0f;
  static constexpr float kReferenceHeight = 1280.0f;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;
  int sortingOrder = 0;
  // A world-space canvas sits where its transform projects and keeps a
  // readable size on screen however far it is; a local unit of its children
  // spans this many reference pixels.
  float referencePixelsPerUnit = 12.0f;
  bool turned = false;
  // A world-space label that keeps clear of the others: where two would
  // overlap on screen, the higher one glides up above the lower, so names of
  // players standing close stay readable.
  bool keepClear = false;
  // Its buttons click as the finger lands rather than as it lifts (the
  // release then clicks nothing): a match's controls, where the moment of
  // the tap is the play. Menus keep the default, so a finger can slide off
  // to change its mind.
  bool clickOnPress = false;

  // In a camera's viewport (see above).
  bool InViewport() const { return renderMode == CanvasRenderMode::ScreenSpaceCamera && worldCamera; }

  void OnEnable() override { Registry<Canvas>::Add(this); }
  void OnDisable() override { Registry<Canvas>::Remove(this); }
};

}  // namespace engine
