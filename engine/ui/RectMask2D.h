#pragma once
// Clips everything under this widget to its rectangle: a scroll view's
// viewport, a text field's text. The draw list's batches carry the clip for
// the renderer's scissor, and a touch outside it finds nothing there.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
