#pragma once
// A picture: its resource path, size and, when loaded or composed on the CPU,
// its RGBA8 pixels. The renderer uploads it when it first draws it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  Texture() = default;
  explicit Texture(std::string resourcePath) : path_(std::move(resourcePath)) {}
  Texture(int width, int height);
  // A picture a camera draws into; it has a size and no CPU pixels.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasPixels() const { return !pixels_.empty(); }
  bool isRenderTarget() const { return renderTarget_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void Resize(int width, int height);
  // Bumped whenever the pixels change, so the GPU copy can be refreshed.
  unsigned version() const { return version_; }
  void MarkChanged() { ++version_; }
  // A picture nobody reads again once drawn (one composed for a material)
  // lets the renderer drop its pixels after the upload: the GPU keeps the
  // only copy. Size and version stay; pixels() is empty afterwards, and
  // filling it again (with MarkChanged) uploads the new pixels.
  void SetReleaseAfterUpload(bool on) { releaseAfterUpload_ = on; }
  bool releaseAfterUpload() const { return releaseAfterUpload_; }
  void ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }
  // Pixels made when first wanted (by the renderer before its upload)
  // rather than now, so a picture never drawn costs neither the time nor
  // the memory. The maker fills the texture (Resize, then pixels()) and is
  // kept: a renderer may drop the GPU copy of such a picture when it has
  // not been drawn for a while, and make it again if it is.
  using PixelMaker = std::function<void(Texture&)>;
  void SetPixelMaker(PixelMaker maker) { maker_ = std::move(maker); }
  bool hasPixelMaker() const { return static_cast<bool>(maker_); }
  // Runs the maker, if there is one; true when it ran.
  bool MakePixels() {
    if (!maker_) return false;
    maker_(*this);
    MarkChanged();
    return true;
  }

 private:
  std::string path_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  unsigned version_ = 0;
  bool renderTarget_ = false;
  bool releaseAfterUpload_ = false;
  PixelMaker maker_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
