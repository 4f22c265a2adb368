#pragma once
// A tiny software rasteriser for UI draw lists, so tests can look at what
// the renderer would show: straight-alpha blending over a background,
// bilinear texture sampling, pixel centres at +0.5, batches scissored by
// their clip rectangles.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace uitest {

struct Picture {
  int width = 0, height = 0;
  std::vector<glm::vec4> pixels;  // RGBA 0..1
  glm::vec4 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Picture Rasterise(const engine::UiDrawList& list, int width, int height, glm::vec4 background);
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace uitest
