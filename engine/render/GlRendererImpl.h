#pragma once
// Private to the GL renderer's .cpp files: the only header here with GL
// types. Everything used is in OpenGL ES 3.0 and WebGL2.
#include <GLES3/gl3.h>

#include <deque>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshParts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

class Window;

namespace gl {

// Whether the camera draws the component's layer.
inline bool Shows(const Camera& camera, const Component& c) {
  return camera.ShowsLayer(c.gameObject()->layer());
}

// Vertex attribute slots shared by the shaders.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kVertexColor = 3,
  kJoints = 4,
  kWeights = 5,
  kModel0 = 6,  // four slots: the instance's model matrix
  kTint = 10,
};

struct Program {
  GLuint id = 0;
  GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
};

// Compiles and links; a failure is a programming mistake in our own shader
// text, so it names the shader and what the driver said.
bool BuildProgram(const char* name, const char* vertex, const char* fragment, Program& out,
                  std::string* error);

struct Mesh {
  std::weak_ptr<const MeshData> source;
  unsigned version = 0;
  GLuint vao = 0;
  GLuint buffers[7] = {};  // positions, normals, uvs, colours, joints, weights, indices
  GLsizei indexCount = 0;
  int triangles = 0;
  bool skinned = false;
  bool oneSided = false;         // MeshData::oneSided
  glm::vec3 boundsCenter{0.0f};  // a sphere around the vertices, for culling
  float boundsRadius = 0.0f;
  // A large mesh drawn opaque is cut into parts by place (MeshParts.h), its
  // index buffer in part order, so the parts out of view are not drawn.
  // Made on its first opaque draw; empty when it is drawn whole.
  mutable std::vector<MeshPart> parts;
  mutable bool partsTried = false;
};

struct GpuTexture {
  std::weak_ptr<Texture> source;
  unsigned version = ~0u;
  GLuint id = 0;
  int width = 0, height = 0;
  GLuint framebuffer = 0;  // render targets only
  GLuint depth = 0;
  bool released = false;       // the source's pixels were dropped after this upload
  std::int64_t lastDrawn = 0;  // the renderer's frame
};

// One object to draw this camera: a mesh instance or a skinned mesh.
struct DrawItem {
  const Mesh* mesh = nullptr;
  GLuint texture = 0;
  bool lit = true;
  const std::vector<glm::mat4>* joints = nullptr;  // skinned meshes only
  GLenum cull = 0;  // the faces not drawn (GL_FRONT or GL_BACK as they reach the screen), or none
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  float viewDepth = 0.0f;
};

// One camera-facing or flat quad: sprites, blob shadows, particles.
struct QuadInstance {
  glm::vec3 center;
  glm::vec3 right;  // half extents along the quad's axes
  glm::vec3 up;
  glm::vec4 color;
};

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  float age = 0.0f;
  float life = 1.0f;
  float size = 1.0f;
  float gravity = 0.0f;
  bool star = false;
  glm::vec4 color{1.0f};
};

struct ParticleState {
  Ref<ParticleSystem> owner;  // reads empty once the component is gone
  int playsSeen = 0;
  int emittedSeen = 0;
  std::vector<Particle> live;
};

struct TrailPoint {
  glm::vec3 position;
  double time;
};

struct TrailState {
  Ref<TrailRenderer> owner;
  std::deque<TrailPoint> points;
};

struct ColorVertex {
  glm::vec3 position;
  glm::vec4 color;
};

class GlRenderer final : public RenderSystem {
 public:
  explicit GlRenderer(Window& window);
  ~GlRenderer() override;
  bool Init(std::string* error);

  void OnRender() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;
  bool ReadTarget(const TexturePtr& target, std::vector<std::uint8_t>& rgba, glm::ivec2& size) override;

 private:
  struct Sun {
    glm::vec3 toLight{0.3f, 0.8f, -0.5f};
    glm::vec3 color{1.0f};
    glm::vec3 ambient{0.4f};
  };

  // Resources (GlResources.cpp).
  const Mesh* GetMesh(const MeshDataPtr& data);
  const Mesh* GetMesh(const std::string& name);
  GLuint GetTexture(const TexturePtr& texture);
  GpuTexture* GetRenderTarget(const TexturePtr& texture);
  GLuint MakeTexture(int width, int height, const std::uint8_t* rgba, bool smooth);
  // A picture with a depth buffer to draw into: false when the driver cannot
  // draw into one of that size (the parts made are kept for Release).
  bool MakeRenderTarget(GpuTexture& gpu, int width, int height);
  void ReleaseRenderTarget(GpuTexture& gpu);
  void MakeBuiltinTextures();
  void SplitIntoParts(const Mesh& mesh);
  // Frees what belonged to meshes and pictures now gone, and the GPU copies
  // of pictures that can be made again (Texture::SetPixelMaker) and have not
  // been drawn for kIdleFrames.
  void PruneDeadResources();
  static constexpr std::int64_t kIdleFrames = 300;

  // The scene of one camera (GlRenderer.cpp).
  void DrawCamera(Camera& camera);
  void GatherItems(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj,
                   float projectionYScale);
  void DrawMeshes(std::vector<DrawItem>& items, bool transparent, const glm::mat4& viewProj);
  void BindInstances(const Mesh& mesh, std::size_t first);
  // Whether a sphere in an object's space, under `model`, reaches into the current camera's view.
  bool SphereInView(const glm::vec3& center, float radius, const glm::mat4& model) const;
  void CountDraw(int triangles, int instances);

  // Effects (GlEffects.cpp).
  void StepParticles(float dt);
  void StepTrails();
  void DrawBlobShadows(const Camera& camera, const glm::mat4& viewProj);
  void DrawSprites(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj);
  void DrawParticles(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj);
  void DrawTrails(const Camera& camera, const glm::mat4& viewProj);
  void DrawDebugLines(const glm::mat4& viewProj);
  void DrawQuads(const std::vector<QuadInstance>& quads, GLuint texture, const glm::mat4& viewProj);
  void DrawColored(const std::vector<ColorVertex>& vertices, GLenum mode, const glm::mat4& viewProj);
  void DrawUi(glm::ivec2 screen);

  // The scene at the render scale (GlRenderer.cpp): what the screen's
  // cameras draw into when it is below 1, stretched over the screen.
  bool PrepareSceneTarget(glm::ivec2 screen);
  void StretchSceneToScreen(glm::ivec2 screen);
  void ReleaseSceneTarget();

  Window& window_;
  // Meshes with a picture, and those with none (a flat colour costs a
  // software rasteriser far less than a filtered texture read).
  struct MeshProgram {
    Program program;
    GLint viewProj = -1, skinned = -1, joints = -1, texture = -1, lit = -1, sunDir = -1, sunColor = -1,
          ambient = -1;
  };
  MeshProgram texturedMesh_, flatMesh_;
  Program quadProgram_, colorProgram_, uiProgram_;
  GLint quadViewProj_ = -1, quadTexture_ = -1, colorViewProj_ = -1, uiScreen_ = -1, uiTexture_ = -1;

  std::unordered_map<const MeshData*, Mesh> meshes_;
  std::unordered_map<std::string, MeshDataPtr> meshByName_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
  std::unordered_map<std::string, bool> reported_;  // bad resources already logged
  GLuint white_ = 0, softDot_ = 0, star_ = 0;

  GLuint instanceBuffer_ = 0;
  std::vector<float> instanceData_;
  GLuint quadVao_ = 0, quadCorners_ = 0, quadInstances_ = 0;
  GLuint colorVao_ = 0, colorBuffer_ = 0;
  GLuint uiVao_ = 0, uiVertices_ = 0, uiIndices_ = 0;
  UiDrawList ui_;
  Program stretchProgram_;
  GLint stretchTexture_ = -1;
  GLuint stretchVao_ = 0;
  GpuTexture scene_;  // the scaled picture; empty at scale 1

  Sun sun_;
  glm::ivec2 target_{0};  // size of what the current camera draws into
  std::vector<DrawItem> opaque_, transparent_;
  std::vector<QuadInstance> quads_;
  std::vector<ColorVertex> colored_;

  std::unordered_map<const ParticleSystem*, ParticleState> particles_;
  std::unordered_map<const TrailRenderer*, TrailState> trails_;
  std::minstd_rand effectsRandom_{12345u};  // effects never touch the game's random numbers
  // The previous frame's end, waited for before the next is built: a
  // software driver queues frames without limit otherwise, and its memory grows.
  GLsync frameFence_ = nullptr;
  std::int64_t frames_ = 0;
  glm::vec4 frustum_[6];  // the current camera's planes, inside where positive
};

}  // namespace gl
}  // namespace engine
