// The GL renderer's frame: cameras in order, the meshes of each sorted and
// batched, then the effects and the UI.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// Init fills in its own error. When it fails, the half-built renderer goes out of scope here and
// its destructor frees what was made. The window is held by reference, so it must outlive the
// renderer.
std::unique_ptr<RenderSystem> RenderSystem::CreateGl(Window& window, std::string* error) {
  if (!window.hasGraphics()) {
    if (error) *error = "the window has no GL context to draw with";
    return nullptr;
  }
  auto renderer = std::make_unique<gl::GlRenderer>(window);
  if (!renderer->Init(error)) return nullptr;
  return renderer;
}

namespace gl {
namespace {
// Sixteen floats of matrix and four of tint make 80 bytes an instance. DrawMeshes writes this
// layout and BindInstances reads it, so the two must change together.
constexpr std::size_t kInstanceFloats = 20;  // model matrix, tint
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
}  // namespace

GlRenderer::GlRenderer(Window& window) : window_(window) {}

// Needs the GL context still current, so the renderer has to go before its window. Deleting
// buffers, textures and vertex arrays ignores the name 0, so those calls need no check.
GlRenderer::~GlRenderer() {
  if (frameFence_) glDeleteSync(frameFence_);
  for (auto& [key, mesh] : meshes_) {
    glDeleteBuffers(7, mesh.buffers);
    glDeleteVertexArrays(1, &mesh.vao);
  }
  for (auto& [key, t] : textures_) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.id) glDeleteTextures(1, &t.id);
  }
  const GLuint textures[] = {white_, softDot_, star_};
  glDeleteTextures(3, textures);
  const GLuint buffers[] = {instanceBuffer_, quadCorners_, quadInstances_,
                            colorBuffer_,    uiVertices_,  uiIndices_};
  glDeleteBuffers(6, buffers);
  const GLuint arrays[] = {quadVao_, colorVao_, uiVao_};
  glDeleteVertexArrays(3, arrays);
  ReleaseSceneTarget();
  if (stretchVao_) glDeleteVertexArrays(1, &stretchVao_);
  for (Program* p : {&texturedMesh_.program, &flatMesh_.program, &quadProgram_, &colorProgram_, &uiProgram_,
                     &stretchProgram_})
    if (p->id) glDeleteProgram(p->id);
}

// Stops at the first program that fails to build. The vertex layouts recorded here in vertex
// arrays are kept, so a frame only has to bind them.
bool GlRenderer::Init(std::string* error) {
  if (!BuildProgram("mesh", shaders::kMeshVertex, shaders::kTexturedFragment, texturedMesh_.program, error) ||
      !BuildProgram("flat mesh", shaders::kMeshVertex, shaders::kColorFragment, flatMesh_.program, error) ||
      !BuildProgram("quad", shaders::kQuadVertex, shaders::kTexturedFragment, quadProgram_, error) ||
      !BuildProgram("colour", shaders::kColorVertex, shaders::kColorFragment, colorProgram_, error) ||
      !BuildProgram("ui", shaders::kUiVertex, shaders::kTexturedFragment, uiProgram_, error) ||
      !BuildProgram("stretch", shaders::kStretchVertex, shaders::kStretchFragment, stretchProgram_, error))
    return false;
  for (MeshProgram* m : {&texturedMesh_, &flatMesh_}) {
    m->viewProj = m->program.Uniform("uViewProj");
    m->skinned = m->program.Uniform("uSkinned");
    m->joints = m->program.Uniform("uJoints");
    m->texture = m->program.Uniform("uTexture");
    m->lit = m->program.Uniform("uLit");
    m->sunDir = m->program.Uniform("uSunDir");
    m->sunColor = m->program.Uniform("uSunColor");
    m->ambient = m->program.Uniform("uAmbient");
  }
  stretchTexture_ = stretchProgram_.Uniform("uTexture");
  quadViewProj_ = quadProgram_.Uniform("uViewProj");
  quadTexture_ = quadProgram_.Uniform("uTexture");
  colorViewProj_ = colorProgram_.Uniform("uViewProj");
  uiScreen_ = uiProgram_.Uniform("uScreen");
  uiTexture_ = uiProgram_.Uniform("uTexture");
  // A sampler's unit is stored in its program, so setting it once is enough, with pictures bound
  // on unit 0. The flat mesh and colour programs are absent because they draw without a picture.
  for (auto [program, sampler] :
       {std::pair{texturedMesh_.program.id, texturedMesh_.texture}, std::pair{quadProgram_.id, quadTexture_},
        std::pair{uiProgram_.id, uiTexture_}, std::pair{stretchProgram_.id, stretchTexture_}}) {
    glUseProgram(program);
    glUniform1i(sampler, 0);
  }
  glUseProgram(0);

  // What a mesh without normals, colours or weights reads.
  glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
  glVertexAttrib2f(kUv, 0.0f, 0.0f);
  glVertexAttrib4f(kVertexColor, 1.0f, 1.0f, 1.0f, 1.0f);
  glVertexAttrib4f(kJoints, 0.0f, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(kWeights, 1.0f, 0.0f, 0.0f, 0.0f);

  glGenBuffers(1, &instanceBuffer_);

  // Quads: four corners, and per instance centre, axes and colour.
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadCorners_);
  glGenBuffers(1, &quadInstances_);
  glBindVertexArray(quadVao_);
  const float corners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  // glVertexAttribPointer remembers the buffer bound at the time of the call, so the instance
  // buffer must be bound before the loop sets up attributes 1 to 4.
  glBindBuffer(GL_ARRAY_BUFFER, quadInstances_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadInstance));
  const GLint widths[] = {3, 3, 3, 4};
  const std::size_t offsets[] = {offsetof(QuadInstance, center), offsetof(QuadInstance, right),
                                 offsetof(QuadInstance, up), offsetof(QuadInstance, color)};
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(1 + i);
    glVertexAttribPointer(1 + i, widths[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsets[i]));
    glVertexAttribDivisor(1 + i, 1);
  }

  glGenVertexArrays(1, &colorVao_);
  glGenBuffers(1, &colorBuffer_);
  glBindVertexArray(colorVao_);
  glBindBuffer(GL_ARRAY_BUFFER, colorBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        reinterpret_cast<const void*>(offsetof(ColorVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        reinterpret_cast<const void*>(offsetof(ColorVertex, color)));

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVertices_);
  glGenBuffers(1, &uiIndices_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  // The index buffer binding is part of the vertex array's state, unlike the GL_ARRAY_BUFFER one,
  // so it must be made while uiVao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  // The stretch reads no attributes: its corners come from the vertex number.
  glGenVertexArrays(1, &stretchVao_);
  glBindVertexArray(0);

  MakeBuiltinTextures();
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    if (error) *error = "the GL driver failed while the renderer started (error " + std::to_string(e) + ")";
    return false;
  }
  return true;
}

// Only shared calls add to instances: five copies of a 12-triangle mesh in one call count as 1
// draw, 60 triangles and 5 instances, while a single object leaves instances alone. Callers pass
// the total of triangles, already multiplied.
void GlRenderer::CountDraw(int triangles, int instances) {
  ++stats_.drawCalls;
  stats_.triangles += triangles;
  if (instances > 1) stats_.instances += instances;
}

// Runs one frame: light, effects, cameras, scaling, UI, then the wait for the GPU. Particles and
// trails advance before the drawing check, so they keep time through frames that are not drawn.
void GlRenderer::OnRender() {
  stats_ = RenderStats{};
  ++frames_;
  sun_ = Sun{};
  // The first registered light serves as the sun and further ones are not read here. Its forward
  // vector points along the light, so it is negated to point towards it.
  if (!Registry<Light>::Items().empty()) {
    const Light& light = *Registry<Light>::Items().front();
    sun_.toLight = -glm::normalize(light.transform()->forward());
    sun_.color = light.color() * light.intensity();
    sun_.ambient = light.ambient();
  }
  sun_.toLight = glm::normalize(sun_.toLight);
  StepParticles(Time::deltaTime);
  StepTrails();
  if (!Application::DrawingThisFrame()) return;

  // Cameras into pictures first, so the screen shows this frame's pictures;
  // then by depth, lowest first.
  std::vector<Camera*> cameras(Registry<Camera>::Items().begin(), Registry<Camera>::Items().end());
  // false sorts before true, so a picture camera at depth 5 still comes before a screen camera at
  // depth -1. Equal keys keep registry order. Screen cameras end up last, which lets the check of
  // cameras.back() below tell whether there are any.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::make_tuple(a->targetTexture() == nullptr, a->depth()) <
           std::make_tuple(b->targetTexture() == nullptr, b->depth());
  });
  const glm::ivec2 screen = window_.drawableSize();
  const bool scaled = PrepareSceneTarget(screen);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const bool drawsScreen = !cameras.empty() && !cameras.back()->targetTexture();
  if (!drawsScreen) {
    // Nothing draws the screen: show black rather than an old frame.
    glViewport(0, 0, screen.x, screen.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (!std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
               const Rect& r = c->rect();
               return !c->targetTexture() && c->clear() == CameraClear::Color && r.x <= 0.0f && r.y <= 0.0f &&
                      r.x + r.width >= 1.0f && r.y + r.height >= 1.0f;
             })) {
    // Where no camera's rectangle reaches, black rather than an old frame.
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    const glm::ivec2 size = scaled ? glm::ivec2(scene_.width, scene_.height) : screen;
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* camera : cameras) DrawCamera(*camera);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Stretched before the UI is drawn, so the UI keeps the window's full resolution at any render
  // scale.
  if (scaled && drawsScreen) StretchSceneToScreen(screen);
  DrawUi(screen);
  if (frames_ % 300 == 0) PruneDeadResources();
  // At most one frame in flight.
  if (frameFence_) {
    // Waits for the previous frame, not the one just sent, and for at most a second (the limit is
    // in nanoseconds), so a stuck driver delays the game rather than hanging it here. The flush
    // bit makes sure the fence reaches the GPU; one never submitted could not signal.
    glClientWaitSync(frameFence_, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
    glDeleteSync(frameFence_);
  }
  frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Debug lines live for the frame that drew them.
  DebugDraw::Clear();
}

// Gives true when the screen's cameras should draw into scene_ and OnRender must stretch it
// afterwards. The picture is kept between frames and rebuilt only when its size changes; at the
// screen's own size, or for an empty one, it is released.
bool GlRenderer::PrepareSceneTarget(glm::ivec2 screen) {
  const glm::ivec2 size = SceneSize(screen, renderScale_);
  if (size == screen || size.x <= 0 || size.y <= 0) {
    ReleaseSceneTarget();
    return false;
  }
  if (scene_.framebuffer && scene_.width == size.x && scene_.height == size.y) return true;
  // A new screen size or scale: a new picture of the new size.
  ReleaseSceneTarget();
  const bool complete = MakeRenderTarget(scene_, size.x, size.y);
  if (!complete) {
    // Drawn at the screen's own size instead; said once, not every frame.
    Log::Error("a {}x{} picture for the scene is not usable on this driver: drawing at full size", size.x,
               size.y);
    ReleaseSceneTarget();
    // With the scale back at 1 the next frame does not try, fail and log again.
    renderScale_ = 1.0f;
    return false;
  }
  return true;
}

void GlRenderer::ReleaseSceneTarget() { ReleaseRenderTarget(scene_); }

void GlRenderer::StretchSceneToScreen(glm::ivec2 screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glUseProgram(stretchProgram_.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_.id);
  glBindVertexArray(stretchVao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  CountDraw(2, 1);
  glBindVertexArray(0);
  // glClear obeys the depth mask, and the clears in OnRender do not open it themselves, so leaving
  // it off would keep old depth values.
  glDepthMask(GL_TRUE);
}

// Draws one camera in a fixed order: clear, gather, opaque meshes, then all that blends. It
// returns early, drawing nothing, for a picture with no usable target or a rectangle that comes
// out empty.
void GlRenderer::DrawCamera(Camera& camera) {
  // The screen's cameras draw into the scaled picture when there is one.
  glm::ivec2 size = scene_.framebuffer ? glm::ivec2(scene_.width, scene_.height) : window_.drawableSize();
  GLuint framebuffer = scene_.framebuffer;
  GLuint ownPicture = 0;
  if (const TexturePtr& target = camera.targetTexture()) {
    GpuTexture* gpu = GetRenderTarget(target);
    if (!gpu) return;
    framebuffer = gpu->framebuffer;
    ownPicture = gpu->id;
    size = {gpu->width, gpu->height};
  }
  if (size.x <= 0 || size.y <= 0) return;
  target_ = size;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const Rect& r = camera.rect();
  const int x = static_cast<int>(std::lround(std::clamp(r.x, 0.0f, 1.0f) * size.x));
  const int y = static_cast<int>(std::lround(std::clamp(r.y, 0.0f, 1.0f) * size.y));
  // Cut to what is left after rounding: on an 801-pixel picture, x 0.5 rounds to 401 and width 0.5
  // also to 401, so the width becomes 400 and stays inside.
  const int w = std::min(static_cast<int>(std::lround(std::max(r.width, 0.0f) * size.x)), size.x - x);
  const int h = std::min(static_cast<int>(std::lround(std::max(r.height, 0.0f) * size.y)), size.y - y);
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  // The viewport does not limit glClear; the scissor does, and keeps this camera's clear inside
  // its own rectangle.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (camera.clear() == CameraClear::Color) {
    const glm::vec4& bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear() == CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const glm::mat4 view = camera.ViewMatrix();
  glm::mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x), static_cast<float>(size.y));
  // A picture is stored top row first, as loaded pictures are, so that
  // materials sample it the same way up.
  if (ownPicture) projection = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)) * projection;
  const glm::mat4 viewProj = projection * view;

  GatherItems(camera, view, viewProj, projection[1][1]);
  if (ownPicture) {
    // A camera cannot show the picture it is drawing.
    auto shows = [&](const DrawItem& d) { return d.texture == ownPicture; };
    std::erase_if(opaque_, shows);
    std::erase_if(transparent_, shows);
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  DrawMeshes(opaque_, false, viewProj);

  glEnable(GL_BLEND);
  // Alpha gets its own factors so that blending keeps an opaque target opaque: source alpha 0.5
  // over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // What blends is tested against the opaque depth but writes none of its own, so blended things
  // cannot hide one another. That is why they must follow the opaque meshes.
  glDepthMask(GL_FALSE);
  DrawBlobShadows(camera, viewProj);
  DrawMeshes(transparent_, true, viewProj);
  DrawSprites(camera, view, viewProj);
  DrawTrails(camera, viewProj);
  DrawParticles(camera, view, viewProj);
  DrawDebugLines(viewProj);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  ++stats_.cameras;
}

// Fills opaque_ and transparent_ and sets frustum_ for this camera. DrawMeshes reads frustum_
// again to pick mesh parts, so it has to run before the next camera's gathering. Items hold bare
// pointers to meshes and joint matrices, which must stay in place until they are drawn.
void GlRenderer::GatherItems(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj,
                             float projectionYScale) {
  opaque_.clear();
  transparent_.clear();
  // The six planes of the view volume (Gribb and Hartmann), normalised.
  const glm::mat4 m = glm::transpose(viewProj);
  // Left, right, bottom, top, near, far. A point is inside the left plane when clip w + x >= 0,
  // and that sum is the point's dot product with rows 3 and 0 added together; the transpose makes
  // rows reachable as columns.
  const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // With unit normals the plane's dot product is a distance in world units, which can be compared
  // with a radius.
  for (int i = 0; i < 6; ++i) frustum_[i] = planes[i] / glm::length(glm::vec3(planes[i]));
  auto visible = [&](const Mesh& mesh, const glm::mat4& model, float margin) {
    return SphereInView(mesh.boundsCenter, mesh.boundsRadius * margin, model);
  };
  static const Material kDefault;
  const bool intoPicture = camera.targetTexture() != nullptr;
  auto add = [&](const Component& c, const Mesh* mesh, const Material* material,
                 const std::vector<glm::mat4>* joints) {
    if (!mesh) return;
    if (!material) material = &kDefault;
    DrawItem item;
    item.mesh = mesh;
    item.texture = GetTexture(material->mainTexture());
    item.lit = material->lit();
    // Set only for a skinned mesh with a non-empty pose, since DrawMeshes takes the first matrix
    // unchecked. Otherwise the mesh is drawn rigid.
    item.joints = joints && !joints->empty() && mesh->skinned ? joints : nullptr;
    item.model = c.transform()->localToWorldMatrix();
    // Posed items skip this test: the caller has already tried them with a wider sphere, and the
    // tight one could drop a limb that is in view.
    if (!item.joints && !visible(*mesh, item.model, 1.0f)) return;
    if (!mesh->partsTried && !material->transparent()) SplitIntoParts(*mesh);
    if (mesh->oneSided) {
      // Models are wound for a right-handed world and the view turns the
      // world's z round, so their outer faces reach the screen clockwise;
      // a mirroring object or a picture's upside-down rows turn that back.
      const bool flipped = (glm::determinant(glm::mat3(item.model)) < 0.0f) != intoPicture;
      // On screen a plain object culls GL_FRONT and a mirrored one GL_BACK. In a picture the plain
      // one culls GL_BACK, and for a mirrored one the two flips cancel, giving GL_FRONT.
      item.cull = flipped ? GL_BACK : GL_FRONT;
    }
    item.color = material->color();
    // The view looks down -z, so an object 5 units ahead has z -5 and viewDepth 5. It is measured
    // at the object's origin, not at its nearest point.
    item.viewDepth = -(view * item.model[3]).z;
    (material->transparent() ? transparent_ : opaque_).push_back(item);
  };
  // The level of detail by the object's size on this camera; the screen's
  // cameras remember it for the next frame's hysteresis.
  auto detailed = [&](MeshDrawing& r, const glm::mat4& model) -> const MeshDataPtr& {
    const MeshLods* lods = r.lods().get();
    if (!lods || lods->levels.empty() || !levelsOfDetail_) return r.meshData();
    const float height = lods->referenceHeight * glm::length(glm::vec3(model[1]));
    const float fraction = ScreenFraction(height, (viewProj * model[3]).w, projectionYScale);
    const int level = ChooseLod(*lods, fraction, r.lodShown(&camera));
    if (!intoPicture) r.SetLodShown(&camera, level);
    return LodMesh(*lods, r.meshData(), level);
  };
  for (MeshRenderer* r : Registry<MeshRenderer>::Items()) {
    if (!Shows(camera, *r)) continue;
    const Mesh* mesh =
        r->meshData() ? GetMesh(detailed(*r, r->transform()->localToWorldMatrix())) : GetMesh(r->mesh());
    add(*r, mesh, r->sharedMaterial().get(), nullptr);
  }
  for (SkinnedMeshRenderer* r : Registry<SkinnedMeshRenderer>::Items()) {
    if (!Shows(camera, *r)) continue;
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    const Mesh* mesh =
        r->meshData() ? GetMesh(detailed(*r, model)) : (r->mesh().empty() ? nullptr : GetMesh(r->mesh()));
    // A pose can reach past the bind pose's bounds (a dive, a reach for the
    // ball): test a sphere twice as wide before asking for the pose.
    if (!mesh || !visible(*mesh, model, 2.0f)) continue;
    r->RefreshPose(frames_);
    add(*r, mesh, r->sharedMaterial().get(), &r->jointMatrices());
  }
}

// Tests a mesh-space sphere against frustum_, which GatherItems must have set. The radius grows by
// the longest axis, so radius 2 under scales 1, 3, 1 becomes 6. Lying wholly outside one plane is
// enough to reject; a sphere near a corner of the view may pass while out of sight, which costs
// only a needless draw.
bool GlRenderer::SphereInView(const glm::vec3& center, float radius, const glm::mat4& model) const {
  const glm::vec3 c = glm::vec3(model * glm::vec4(center, 1.0f));
  const float scale = std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  const float r = radius * scale;
  for (const glm::vec4& plane : frustum_)
    if (glm::dot(glm::vec3(plane), c) + plane.w < -r) return false;
  return true;
}

// Instanced draws in OpenGL ES 3.0 start at instance 0, so the pointers are moved instead: first =
// 3 puts the matrix at byte 240 and the tint at 304. Leaves the mesh's vertex array bound for the
// draw call that follows.
void GlRenderer::BindInstances(const Mesh& mesh, std::size_t first) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t base = first * kInstanceStride;
  for (GLuint i = 0; i < 4; ++i)
    glVertexAttribPointer(kModel0 + i, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
  glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                        reinterpret_cast<const void*>(base + 16 * sizeof(float)));
}

// Sorts the items, uploads all their instance data at once, then walks the list, drawing one run
// per step and changing only the GL state that differs from the run before.
void GlRenderer::DrawMeshes(std::vector<DrawItem>& items, bool transparent, const glm::mat4& viewProj) {
  if (items.empty()) return;
  if (transparent) {
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
  } else {
    // By shader, picture and mesh, so that equal ones sit together and go
    // in one instanced call; skinned ones are drawn one by one. Nearer
    // first among equals: the depth test then spares the pixels behind.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      return std::make_tuple(a.lit, a.texture, a.mesh, a.joints != nullptr, a.cull, a.viewDepth) <
             std::make_tuple(b.lit, b.texture, b.mesh, b.joints != nullptr, b.cull, b.viewDepth);
    });
  }
  // Filled after the sort, so row i of the buffer belongs to items[i]; the draws below rely on
  // that.
  instanceData_.resize(items.size() * kInstanceFloats);
  for (std::size_t i = 0; i < items.size(); ++i) {
    float* d = instanceData_.data() + i * kInstanceFloats;
    std::copy_n(glm::value_ptr(items[i].model), 16, d);
    std::copy_n(glm::value_ptr(items[i].color), 4, d + 16);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
               instanceData_.data(), GL_STREAM_DRAW);

  // flatMesh_ comes last and so stays in use, which is why program starts as flatMesh_ below. With
  // the order swapped, a flat item at the front of the list would draw with the wrong program.
  for (MeshProgram* m : {&texturedMesh_, &flatMesh_}) {
    glUseProgram(m->program.id);
    glUniformMatrix4fv(m->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(m->sunDir, 1, glm::value_ptr(sun_.toLight));
    glUniform3fv(m->sunColor, 1, glm::value_ptr(sun_.color));
    glUniform3fv(m->ambient, 1, glm::value_ptr(sun_.ambient));
  }
  glActiveTexture(GL_TEXTURE0);
  // The uniforms' values in each program, unknown at first.
  struct State {
    // -1 equals neither 0 nor 1, so the first use of a program sets the uniform. There is one
    // State for each program because uniform values stay with their program across switches.
    int lit = -1, skinned = -1;
  } states[2];
  const MeshProgram* program = &flatMesh_;
  GLuint texture = 0;
  GLenum cull = 0;  // the camera starts with every face drawn
  for (std::size_t i = 0; i < items.size();) {
    const DrawItem& first = items[i];
    // A run of equal rigid opaque items becomes one call: for meshes A A A B, i goes 0, 3, 4, with
    // calls of 3 and 1 instances. Transparent and skinned items stand alone.
    std::size_t end = i + 1;
    if (!transparent && !first.joints)
      while (end < items.size() && items[end].mesh == first.mesh && items[end].texture == first.texture &&
             items[end].lit == first.lit && !items[end].joints && items[end].cull == first.cull)
        ++end;
    // The plain white picture changes nothing: those draw without one.
    const bool textured = first.texture != white_;
    const MeshProgram* wanted = textured ? &texturedMesh_ : &flatMesh_;
    if (wanted != program) glUseProgram((program = wanted)->program.id);
    State& state = states[textured ? 1 : 0];
    if (state.lit != static_cast<int>(first.lit)) glUniform1i(program->lit, state.lit = first.lit);
    if (textured && texture != first.texture) glBindTexture(GL_TEXTURE_2D, texture = first.texture);
    if (first.joints) {
      // Matrices past kMaxJoints are not sent. Poses differ between skinned items, so this upload
      // is not skipped the way the lit and skinned flags are.
      const auto count =
          static_cast<GLsizei>(std::min<std::size_t>(first.joints->size(), SkinnedMeshRenderer::kMaxJoints));
      glUniformMatrix4fv(program->joints, count, GL_FALSE, glm::value_ptr(first.joints->front()));
      if (state.skinned != 1) glUniform1i(program->skinned, state.skinned = 1);
    } else if (state.skinned != 0) {
      glUniform1i(program->skinned, state.skinned = 0);
    }
    if (first.cull != cull) {
      if (first.cull == 0) glDisable(GL_CULL_FACE);
      if (cull == 0) glEnable(GL_CULL_FACE);
      if (first.cull != 0) glCullFace(first.cull);
      cull = first.cull;
    }
    BindInstances(*first.mesh, i);
    const auto count = static_cast<GLsizei>(end - i);
    const std::vector<MeshPart>& parts = first.mesh->parts;
    // Parts are tested only for a lone object: several instances share one index range, though
    // each may have different parts in view.
    if (count == 1 && !transparent && !parts.empty()) {
      // One object in parts: each run of neighbouring parts in view is one call.
      for (std::size_t p = 0; p < parts.size();) {
        if (!SphereInView(parts[p].center, parts[p].radius, first.model)) {
          ++p;
          continue;
        }
        std::size_t q = p + 1;
        while (q < parts.size() && SphereInView(parts[q].center, parts[q].radius, first.model)) ++q;
        // Needs neighbouring parts to lie end to end in the index buffer. With parts of 300, 300
        // and 600 indices and the first out of view, from is 300 and to is 1200: 900 indices, 300
        // triangles, starting at byte 1200.
        const std::uint32_t from = parts[p].firstIndex,
                            to = parts[q - 1].firstIndex + parts[q - 1].indexCount;
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(std::uintptr_t{from} * sizeof(std::uint32_t)),
                                1);
        CountDraw(static_cast<int>((to - from) / 3), 1);
        p = q;
      }
    } else {
      glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
      CountDraw(first.mesh->triangles * count, count);
    }
    i = end;
  }
  // Back to every face drawn, which the next call assumes when it starts with cull at 0.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

namespace {
// The bound framebuffer's pixels, top row first. `flip`: its rows start at
// the bottom, as the window's do; a picture is drawn top row first already,
// the way every texture is stored.
bool ReadBound(glm::ivec2 size, bool flip, std::vector<std::uint8_t>& rgba) {
  const std::size_t row = static_cast<std::size_t>(size.x) * 4u;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  if (!flip) {
    rgba = std::move(raw);
    return true;
  }
  // With a height of 3, output row 0 comes from raw row 2, row 1 from raw row 1 and row 2 from raw
  // row 0.
  rgba.resize(raw.size());
  for (int y = 0; y < size.y; ++y)
    std::copy_n(raw.data() + static_cast<std::size_t>(size.y - 1 - y) * row, row,
                rgba.data() + static_cast<std::size_t>(y) * row);
  return true;
}
}  // namespace

// Reads the window's back buffer, whose contents are undefined after a swap, so call it after
// OnRender and before the window presents.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  size = window_.drawableSize();
  if (size.x <= 0 || size.y <= 0) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ReadBound(size, true, rgba);
}

bool GlRenderer::ReadTarget(const TexturePtr& target, std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  if (!target || !target->isRenderTarget()) return false;
  // Only a picture a camera has drawn into has a framebuffer to read.
  const auto found = textures_.find(target.get());
  // textures_ is keyed by address, and a new Texture may be given a dead one's address; comparing
  // the locked source catches an entry left by the old one.
  if (found == textures_.end() || found->second.source.lock() != target || !found->second.framebuffer)
    return false;
  const GpuTexture& gpu = found->second;
  size = {gpu.width, gpu.height};
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  const bool read = ReadBound(size, false, rgba);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return read;
}

}  // namespace gl
}  // namespace engine
