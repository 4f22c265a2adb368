/*
 * Turns screen rectangles into indexed triangles at the end of a UiDrawList. Each shape first
 * drops itself if its clip hides it wholly, then asks BatchFor for the batch to extend, and only
 * then appends indices. That order matters, because a new batch records the current index count as
 * its start. Indices count from the list's first vertex, so batches share one vertex array.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Only the last batch is compared, which keeps the painting order: quads in textures A, B, A make
// three batches. The returned reference holds until the next batch is added.
UiBatch& BatchFor(UiDrawList& out, const TexturePtr& texture, const glm::vec4& clip) {
  if (out.batches.empty() || out.batches.back().texture != texture || out.batches.back().clip != clip) {
    UiBatch batch;
    batch.texture = texture;
    batch.clip = clip;
    batch.firstIndex = static_cast<std::uint32_t>(out.indices.size());
    out.batches.push_back(std::move(batch));
  }
  return out.batches.back();
}

// A clip width of 0 or less hides nothing. The corners are sorted so that a flipped quad is tested
// by the area it covers; one that merely touches the clip's edge counts as outside.
bool Outside(const glm::vec4& clip, glm::vec2 min, glm::vec2 max) {
  if (clip.z <= 0.0f) return false;
  const glm::vec2 lo = glm::min(min, max), hi = glm::max(min, max);
  return hi.x <= clip.x || lo.x >= clip.x + clip.z || hi.y <= clip.y || lo.y >= clip.y + clip.w;
}

}  // namespace

void AddQuad(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max, const glm::vec4& uv,
             const glm::vec4& color, const glm::vec4& clip) {
  if (Outside(clip, min, max)) return;
  UiBatch& batch = BatchFor(out, texture, clip);
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  out.vertices.push_back({{min.x, min.y}, {uv.x, uv.y}, color});
  out.vertices.push_back({{max.x, min.y}, {uv.z, uv.y}, color});
  out.vertices.push_back({{max.x, max.y}, {uv.z, uv.w}, color});
  out.vertices.push_back({{min.x, max.y}, {uv.x, uv.w}, color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
  batch.indexCount += 6;
}

void AddSlicedQuad(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max,
                   const glm::vec4& uv, glm::vec4 border, const glm::vec4& borderUv, const glm::vec4& color,
                   const glm::vec4& clip) {
  if (Outside(clip, min, max)) return;
  const glm::vec2 size = max - min;
  // A rectangle 20 pixels wide with borders of 18 and 18 gets k = 20 / 36, so both become 10 and
  // the middle column has no width. `borderUv` is left alone, so a shrunk corner still shows its
  // whole picture.
  if (border.x + border.z > size.x && border.x + border.z > 0.0f) {
    const float k = size.x / (border.x + border.z);
    border.x *= k, border.z *= k;
  }
  if (border.y + border.w > size.y && border.y + border.w > 0.0f) {
    const float k = size.y / (border.y + border.w);
    border.y *= k, border.w *= k;
  }
  const float xs[4] = {min.x, min.x + border.x, max.x - border.z, max.x};
  const float ys[4] = {min.y, min.y + border.y, max.y - border.w, max.y};
  const float us[4] = {uv.x, uv.x + borderUv.x, uv.z - borderUv.z, uv.z};
  const float vs[4] = {uv.y, uv.y + borderUv.y, uv.w - borderUv.w, uv.w};
  UiBatch& batch = BatchFor(out, texture, clip);
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) out.vertices.push_back({{xs[col], ys[row]}, {us[col], vs[row]}, color});
  for (std::uint32_t row = 0; row < 3; ++row) {
    for (std::uint32_t col = 0; col < 3; ++col) {
      // `a` is the cell's top left in the 4 by 4 grid of vertices and a + 4 the point below it.
      const std::uint32_t a = base + row * 4 + col;
      for (std::uint32_t i : {a, a + 1, a + 5, a, a + 5, a + 4}) out.indices.push_back(i);
    }
  }
  batch.indexCount += 54;
}

void AddRadialFill(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max,
                   const glm::vec4& uv, float amount, float hole, bool clockwise, const glm::vec4& color,
                   const glm::vec4& clip) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  hole = std::clamp(hole, 0.0f, 0.999f);
  if (amount <= 0.0f || Outside(clip, min, max)) return;
  const glm::vec2 centre = 0.5f * (min + max);
  const glm::vec2 radius = 0.5f * (max - min);
  // Steps of at most 5 degrees keep the edge round at any size a screen shows.
  constexpr int kFullTurnSteps = 72;
  // An amount of 0.25 gives 18 steps, hence 19 pairs of points and 108 indices; a tiny amount
  // still gets one step.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * kFullTurnSteps)));
  const float turn = 6.2831853f * amount;
  const auto uvAt = [&](glm::vec2 p) {
    // The floor keeps a rectangle of no width or height from dividing by zero.
    const glm::vec2 t = (p - min) / glm::max(max - min, glm::vec2(1e-6f));
    return glm::vec2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
  };
  UiBatch& batch = BatchFor(out, texture, clip);
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  // Each step an outer and an inner point; y grows downward, so clockwise
  // on the screen is a growing angle from straight up.
  for (int i = 0; i <= steps; ++i) {
    const float a = turn * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 dir(std::sin(a) * (clockwise ? 1.0f : -1.0f), -std::cos(a));
    const glm::vec2 outer = centre + dir * radius;
    const glm::vec2 inner = centre + dir * radius * hole;
    out.vertices.push_back({outer, uvAt(outer), color});
    out.vertices.push_back({inner, uvAt(inner), color});
  }
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(steps); ++i) {
    const std::uint32_t o = base + 2 * i;
    for (std::uint32_t k : {o, o + 2, o + 3, o, o + 3, o + 1}) out.indices.push_back(k);
  }
  batch.indexCount += static_cast<std::uint32_t>(steps) * 6;
}

}  // namespace engine
