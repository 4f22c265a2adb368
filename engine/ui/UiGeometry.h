#pragma once
// Appending quads to a draw list: consecutive quads with the same texture
// share a batch.
#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine {

// `min`/`max` are screen corners (top left, bottom right); `uv` is
// (u0, v0, u1, v1) for those corners, v 0 being the picture's first row.
// `clip` (x, y, width, height; width 0 for none) goes to the batch for the
// renderer's scissor; a quad wholly outside it is left out.
void AddQuad(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max, const glm::vec4& uv,
             const glm::vec4& color, const glm::vec4& clip = glm::vec4(0.0f));

// Nine pieces: corners keep `border` (left, top, right, bottom, screen
// pixels), edges stretch one way, the middle both. Borders wider than the
// rectangle shrink in proportion. `borderUv` is the same border in texture
// coordinates.
void AddSlicedQuad(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max,
                   const glm::vec4& uv, glm::vec4 border, const glm::vec4& borderUv, const glm::vec4& color,
                   const glm::vec4& clip = glm::vec4(0.0f));

// `amount` (0..1) of the ellipse inside `min`/`max`, from 12 o'clock round
// clockwise on the screen (or not), with its middle left out to `hole` (a
// part of the radius, 0 for a pie). Texture coordinates follow the position
// within `uv`, as a plain quad's do.
void AddRadialFill(UiDrawList& out, const TexturePtr& texture, glm::vec2 min, glm::vec2 max,
                   const glm::vec4& uv, float amount, float hole, bool clockwise, const glm::vec4& color,
                   const glm::vec4& clip = glm::vec4(0.0f));

}  // namespace engine
