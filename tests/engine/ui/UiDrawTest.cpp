/*
 * Builds draw lists from widget trees and checks the vertices, colours, texture batches and hit
 * tests that come out. Most tests follow one path: make widgets on a canvas, call Build, then read
 * vertices by position in the list, which works because objects are drawn in tree order. A plain
 * quad has 4 vertices, with 0 and 2 at opposite corners, and a panel with borders has 16 in rows
 * of four. Where numbers are not enough, the list is rasterised on the CPU and pixels are read.
 * Later suites cover font loading errors, overlay order and name labels that move out of each
 * other's way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "UiRaster.h"
#include "UiTestUtil.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "support/TempFolder.h"

namespace {

using uitest::RectLayout;
using uitest::Widget;

// At this size one layout unit is one pixel, while 1080x1920 scales by 1.5. The expected positions
// in the tests follow from these two scales.
constexpr glm::vec2 kPortrait{720.0f, 1280.0f};

std::vector<float> Xs(const engine::UiDrawList& list, std::size_t first, std::size_t count) {
  std::vector<float> xs;
  for (std::size_t i = first; i < first + count; i += 1) xs.push_back(list.vertices[i].position.x);
  return xs;
}

TEST(SlicedQuad, CornersKeepTheirBorderAndTheMiddleStretches) {
  engine::UiDrawList list;
  // The pixel borders are given as left, top, right, bottom: 8 and 12 turn x 10..110 into 10, 18,
  // 98, 110, and 6 and 4 turn y 20..70 into 20, 26, 66, 70. Image::border has top and bottom the
  // other way round. The next four numbers are the same borders in texture coordinates, so the
  // right one starts at 1 - 0.3 = 0.7.
  engine::AddSlicedQuad(list, nullptr, {10, 20}, {110, 70}, {0, 0, 1, 1}, {8, 6, 12, 4},
                        {0.25f, 0.2f, 0.3f, 0.1f}, glm::vec4(1));
  ASSERT_EQ(list.vertices.size(), 16u);
  // Nine quads of two triangles make 54 indices. The quads share the 16 corners of the grid, so
  // vertices are not repeated.
  ASSERT_EQ(list.indices.size(), 54u);
  const float xs[] = {10, 18, 98, 110}, ys[] = {20, 26, 66, 70};
  const float us[] = {0, 0.25f, 0.7f, 1}, vs[] = {0, 0.2f, 0.9f, 1};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const engine::UiVertex& v = list.vertices[static_cast<std::size_t>(row * 4 + col)];
      EXPECT_FLOAT_EQ(v.position.x, xs[col]);
      EXPECT_FLOAT_EQ(v.position.y, ys[row]);
      EXPECT_FLOAT_EQ(v.uv.x, us[col]);
      EXPECT_FLOAT_EQ(v.uv.y, vs[row]);
    }
  }
  // Nine quads cover the rectangle once: their areas add up to it.
  float area = 0.0f;
  for (std::size_t i = 0; i < list.indices.size(); i += 3) {
    const glm::vec2 a = list.vertices[list.indices[i]].position,
                    b = list.vertices[list.indices[i + 1]].position,
                    c = list.vertices[list.indices[i + 2]].position;
    // Half the cross product of two sides is the triangle's area. The absolute value makes the
    // winding irrelevant, so only gaps and overlaps can change the sum.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  EXPECT_FLOAT_EQ(area, 100.0f * 50.0f);
}

TEST(SlicedQuad, BordersWiderThanTheRectangleShrinkInProportion) {
  engine::UiDrawList list;
  // The borders need 8 + 12 = 20 px but only 10 are there, so both are halved to 4 and 6. They
  // meet at 10 + 4 = 20 - 6 = 14, which leaves a middle column of no width instead of borders that
  // cross.
  engine::AddSlicedQuad(list, nullptr, {10, 0}, {20, 100}, {0, 0, 1, 1}, {8, 0, 12, 0}, glm::vec4(0.1f),
                        glm::vec4(1));
  EXPECT_EQ(Xs(list, 0, 4), (std::vector<float>{10, 14, 14, 20}));
}

TEST(Batches, ConsecutiveQuadsOfOneTextureShareABatch) {
  auto a = std::make_shared<engine::Texture>(4, 4);
  auto b = std::make_shared<engine::Texture>(4, 4);
  engine::UiDrawList list;
  // The last quad uses the first texture again but gets a batch of its own, since joining it to
  // the first would draw it before the two quads of b. At 6 indices a quad, the batches hold 12,
  // 12 and 6.
  for (const auto& t : {a, a, b, b, a}) engine::AddQuad(list, t, {0, 0}, {1, 1}, {0, 0, 1, 1}, glm::vec4(1));
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].texture, a);
  EXPECT_EQ(list.batches[0].indexCount, 12u);
  EXPECT_EQ(list.batches[1].firstIndex, 12u);
  EXPECT_EQ(list.batches[2].indexCount, 6u);
}

class UiDrawTest : public uitest::UiFixture {
 protected:
  engine::Canvas* canvas = uitest::MakeCanvas();
  // Reused by each Build of a test, which replaces what the list held. Values needed from an
  // earlier build must be copied out first.
  engine::UiDrawList list;

  // The colours of the quads an object drew: its vertices are the ones whose
  // positions fall in its rectangle, so look at the first vertex of each quad.
  void Build(glm::vec2 screen = kPortrait) { ui.BuildDrawList(screen, glm::mat4(1.0f), list); }
};

TEST_F(UiDrawTest, AnImageWithNoPictureIsTheRoundedPanel) {
  auto* image =
      Widget("Panel", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}})
          ->AddComponent<engine::Image>();
  // At scale 1.5 the 400x200 panel becomes 600x300, so its left edge is 300 px from the centre at
  // 540.
  Build({1080.0f, 1920.0f});
  ASSERT_EQ(list.vertices.size(), 16u);
  ASSERT_EQ(list.batches.size(), 1u);
  // The panel's shape comes from the glyph atlas, which is what lets panels and captions share one
  // batch.
  EXPECT_EQ(list.batches[0].texture, ui.atlas().texture());
  EXPECT_EQ(list.vertices[0].color, engine::ui_style::kPanel);
  // The corners are the style's radius in reference pixels.
  EXPECT_FLOAT_EQ(list.vertices[1].position.x - list.vertices[0].position.x,
                  engine::ui_style::kCornerRadius * 1.5f);
  EXPECT_FLOAT_EQ(list.vertices[0].position.x, 540.0f - 300.0f);
  // Square when asked.
  image->cornerRadius = 0.0f;
  // Without a radius there are no corners to keep, so the 16 vertices become a single quad of 4.
  Build();
  EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(UiDrawTest, SlicedTextureBordersFollowTheScale) {
  auto* image =
      Widget("Frame", canvas->transform(), {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0, 0}, {200, 100}})
          ->AddComponent<engine::Image>();
  auto texture = std::make_shared<engine::Texture>(32, 32);
  image->SetTexture(texture);
  image->type = engine::ImageType::Sliced;
  image->border = {8.0f, 4.0f, 12.0f, 6.0f};  // left, bottom, right, top
  Build({1080.0f, 1920.0f});
  ASSERT_EQ(list.vertices.size(), 16u);
  EXPECT_EQ(list.batches[0].texture, texture);
  // The frame is 200 x 1.5 = 300 px wide from x 0. Its left border is 8 x 1.5 = 12 px and its
  // right one 12 x 1.5 = 18 px, which starts at 300 - 18 = 282.
  EXPECT_EQ(Xs(list, 0, 4), (std::vector<float>{0, 12, 282, 300}));
  const float ys[] = {list.vertices[0].position.y, list.vertices[4].position.y, list.vertices[8].position.y,
                      list.vertices[12].position.y};
  EXPECT_FLOAT_EQ(ys[1] - ys[0], 9.0f);  // top 6 x 1.5
  EXPECT_FLOAT_EQ(ys[3] - ys[2], 6.0f);  // bottom 4 x 1.5
  // Only positions are scaled. Texture coordinates are the unscaled border over the texture's 32
  // pixels, and the first row down uses the top border, 6.
  EXPECT_FLOAT_EQ(list.vertices[1].uv.x, 8.0f / 32.0f);
  EXPECT_FLOAT_EQ(list.vertices[4].uv.y, 6.0f / 32.0f);
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownToImagesAndTexts) {
  engine::GameObject* panel = Widget("Panel", canvas->transform(), {});
  panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  engine::GameObject* inner = Widget("Inner", &panel->transform(), {});
  inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* image = inner->AddComponent<engine::Image>();
  // A square image takes just 4 vertices, so the label's first glyph starts at index 4.
  image->cornerRadius = 0.0f;
  image->SetColor({1, 0, 0, 0.8f});
  auto* label = Widget("Label", &inner->transform(), {})->AddComponent<engine::Text>();
  label->SetText("7");
  Build();
  ASSERT_GE(list.vertices.size(), 8u);
  // Both groups and the image's own alpha multiply: 0.5 x 0.5 x 0.8 = 0.2. The label has no alpha
  // of its own set and ends at 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list.vertices[4].color.a, 0.25f);
  // Fully transparent: nothing to draw.
  panel->GetComponent<engine::CanvasGroup>()->alpha = 0.0f;
  Build();
  EXPECT_TRUE(list.vertices.empty());
}

struct ButtonCase {
  const char* name;
  // The group's flag is kept apart from the button's own, because either of them being false is
  // enough to give the disabled look.
  bool pressed, interactable, groupInteractable;
  glm::vec4 color;
  float captionAlpha;
};

class ButtonLookTest : public UiDrawTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonLookTest, ShowsItsState) {
  const ButtonCase& c = GetParam();
  // The holder stretches over the whole canvas, so it adds a group above the button without moving
  // it.
  engine::GameObject* holder =
      Widget("Holder", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  holder->AddComponent<engine::CanvasGroup>()->interactable = c.groupInteractable;
  engine::GameObject* go =
      Widget("Button", &holder->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 96}});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  button->interactable = c.interactable;
  button->SetPressed(c.pressed);
  Widget("Text", &go->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->AddComponent<engine::Text>()
      ->SetText("GO");
  Build();
  // The first 16 vertices are the button's panel, so index 16 is the first corner of the caption.
  // This check has to stop the test before that vertex is read.
  ASSERT_GT(list.vertices.size(), 16u);
  EXPECT_EQ(list.vertices[0].color, c.color);
  EXPECT_FLOAT_EQ(list.vertices[16].color.a, c.captionAlpha);
  // The panel shape spans the button, shrunk when pressed.
  const float width = list.vertices[3].position.x - list.vertices[0].position.x;
  // Vertices 0 and 3 are the two ends of the panel's top row. A press shrinks the button only when
  // it can be used, so the case that is pressed but disabled keeps its full 240.
  EXPECT_FLOAT_EQ(width, c.pressed && c.interactable && c.groupInteractable
                             ? 240.0f * engine::ui_style::kPressedScale
                             : 240.0f);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonLookTest,
    ::testing::Values(ButtonCase{"Normal", false, true, true, engine::ui_style::kAccent, 1.0f},
                      ButtonCase{"Pressed", true, true, true, engine::ui_style::kAccentPressed, 1.0f},
                      ButtonCase{"Disabled", false, false, true, engine::ui_style::kDisabled,
                                 engine::ui_style::kDisabledContentAlpha},
                      ButtonCase{"PressedButDisabled", true, false, true, engine::ui_style::kDisabled,
                                 engine::ui_style::kDisabledContentAlpha},
                      ButtonCase{"InANonInteractableGroup", false, true, false, engine::ui_style::kDisabled,
                                 engine::ui_style::kDisabledContentAlpha}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiDrawTest, SliderFillFollowsTheValue) {
  engine::GameObject* bar =
      Widget("LifeBar", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 10}});
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->maxValue = 100.0f;
  slider->SetValueWithoutNotify(25.0f);
  // No rectangle is set on the child; its width comes from the slider's value. The bar has no
  // image, so the fill's 4 vertices are the whole list.
  auto* fill = engine::GameObject::Create("Fill", &bar->transform())->AddComponent<engine::Image>();
  fill->cornerRadius = 0.0f;
  fill->SetColor({0, 1, 0, 1});
  Build();
  ASSERT_EQ(list.vertices.size(), 4u);
  // The bar runs from 360 - 50 = 310 to 410, and a quarter of its 100 px ends at 335.
  EXPECT_FLOAT_EQ(list.vertices[0].position.x, 310.0f);
  EXPECT_FLOAT_EQ(list.vertices[1].position.x, 335.0f);
  slider->SetValueWithoutNotify(0.0f);
  Build();
  // At the lowest value the fill adds no vertices at all, not a quad of zero width.
  EXPECT_TRUE(list.vertices.empty());
}

// A ring that fills round from 12 o'clock: which of the eight points around
// it (and its hole) are painted, for a table of amounts and directions.
struct RadialCase {
  const char* name;
  float amount;
  bool clockwise;
  const char* painted;  // N NE E SE S SW W NW: '#' painted, '.' not
};

class RadialFillTest : public UiDrawTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RadialFillTest, PaintsTheRingRoundFromTheTop) {
  const RadialCase& c = GetParam();
  auto* image =
      Widget("Ring", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}})
          ->AddComponent<engine::Image>();
  // White on the black background passed to Rasterise, so the red channel alone tells whether a
  // pixel is painted.
  image->SetColor({1, 1, 1, 1});
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Radial360;
  // The hole reaches half way out, 50 of the 100 px radius, so the band lies between 50 and 100.
  image->radialHole = 0.5f;
  image->fillClockwise = c.clockwise;
  image->SetFillAmount(c.amount);
  Build();
  const uitest::Picture pic = uitest::Rasterise(list, 720, 1280, {0, 0, 0, 1});
  // Points half way through the band (radius 75 of 100), a little past each
  // eighth so that an amount ending exactly there leaves it out.
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    // Angles are counted clockwise from 12 o'clock, which is why x takes the sine and y subtracts
    // the cosine. For i = 2 the angle is 100 degrees, giving the pixel (360 + 74, 640 + 13) =
    // (434, 653).
    const float a = glm::radians(45.0f * static_cast<float>(i) + 10.0f);
    const int x = 360 + static_cast<int>(std::lround(75.0f * std::sin(a)));
    const int y = 640 - static_cast<int>(std::lround(75.0f * std::cos(a)));
    seen += pic.at(x, y).r > 0.5f ? '#' : '.';
  }
  EXPECT_EQ(seen, c.painted);
  // The hole and the rectangle's corners stay clear whatever the amount.
  EXPECT_LT(pic.at(360, 640).r, 0.5f);
  EXPECT_LT(pic.at(370, 630).r, 0.5f);
  // This pixel is 95 px from the centre in both directions: inside the 200 px square but about 134
  // px out, beyond the ring.
  EXPECT_LT(pic.at(265, 545).r, 0.5f);
}

// A quarter clockwise covers 0 to 90 degrees and so the points at 10 and 55, but not the one at
// 100. Anticlockwise it covers 270 to 360, which holds the points at 280 and 325, the last two in
// the string.
INSTANTIATE_TEST_SUITE_P(Amounts, RadialFillTest,
                         ::testing::Values(RadialCase{"Nothing", 0.0f, true, "........"},
                                           RadialCase{"QuarterClockwise", 0.25f, true, "##......"},
                                           RadialCase{"QuarterAnticlockwise", 0.25f, false, "......##"},
                                           RadialCase{"HalfClockwise", 0.5f, true, "####...."},
                                           RadialCase{"ThreeQuarters", 0.75f, true, "######.."},
                                           RadialCase{"Full", 1.0f, true, "########"}),
                         [](const ::testing::TestParamInfo<RadialCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(UiDrawTest, RadialFillUnderASliderFollowsItsValue) {
  engine::GameObject* dial =
      Widget("Dial", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
  auto* slider = dial->AddComponent<engine::Slider>();
  slider->maxValue = 100.0f;
  slider->SetValueWithoutNotify(50.0f);
  engine::GameObject* fill = engine::GameObject::Create("Fill", &dial->transform());
  auto* rect = fill->AddComponent<engine::RectTransform>();
  // The anchors stretch the fill over the whole dial. The slider's value then shows as the image's
  // fill amount and not as a narrower rectangle: 50 of 100 paints half the circle.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* image = fill->AddComponent<engine::Image>();
  image->SetColor({1, 1, 1, 1});
  image->type = engine::ImageType::Filled;
  image->fillMethod = engine::FillMethod::Radial360;
  Build();
  uitest::Picture pic = uitest::Rasterise(list, 720, 1280, {0, 0, 0, 1});
  EXPECT_GT(pic.at(420, 640).r, 0.5f);  // the right half, a pie with no hole
  // One pixel from the centre, so even a small hole would leave it unpainted.
  EXPECT_GT(pic.at(361, 641).r, 0.5f);
  EXPECT_LT(pic.at(300, 640).r, 0.5f);
  slider->SetValueWithoutNotify(0.0f);
  Build();
  EXPECT_TRUE(list.vertices.empty());
}

TEST_F(UiDrawTest, TextBoldForNumbersAndTitlesAndOutlinedOverTheCourt) {
  auto* score = Widget("Score", canvas->transform(), {})->AddComponent<engine::Text>();
  score->SetText("15");
  score->SetFontSize(48);
  Build();
  // Kept as the count without outlines. On the world canvas the same number serves as the offset
  // from an outline vertex to the matching glyph vertex.
  const std::size_t plain = list.vertices.size();
  EXPECT_EQ(plain, 8u);  // two glyphs, no outline on the screen canvas
  // Bold '1' is wider than regular '1'.
  const float bold = list.vertices[1].position.x - list.vertices[0].position.x;
  score->fontStyle = engine::FontStyle::Regular;
  Build();
  EXPECT_GT(bold, list.vertices[1].position.x - list.vertices[0].position.x);

  // Moving the canvas into the world is what turns the outline on; the text's own settings are not
  // touched.
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  Build();
  // One outline quad under each glyph, from the atlas's outline of it.
  ASSERT_EQ(list.vertices.size(), plain * 2);
  // All outlines come before all glyphs in the list, so an outline cannot cover the letter next to
  // it.
  EXPECT_EQ(list.vertices[0].color, engine::ui_style::kLabelOutline);
  EXPECT_EQ(list.vertices.back().color, engine::ui_style::kText);
  // The outline reaches past its glyph by the same width on every side.
  for (std::size_t g = 0; g < 2; ++g) {
    const auto& outline = list.vertices[g * 4];
    const auto& outlineFar = list.vertices[g * 4 + 2];
    const auto& glyph = list.vertices[plain + g * 4];
    const auto& glyphFar = list.vertices[plain + g * 4 + 2];
    // The near corner gives the width on the left and top, the opposite corner the width on the
    // right and bottom. The outline must be at least a pixel wide.
    const float r = glyph.position.x - outline.position.x;
    EXPECT_GE(r, 1.0f);
    EXPECT_FLOAT_EQ(glyph.position.y - outline.position.y, r);
    EXPECT_FLOAT_EQ(outlineFar.position.x - glyphFar.position.x, r);
    EXPECT_FLOAT_EQ(outlineFar.position.y - glyphFar.position.y, r);
  }
}

TEST_F(UiDrawTest, OneQuadOutlineLooksLikeEightOffsetCopies) {
  auto* label =
      Widget("Name", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100}})
          ->AddComponent<engine::Text>();
  label->SetText("Kgy");
  label->SetFontSize(40);
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  Build();
  // On a world canvas a glyph takes 8 vertices, 4 for its outline and 4 for itself. The outlines
  // fill the first half of the list and the glyphs the second.
  const std::size_t glyphs = list.vertices.size() / 8;
  ASSERT_EQ(glyphs, 3u);
  // The way outlines were drawn before: each glyph eight times, shifted by
  // the outline's width, in the outline's colour.
  const float r = list.vertices[4 * glyphs].position.x - list.vertices[0].position.x;
  engine::UiDrawList copies;
  const engine::TexturePtr atlas = list.batches.at(0).texture;
  // Every glyph's quad, shifted by d, in the given colour (the glyph's own
  // colour when none).
  const auto copyGlyphs = [&](glm::vec2 d, const glm::vec4* color) {
    for (std::size_t g = 0; g < glyphs; ++g) {
      // Index 4 * glyphs skips the outlines. Corners 0 and 2 are enough to rebuild a quad, both in
      // position and in texture coordinates.
      const engine::UiVertex& lo = list.vertices[4 * glyphs + 4 * g];
      const engine::UiVertex& hi = list.vertices[4 * glyphs + 4 * g + 2];
      engine::AddQuad(copies, atlas, lo.position + d, hi.position + d, {lo.uv, hi.uv},
                      color ? *color : lo.color);
    }
  };
  const glm::vec4 outline = list.vertices[0].color;
  // The diagonal steps are not shortened to length one, so those copies reach about 1.4 times as
  // far as the straight ones.
  for (glm::vec2 d : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1),
                      glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)})
    copyGlyphs(d * r, &outline);
  // The glyphs themselves go last and in their own colour, so that they lie on top of the eight
  // copies.
  copyGlyphs(glm::vec2(0.0f), nullptr);
  const glm::vec4 court(0.95f, 0.5f, 0.15f, 1.0f);
  const uitest::Picture now = uitest::Rasterise(list, 720, 1280, court);
  const uitest::Picture before = uitest::Rasterise(copies, 720, 1280, court);
  int inked = 0;
  float worst = 0.0f;
  for (std::size_t i = 0; i < now.pixels.size(); ++i) {
    // Counts the pixels that differ from the background. Without this, two empty pictures would
    // agree and the comparison would prove nothing.
    if (before.pixels[i] != court) ++inked;
    // The largest colour distance of any one pixel, with alpha left out. A maximum catches a
    // single wrong spot that an average would hide.
    worst = std::max(worst, glm::length(glm::vec3(now.pixels[i] - before.pixels[i])));
  }
  EXPECT_GT(inked, 500) << "the label is drawn";
  // The same pixels inked; where copies overlapped they darkened a little more.
  EXPECT_LT(worst, 0.2f);
}

TEST_F(UiDrawTest, ScreenTextIsNeverSmallerThanBodyText) {
  auto* label = Widget("Label", canvas->transform(), {})->AddComponent<engine::Text>();
  label->SetText("H");
  label->fontStyle = engine::FontStyle::Regular;
  // Rebuilds at the current settings and measures the first quad in the list. That quad must be
  // the letter itself, so the label has to be free of an outline when this is called.
  const auto height = [&] {
    Build();
    return list.vertices.at(2).position.y - list.vertices.at(0).position.y;
  };
  label->SetFontSize(engine::ui_style::kBodyTextSize);
  const float body = height();
  label->SetFontSize(20);
  // Size 20 is raised to the body size, so both heights agree. Size 40 is above the floor and is
  // used as it is.
  EXPECT_FLOAT_EQ(height(), body);
  label->SetFontSize(40);
  EXPECT_GT(height(), body);
  // Names over the players may be smaller, down to their own floor.
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  // An outline would come first in the list, and height() would then measure it instead of the
  // letter.
  label->effect = engine::TextEffect::None;
  label->SetFontSize(engine::ui_style::kMinLabelTextSize);
  const float name = height();
  EXPECT_LT(name, body);
  label->SetFontSize(12);
  // World labels have a floor as well: 12 is raised to the smallest label size.
  EXPECT_FLOAT_EQ(height(), name);
}

TEST_F(UiDrawTest, BestFitShrinksUntilTheTextFits) {
  auto* label =
      Widget("Label", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60}})
          ->AddComponent<engine::Text>();
  label->SetText("PERFECT RECEPTIONS");
  label->SetFontSize(40);
  // Overflow keeps the words on one line, so the text really is wider than its box and best fit
  // has something to do.
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  Build();
  float right = 0.0f;
  for (const auto& v : list.vertices) right = std::max(right, v.position.x);
  EXPECT_GT(right, 460.0f);  // spills out of the 260..460 box
  label->resizeTextForBestFit = true;
  Build();
  for (const auto& v : list.vertices) {
    // A pixel of tolerance on each side of the 260..460 box, as glyph quads may reach slightly
    // past the measured width.
    EXPECT_GE(v.position.x, 259.0f);
    EXPECT_LE(v.position.x, 461.0f);
  }
}

TEST_F(UiDrawTest, CaptionIsCentredInItsButtonAtBothScreenSizes) {
  engine::GameObject* go =
      Widget("Button", canvas->transform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {300, 100}});
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  Widget("Text", &go->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->AddComponent<engine::Text>()
      ->SetText("CONTINUE");
  for (glm::vec2 screen : {kPortrait, glm::vec2(1080.0f, 1920.0f)}) {
    const float k = screen.x / 720.0f;
    Build(screen);
    // Both start far outside the screen on the wrong side, so the first vertex replaces them.
    glm::vec2 lo(1e9f), hi(-1e9f);
    // Starts at 16 to leave out the button's panel and measure the caption alone.
    for (std::size_t i = 16; i < list.vertices.size(); ++i) {
      lo = glm::min(lo, list.vertices[i].position);
      hi = glm::max(hi, list.vertices[i].position);
    }
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, screen.x * 0.5f, 2.0f * k) << screen.x;
    // The button stands 40 above the bottom edge and is 100 high, so its middle is 90 up: y 1190
    // on the small screen and 1920 - 135 = 1785 on the large one.
    const float buttonMid = screen.y - (40.0f + 50.0f) * k;
    EXPECT_NEAR((lo.y + hi.y) * 0.5f, buttonMid, 4.0f * k) << screen.x;
    // The caption is drawn at its size times the scale: cap height of a
    // 32 px bold capital is about 23 px.
    EXPECT_NEAR(hi.y - lo.y, 23.0f * k, 3.0f * k) << screen.x;
  }
}

TEST_F(UiDrawTest, DrawOrderIsTreeOrderAndOneTextureIsOneBatch) {
  for (int i = 0; i < 3; ++i) {
    // The buttons are stacked 150 apart going up, far enough for 96 px of height not to touch.
    // Each adds 16 panel vertices and 8 for "OK", so button 1 starts at index 24.
    engine::GameObject* go = Widget("B" + std::to_string(i), canvas->transform(),
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150.0f * i}, {240, 96}});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    Widget("Text", &go->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        ->AddComponent<engine::Text>()
        ->SetText("OK");
  }
  Build();
  ASSERT_EQ(list.batches.size(), 1u);
  // The single batch has to cover the whole index list, captions included.
  EXPECT_EQ(list.batches[0].indexCount, list.indices.size());
  // Button 0 (lowest on screen), its caption, then button 1 ...
  EXPECT_GT(list.vertices[0].position.y, list.vertices[24].position.y);
  EXPECT_EQ(list.vertices[16].color, engine::ui_style::kText);
  // A picture of its own splits the batch once, in place.
  auto* flag = Widget("Flag", canvas->transform(), {})->AddComponent<engine::Image>();
  // This texture is not the atlas, so the list becomes the buttons, then the flag, then the image
  // after it. Collecting the atlas quads into one batch would save a switch but break the draw
  // order.
  flag->SetTexture(std::make_shared<engine::Texture>(8, 8));
  Widget("After", canvas->transform(), {})->AddComponent<engine::Image>();
  Build();
  EXPECT_EQ(list.batches.size(), 3u);
}

TEST_F(UiDrawTest, SteadyFramesReuseTheirStorageAndBakeNothing) {
  for (int i = 0; i < 5; ++i) {
    auto* t = Widget("T" + std::to_string(i), canvas->transform(),
                     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60.0f * i}, {400, 60}})
                  ->AddComponent<engine::Text>();
    t->SetText("Point " + std::to_string(i));
    t->GetComponent<engine::Text>();
  }
  Build();
  // Read after the first build, because that is the one that bakes the glyphs. Any later change
  // would mean that a steady frame bakes or uploads again.
  const unsigned version = ui.atlas().texture()->version();
  const int glyphs = ui.atlas().glyphCount();
  Build();
  // The addresses stay the same only while the vectors keep their memory, so comparing them shows
  // that no frame reallocates.
  const auto* vertices = list.vertices.data();
  const auto* indices = list.indices.data();
  const std::size_t count = list.vertices.size();
  for (int frame = 0; frame < 3; ++frame) {
    Build();
    EXPECT_EQ(list.vertices.data(), vertices);
    EXPECT_EQ(list.indices.data(), indices);
    EXPECT_EQ(list.vertices.size(), count);
  }
  EXPECT_EQ(ui.atlas().texture()->version(), version);
  EXPECT_EQ(ui.atlas().glyphCount(), glyphs);
}

TEST_F(UiDrawTest, AGrowingAtlasRedrawsWithTheNewPlaces) {
  // Many sizes at once overflow the first atlas while the frame is made.
  for (int size = 20; size <= 120; size += 4) {
    auto* t = Widget("T" + std::to_string(size), canvas->transform(), {})->AddComponent<engine::Text>();
    t->SetText("Quenza Volleyball 0123456789");
    t->SetFontSize(size);
    t->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  }
  // The number changes when the atlas is rebuilt, which moves glyphs that were already placed.
  const unsigned generation = ui.atlas().generation();
  Build();
  EXPECT_NE(ui.atlas().generation(), generation);
  // A copy, as the next build overwrites the list. If the first frame had kept coordinates from
  // before the atlas grew, the second would differ from it.
  const std::vector<engine::UiVertex> first = list.vertices;
  Build();
  ASSERT_EQ(list.vertices.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(list.vertices[i].uv, first[i].uv) << i;
  const auto& texture = *ui.atlas().texture();
  EXPECT_GT(texture.width() * texture.height(), 512 * 512);
  // Four bytes a pixel, so the pixel store must have grown together with the width and height.
  EXPECT_EQ(texture.pixels().size(), static_cast<std::size_t>(texture.width() * texture.height() * 4));
}

TEST_F(UiDrawTest, RaycastFindsTheTopmostTarget) {
  engine::GameObject* panel =
      Widget("Panel", canvas->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  panel->AddComponent<engine::Image>();
  engine::GameObject* go =
      Widget("Button", &panel->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 96}});
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  Widget("Text", &go->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->AddComponent<engine::Text>()
      ->SetText("OK");
  EXPECT_EQ(ui.Raycast({360, 640}, kPortrait), go);  // the caption is not a target
  EXPECT_EQ(ui.Raycast({100, 100}, kPortrait), panel);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // The group takes its whole subtree out of hit testing, so the button inside goes as well as the
  // panel.
  group->blocksRaycasts = false;
  EXPECT_EQ(ui.Raycast({360, 640}, kPortrait), nullptr);  // the touch is the game's
  group->blocksRaycasts = true;
  // Unlike the group's flag this concerns the one image. The point (100, 100) lies outside the
  // button, so nothing else is there to be hit.
  panel->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(ui.Raycast({100, 100}, kPortrait), nullptr);
  // A later canvas is drawn over an earlier one.
  engine::Canvas* top = uitest::MakeCanvas("Top");
  top->sortingOrder = 1;
  engine::GameObject* cover =
      Widget("Cover", top->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  cover->AddComponent<engine::Image>();
  // The cover is a plain image and takes the hit from the button below it: the topmost target wins
  // whether or not it can be clicked.
  EXPECT_EQ(ui.Raycast({360, 640}, kPortrait), cover);
}

TEST_F(UiDrawTest, ATextPanelLooksRight) {
  // Rasterised on the CPU: rounded transparent corners, the accent button,
  // and white caption pixels in its middle. Saved for a look, too.
  engine::GameObject* panel =
      Widget("Panel", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 420}});
  panel->AddComponent<engine::Image>();
  auto* title = Widget("Title", &panel->transform(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 80}})
                    ->AddComponent<engine::Text>();
  title->SetText("Set 2 \xE2\x80\x93 Zo\xC3\xAB \xC4\x86iri\xC4\x87");
  title->SetFontSize(44);
  auto* body = Widget("Body", &panel->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -200}})
                   ->AddComponent<engine::Text>();
  body->SetText("Perfect receptions, aces and blocks of the whole match, side by side.");
  body->SetFontSize(engine::ui_style::kBodyTextSize);
  body->SetAlignment(engine::TextAnchor::UpperLeft);
  engine::GameObject* go =
      Widget("Button", &panel->transform(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {280, 96}});
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  Widget("Text", &go->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->AddComponent<engine::Text>()
      ->SetText("CONTINUE");
  Build();
  // The background is fairly green while the panel is dark, so the green channel can tell one from
  // the other.
  const uitest::Picture pic = uitest::Rasterise(list, 720, 1280, {0.35f, 0.55f, 0.3f, 1.0f});
  const auto dir = std::filesystem::temp_directory_path() / "quenza-ui";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(uitest::WritePng(pic, (dir / "text-panel.png").string()));

  // The panel's corner pixel shows the background; a little inside, the panel.
  const glm::vec4 background{0.35f, 0.55f, 0.3f, 1.0f};
  // The panel is 560x420 around (360, 640), so it starts at (80, 430), and that pixel lies in the
  // cut-off part of the rounded corner. The next one read is 20 px further in each way, past the
  // curve.
  EXPECT_NEAR(pic.at(80, 430).g, background.g, 0.01f);
  EXPECT_LT(pic.at(100, 450).g, 0.3f);
  // The button's centre row has white caption pixels and accent ones.
  bool white = false, accent = false;
  // The panel ends at y 850. The button sits 30 above that and is 96 high, so its middle row is
  // 772; the loop then covers its width, 360 - 140 to 360 + 140.
  const int row = 850 - 30 - 48;
  for (int x = 220; x < 500; ++x) {
    const glm::vec4 p = pic.at(x, row);
    white = white || (p.r > 0.95f && p.g > 0.95f && p.b > 0.95f);
    // The caption's white has a high red value, so asking for a low one keeps it from being taken
    // for the accent.
    accent = accent || (std::abs(p.b - engine::ui_style::kAccent.b) < 0.02f && p.r < 0.2f);
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(accent);
}

class FontErrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: one case's TearDown must not take another's fonts away.
    ASSERT_TRUE(dir.made());
    std::filesystem::create_directories(dir / "fonts");
    // Font names such as "fonts/Good.ttf" are looked up below this folder. The path is not part of
    // the fixture, which is why TearDown changes it again.
    engine::DataFolder::SetContentPath(dir.path());
  }
  void TearDown() override { engine::DataFolder::SetContentPath(""); }
  void Write(const std::string& name, const std::vector<char>& bytes) {
    // Binary mode matters: translated line ends would damage a font in ways the test did not
    // choose. An empty vector leaves a file of no bytes, which is the Empty.ttf case.
    std::ofstream out(dir / "fonts" / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  testkit::TempFolder dir{"quenza-font-test"};
  engine::UiSystem ui;
};

TEST_F(FontErrorTest, AMissingFontIsOneLineNamingTheFile) {
  std::string error;
  EXPECT_FALSE(ui.LoadFonts(error, "fonts/Missing.ttf", "fonts/Missing-Bold.ttf"));
  EXPECT_NE(error.find("fonts/Missing.ttf"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // A failed load must not leave half a state behind, so there is still no regular font.
  EXPECT_EQ(ui.regularFont(), nullptr);
}

TEST_F(FontErrorTest, BrokenFontsAreRefusedNamingTheFile) {
  std::ifstream in(std::string(QUENZA_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf", std::ios::binary);
  const std::vector<char> real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Ends the test if the font could not be read. The truncated case takes the first 2000 bytes,
  // which would run past the end of an empty vector.
  ASSERT_GT(real.size(), 10000u);
  Write("Good.ttf", real);
  // The real file with one field of a table's directory entry (or of the
  // character map's first record) overwritten.
  const auto patched = [&](const char* tag, bool inCmap, std::size_t field, std::uint32_t value) {
    std::vector<char> bytes = real;
    const auto u8 = [&](std::size_t i) {
      // Going through unsigned char keeps bytes from 0x80 up from turning negative and filling the
      // upper bits when they are widened.
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    const auto u32 = [&](std::size_t i) {
      // Font files store numbers with the highest byte first, so they are put together by hand and
      // do not depend on the machine's byte order.
      return (u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3);
    };
    const std::size_t tables = (u8(4) << 8) | u8(5);
    for (std::size_t t = 0; t < tables; ++t) {
      // The directory starts after a 12-byte header and has 16 bytes per table: tag, checksum,
      // offset at 8 and length at 12.
      const std::size_t entry = 12 + t * 16;
      if (std::string(&bytes[entry], 4) != tag) continue;
      // For the character map, the table's own offset is followed and its 4-byte header skipped,
      // so field counts from the first encoding record, where the subtable's offset is at 4.
      // Otherwise field counts within the directory entry.
      const std::size_t at = inCmap ? u32(entry + 8) + 4 + field : entry + field;
      // Written highest byte first as well: 0x00FFFFFF goes in as 00 FF FF FF.
      for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (24 - 8 * k));
    }
    return bytes;
  };
  // Field 12 of "glyf" is its length, made far longer than the file. Field 0 of "cmap" is the tag
  // itself, so no table of that name is left. The last case keeps the table but points its first
  // subtable outside the file.
  const std::vector<std::pair<const char*, std::vector<char>>> broken = {
      {"Empty.ttf", {}},
      {"Text.ttf", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
      {"Truncated.ttf", std::vector<char>(real.begin(), real.begin() + 2000)},
      {"GlyphsPastTheEnd.ttf", patched("glyf", false, 12, 0x7FFFFFFFu)},
      {"NoCharacterMap.ttf", patched("cmap", false, 0, 0x78787878u)},
      {"CharacterMapOutside.ttf", patched("cmap", true, 4, 0x00FFFFFFu)},
  };
  for (const auto& [name, bytes] : broken) {
    Write(name, bytes);
    std::string error;
    // The good file is passed as the regular font and the broken one as the bold, so the message
    // has to name the second file and not just the first.
    EXPECT_FALSE(ui.LoadFonts(error, "fonts/Good.ttf", std::string("fonts/") + name)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  std::string error;
  // The same UiSystem is used after all those refusals, so this also shows that a failed load does
  // not stop a later one.
  EXPECT_TRUE(ui.LoadFonts(error, "fonts/Good.ttf", "fonts/Good.ttf")) << error;
}

}  // namespace

namespace {

TEST(DrawOrderTest, WorldLabelsGoUnderTheOverlaysWhicheverCameFirst) {
  // Declared before the UiSystem and therefore destroyed after it.
  engine::World world;
  engine::UiSystem ui;
  std::string error;
  ASSERT_TRUE(ui.LoadFonts(error)) << error;
  // The overlay is made first on purpose. Drawn in order of creation, its panel would end up below
  // the label.
  engine::Canvas* overlay = uitest::MakeCanvas("Overlay");
  auto* panel = Widget("Panel", overlay->transform(), {})->AddComponent<engine::Image>();
  panel->SetColor({0, 0, 1, 1});
  engine::Canvas* label = uitest::MakeCanvas("PlayerCanvas");
  label->renderMode = engine::CanvasRenderMode::WorldSpace;
  engine::GameObject::Create("NameText", label->transform())->AddComponent<engine::Text>()->SetText("Ana");
  engine::UiDrawList list;
  ui.BuildDrawList(kPortrait, glm::mat4(1.0f), list);
  ASSERT_FALSE(list.vertices.empty());
  EXPECT_EQ(list.vertices.front().color, engine::ui_style::kLabelOutline);
  EXPECT_EQ(list.vertices.back().color, glm::vec4(0, 0, 1, 1));
  // The label is centred on the canvas's projected point, the screen's centre here.
  glm::vec2 lo(1e9f), hi(-1e9f);
  // The last 16 vertices are the overlay's rounded panel and are left out. Adding 16 to i, not
  // taking it from the size, avoids wrapping round below zero.
  for (std::size_t i = 0; i + 16 < list.vertices.size(); ++i) {
    lo = glm::min(lo, list.vertices[i].position);
    hi = glm::max(hi, list.vertices[i].position);
  }
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, 360.0f, 3.0f);
}

}  // namespace

namespace {

// Two name labels over players standing close, drawn with the identity
// matrix: world (x, y) is the screen's clip space.
class KeepClearTest : public uitest::UiFixture {
 protected:
  // The order of the calls gives each label its index in labels, and so in the results of Counts
  // and Boxes.
  engine::Canvas* Label(const std::string& name, glm::vec2 at) {
    engine::Canvas* canvas = uitest::MakeCanvas(name);
    canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
    canvas->keepClear = true;
    canvas->transform()->SetLocalPosition(glm::vec3(at, 0.0f));
    engine::GameObject::Create("NameText", canvas->transform())->AddComponent<engine::Text>()->SetText(name);
    labels.push_back(canvas);
    return canvas;
  }
  std::vector<engine::Canvas*> labels;
  // How many vertices each label draws, each drawn alone (and not kept
  // clear, so no label has been seen yet when the test draws them).
  std::vector<std::size_t> Counts() {
    std::vector<bool> keep;
    for (engine::Canvas* c : labels) keep.push_back(c->keepClear);
    std::vector<std::size_t> counts;
    for (engine::Canvas* alone : labels) {
      for (engine::Canvas* c : labels) {
        // Only one label is awake for each build, so the size of the whole list is that label's
        // share.
        c->gameObject()->SetActive(c == alone);
        c->keepClear = false;
      }
      Build();
      counts.push_back(list.vertices.size());
    }
    // Woken again in the order they were made, so they draw in it.
    for (engine::Canvas* c : labels) c->gameObject()->SetActive(false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->gameObject()->SetActive(true);
      // Each label gets back the setting it had, which need not be true: one test turns it off for
      // a label before it counts.
      labels[i]->keepClear = keep[i];
    }
    return counts;
  }
  // The screen box of the vertices drawn for each label, in draw order.
  struct Box {
    // The corners start the wrong way round and far off the screen, so the first vertex sets both.
    glm::vec2 lo{1e9f}, hi{-1e9f};
  };
  // Cuts the list into consecutive runs, one per label. This holds only while the labels are drawn
  // in the order they were made and their texts stay the same.
  std::vector<Box> Boxes(const std::vector<std::size_t>& counts) const {
    std::vector<Box> boxes;
    std::size_t at = 0;
    for (std::size_t count : counts) {
      Box box;
      for (std::size_t i = at; i < at + count; ++i) {
        // Access through at() throws if the counts no longer match the list, where a plain index
        // would read past its end.
        box.lo = glm::min(box.lo, list.vertices.at(i).position);
        box.hi = glm::max(box.hi, list.vertices.at(i).position);
      }
      boxes.push_back(box);
      at += count;
    }
    return boxes;
  }
  void Build() { ui.BuildDrawList(kPortrait, glm::mat4(1.0f), list); }
  engine::UiDrawList list;
};

TEST_F(KeepClearTest, TheHigherOfTwoOverlappingNamesMovesUpAboveTheLower) {
  // Clip y -0.02 lies lower on the screen than y 0.
  Label("Kowalska", {0.0f, -0.02f});
  // In pixels the two are close: 0.02 of clip space is 0.02 x 360 = 7.2 px across and 0.02 x 640 =
  // 12.8 px up, less than the height of a line.
  engine::Canvas* upper = Label("Nowak", {0.02f, 0.0f});
  const std::vector<std::size_t> counts = Counts();
  // Off for one build, to learn where the label would be drawn if nothing pushed it.
  upper->keepClear = false;
  Build();
  const std::vector<Box> loose = Boxes(counts);
  ASSERT_LT(loose[1].lo.y, loose[0].hi.y);  // they overlap as placed
  upper->keepClear = true;
  Build();
  const std::vector<Box> kept = Boxes(counts);
  EXPECT_EQ(kept[0].lo, loose[0].lo);  // the lower one keeps its place
  EXPECT_EQ(kept[0].hi, loose[0].hi);
  EXPECT_LE(kept[1].hi.y, kept[0].lo.y);  // the higher one now sits above it
  // The lifted name ends 2 px above the top of the lower one, and the full lift is there in the
  // first build, not eased in.
  EXPECT_NEAR(kept[1].hi.y, kept[0].lo.y - 2.0f, 0.01f);
  EXPECT_FLOAT_EQ(kept[1].lo.x, loose[1].lo.x);  // only upward
}

TEST_F(KeepClearTest, NamesSideBySideStayWhereTheyAre) {
  // Clip x of -0.6 and 0.6 are 360 - 216 = 144 and 360 + 216 = 576 px, too far apart for the names
  // to meet although their heights are nearly the same.
  Label("Kowalska", {-0.6f, 0.0f});
  Label("Nowak", {0.6f, 0.01f});
  engine::Canvas* third = Label("Lis", {0.0f, 0.5f});  // well above both
  third->keepClear = false;
  const std::vector<std::size_t> counts = Counts();
  Build();
  const std::vector<Box> before = Boxes(counts);
  // The third label joins in only for the second build. It is well above the others, so neither
  // its own place nor theirs may change.
  third->keepClear = true;
  Build();
  const std::vector<Box> after = Boxes(counts);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(after[i].lo, before[i].lo) << i;
    EXPECT_EQ(after[i].hi, before[i].hi) << i;
  }
}

TEST_F(KeepClearTest, AMovedNameGlidesBackWhenTheWayClears) {
  engine::Canvas* lower = Label("Kowalska", {0.0f, -0.02f});
  Label("Nowak", {0.02f, 0.0f});
  const std::vector<std::size_t> counts = Counts();
  Build();
  const float lifted = Boxes(counts)[1].lo.y;
  // Moved sideways only, to x 360 - 324 = 36 px. Its height is the same as before, so the way
  // clears because the names no longer overlap across.
  lower->transform()->SetLocalPosition(glm::vec3(-0.9f, -0.02f, 0.0f));  // walks away
  Build();
  const float gliding = Boxes(counts)[1].lo.y;
  // Each build takes the name a step further, so a run of 60 is enough for it to settle.
  for (int frame = 0; frame < 60; ++frame) Build();
  const float home = Boxes(counts)[1].lo.y;
  EXPECT_GT(gliding, lifted);  // on its way down, not there at once
  EXPECT_LT(gliding, home);
  // With the other label no longer kept clear, nothing is left to push this one, which makes its
  // place the reference for home.
  lower->keepClear = false;
  Build();
  EXPECT_FLOAT_EQ(Boxes(counts)[1].lo.y, home);  // and home is where it is drawn alone
}

TEST_F(KeepClearTest, InAPictureTurnedUpsideDownTheNameMovesTheOtherWay) {
  Label("Kowalska", {0.0f, 0.02f});  // the lower of the two for a viewer across the device
  Label("Nowak", {0.02f, 0.0f});
  const std::vector<std::size_t> counts = Counts();
  engine::UiSystem::View view;
  view.clip = {0.0f, 0.0f, kPortrait.x, kPortrait.y};
  // Flips which way counts as up for this view. The first label is then the lower of the two
  // although its y on the screen is the smaller.
  view.turned = true;
  ui.BuildDrawList(kPortrait, std::vector<engine::UiSystem::View>{view}, list);
  const std::vector<Box> kept = Boxes(counts);
  EXPECT_GE(kept[1].lo.y, kept[0].hi.y);  // "up" is down the screen for that viewer
}

}  // namespace

namespace {

TEST(WorldCanvasesTest, ACameraCanLeaveTheLabelsOverTheSceneOut) {
  engine::World world;
  engine::UiSystem ui;
  std::string error;
  ASSERT_TRUE(ui.LoadFonts(error)) << error;
  engine::Canvas* label = uitest::MakeCanvas("PlayerCanvas");
  label->renderMode = engine::CanvasRenderMode::WorldSpace;
  engine::GameObject::Create("NameText", label->transform())->AddComponent<engine::Text>()->SetText("Ana");
  engine::Canvas* overlay = uitest::MakeCanvas("Overlay");
  Widget("Panel", overlay->transform(), {})->AddComponent<engine::Image>();
  engine::UiDrawList all, screenOnly;
  ui.BuildDrawList(kPortrait, glm::mat4(1.0f), all);
  // The last argument leaves world canvases out, so the label's vertices are missing while the
  // overlay is drawn as before.
  ui.BuildDrawList(kPortrait, glm::mat4(1.0f), screenOnly, false);
  ASSERT_FALSE(screenOnly.vertices.empty());  // the screen's own panel stays
  EXPECT_LT(screenOnly.vertices.size(), all.vertices.size());
  // The full list starts with the label and the other with the panel, so different first colours
  // show which part was dropped.
  EXPECT_NE(all.vertices.front().color, screenOnly.vertices.front().color);  // the label's outline is gone

  // A split screen's view of such a camera takes no labels either.
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  EXPECT_NE(engine::CameraView(*camera, kPortrait).layers, 0u);
  camera->SetDrawsWorldCanvases(false);
  // With world canvases off the view asks for no layers at all, which is how the setting reaches
  // the overload that takes a list of views.
  EXPECT_EQ(engine::CameraView(*camera, kPortrait).layers, 0u);
}

}  // namespace
