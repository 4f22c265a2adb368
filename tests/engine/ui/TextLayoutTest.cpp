/*
 * Checks the path from UTF-8 bytes to placed lines of glyphs. The first suite decodes byte strings
 * one code point at a time, malformed ones included. The rest lay text out through a layout object
 * kept in the fixture, then read back its lines, its flat glyph list and its block size, and
 * compare them with widths summed from the glyph atlas and the font's kerning. Rectangles are x,
 * y, width and height, with y growing downwards. A new Layout call replaces the earlier result, so
 * lines are read before the next call.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestUtil.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string codePoints;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// The loop has no step of its own: DecodeUtf8 moves i past the bytes it used. It has to use at
// least one byte even for bad input, or the loop would not end.
TEST_P(Utf8Test, DecodesOrReplaces) {
  const Utf8Case& c = GetParam();
  std::u32string got;
  for (std::size_t i = 0; i < c.bytes.size();) got.push_back(engine::DecodeUtf8(c.bytes, i));
  EXPECT_EQ(got, c.codePoints);
}

// The table fixes how much of a bad sequence one U+FFFD stands for: the two overlong bytes give a
// single one, and so do the three surrogate bytes. A wrong second byte is not swallowed, so C3
// followed by '(' gives U+FFFD and then '('. The literals are split before "5" and "b" because
// both are hex digits and would otherwise join the \x escape.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Test,
                         ::testing::Values(Utf8Case{"Ascii", "Ab", U"Ab"},
                                           Utf8Case{"TwoBytes", "Zo\xC3\xAB", U"Zo\u00EB"},
                                           Utf8Case{"ThreeBytes",
                                                    "\xE2\x82\xAC"
                                                    "5",
                                                    U"\u20AC5"},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           Utf8Case{"CutShort", "a\xC3", U"a\uFFFD"},
                                           Utf8Case{"Overlong",
                                                    "\xC0\xAF"
                                                    "b",
                                                    U"\uFFFDb"},
                                           Utf8Case{"LoneContinuation", "\x80x", U"\uFFFDx"},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                                           Utf8Case{"BadSecondByte", "\xC3(", U"\uFFFD("}),
                         [](const auto& p) { return std::string(p.param.name); });

class TextLayoutTest : public uitest::UiFixture {
 protected:
  const engine::Font& font() { return *ui.regularFont(); }
  // The text of one laid-out line.
  std::u32string Line(const engine::TextLayout& layout, int l) {
    std::u32string s;
    // A line holds no text itself; first and count mark its run in the glyph list shared by the
    // whole layout. The index l must be that of an existing line.
    const engine::LaidLine& line = layout.lines()[static_cast<std::size_t>(l)];
    for (int g = line.first; g < line.first + line.count; ++g)
      s.push_back(layout.glyphs()[static_cast<std::size_t>(g)].cp);
    return s;
  }
  engine::TextLayout layout;
};

TEST_F(TextLayoutTest, WidthIsTheSumOfTheAtlasAdvancesWithKerning) {
  const std::string word = "AVATAR Wave";
  const std::u32string cps = U"AVATAR Wave";
  for (int px : {28, 42}) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < cps.size(); ++i) {
      sum += ui.atlas().Glyph(font(), px, cps[i]).advance;
      // Kerning belongs to a pair, so it is added from the second character on: eleven characters
      // have ten pairs.
      if (i > 0) sum += font().Kerning(cps[i - 1], cps[i], static_cast<float>(px));
    }
    EXPECT_NEAR(engine::TextLayout::MeasureWidth(word, font(), static_cast<float>(px)), sum, 0.01f) << px;
    // The rectangle is zero wide, yet with wrapping off the text stays on one line and reports its
    // full width.
    layout.Layout(word, font(), static_cast<float>(px), {0, 0, 0, 100},
                  {engine::TextAnchor::UpperLeft, false, 1.0f});
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_NEAR(layout.lines()[0].width, sum, 0.01f);
  }
  // DejaVu kerns "AV": the pair is narrower than its two advances.
  EXPECT_LT(font().Kerning(U'A', U'V', 28.0f), 0.0f);
  // Widths follow the size.
  EXPECT_NEAR(engine::TextLayout::MeasureWidth(word, font(), 42.0f),
              engine::TextLayout::MeasureWidth(word, font(), 28.0f) * 1.5f, 0.01f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  const float px = 28.0f;
  // The pixel of slack keeps a rounding difference from pushing "NOW" onto the next line.
  const float fits = engine::TextLayout::MeasureWidth("SERVE NOW", font(), px) + 1.0f;
  layout.Layout("SERVE NOW PLEASE", font(), px, {10, 20, fits, 200},
                {engine::TextAnchor::UpperLeft, true, 1.0f});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(Line(layout, 0), U"SERVE NOW");
  // The space at the break belongs to neither line, so the second one starts at 'P'.
  EXPECT_EQ(Line(layout, 1), U"PLEASE");
  EXPECT_NEAR(layout.lines()[1].baseline - layout.lines()[0].baseline, font().LineHeight(px), 1e-3f);
  EXPECT_LE(layout.blockSize().x, fits);
  // No wrapping: one line however wide.
  layout.Layout("SERVE NOW PLEASE", font(), px, {10, 20, fits, 200},
                {engine::TextAnchor::UpperLeft, false, 1.0f});
  EXPECT_EQ(layout.lines().size(), 1u);
}

TEST_F(TextLayoutTest, NewlinesBreakAndLongWordsStandOut) {
  layout.Layout("ONE\nTWO", font(), 28.0f, {0, 0, 500, 200}, {});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(Line(layout, 1), U"TWO");
  // The first word is wider than the 40 px line. It stays whole and spills over, no empty line is
  // put before it, and "OK" still moves down.
  layout.Layout("RECEPTIONS OK", font(), 28.0f, {0, 0, 40, 200}, {engine::TextAnchor::UpperLeft, true, 1.0f});
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(Line(layout, 0), U"RECEPTIONS");
  EXPECT_GT(layout.lines()[0].width, 40.0f);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksAtTheEdgeWhenAsked) {
  const std::string path = "/home/player/.local/share/quenza-volleyball/SaveData";
  const float width = 200.0f;
  engine::TextLayout::Options options{engine::TextAnchor::UpperLeft, true, 1.0f};
  layout.Layout("cannot write " + path, font(), 28.0f, {0, 0, width, 400}, options);
  ASSERT_EQ(layout.lines().size(), 2u) << "plain wrapping leaves the word whole";
  EXPECT_GT(layout.lines()[1].width, width);

  options.breakWords = true;
  layout.Layout("cannot write " + path, font(), 28.0f, {0, 0, width, 400}, options);
  ASSERT_GT(layout.lines().size(), 2u);
  EXPECT_EQ(Line(layout, 0), U"cannot write") << "short words still move whole";
  std::u32string joined;
  for (std::size_t l = 0; l < layout.lines().size(); ++l) {
    EXPECT_LE(layout.lines()[l].width, width + 0.01f) << "line " << l;
    if (l > 0) joined += Line(layout, static_cast<int>(l));
  }
  // Widening the bytes one by one gives the right code points only because the path is plain
  // ASCII.
  EXPECT_EQ(joined, std::u32string(path.begin(), path.end())) << "every character kept, in order";
  // A word that fits is not broken.
  layout.Layout("SERVE", font(), 28.0f, {0, 0, width, 400}, options);
  EXPECT_EQ(layout.lines().size(), 1u);
}

struct AlignCase {
  engine::TextAnchor anchor;
  int column;  // 0 left, 1 centre, 2 right
  int row;     // 0 upper, 1 middle, 2 lower
  const char* name;
};

// TextLayoutTest is a fixture without a parameter, so the parameter is mixed in through
// WithParamInterface.
class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheBlockInTheRectangle) {
  const AlignCase& c = GetParam();
  const glm::vec4 rect{100, 200, 400, 300};
  const float px = 32.0f;
  layout.Layout("Ace\nPERFECT", font(), px, rect, {c.anchor, true, 1.0f});
  ASSERT_EQ(layout.lines().size(), 2u);
  for (const engine::LaidLine& line : layout.lines()) {
    const float expected = c.column == 0   ? rect.x
                           : c.column == 1 ? rect.x + (rect.z - line.width) * 0.5f
                                           : rect.x + rect.z - line.width;
    EXPECT_NEAR(line.x, expected, 1e-3f);
  }
  // The block runs from the first line's ascent to the last line's descent. Bottom is the baseline
  // minus Descent while y grows downwards, so Descent counts as negative below the baseline.
  const float top = layout.lines().front().baseline - font().Ascent(px);
  const float bottom = layout.lines().back().baseline - font().Descent(px);
  const float expectedTop = c.row == 0   ? rect.y
                            : c.row == 1 ? rect.y + (rect.w - (bottom - top)) * 0.5f
                                         : rect.y + rect.w - (bottom - top);
  EXPECT_NEAR(top, expectedTop, 1e-3f);
  EXPECT_NEAR(bottom - top, layout.blockSize().y, 1e-3f);
  // Glyph pens start at their line's left end.
  EXPECT_NEAR(layout.glyphs()[0].x, layout.lines()[0].x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{engine::TextAnchor::UpperLeft, 0, 0, "UpperLeft"},
                                           AlignCase{engine::TextAnchor::UpperRight, 2, 0, "UpperRight"},
                                           AlignCase{engine::TextAnchor::MiddleCenter, 1, 1, "MiddleCenter"},
                                           AlignCase{engine::TextAnchor::MiddleLeft, 0, 1, "MiddleLeft"},
                                           AlignCase{engine::TextAnchor::LowerCenter, 1, 2, "LowerCenter"},
                                           AlignCase{engine::TextAnchor::LowerRight, 2, 2, "LowerRight"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TextLayoutTest, AccentedNamesAreTheirOwnGlyphs) {
  layout.Layout("Zo\xC3\xAB \xC4\x86iri\xC4\x87", font(), 28.0f, {0, 0, 600, 100}, {});
  std::u32string got;
  // Reading the code points back glyph by glyph shows that a two-byte letter became one glyph, not
  // two.
  for (const auto& g : layout.glyphs()) got.push_back(g.cp);
  EXPECT_EQ(got, U"Zo\u00EB \u0106iri\u0107");
  // Accented letters have their own pictures, not a stand-in.
  const auto& plain = ui.atlas().Glyph(font(), 28, U'C');
  const auto& accented = ui.atlas().Glyph(font(), 28, U'\u0106');
  EXPECT_LT(accented.offsetMin.y, plain.offsetMin.y);  // the accent rises above the capital
  // A character the font lacks shows as '?'.
  EXPECT_EQ(font().Displayable(U'\u4E2D'), U'?');
}

}  // namespace
