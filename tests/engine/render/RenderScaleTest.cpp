// The scene drawn at a share of the screen's size and stretched over it,
// with the UI at the screen's own size on top.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "RenderTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace {

using render_test::ExpectColor;
using render_test::OffscreenRender;

// The expected scene size for a screen size and a requested scale.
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

// Halves round up: 3 x 0.5 = 1.5 gives 2, and 5 x 0.5 = 2.5 gives 3. A request of 0.1 is raised to
// a quarter, so 720 x 1280 gives 180 x 320.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SceneSizeTest,
    ::testing::Values(SizeCase{"FullScale", {720, 1280}, 1.0f, {720, 1280}},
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

// Zero is raised to the least scale, but minus infinity gives full scale: a value that is not
// finite is not treated as merely small.
TEST(RenderScaleSetting, IsKeptWithinItsRange) {
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(0.75f), 0.75f);
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(0.0f), engine::RenderSystem::kMinRenderScale);
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(engine::RenderSystem::ClampRenderScale(-std::numeric_limits<float>::infinity()), 1.0f);
}

// Unlit, so the colour read back is plain red whatever the lighting. The scale decides how much of
// the screen it covers: 3 leaves the corners to the background, while 30 reaches the right edge.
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
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the renderer is used.
    if (IsSkipped() || HasFatalFailure()) return;
    renderer_->SetRenderScale(GetParam());
  }
};

// The corners would miss the blue background if the smaller picture were copied without
// stretching.
TEST_P(ScaledRenderTest, SceneFillsTheWholeScreenWhereTheCameraSeesIt) {
  RedCube(glm::vec3(3.0f));
  Draw();
  ExpectColor(At({0, 0, 0}), {255, 0, 0}, "the cube in the middle");
  for (glm::ivec2 corner : {glm::ivec2(1, 1), glm::ivec2(kSize - 2, 1), glm::ivec2(1, kSize - 2),
                            glm::ivec2(kSize - 2, kSize - 2)})
    ExpectColor(Pixel(corner.x, corner.y), {0, 0, 255}, "the background in each corner");
}

TEST_P(ScaledRenderTest, UiKeepsItsSharpEdgeAtTheScreensOwnPixels) {
  RedCube(glm::vec3(20.0f));
  // The size check inside runs only if the renderer calls this function; the green pixel expected
  // below shows that it did.
  renderer_->SetUiSource([](engine::UiDrawList& list, glm::ivec2 screen) {
    EXPECT_EQ(screen, glm::ivec2(kSize, kSize));  // the UI is laid out on the whole screen
    const glm::vec4 green{0, 1, 0, 1};
    // A square from 0 to 17 covers pixels 0 to 16. At half scale its edge would fall at 8.5,
    // between two pixels.
    list.vertices = {{{0, 0}, {0, 0}, green},
                     {{17, 0}, {1, 0}, green},
                     {{17, 17}, {1, 1}, green},
                     {{0, 17}, {0, 1}, green}};
    list.indices = {0, 1, 2, 0, 2, 3};
    list.batches.push_back({nullptr, 0, 6, glm::vec4(0.0f)});
  });
  Draw();
  // An odd edge, which a half-size picture could not place exactly.
  ExpectColor(Pixel(16, 16), {0, 255, 0}, "the UI square's last pixel");
  ExpectColor(Pixel(17, 8), {255, 0, 0}, "the scene just right of it");
  // Pixel rows count downwards, so 17 is the first row under the square.
  ExpectColor(Pixel(8, 17), {255, 0, 0}, "the scene just below it");
}

TEST_P(ScaledRenderTest, InsetCameraKeepsItsShareOfTheScreen) {
  RedCube(glm::vec3(3.0f));
  engine::GameObject* second = engine::GameObject::Create("Inset");
  second->transform().SetPosition({0, 0, -10});
  auto* inset = second->AddComponent<engine::Camera>();
  inset->SetDepth(1);
  // The rectangle's y counts from the bottom while Pixel's counts from the top, so this quarter
  // holds the rows below kSize / 2.
  inset->SetRect({0.5f, 0.5f, 0.5f, 0.5f});  // the top right quarter
  inset->SetBackgroundColor({0, 1, 0, 1});
  // No layer matches a mask of zero, so the inset shows only its green background and the cube
  // cannot cover the pixels tested.
  inset->SetCullingMask(0);
  Draw();
  ExpectColor(Pixel(kSize - 2, 1), {0, 255, 0}, "the inset's far corner");
  // Two whole pixels are left between each sample and the inset's edge, because stretching a
  // smaller picture may blend neighbours there.
  ExpectColor(Pixel(kSize / 2 + 2, kSize / 2 - 3), {0, 255, 0}, "the inset's near corner");
  ExpectColor(Pixel(kSize / 2 - 3, kSize / 2 + 2), {255, 0, 0}, "the main camera's cube outside it");
  ExpectColor(Pixel(1, kSize - 2), {0, 0, 255}, "the main camera's corner");
}

TEST_P(ScaledRenderTest, ScreenNoCameraReachesIsBlackNotLastFramesPicture) {
  // Filling the screen with red first makes a leftover from the first frame easy to tell from
  // black.
  RedCube(glm::vec3(30.0f));
  Draw();
  ExpectColor(Pixel(kSize - 2, kSize / 2), {255, 0, 0}, "the whole screen red at first");
  camera_->SetRect({0.0f, 0.0f, 0.5f, 1.0f});  // now only the left half
  Draw();
  ExpectColor(Pixel(2, kSize / 2), {255, 0, 0}, "the left half still drawn");
  // Black rather than blue, because the camera's background colour fills only its own rectangle.
  ExpectColor(Pixel(kSize - 2, kSize / 2), {0, 0, 0}, "the right half left black");
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledRenderTest, ::testing::Values(1.0f, 0.75f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& p) {
                           // Test names may hold only letters, digits and underscores, so 0.75
                           // becomes Percent75. Rounding keeps a product just under a whole number
                           // from losing one.
                           return "Percent" + std::to_string(static_cast<int>(std::lround(p.param * 100.0f)));
                         });

// Takes no parameter, since one renderer has to go through several scales within a single test.
class RenderScaleChangeTest : public OffscreenRender {};

TEST_F(RenderScaleChangeTest, ChangingTheScaleBetweenFramesRemakesThePicture) {
  RedCube(glm::vec3(3.0f));
  // Goes up, down, up and down again, ending on a scale used before, so a picture kept at an
  // earlier size would be noticed in either direction.
  for (float scale : {0.5f, 0.75f, 0.25f, 1.0f, 0.5f}) {
    renderer_->SetRenderScale(scale);
    Draw();
    // Names the scale in the message, as both checks run once for each.
    const std::string where = "at scale " + std::to_string(scale);
    ExpectColor(At({0, 0, 0}), {255, 0, 0}, where.c_str());
    ExpectColor(Pixel(1, 1), {0, 0, 255}, where.c_str());
  }
}

}  // namespace
