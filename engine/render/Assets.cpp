/*
 * Turns resource paths into meshes, models and textures, reading a file on first use and handing
 * the same shared object to later callers. A mesh name goes to the built-in meshes first, then
 * through the model lookup, so mesh 0 and mesh 3 of one file cost a single load. Only successful
 * loads enter the cache; a failed one is tried again on the next call. The cache has no lock, so
 * calls must not overlap between threads. PNG writing stands apart from the cache.
 */
#include "engine/render/Assets.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/platform/Resources.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

struct Cache {
  std::map<std::string, ModelDataPtr> models;
  std::map<std::string, TexturePtr> textures;
};

Cache& cache() {
  static Cache c;
  return c;
}

void SetAssetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

MeshDataPtr Assets::Mesh(const std::string& name, std::string* error) {
  if (MeshDataPtr builtin = BuiltinMesh(name)) return builtin;
  const std::size_t hash = name.rfind('#');
  const std::string path = hash == std::string::npos ? name : name.substr(0, hash);
  int index = 0;
  if (hash != std::string::npos) {
    const std::string number = name.substr(hash + 1);
    // Digits only and at most six of them, so std::stoi cannot throw or overflow: the largest
    // index is 999999. "models/player.glb#2" splits into the path "models/player.glb" and index 2.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) {
      SetAssetError(error, name + ": the mesh number after '#' is not a number");
      return nullptr;
    }
    index = std::stoi(number);
  }
  ModelDataPtr model = Model(path, error);
  if (!model) return nullptr;
  if (index >= static_cast<int>(model->meshes.size())) {
    SetAssetError(error, path + ": has " + std::to_string(model->meshes.size()) + " meshes, no mesh #" +
                             std::to_string(index));
    return nullptr;
  }
  return model->meshes[static_cast<std::size_t>(index)].mesh;
}

ModelDataPtr Assets::Model(const std::string& resourcePath, std::string* error) {
  if (auto it = cache().models.find(resourcePath); it != cache().models.end()) return it->second;
  const std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) {
    SetAssetError(error, resourcePath + ": no such model in the content folder");
    return nullptr;
  }
  std::string why;
  ModelDataPtr model = LoadModelFile(file, &why);
  if (!model) {
    SetAssetError(error, why);
    return nullptr;
  }
  // Keyed by the path as asked, not the resolved file, so two spellings of one file are loaded and
  // kept separately.
  cache().models[resourcePath] = model;
  return model;
}

TexturePtr Assets::Texture(const std::string& resourcePath, std::string* error) {
  if (auto it = cache().textures.find(resourcePath); it != cache().textures.end()) return it->second;
  std::string file = Resources::Resolve(resourcePath);
  if (file.empty()) {
    SetAssetError(error, resourcePath + ": no such picture in the content folder");
    return nullptr;
  }
  TexturePtr texture = LoadTextureFile(file, error);
  if (!texture) return nullptr;
  cache().textures[resourcePath] = texture;
  return texture;
}

// Drops only the cache's references: whoever still holds a pointer keeps the old object alive, and
// the next request reads the file again.
void Assets::Clear() {
  cache().models.clear();
  cache().textures.clear();
}

TexturePtr LoadTextureFile(const std::string& file, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb expand the picture to RGBA whatever the file holds, and the copy size
  // below depends on that. channels receives the file's own count and is not used.
  stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    const char* why = stbi_failure_reason();
    SetAssetError(error, file + ": not a picture we can read (" + (why ? why : "unknown") + ")");
    return nullptr;
  }
  auto texture = std::make_shared<engine::Texture>(w, h);
  std::memcpy(texture->pixels().data(), pixels,
              static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  stbi_image_free(pixels);
  texture->SetName(file);
  texture->MarkChanged();
  return texture;
}

bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    SetAssetError(error, file + ": no picture to write");
    return false;
  }
  // stb does not look at what writing the bytes or closing the file says: a
  // full disk would pass for a written picture.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    SetAssetError(error, file + ": cannot write the picture (" + std::strerror(errno) + ")");
    return false;
  }
  struct Sink {
    std::FILE* file;
    bool ok = true;
  } sink{out};
  // Captures nothing, so that it converts to the plain function pointer stb takes; the state
  // travels through context. After one short write ok stays false and later blocks are skipped.
  const auto put = [](void* context, void* data, int size) {
    Sink& to = *static_cast<Sink*>(context);
    const std::size_t n = static_cast<std::size_t>(size);
    to.ok = to.ok && std::fwrite(data, 1, n, to.file) == n;
  };
  errno = 0;
  bool ok = stbi_write_png_to_func(put, &sink, width, height, 4, rgba.data(), width * 4) != 0 && sink.ok &&
            std::fflush(out) == 0;
  // Saved before fclose, which may overwrite errno. The file is closed even after a failure, since
  // fclose stands left of the &&.
  const int why = errno;
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    SetAssetError(error, file + ": cannot write the picture (" + std::strerror(why ? why : errno) + ")");
    return false;
  }
  return true;
}

}  // namespace engine
