#pragma once
// Meshes, models and pictures by resource path, loaded once and shared.
// Works without a renderer (the CPU side only), so start-up can check its
// content before anything draws: a scene builder that calls these at build
// time turns a missing or broken file into one clear start-up error.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/Texture.h"

namespace engine {

class Assets {
 public:
  // A built-in mesh ("cube"), or mesh i of a model ("models/player.glb#i";
  // no "#i" means mesh 0). Null with a message naming the file on failure.
  static MeshDataPtr Mesh(const std::string& name, std::string* error = nullptr);
  // A whole model under the content folder ("models/player.glb").
  static ModelDataPtr Model(const std::string& resourcePath, std::string* error = nullptr);
  // A picture under the content folder (PNG, JPEG; "ui/star" finds
  // "ui/star.png"), as RGBA8 pixels.
  static TexturePtr Texture(const std::string& resourcePath, std::string* error = nullptr);
  // Forgets everything loaded (tests, or a content reload).
  static void Clear();
};

// Decodes a picture file on disk; null with a message naming it on failure.
TexturePtr LoadTextureFile(const std::string& file, std::string* error);
// Writes RGBA8 pixels, top row first, as a PNG. False with a message on failure.
bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error);

}  // namespace engine
