/*
 * Sizes pictures: Resize gives cleared CPU pixels, RenderTarget only a size of at least 1 x 1.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(int width, int height) { Resize(width, height); }

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto t = std::make_shared<Texture>();
  t->width_ = width > 0 ? width : 1;
  t->height_ = height > 0 ? height : 1;
  t->renderTarget_ = true;
  return t;
}

// Old pixels are dropped, not scaled: 4 x 2 gives 32 zero bytes, a negative side none.
void Texture::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
  MarkChanged();
}

}  // namespace engine
