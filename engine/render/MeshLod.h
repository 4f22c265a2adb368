#pragma once
// Coarser stand-ins for a mesh, drawn while its object is small on the
// screen. The switch sizes are fractions of the view's height covered by a
// reference height (the object's own, given with the levels) at the object's
// distance, so the choice follows the camera's view angle and not the
// screen's pixel count. Parts of one object given the same reference height
// and switches change level in the same frame.
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

struct LodLevel {
  MeshDataPtr mesh;
  // Drawn while the reference height covers less than this fraction of the
  // view's height (and no coarser level's own switch is passed).
  float below = 0.0f;
};

struct MeshLods {
  float referenceHeight = 1.0f;  // in the object's own units
  std::vector<LodLevel> levels;  // coarser and coarser, `below` falling
};

using MeshLodsPtr = std::shared_ptr<const MeshLods>;

// How far past a switch the size must go before the level changes: a
// fraction of the switch size on either side, so an object standing at the
// switch distance does not flicker between two levels.
inline constexpr float kLodHysteresis = 0.1f;

// The fraction of the view's height that `height` covers at a point whose
// clip-space w is `clipW`, with `projectionYScale` the projection's [1][1].
// A point at or behind the eye counts as covering everything.
float ScreenFraction(float height, float clipW, float projectionYScale);

// The level to draw at `fraction`: 0 for the full mesh, i for
// lods.levels[i - 1]. `current` is the level drawn last time (or -1 for
// none); leaving it takes a step of kLodHysteresis past its switches.
int ChooseLod(const MeshLods& lods, float fraction, int current);

// The mesh of level `level` (`full` at 0 or a level with no mesh).
const MeshDataPtr& LodMesh(const MeshLods& lods, const MeshDataPtr& full, int level);

}  // namespace engine
