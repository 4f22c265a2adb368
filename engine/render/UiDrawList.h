#pragma once
// What the UI hands the renderer each frame: textured, coloured triangles in
// screen pixels (origin top left, y down), grouped into batches that share a
// texture and a clip rectangle. A null texture means plain colour.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct UiVertex {
  glm::vec2 position;  // screen pixels
  glm::vec2 uv;
  glm::vec4 color;  // straight alpha, 0..1
};

struct UiBatch {
  TexturePtr texture;  // null: white
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  // Scissor rectangle in screen pixels (x, y, width, height); width 0: none.
  glm::vec4 clip{0.0f};
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiBatch> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace engine
