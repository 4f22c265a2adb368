#include "engine/render/MeshLod.h"

#include <cmath>
#include <limits>

namespace engine {

float ScreenFraction(float height, float clipW, float projectionYScale) {
  if (!(clipW > 1e-6f)) return std::numeric_limits<float>::infinity();
  return height * std::abs(projectionYScale) / (2.0f * clipW);
}

int ChooseLod(const MeshLods& lods, float fraction, int current) {
  // An unknown size (NaN) draws the full mesh.
  if (!(fraction >= 0.0f)) return 0;
  int level = 0;
  for (std::size_t i = 0; i < lods.levels.size(); ++i) {
    const int candidate = static_cast<int>(i) + 1;
    float below = lods.levels[i].below;
    // Coarser than shown: enter only well inside; shown or finer: leave
    // only well outside.
    if (current >= 0) below *= candidate > current ? 1.0f - kLodHysteresis : 1.0f + kLodHysteresis;
    if (fraction < below) level = candidate;
  }
  return level;
}

const MeshDataPtr& LodMesh(const MeshLods& lods, const MeshDataPtr& full, int level) {
  if (level <= 0 || static_cast<std::size_t>(level) > lods.levels.size()) return full;
  const MeshDataPtr& mesh = lods.levels[static_cast<std::size_t>(level) - 1].mesh;
  return mesh ? mesh : full;
}

}  // namespace engine
