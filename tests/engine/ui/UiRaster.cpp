/*
 * Draws a UI draw list into a float picture on the CPU and can save the result as a PNG. Rasterise
 * walks the batches in order and blends each triangle over what is already there, so later batches
 * cover earlier ones. For each covered pixel it mixes the three vertices by their Edge weights and
 * multiplies the colour by what Sample reads from the batch's texture.
 */
#include "UiRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace uitest {
namespace {

glm::vec4 Sample(const engine::Texture* t, glm::vec2 uv) {
  // Without pixels the result is white, which leaves the vertex colour unchanged when the two are
  // multiplied.
  if (!t || !t->hasPixels()) return glm::vec4(1.0f);
  const float fx = uv.x * static_cast<float>(t->width()) - 0.5f;
  const float fy = uv.y * static_cast<float>(t->height()) - 0.5f;
  // Floor is needed because fx is negative near the left border: at uv.x = 0 it is -0.5, giving x0
  // = -1 and ax = 0.5. A plain cast would give 0 and a negative weight. The clamp below repeats
  // the border texel.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
  const auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, t->width() - 1);
    y = std::clamp(y, 0, t->height() - 1);
    const std::uint8_t* p = &t->pixels()[static_cast<std::size_t>((y * t->width() + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  };
  return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), ax),
                  glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), ax), ay);
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

Picture Rasterise(const engine::UiDrawList& list, int width, int height, glm::vec4 background) {
  Picture pic;
  pic.width = width;
  pic.height = height;
  pic.pixels.assign(static_cast<std::size_t>(width * height), background);
  for (const engine::UiBatch& batch : list.batches) {
    const engine::Texture* texture = batch.texture.get();
    // The condition drops an incomplete triangle at the end: with 7 indices, only two triangles
    // are drawn.
    for (std::uint32_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
      const engine::UiVertex& a = list.vertices[list.indices[i]];
      const engine::UiVertex& b = list.vertices[list.indices[i + 1]];
      const engine::UiVertex& c = list.vertices[list.indices[i + 2]];
      const float area = Edge(a.position, b.position, c.position);
      // A triangle without area covers nothing, and its area would be a zero divisor below.
      if (std::abs(area) < 1e-8f) continue;
      const int x0 =
          std::max(0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
      const int x1 = std::min(
          width - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
      const int y0 =
          std::max(0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
      const int y1 = std::min(
          height - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          // Nudged off the centre so that a pixel on a shared edge belongs to one triangle.
          const glm::vec2 p{static_cast<float>(x) + 0.50013f, static_cast<float>(y) + 0.50031f};
          // The renderer's scissor.
          const glm::vec4& clip = batch.clip;
          // Clip holds x, y, width and height, and a width of zero or less turns clipping off. The
          // far edges are exclusive: x = 10 with width 5 keeps columns 10 to 14.
          if (clip.z > 0.0f &&
              (p.x < clip.x || p.x >= clip.x + clip.z || p.y < clip.y || p.y >= clip.y + clip.w))
            continue;
          // Dividing by the signed area makes the weights positive inside the triangle for either
          // winding, and they add up to one.
          const float wa = Edge(b.position, c.position, p) / area;
          const float wb = Edge(c.position, a.position, p) / area;
          const float wc = Edge(a.position, b.position, p) / area;
          if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
          const glm::vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
          const glm::vec4 color = (a.color * wa + b.color * wb + c.color * wc) * Sample(texture, uv);
          glm::vec4& dst = pic.pixels[static_cast<std::size_t>(y * width + x)];
          const float sa = color.a;
          // White at alpha 0.25 over opaque black gives 0.25 grey and keeps alpha at 1.
          dst = glm::vec4(glm::vec3(color) * sa + glm::vec3(dst) * (1.0f - sa), sa + dst.a * (1.0f - sa));
        }
      }
    }
  }
  return pic;
}

// Values outside 0 to 1 are clamped before rounding to bytes, so 0.5 is stored as 128. Returns
// false if the image could not be written.
bool WritePng(const Picture& picture, const std::string& path) {
  std::vector<std::uint8_t> bytes(picture.pixels.size() * 4);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    for (int k = 0; k < 4; ++k)
      bytes[i * 4 + static_cast<std::size_t>(k)] =
          static_cast<std::uint8_t>(std::lround(std::clamp(picture.pixels[i][k], 0.0f, 1.0f) * 255.0f));
  return stbi_write_png(path.c_str(), picture.width, picture.height, 4, bytes.data(), picture.width * 4) != 0;
}

}  // namespace uitest
