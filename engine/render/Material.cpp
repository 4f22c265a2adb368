/*
 * Keeps a material's textures in a map by name; lookup uses find, so asking adds no entry.
 */
#include "engine/render/Material.h"

namespace engine {

TexturePtr Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& name, TexturePtr texture) {
  textures_[name] = std::move(texture);
}

}  // namespace engine
