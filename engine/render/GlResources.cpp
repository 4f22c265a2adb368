// Shaders, mesh and texture uploads of the GL renderer.
#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/GlRendererImpl.h"

namespace engine::gl {
namespace {

// Returns 0 after deleting a shader that fails to compile; log is written only in that case.
GLuint Compile(GLenum kind, const char* text, std::string* log) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zero-filled, so it reads as an empty string if GL writes nothing; a log past 1023 characters
    // is cut.
    char buffer[1024] = {};
    glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
    *log = buffer;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Sets out.id only after a successful link, so a failure leaves out as it was. On success the
// program belongs to the caller. A null error drops the message.
bool BuildProgram(const char* name, const char* vertex, const char* fragment, Program& out,
                  std::string* error) {
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, &log);
  // After a vertex failure the fragment stage is skipped, so log still holds the vertex message
  // and there is no fragment shader to delete.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, &log) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (error) *error = std::string("the ") + name + " shader does not compile: " + log;
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL only marks an attached shader for deletion and frees it with the program, so both can be
  // let go before the link result is known.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buffer[1024] = {};
    glGetProgramInfoLog(program, sizeof buffer, nullptr, buffer);
    glDeleteProgram(program);
    if (error) *error = std::string("the ") + name + " shader does not link: " + buffer;
    return false;
  }
  out.id = program;
  return true;
}

// Caches the outcome by name, failures included: a null entry makes later calls return null
// without asking Assets again. The shared pointer kept here also holds the data alive, so
// PruneDeadResources does not drop the mesh.
const Mesh* GlRenderer::GetMesh(const std::string& name) {
  auto it = meshByName_.find(name);
  if (it == meshByName_.end()) {
    std::string error;
    MeshDataPtr data = Assets::Mesh(name, &error);
    if (!data && !reported_[name]) {
      reported_[name] = true;
      Log::Error("cannot draw mesh {}: {}", name, error);
    }
    it = meshByName_.emplace(name, std::move(data)).first;
  }
  return it->second ? GetMesh(it->second) : nullptr;
}

// Returns the uploaded mesh for this data, uploading again when the version changed or the address
// now belongs to other data. An existing vertex array and its seven buffers are reused for the new
// contents.
const Mesh* GlRenderer::GetMesh(const MeshDataPtr& data) {
  if (!data || data->positions.empty() || data->indices.empty()) return nullptr;
  Mesh& mesh = meshes_[data.get()];
  const bool stale = mesh.source.lock() != data;  // a new mesh at a freed one's address
  if (mesh.vao && !stale && mesh.version == data->version) return &mesh;
  if (!mesh.vao) {
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(7, mesh.buffers);
  }
  mesh.source = data;
  mesh.version = data->version;
  // Parts index the old element buffer, so they go with it; clearing partsTried lets
  // SplitIntoParts run on the new data.
  mesh.parts.clear();
  mesh.partsTried = false;
  mesh.oneSided = data->oneSided;
  // Joints and weights count only when both match the vertex count; otherwise the mesh is drawn
  // unskinned.
  mesh.skinned = data->skinned() && data->weights.size() == data->positions.size() &&
                 data->joints.size() == data->positions.size();
  const std::size_t n = data->positions.size();
  glBindVertexArray(mesh.vao);
  auto upload = [&](int slot, GLuint attribute, const void* bytes, std::size_t size, GLint width,
                    GLenum type) {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[slot]);
    if (!bytes) {
      // With the array off, the shader reads the context's constant value for this attribute at
      // every vertex.
      glDisableVertexAttribArray(attribute);
      return;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), bytes, GL_STATIC_DRAW);
    glEnableVertexAttribArray(attribute);
    // The pointer call records the buffer bound above into the vertex array. Joints go through it
    // too, so the shader gets them as unnormalised floats: bone 37 arrives as 37.0 and is cast
    // back to int.
    glVertexAttribPointer(attribute, width, type, GL_FALSE, 0, nullptr);
  };
  upload(0, kPosition, data->positions.data(), n * sizeof(glm::vec3), 3, GL_FLOAT);
  // An array whose length differs from the positions is treated as absent, since uploading n
  // elements from a shorter one would read past its end.
  const bool normals = data->normals.size() == n, uvs = data->uvs.size() == n,
             colors = data->colors.size() == n;
  upload(1, kNormal, normals ? data->normals.data() : nullptr, n * sizeof(glm::vec3), 3, GL_FLOAT);
  upload(2, kUv, uvs ? data->uvs.data() : nullptr, n * sizeof(glm::vec2), 2, GL_FLOAT);
  upload(3, kVertexColor, colors ? data->colors.data() : nullptr, n * sizeof(glm::vec4), 4, GL_FLOAT);
  upload(4, kJoints, mesh.skinned ? data->joints.data() : nullptr, n * sizeof(glm::u16vec4), 4,
         GL_UNSIGNED_SHORT);
  upload(5, kWeights, mesh.skinned ? data->weights.data() : nullptr, n * sizeof(glm::vec4), 4, GL_FLOAT);
  // Indices past the vertices would read outside the buffers: drop such meshes.
  const std::uint32_t highest = *std::max_element(data->indices.begin(), data->indices.end());
  // With 24 vertices, index 23 passes and 24 is refused. The zero indexCount set below also makes
  // SplitIntoParts leave the mesh alone.
  if (highest >= n) {
    if (!reported_[data->name + "#indices"]) {
      reported_[data->name + "#indices"] = true;
      Log::Error("mesh {} has an index past its {} vertices; not drawn", data->name, n);
    }
    glBindVertexArray(0);
    mesh.indexCount = 0;
    return nullptr;
  }
  // The element buffer binding is part of the vertex array's state, so this must come before the
  // array is unbound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[6]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->indices.size() * sizeof(std::uint32_t)),
               data->indices.data(), GL_STATIC_DRAW);
  // The instance attributes come from the shared instance buffer, bound per draw.
  for (GLuint i = 0; i < 4; ++i) {
    // A mat4 takes four consecutive attribute slots, one per column; divisor 1 advances them once
    // per instance instead of once per vertex.
    glEnableVertexAttribArray(kModel0 + i);
    glVertexAttribDivisor(kModel0 + i, 1);
  }
  glEnableVertexAttribArray(kTint);
  glVertexAttribDivisor(kTint, 1);
  glBindVertexArray(0);
  glm::vec3 lo(data->positions[0]), hi(data->positions[0]);
  for (const glm::vec3& p : data->positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The sphere encloses the bounding box: corners (0,0,0) and (2,4,4) give centre (1,2,2) and
  // radius 3, half the diagonal of 6.
  mesh.boundsCenter = (lo + hi) * 0.5f;
  mesh.boundsRadius = glm::length(hi - lo) * 0.5f;
  mesh.indexCount = static_cast<GLsizei>(data->indices.size());
  mesh.triangles = static_cast<int>(data->triangleCount());
  return &mesh;
}

// Replaces the element buffer with indices regrouped by part; the vertex buffers stay as they are.
// Skinned meshes are left whole, because their joints move vertices away from the stored
// positions.
void GlRenderer::SplitIntoParts(const Mesh& mesh) {
  // Set before the early returns, so a mesh that cannot be split is marked as tried too.
  mesh.partsTried = true;
  const MeshDataPtr data = mesh.source.lock();
  if (!data || mesh.skinned || mesh.indexCount == 0) return;
  // Sixteen cells along the longest side: a hall's stands in pieces a few
  // dozen seats wide, a score of draw calls for the parts in view (eight
  // cells drew twice the stands' triangles).
  constexpr int kCells = 16;
  std::vector<std::uint32_t> indices;
  mesh.parts = engine::SplitIntoParts(*data, kCells, indices);
  // No parts means the original indices are still in the buffer and stay valid.
  if (mesh.parts.empty()) return;
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[6]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// A null rgba allocates storage with undefined contents, as MakeRenderTarget needs. The filters
// use no mipmaps, so level 0 alone makes the texture complete. The new texture stays bound and the
// caller owns it.
GLuint GlRenderer::MakeTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Falls back to white_ when there is no usable picture, which leaves the vertex colour unchanged
// when the shader multiplies by it.
GLuint GlRenderer::GetTexture(const TexturePtr& texture) {
  if (!texture) return white_;
  if (texture->isRenderTarget()) {
    GpuTexture* target = GetRenderTarget(texture);
    return target ? target->id : white_;
  }
  // Uploaded, and its pixels dropped since: the GPU's copy is the picture.
  if (auto known = textures_.find(texture.get());
      known != textures_.end() && known->second.released && known->second.id &&
      known->second.source.lock() == texture && known->second.version == texture->version() &&
      !texture->hasPixels()) {
    known->second.lastDrawn = frames_;
    return known->second.id;
  }
  // A picture made on first use is made now.
  if (!texture->hasPixels()) texture->MakePixels();
  // A picture named by path and not yet loaded takes its pixels from the file.
  const Texture* pixels = texture.get();
  // Declared at this level so the loaded picture outlives the raw pointer that reads from it until
  // the upload is done.
  TexturePtr loaded;
  if (!texture->hasPixels()) {
    if (texture->path().empty()) return white_;
    std::string error;
    loaded = Assets::Texture(texture->path(), &error);
    if (!loaded) {
      if (!reported_[texture->path()]) {
        reported_[texture->path()] = true;
        Log::Error("cannot draw picture {}", error);
      }
      return white_;
    }
    pixels = loaded.get();
  }
  GpuTexture& gpu = textures_[texture.get()];
  // A new entry, or one left by a freed texture at the same address, starts over; the old GL
  // texture is deleted first because the reset forgets its id.
  if (gpu.source.lock() != texture) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu = GpuTexture{};
    gpu.source = texture;
  }
  gpu.lastDrawn = frames_;
  const unsigned version = pixels->version();
  if (gpu.id && gpu.version == version) return gpu.id;
  // Storage is made anew only when the size changes; a new version of the same size overwrites the
  // existing texture and keeps its id.
  if (!gpu.id || gpu.width != pixels->width() || gpu.height != pixels->height()) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu.id = MakeTexture(pixels->width(), pixels->height(), pixels->pixels().data(), true);
    gpu.width = pixels->width();
    gpu.height = pixels->height();
  } else {
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gpu.width, gpu.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels->pixels().data());
  }
  gpu.version = version;
  gpu.released = false;
  // Only the texture's own pixels are released, not those of a picture borrowed from Assets. The
  // released flag enables the shortcut above and idle pruning.
  if (pixels == texture.get() && texture->releaseAfterUpload()) {
    texture->ReleasePixels();
    gpu.released = true;
  }
  return gpu.id;
}

// Builds a colour texture and a depth buffer behind one framebuffer. Leaves framebuffer 0 bound,
// so a caller in the middle of a pass must bind its own again. On failure the objects stay in gpu
// for ReleaseRenderTarget.
bool GlRenderer::MakeRenderTarget(GpuTexture& gpu, int width, int height) {
  gpu.width = width;
  gpu.height = height;
  // Smooth, so a stretched or shrunk picture blends neighbouring pixels.
  gpu.id = MakeTexture(width, height, nullptr, true);
  glGenRenderbuffers(1, &gpu.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.id, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void GlRenderer::ReleaseRenderTarget(GpuTexture& gpu) {
  if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
  if (gpu.depth) glDeleteRenderbuffers(1, &gpu.depth);
  if (gpu.id) glDeleteTextures(1, &gpu.id);
  gpu = GpuTexture{};
}

// Rebuilds the target when the texture's size changes, which loses its picture.
GpuTexture* GlRenderer::GetRenderTarget(const TexturePtr& texture) {
  GpuTexture& gpu = textures_[texture.get()];
  if (gpu.source.lock() != texture || gpu.width != texture->width() || gpu.height != texture->height()) {
    ReleaseRenderTarget(gpu);
    gpu.source = texture;
    if (!MakeRenderTarget(gpu, texture->width(), texture->height())) {
      Log::Error("a {}x{} render target is not usable on this driver", gpu.width, gpu.height);
      glDeleteFramebuffers(1, &gpu.framebuffer);
      // Source and size stay recorded, so later calls at this size return null without another
      // attempt or log line; a resize tries again.
      gpu.framebuffer = 0;
    }
  }
  return gpu.framebuffer ? &gpu : nullptr;
}

void GlRenderer::MakeBuiltinTextures() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(1, 1, white, false);
  constexpr int kSize = 64;
  std::vector<std::uint8_t> dot(kSize * kSize * 4), star(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres map into -1..1: column 0 gives -0.984 and column 63 gives 0.984.
      const float u = (x + 0.5f) / kSize * 2.0f - 1.0f, v = (y + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(u * u + v * v);
      // A soft disc: full in the middle, fading smoothly to nothing at the rim.
      const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
      // Halfway out, t is 0.5 and soft is 0.25 * 2 = 0.5, stored as alpha 127.
      const float soft = t * t * (3.0f - 2.0f * t);
      // A five-pointed star: the radius it reaches swings with the angle.
      const float angle = std::atan2(v, u);
      // The cosine peaks every 72 degrees, giving five tips at radius 0.95 with valleys of 0.45
      // between them. At 180 degrees it is zero from both sides, so atan2's jump leaves no seam.
      const float reach = 0.45f + 0.5f * std::pow(std::abs(std::cos(2.5f * angle)), 3.0f);
      // The edge fades over 1/12 of a unit, about 2.7 pixels.
      const float s = std::clamp((reach - r) * 12.0f, 0.0f, 1.0f);
      const auto i = static_cast<std::size_t>((y * kSize + x) * 4);
      // Colour is white even where alpha is zero, so smoothing brings no dark fringe.
      for (int c = 0; c < 3; ++c) dot[i + c] = star[i + c] = 255;
      dot[i + 3] = static_cast<std::uint8_t>(soft * 255.0f);
      star[i + 3] = static_cast<std::uint8_t>(std::max(s, soft * 0.6f) * 255.0f);
    }
  softDot_ = MakeTexture(kSize, kSize, dot.data(), true);
  star_ = MakeTexture(kSize, kSize, star.data(), true);
}

// Deletes the GL objects of freed sources. Pointers from GetMesh and GetRenderTarget into erased
// entries end here.
void GlRenderer::PruneDeadResources() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      glDeleteBuffers(7, it->second.buffers);
      glDeleteVertexArrays(1, &it->second.vao);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  bool freed = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const TexturePtr source = it->second.source.lock();
    // A picture that can be made again and is not being drawn (the bench's
    // bodies after the line-up) gives its memory back until it is drawn.
    const bool idle = source && it->second.released && source->hasPixelMaker() &&
                      frames_ - it->second.lastDrawn > kIdleFrames;
    if (!source || idle) {
      if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
      if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
      freed = true;
    } else {
      ++it;
    }
  }
#if defined(__GLIBC__)
  // The driver's freed picture memory sits among live blocks: hand its pages back.
  if (freed) malloc_trim(0);
#endif
}

}  // namespace engine::gl
