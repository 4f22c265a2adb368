#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>

#include "RenderTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/PictureCamera.h"
#include "support/RunFrames.h"

namespace {

using render_test::ExpectColor;
using render_test::OffscreenRender;

// The material comes from the caller, so several objects can share one, which the instancing and
// culling tests rely on.
engine::MeshRenderer* AddMesh(const char* mesh, glm::vec3 at, glm::vec3 scale, engine::MaterialPtr material) {
  engine::GameObject* o = engine::GameObject::Create(mesh);
  o->transform().SetPosition(at);
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh(mesh);
  r->SetMaterial(std::move(material));
  return r;
}

engine::MaterialPtr Unlit(glm::vec4 color, engine::TexturePtr texture = nullptr) {
  auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
  m->SetColor(color);
  if (texture) m->SetMainTexture(std::move(texture));
  return m;
}

// Top half green, bottom half yellow: the first rows are the top.
// A UI list of one green square over the top-left `size` x `size` pixels.
void GreenSquare(engine::UiDrawList& list, float size) {
  const glm::vec4 green{0, 1, 0, 1};
  list.vertices = {{{0, 0}, {0, 0}, green},
                   {{size, 0}, {1, 0}, green},
                   {{size, size}, {1, 1}, green},
                   {{0, size}, {0, 1}, green}};
  list.indices = {0, 1, 2, 0, 2, 3};
  list.batches.push_back({nullptr, 0, 6, glm::vec4(0.0f)});
}

// A second camera, drawn after the main one, over the top right quarter of
// the screen, showing nothing but its green background.
engine::Camera* GreenInset() {
  engine::GameObject* second = engine::GameObject::Create("Inset");
  second->transform().SetPosition({0, 0, -10});
  auto* inset = second->AddComponent<engine::Camera>();
  inset->SetDepth(1);
  inset->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
  inset->SetBackgroundColor({0, 1, 0, 1});
  inset->SetCullingMask(0);
  return inset;
}

engine::TexturePtr TwoBands() {
  auto t = std::make_shared<engine::Texture>(2, 2);
  // Four RGBA pixels of four bytes each: the first eight bytes are the green top row, the last
  // eight the yellow bottom row.
  const std::uint8_t px[16] = {0, 255, 0, 255, 0, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255};
  std::copy(std::begin(px), std::end(px), t->pixels().begin());
  // Writing through pixels() is not enough by itself; this call tells the renderer that there is
  // something new to upload.
  t->MarkChanged();
  return t;
}

class GlRendererTest : public OffscreenRender {
 protected:
  // A camera off at x = 100 sees only layer 3 and draws it over red into a
  // picture; the main camera, blind to layer 3, sees that picture on a quad
  // across the origin.
  void ShowLayerThreeOnAQuad() {
    const testkit::PictureCamera eye = testkit::MakePictureCamera({100, 0, 0}, {32, 32});
    eye.camera->SetCullingMask(1u << 3);
    eye.camera->SetBackgroundColor({1, 0, 0, 1});
    camera_->SetCullingMask(~(1u << 3));
    AddMesh("quad", {0, 0, 0}, glm::vec3(8.0f), Unlit({1, 1, 1, 1}, eye.picture));
  }
};

TEST_F(GlRendererTest, ColouredCubeAndTexturedQuadLandWhereTheCameraSeesThem) {
  AddMesh("cube", {-2, 0, 0}, glm::vec3(2.0f), Unlit({1, 0, 0, 1}));
  AddMesh("quad", {2, 0, 0}, glm::vec3(2.0f), Unlit({1, 1, 1, 1}, TwoBands()));
  Draw();
  ExpectColor(At({-2, 0, 0}), {255, 0, 0}, "cube centre");
  // At scale 2 the quad runs from y = -1 to 1, so 0.8 and -0.8 fall well inside its two bands.
  ExpectColor(At({2, 0.8f, 0}), {0, 255, 0}, "quad's upper half");
  ExpectColor(At({2, -0.8f, 0}), {255, 255, 0}, "quad's lower half");
  ExpectColor(At({0, 3.5f, 0}), {0, 0, 255}, "background between and above");
}

TEST_F(GlRendererTest, APictureACameraDrewIntoReadsBackTopRowFirst) {
  // A 16x8 picture of a red cube over the upper half, green below it.
  const testkit::PictureCamera eye = testkit::MakePictureCamera({100, 0, 0}, {16, 8});
  eye.camera->SetBackgroundColor({0, 1, 0, 1});
  AddMesh("cube", {100, 3, 10}, glm::vec3(30.0f, 6.0f, 1.0f), Unlit({1, 0, 0, 1}));
  std::vector<std::uint8_t> rgba;
  glm::ivec2 size{};
  EXPECT_FALSE(renderer_->ReadTarget(eye.picture, rgba, size)) << "not drawn yet";
  Draw();
  ASSERT_TRUE(renderer_->ReadTarget(eye.picture, rgba, size));
  ASSERT_EQ(size, glm::ivec2(16, 8));
  ASSERT_EQ(rgba.size(), 16u * 8u * 4u);
  const auto at = [&](int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 16u + static_cast<std::size_t>(x)) * 4u;
    return glm::ivec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
  };
  ExpectColor(at(8, 0), {255, 0, 0}, "top row: the cube");
  ExpectColor(at(8, 7), {0, 255, 0}, "bottom row: the background");
  EXPECT_FALSE(renderer_->ReadTarget(engine::Texture::RenderTarget(4, 4), rgba, size)) << "another picture";
  EXPECT_FALSE(renderer_->ReadTarget(nullptr, rgba, size));
}

TEST_F(GlRendererTest, TwoCubesSharingAMaterialAreOneInstancedDraw) {
  auto shared = Unlit({1, 0, 0, 1});
  AddMesh("cube", {-2, 0, 0}, glm::vec3(1.0f), shared);
  AddMesh("cube", {2, 0, 0}, glm::vec3(1.0f), shared);
  Draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  // Two cubes of 12 triangles each: triangles are counted over all instances, not once for each
  // draw.
  EXPECT_EQ(renderer_->stats().triangles, 24);
  EXPECT_EQ(renderer_->stats().instances, 2);

  // Another picture is another draw; another tint on the same picture is not.
  AddMesh("cube", {0, 2, 0}, glm::vec3(1.0f), Unlit({0, 1, 0, 1}));
  AddMesh("cube", {0, -2, 0}, glm::vec3(1.0f), Unlit({1, 1, 1, 1}, TwoBands()));
  Draw();
  // The two red cubes and the green one have no picture and go in one draw although their
  // materials differ; the cube with a picture needs the second. Four cubes make 4 * 12 = 48
  // triangles.
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  EXPECT_EQ(renderer_->stats().triangles, 48);
  ExpectColor(At({0, 2, 0}), {0, 255, 0}, "the tinted instance keeps its tint");
}

TEST_F(GlRendererTest, CullingMaskHidesLayersAndDisabledRenderersDrawNothing) {
  engine::MeshRenderer* hidden = AddMesh("cube", {-2, 0, 0}, glm::vec3(2.0f), Unlit({1, 0, 0, 1}));
  hidden->gameObject()->SetLayer(5);
  engine::MeshRenderer* off = AddMesh("cube", {2, 0, 0}, glm::vec3(2.0f), Unlit({0, 1, 0, 1}));
  off->SetEnabled(false);
  // The mask has one bit for each layer; here every bit but the fifth is set.
  camera_->SetCullingMask(~(1u << 5));
  Draw();
  ExpectColor(At({-2, 0, 0}), {0, 0, 255}, "layer 5 is masked out");
  ExpectColor(At({2, 0, 0}), {0, 0, 255}, "a disabled renderer is not drawn");
  // Zero draws shows that the two objects were left out before submission, not merely painted
  // over.
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

TEST_F(GlRendererTest, LaterCameraDrawsIntoItsViewportOverTheFirst) {
  AddMesh("cube", {0, 0, 0}, glm::vec3(3.0f), Unlit({1, 0, 0, 1}));
  GreenInset();
  Draw();
  ExpectColor(Pixel(kSize - 2, 1), {0, 255, 0}, "the inset's corner");
  ExpectColor(Pixel(1, kSize - 2), {0, 0, 255}, "the main camera's corner");
  EXPECT_EQ(renderer_->stats().cameras, 2);
}

TEST_F(GlRendererTest, SkinnedMeshFollowsItsJointMatrices) {
  // A quad whose every vertex hangs on joint 0.
  auto mesh = std::make_shared<engine::MeshData>(*engine::BuiltinMesh("quad"));
  mesh->joints.assign(mesh->positions.size(), glm::u16vec4(0));
  mesh->weights.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 0));
  engine::GameObject* o = engine::GameObject::Create("Skinned");
  o->transform().SetLocalScale(glm::vec3(2.0f));
  auto* skinned = o->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->SetMeshData(mesh);
  skinned->SetMaterial(Unlit({1, 0, 1, 1}));
  // No joint matrices have been given yet, and the mesh must still appear, in its bind pose.
  Draw();
  ExpectColor(At({0, 0, 0}), {255, 0, 255}, "bind pose at the origin");

  // The joint moves 1.5 units right in model space (3 in the world at scale 2).
  skinned->jointMatrices() = {glm::translate(glm::mat4(1.0f), glm::vec3(1.5f, 0, 0))};
  Draw();
  ExpectColor(At({0, 0, 0}), {0, 0, 255}, "the origin is left behind");
  ExpectColor(At({3, 0, 0}), {255, 0, 255}, "the posed quad");
}

TEST_F(GlRendererTest, CameraDrawsIntoAPictureThatAQuadShows) {
  // A second camera sees only a green cube on layer 3 and draws into a picture.
  engine::MeshRenderer* cube = AddMesh("cube", {100, 0, 10}, glm::vec3(4.0f), Unlit({0, 1, 0, 1}));
  cube->gameObject()->SetLayer(3);
  ShowLayerThreeOnAQuad();
  Draw();
  ExpectColor(At({0, 0, 0}), {0, 255, 0}, "the cube in the middle of the picture");
  ExpectColor(At({0, 3.8f, 0}), {255, 0, 0}, "the picture's background at its top edge");
}

TEST_F(GlRendererTest, UiListIsDrawnOverTheCamerasInScreenPixels) {
  AddMesh("cube", {0, 0, 0}, glm::vec3(20.0f), Unlit({1, 0, 0, 1}));
  // The callback runs inside Draw() and fills the list for that frame, so the size check in it is
  // made during rendering.
  renderer_->SetUiSource([](engine::UiDrawList& list, glm::ivec2 screen) {
    EXPECT_EQ(screen, glm::ivec2(kSize, kSize));
    // A white square over the top-left 16 x 16 pixels, tinted green.
    GreenSquare(list, 16);
  });
  Draw();
  ExpectColor(Pixel(4, 4), {0, 255, 0}, "inside the UI square");
  ExpectColor(Pixel(40, 40), {255, 0, 0}, "the scene beside it");
}

TEST_F(GlRendererTest, BillboardSpriteFacesTheCamera) {
  engine::GameObject* o = engine::GameObject::Create("Sprite");
  o->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // edge-on if flat
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->SetSize({3, 3});
  sprite->SetColor({1, 1, 0, 1});
  sprite->SetBillboard(true);
  Draw();
  // The sprite is 3 units wide and high, so (1, 1) lies inside its corner at (1.5, 1.5) when it
  // faces the camera.
  ExpectColor(At({1, 1, 0}), {255, 255, 0}, "a billboard turned edge-on still faces the camera");
  sprite->SetBillboard(false);
  Draw();
  ExpectColor(At({1, 1, 0}), {0, 0, 255}, "a flat sprite turned edge-on is a line");
}

}  // namespace

namespace {

TEST_F(GlRendererTest, MeshesOutsideTheViewAreNotSubmitted) {
  auto shared = Unlit({1, 0, 0, 1});
  AddMesh("cube", {0, 0, 0}, glm::vec3(1.0f), shared);
  AddMesh("cube", {0, 0, -30}, glm::vec3(1.0f), shared);   // behind the camera
  AddMesh("cube", {500, 0, 0}, glm::vec3(1.0f), shared);   // far to the side
  // At 10 units the view reaches 5.77 to each side. The centre at 6.5 is outside it, but the cube
  // begins at 5.5, so culling has to weigh the extent and not just the centre.
  AddMesh("cube", {6.5f, 0, 0}, glm::vec3(2.0f), shared);  // just outside, but its corner shows
  Draw();
  // The cube at the origin and the one at the edge remain, 12 triangles each.
  EXPECT_EQ(renderer_->stats().instances, 2);
  EXPECT_EQ(renderer_->stats().triangles, 24);
}

}  // namespace

namespace {

TEST_F(GlRendererTest, PoseIsAskedOnceAFrameAndOnlyForMeshesInView) {
  auto mesh = std::make_shared<engine::MeshData>(*engine::BuiltinMesh("quad"));
  mesh->joints.assign(mesh->positions.size(), glm::u16vec4(0));
  mesh->weights.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 0));
  // The pose source hands out the address of this vector, so it has to outlive every Draw() below.
  const std::vector<glm::mat4> shifted = {glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0))};
  int seenAsks = 0, hiddenAsks = 0;
  auto addBody = [&](glm::vec3 at, int* asks) {
    engine::GameObject* o = engine::GameObject::Create("Body");
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetMeshData(mesh);
    r->SetMaterial(Unlit({1, 0, 1, 1}));
    // The counter's pointer is captured by value because `asks` is a parameter that ends when
    // addBody returns; `shifted` belongs to the test and can be captured by reference.
    r->SetPoseSource([asks, &shifted]() {
      ++*asks;
      return &shifted;
    });
  };
  addBody({0, 0, 0}, &seenAsks);
  addBody({0, 0, -40}, &hiddenAsks);  // behind the camera
  // A second camera sees the same scene: still one pose a frame.
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->transform().SetPosition({0, 0, -10});
  auto* other = second->AddComponent<engine::Camera>();
  other->SetDepth(1);
  // Without a clear of its own, the second camera draws over the first one's picture instead of
  // wiping it.
  other->SetClear(engine::CameraClear::Nothing);
  Draw();
  Draw();
  // Two frames with two cameras make four views, but the source is asked once a frame, hence 2.
  // The body behind both cameras costs no pose at all.
  EXPECT_EQ(seenAsks, 2);
  EXPECT_EQ(hiddenAsks, 0);
  ExpectColor(At({3, 0, 0}), {255, 0, 255}, "drawn in the pose the source gave");
}

}  // namespace

namespace {

TEST_F(GlRendererTest, LitFaceTowardsTheSunIsBrighterThanAmbientAlone) {
  auto lit = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
  lit->SetColor({1, 1, 1, 1});
  AddMesh("cube", {0, 0, 0}, glm::vec3(4.0f), lit);
  engine::GameObject* sunObject = engine::GameObject::Create("Sun");
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->SetColor({1, 1, 1});
  sun->SetAmbient({0.2f, 0.2f, 0.2f});
  // Shining along +z, from behind the camera: straight onto the face it sees.
  sunObject->transform().SetRotation(glm::quat(1, 0, 0, 0));
  Draw();
  const glm::ivec4 facing = At({0, 0, 0});
  // Shining along -z, towards the camera: that face is in shade.
  sunObject->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  Draw();
  const glm::ivec4 shaded = At({0, 0, 0});
  EXPECT_GT(facing.r, 240);
  // Ambient alone gives 0.2 * 255 = 51; the tolerance of 8 leaves room for small shading and
  // rounding differences.
  EXPECT_NEAR(shaded.r, 51, 8);  // ambient 0.2 of white
}

}  // namespace

namespace {

// A square in the XY plane wound counter-clockwise seen from +z, as a model
// file would wind a face whose outside is +z.
engine::MeshDataPtr SquareFacingPlusZ(bool oneSided) {
  auto m = std::make_shared<engine::MeshData>();
  m->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m->normals.assign(4, glm::vec3(0, 0, 1));
  m->indices = {0, 1, 2, 0, 2, 3};
  m->oneSided = oneSided;
  return m;
}

// One arrangement of the square and whether the camera should see it. With no turn the camera
// faces the inside, so a one-sided square is drawn only after a half turn, mirrored or not.
struct FaceCase {
  const char* name;
  bool oneSided;
  float turnDegrees;  // about y
  float mirrorX;      // the object's x scale
  bool drawn;
};

class OneSidedFaceTest : public OffscreenRender, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(OneSidedFaceTest, OnlyTheOutsideOfAOneSidedMeshIsDrawn) {
  const FaceCase& c = GetParam();
  engine::GameObject* o = engine::GameObject::Create("Square");
  o->transform().SetRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0, 1, 0)));
  // A mirror of -1 gives an x scale of -3. That reverses the order in which the corners run on
  // screen while the outside still points the same way, so the renderer must cull the opposite
  // winding for such objects.
  o->transform().SetLocalScale({3.0f * c.mirrorX, 3.0f, 3.0f});
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMeshData(SquareFacingPlusZ(c.oneSided));
  r->SetMaterial(Unlit({1, 0, 0, 1}));
  Draw();  // the camera looks along +z from z = -10: it faces the square's -z side
  ExpectColor(At({0, 0, 0}), c.drawn ? glm::ivec3(255, 0, 0) : glm::ivec3(0, 0, 255), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, OneSidedFaceTest,
    ::testing::Values(FaceCase{"InsideOfAOneSidedMeshIsSkipped", true, 0.0f, 1.0f, false},
                      FaceCase{"OutsideTurnedToTheCameraIsDrawn", true, 180.0f, 1.0f, true},
                      // A mirror turns the winding round, not the outside.
                      FaceCase{"MirroredObjectStillHidesItsInside", true, 0.0f, -1.0f, false},
                      FaceCase{"MirroredObjectTurnedShowsItsOutside", true, 180.0f, -1.0f, true},
                      FaceCase{"TwoSidedMeshIsDrawnFromBehind", false, 0.0f, 1.0f, true}),
    [](const ::testing::TestParamInfo<FaceCase>& p) { return std::string(p.param.name); });

TEST_F(GlRendererTest, OneSidedMeshKeepsItsOutsideInAPicture) {
  // The picture's rows are stored upside down; the outside must still show.
  engine::GameObject* square = engine::GameObject::Create("Square");
  square->transform().SetPosition({100, 0, 10});
  square->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  square->transform().SetLocalScale(glm::vec3(4.0f));
  square->SetLayer(3);
  auto* r = square->AddComponent<engine::MeshRenderer>();
  r->SetMeshData(SquareFacingPlusZ(true));
  r->SetMaterial(Unlit({0, 1, 0, 1}));
  ShowLayerThreeOnAQuad();
  Draw();
  ExpectColor(At({0, 0, 0}), {0, 255, 0}, "the square's outside in the picture");
}

}  // namespace

// The scene drawn at a share of the screen's size and stretched over it,
// with the UI at the screen's own size on top.
namespace {

struct SizeCase {
  const char* name;
  glm::ivec2 screen;
  float scale;
  glm::ivec2 scene;
};

class SceneSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SceneSizeTest, IsTheScreenTimesTheScaleRoundedAndNeverEmpty) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(engine::RenderSystem::SceneSize(c.screen, c.scale), c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SceneSizeTest,
    ::testing::Values(
        SizeCase{"FullScale", {720, 1280}, 1.0f, {720, 1280}},
        SizeCase{"ThreeQuarters", {720, 1280}, 0.75f, {540, 960}},
        SizeCase{"Half", {720, 1280}, 0.5f, {360, 640}},
        SizeCase{"Landscape", {1280, 720}, 0.75f, {960, 540}},
        SizeCase{"HalvesRoundToNearest", {3, 5}, 0.5f, {2, 3}},
        SizeCase{"TinyScreenKeepsOnePixel", {1, 1}, 0.5f, {1, 1}},
        SizeCase{"BelowTheLeastIsTheLeast", {720, 1280}, 0.1f, {180, 320}},
        SizeCase{"AboveOneIsOne", {720, 1280}, 2.0f, {720, 1280}},
        SizeCase{"NotANumberIsOne", {720, 1280}, std::numeric_limits<float>::quiet_NaN(), {720, 1280}},
        SizeCase{"NoScreenNoScene", {0, 0}, 0.5f, {0, 0}}),
    [](const ::testing::TestParamInfo<SizeCase>& p) { return std::string(p.param.name); });

TEST(RenderScaleSetting, IsKeptWithinItsRange) {
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(0.75f), 0.75f);
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(0.0f), engine::RenderSystem::kMinRenderScale);
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(1.5f), 1.0f);
  // Negative infinity gives full scale, not the minimum: a value that is not finite is treated as
  // no usable setting, whereas a plain 0 is clamped to the minimum.
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(-std::numeric_limits<float>::infinity()), 1.0f);
}

engine::MeshRenderer* RedCube(glm::vec3 scale) {
  engine::GameObject* o = engine::GameObject::Create("cube");
  o->transform().SetLocalScale(scale);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh("cube");
  auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
  m->SetColor({1, 0, 0, 1});
  r->SetMaterial(m);
  return r;
}

class ScaledRenderTest : public OffscreenRender, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before renderer_ is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    renderer_->SetRenderScale(GetParam());
  }
};

TEST_P(ScaledRenderTest, SceneFillsTheWholeScreenWhereTheCameraSeesIt) {
  RedCube(glm::vec3(3.0f));
  Draw();
  ExpectColor(At({0, 0, 0}), {255, 0, 0}, "the cube in the middle");
  // Sampling one pixel in from each corner catches a reduced scene that was not stretched over the
  // whole screen.
  for (glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(kSize - 2, 1), glm::ivec2(1, kSize - 2),
                            glm::ivec2(kSize - 2, kSize - 2)})
    ExpectColor(Pixel(corner.x, corner.y), {0, 0, 255}, "the background in each corner");
}

TEST_P(ScaledRenderTest, UiKeepsItsSharpEdgeAtTheScreensOwnPixels) {
  RedCube(glm::vec3(20.0f));
  renderer_->SetUiSource([](engine::UiDrawList& list, glm::ivec2 screen) {
    EXPECT_EQ(screen, glm::ivec2(kSize, kSize));  // the UI is laid out on the whole screen
    // The square covers pixels 0 to 16. At half size its edge would fall on 8.5 scene pixels, so
    // the exact edge below holds only if the UI is drawn after the stretch.
    GreenSquare(list, 17);
  });
  Draw();
  // An odd edge, which a half-size picture could not place exactly.
  ExpectColor(Pixel(16, 16), {0, 255, 0}, "the UI square's last pixel");
  ExpectColor(Pixel(17, 8), {255, 0, 0}, "the scene just right of it");
  ExpectColor(Pixel(8, 17), {255, 0, 0}, "the scene just below it");
}

TEST_P(ScaledRenderTest, InsetCameraKeepsItsShareOfTheScreen) {
  RedCube(glm::vec3(3.0f));
  GreenInset();
  Draw();
  ExpectColor(Pixel(kSize - 2, 1), {0, 255, 0}, "the inset's far corner");
  ExpectColor(Pixel(kSize / 2 + 2, kSize / 2 - 3), {0, 255, 0}, "the inset's near corner");
  ExpectColor(Pixel(kSize / 2 - 3, kSize / 2 + 2), {255, 0, 0}, "the main camera's cube outside it");
  ExpectColor(Pixel(1, kSize - 2), {0, 0, 255}, "the main camera's corner");
}

TEST_P(ScaledRenderTest, ScreenNoCameraReachesIsBlackNotLastFramesPicture) {
  // At scale 30 the cube encloses the camera, so it covers every pixel of the first frame.
  RedCube(glm::vec3(30.0f));
  Draw();
  ExpectColor(Pixel(kSize - 2, kSize / 2), {255, 0, 0}, "the whole screen red at first");
  // A camera clears its own rectangle and nothing beyond it. The rest of the picture has to be
  // cleared separately, or the red of the first frame would stay in the right half.
  camera_->SetRect({0.0f, 0.0f, 0.5f, 1.0f});  // now only the left half
  Draw();
  ExpectColor(Pixel(2, kSize / 2), {255, 0, 0}, "the left half still drawn");
  ExpectColor(Pixel(kSize - 2, kSize / 2), {0, 0, 0}, "the right half left black");
}

// Full scale runs through the same tests, so scaled and unscaled drawing are held to the same
// result.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledRenderTest, ::testing::Values(1.0f, 0.75f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& p) {
                           // The scale becomes a whole percentage because a decimal point is not
                           // allowed in a test name: 0.75 gives "Percent75". Rounding guards
                           // against a product just under the whole number.
                           return "Percent" + std::to_string(static_cast<int>(std::lround(p.param * 100.0f)));
                         });

class RenderScaleChangeTest : public OffscreenRender {};

TEST_F(RenderScaleChangeTest, ChangingTheScaleBetweenFramesRemakesThePicture) {
  RedCube(glm::vec3(3.0f));
  // The sequence grows, shrinks and returns to 0.5 after other sizes, so a picture kept from an
  // earlier scale would show up as wrong colours.
  for (float scale : {0.5f, 0.75f, 0.25f, 1.0f, 0.5f}) {
    renderer_->SetRenderScale(scale);
    Draw();
    const std::string where = "at scale " + std::to_string(scale);
    ExpectColor(At({0, 0, 0}), {255, 0, 0}, where.c_str());
    ExpectColor(Pixel(1, 1), {0, 0, 255}, where.c_str());
  }
}

}  // namespace

namespace {

// A cube whose coarser level is a quad: the triangle count tells which is drawn.
struct DetailedCube {
  engine::MeshRenderer* renderer = nullptr;
};

DetailedCube AddDetailedCube(glm::vec3 at, float scale) {
  engine::GameObject* o = engine::GameObject::Create("Detailed");
  o->transform().SetPosition(at);
  o->transform().SetLocalScale(glm::vec3(scale));
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMeshData(engine::BuiltinMesh("cube"));
  r->SetMaterial(Unlit({1, 0, 0, 1}));
  auto lods = std::make_shared<engine::MeshLods>();
  lods->referenceHeight = 1.0f;
  // The view is 2 tan 30 = 1.155 units tall a unit away: the quad is drawn
  // beyond 1 / (1.155 * 0.05) = 17.3 units.
  lods->levels.push_back({engine::BuiltinMesh("quad"), 0.05f});
  r->SetLods(lods);
  return {r};
}

// The level follows from the share of the view's height. At 10 units the cube takes 1 / 11.55 =
// 0.087, above 0.05, and draws 12 triangles; at 30 it takes 1 / 34.6 = 0.029 and the quad's 2 are
// drawn. Doubling the scale brings it to 0.058 and the cube back.
TEST_F(GlRendererTest, SmallOnTheScreenDrawsTheCoarserLevel) {
  DetailedCube cube = AddDetailedCube({0, 0, 0}, 1.0f);  // 10 units away
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
  cube.renderer->transform()->SetPosition({0, 0, 20});  // 30 away
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 2);
  // The level is asked for a given camera, since each may see the object at another size; 1 stands
  // for the first entry in `levels`.
  EXPECT_EQ(cube.renderer->lodShown(camera_), 1);
  ExpectColor(At({0, 0, 20}), {255, 0, 0}, "the coarser level in the cube's place");
  // Twice the size counts as twice as near.
  cube.renderer->transform()->SetLocalScale(glm::vec3(2.0f));
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
  // Off: full detail whatever the size.
  cube.renderer->transform()->SetLocalScale(glm::vec3(1.0f));
  renderer_->SetLevelsOfDetail(false);
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
}

// The level depends on what was drawn before. Going out, 17.6 units still shows the cube and 20
// the quad; coming back, 17 keeps the quad although the same spot showed the cube at the start,
// and 15 restores it. Without this margin an object hovering near 17.3 would flicker between
// levels.
TEST_F(GlRendererTest, SwitchIsHeldJustPastItsDistance) {
  // The switch itself is at 17.3 units from the camera: 7.3 past the origin.
  DetailedCube cube = AddDetailedCube({0, 0, 7.0f}, 1.0f);
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
  cube.renderer->transform()->SetPosition({0, 0, 7.6f});  // past it, but within the step
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
  cube.renderer->transform()->SetPosition({0, 0, 10.0f});  // well past
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 2);
  cube.renderer->transform()->SetPosition({0, 0, 7.0f});  // back inside, within the step
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 2);
  cube.renderer->transform()->SetPosition({0, 0, 5.0f});
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 12);
}

TEST_F(GlRendererTest, SkinnedMeshSwitchesLevelAndKeepsItsPose) {
  // Every level needs joints and weights of its own, because the one set of joint matrices is
  // applied to whichever mesh is drawn.
  auto skinned = [](const char* name) {
    auto mesh = std::make_shared<engine::MeshData>(*engine::BuiltinMesh(name));
    mesh->joints.assign(mesh->positions.size(), glm::u16vec4(0));
    mesh->weights.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 0));
    return mesh;
  };
  engine::GameObject* o = engine::GameObject::Create("Body");
  auto* r = o->AddComponent<engine::SkinnedMeshRenderer>();
  r->SetMeshData(skinned("cube"));
  r->SetMaterial(Unlit({1, 0, 1, 1}));
  auto lods = std::make_shared<engine::MeshLods>();
  // The body's share at the origin is below 0.5, so the coarser level is already chosen in the
  // first frame.
  lods->levels.push_back({skinned("quad"), 0.5f});  // a tenth of the view at the origin
  r->SetLods(lods);
  const std::vector<glm::mat4> shifted = {glm::translate(glm::mat4(1.0f), glm::vec3(3, 0, 0))};
  r->SetPoseSource([&shifted]() { return &shifted; });
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 2);
  ExpectColor(At({3, 0, 0}), {255, 0, 255}, "the coarser level in the pose");
}

}  // namespace

namespace {

TEST_F(GlRendererTest, LargeMeshDrawsOnlyThePartsInView) {
  // A long strip of small triangles across x, its middle in front of the camera.
  auto strip = std::make_shared<engine::MeshData>();
  for (int i = 0; i < 4000; ++i) {
    // Triangle i is centred on x = (i - 2000) * 2, so the strip runs from about -4000 to 4000 and
    // triangle 2000 sits at the origin.
    const float x = static_cast<float>(i - 2000) * 2.0f;
    const auto base = static_cast<std::uint32_t>(strip->positions.size());
    strip->positions.insert(strip->positions.end(), {{x - 1, -1, 0}, {x + 1, -1, 0}, {x - 1, 1, 0}});
    // Each triangle has its own three vertices, so its indices start from the vertex count before
    // they were added.
    strip->indices.insert(strip->indices.end(), {base, base + 1, base + 2});
  }
  engine::GameObject* o = engine::GameObject::Create("Strip");
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMeshData(strip);
  r->SetMaterial(Unlit({0, 1, 0, 1}));
  Draw();
  EXPECT_GT(renderer_->stats().triangles, 0);
  // The view reaches about 6 units to either side of x = 0, which is the border between the fourth
  // and fifth eighths of the strip. Both may be drawn, 500 triangles each, which makes 1000.
  EXPECT_LE(renderer_->stats().triangles, 4000 / 4);  // the two middle eighths at most
  ExpectColor(At({-0.5f, -0.5f, 0}), {0, 255, 0}, "the part in view is drawn");
  // Seen from far enough away, the whole strip is in view and drawn.
  cameraObject_->transform().SetPosition({0, 0, -8000});
  // From 8000 units away the view spans about 4600 to each side, enough for the whole strip. The
  // far plane has to lie beyond 8000 too, or the strip would be clipped away.
  camera_->SetClipPlanes(1.0f, 20000.0f);
  Draw();
  EXPECT_EQ(renderer_->stats().triangles, 4000);
}

}  // namespace

namespace {

TEST_F(GlRendererTest, PictureReleasedAfterUploadKeepsShowingAndTakesNewPixels) {
  engine::TexturePtr picture = TwoBands();
  picture->SetReleaseAfterUpload(true);
  AddMesh("quad", {0, 0, 0}, glm::vec3(4.0f), Unlit({1, 1, 1, 1}, picture));
  Draw();
  EXPECT_FALSE(picture->hasPixels()) << "the GPU keeps the only copy";
  // The size outlives the pixels, so code that asks for the width is not affected by the release.
  EXPECT_EQ(picture->width(), 2);
  Draw();
  ExpectColor(At({0, 1.5f, 0}), {0, 255, 0}, "still drawn from the GPU's copy");
  // New pixels, all red: uploaded, then dropped again.
  picture->Resize(2, 2);
  // Only red and alpha are written, so a pure red result relies on Resize handing back zeroed
  // pixels.
  for (std::size_t i = 0; i < picture->pixels().size(); i += 4) {
    picture->pixels()[i] = 255;
    picture->pixels()[i + 3] = 255;
  }
  // This is what makes the renderer replace its copy; the release setting still holds, so the new
  // pixels are dropped after the upload as well.
  picture->MarkChanged();
  Draw();
  ExpectColor(At({0, 1.5f, 0}), {255, 0, 0}, "the new pixels");
  EXPECT_FALSE(picture->hasPixels());
}

// Without SetReleaseAfterUpload the pixels stay in main memory after drawing, so they can still be
// read or edited.
TEST_F(GlRendererTest, PictureKeptByDefault) {
  engine::TexturePtr picture = TwoBands();
  AddMesh("quad", {0, 0, 0}, glm::vec3(4.0f), Unlit({1, 1, 1, 1}, picture));
  Draw();
  EXPECT_TRUE(picture->hasPixels());
}

}  // namespace

namespace {

TEST_F(GlRendererTest, PictureMadeOnFirstDrawIsMadeAgainAfterItsIdleCopyWasDropped) {
  auto picture = std::make_shared<engine::Texture>();
  picture->SetReleaseAfterUpload(true);
  int made = 0;
  picture->SetPixelMaker([&made](engine::Texture& t) {
    ++made;
    t.Resize(2, 2);
    for (std::size_t i = 0; i < t.pixels().size(); i += 4) {
      t.pixels()[i + 1] = 255;
      t.pixels()[i + 3] = 255;
    }
  });
  engine::MeshRenderer* quad = AddMesh("quad", {0, 0, 0}, glm::vec3(4.0f), Unlit({1, 1, 1, 1}, picture));
  EXPECT_EQ(made, 0) << "nothing made before it is drawn";
  Draw();
  EXPECT_EQ(made, 1);
  ExpectColor(At({0, 0, 0}), {0, 255, 0}, "the made pixels");
  // Drawn on: made once, however long.
  testkit::RunFrames(app_->world(), 700);
  EXPECT_EQ(made, 1);
  // Out of sight long enough for its copy to go, then back.
  quad->SetEnabled(false);
  testkit::RunFrames(app_->world(), 700);
  quad->SetEnabled(true);
  Draw();
  EXPECT_EQ(made, 2);
  ExpectColor(At({0, 0, 0}), {0, 255, 0}, "made again the same");
}

}  // namespace
