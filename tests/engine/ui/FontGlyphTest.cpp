// One glyph's coverage out of a font, for pictures drawn outside the atlas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

#include "UiTestUtil.h"
#include "engine/ui/Font.h"

namespace {

using Coverage = engine::Font::GlyphCoverage;

// The 64-bit start value makes the whole sum 64 bits wide; starting from a byte would wrap it at
// 256.
std::uint64_t Ink(const Coverage& g) {
  return std::accumulate(g.alpha.begin(), g.alpha.end(), std::uint64_t{0});
}
// Rows are packed one after another without padding: in a glyph 10 wide, (3, 2) is byte 23.
// Nothing checks the bounds, so x and y must lie inside the glyph.
std::uint8_t At(const Coverage& g, int x, int y) {
  return g
      .alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)];
}

class FontGlyphTest : public uitest::UiFixture {
 protected:
  const engine::Font& bold() { return *ui.boldFont(); }
};

struct HeightCase {
  char32_t cp;
  float pixelHeight;
};

class FontGlyphHeights : public FontGlyphTest, public ::testing::WithParamInterface<HeightCase> {};

// The pixel height spans ascent to descent: a digit stands on the baseline
// and reaches well up, never past the ascent.
TEST_P(FontGlyphHeights, ADigitStandsOnTheBaselineWithinThePixelHeight) {
  const HeightCase& c = GetParam();
  const Coverage g = bold().RenderGlyph(c.cp, c.pixelHeight);
  // These stop the test at once, since the checks below mean nothing for an empty glyph.
  ASSERT_GT(g.width, 0);
  ASSERT_GT(g.height, 0);
  ASSERT_EQ(g.alpha.size(), static_cast<std::size_t>(g.width * g.height));
  // The ascent's share of the pixel height. The descent is negative, so subtracting it gives the
  // full span: an ascent of 0.9 and a descent of -0.3 would put 9 of 12 px above the baseline.
  const float ascent = c.pixelHeight * bold().Ascent(1.0f) / (bold().Ascent(1.0f) - bold().Descent(1.0f));
  EXPECT_GT(g.height, 0.5f * c.pixelHeight);
  // top counts from the baseline with y down, so it is negative above it. Rounding up allows for a
  // partly covered first row.
  EXPECT_LE(static_cast<float>(-g.top), std::ceil(ascent));
  EXPECT_NEAR(g.top + g.height, 0, 1) << "its foot on the baseline";
  EXPECT_GE(g.left, 0);
  EXPECT_LT(g.width, c.pixelHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontGlyphHeights,
                         ::testing::Values(HeightCase{U'0', 12.0f}, HeightCase{U'7', 62.5f},
                                           HeightCase{U'8', 62.5f}, HeightCase{U'1', 200.0f}));

TEST_F(FontGlyphTest, TwiceThePixelHeightIsTwiceTheGlyph) {
  const Coverage small = bold().RenderGlyph(U'8', 40.0f);
  const Coverage large = bold().RenderGlyph(U'8', 80.0f);
  // Sizes are whole pixels, so one pixel of rounding in the small glyph becomes two when doubled.
  EXPECT_NEAR(large.height, 2 * small.height, 2);
  EXPECT_NEAR(large.width, 2 * small.width, 2);
  const double ratio = static_cast<double>(Ink(large)) / static_cast<double>(Ink(small));
  EXPECT_NEAR(ratio, 4.0, 0.4) << "the inked area grows with the square";
}

TEST_F(FontGlyphTest, TheCoverageIsTheGlyphsShapeWithSoftEdges) {
  const Coverage zero = bold().RenderGlyph(U'0', 62.5f);
  const int midY = zero.height / 2;
  EXPECT_EQ(At(zero, zero.width / 2, midY), 0) << "the hole of the 0";
  EXPECT_EQ(*std::max_element(zero.alpha.begin(), zero.alpha.end()), 255) << "solid strokes";
  // Walks right to the first solid pixel. If there is none, left ends at the full width and the
  // check below fails.
  int left = 0;
  while (left < zero.width && At(zero, left, midY) < 255) ++left;
  EXPECT_LT(left, zero.width / 3) << "the left stroke at mid height";
  EXPECT_TRUE(std::any_of(zero.alpha.begin(), zero.alpha.end(), [](std::uint8_t a) {
    return a > 0 && a < 255;
  })) << "anti-aliased edges";
  EXPECT_GT(Ink(bold().RenderGlyph(U'8', 62.5f)), Ink(bold().RenderGlyph(U'1', 62.5f)));
}

TEST_F(FontGlyphTest, AMissingCodePointDrawsAsAQuestionMarkAndABlankHasNoPixels) {
  // A Chinese character: DejaVu has none.
  ASSERT_EQ(bold().Displayable(U'\u4E00'), U'?');
  // The fallback must match the question mark in size, place and every pixel.
  const Coverage missing = bold().RenderGlyph(U'\u4E00', 50.0f);
  const Coverage question = bold().RenderGlyph(U'?', 50.0f);
  EXPECT_GT(question.width, 0);
  EXPECT_EQ(missing.width, question.width);
  EXPECT_EQ(missing.height, question.height);
  EXPECT_EQ(missing.top, question.top);
  EXPECT_EQ(missing.alpha, question.alpha);
  const Coverage space = bold().RenderGlyph(U' ', 50.0f);
  EXPECT_TRUE(space.alpha.empty());
  // A product, so it is enough for one side to be zero.
  EXPECT_EQ(space.width * space.height, 0);
}

TEST_F(FontGlyphTest, EachFontDrawsItsOwnGlyph) {
  // Same character and height, so only the face can make the difference.
  const Coverage regular = ui.regularFont()->RenderGlyph(U'8', 62.5f);
  const Coverage heavy = bold().RenderGlyph(U'8', 62.5f);
  EXPECT_GT(Ink(heavy), Ink(regular)) << "the bold face carries more ink";
}

}  // namespace
