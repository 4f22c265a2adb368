/*
 * Checks where layout groups put their children, by comparing resolved rectangles with ones worked
 * out by hand. A case carries a function that adds its group to a panel, the children's sizes and
 * the rectangles expected on the portrait screen. The test builds that tree, resolves the canvas
 * at one of several screen sizes and maps the expected rectangles to that screen before comparing.
 * A separate test covers a list that sets its own height from its rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiLayout.h"

namespace {

using uitest::RectLayout;
using uitest::Widget;

// A 600 x 400 panel centred on the screen, padded 20 left and right and 30
// top and bottom, holding children of the given sizes. Expected rectangles
// are (left, top, right, bottom) on the 720 x 1280 portrait screen, where a
// reference pixel is a screen pixel and the panel spans 60..660, 440..840.
struct GroupCase {
  std::string name;
  // Adds the group to the given panel. It is a function because the cases are built before any
  // test has a world or a panel.
  std::function<engine::LayoutGroup*(engine::GameObject*)> make;
  std::vector<glm::vec2> sizes;
  // One rectangle for each entry of sizes, in the same order; the test reads both by the same
  // index.
  std::vector<glm::vec4> portrait;
};

engine::LayoutGroup* Padded(engine::LayoutGroup* g) {
  // In the order left, right, top, bottom. This leaves the children the area x 80..640, y
  // 470..810, which is 560 x 340.
  g->padding = {20.0f, 20.0f, 30.0f, 30.0f};
  return g;
}

template <typename T>
std::function<engine::LayoutGroup*(engine::GameObject*)> Line(engine::TextAnchor a, bool expandW,
                                                              bool expandH) {
  // Captures by value, since the function runs long after Line has returned and its arguments are
  // gone.
  return [=](engine::GameObject* go) {
    auto* g = go->AddComponent<T>();
    g->spacing = 10.0f;
    g->childAlignment = a;
    g->childForceExpandWidth = expandW;
    g->childForceExpandHeight = expandH;
    return Padded(g);
  };
}

std::function<engine::LayoutGroup*(engine::GameObject*)> Grid(engine::TextAnchor a,
                                                              engine::GridLayoutGroup::Constraint c,
                                                              int count) {
  return [=](engine::GameObject* go) {
    auto* g = go->AddComponent<engine::GridLayoutGroup>();
    // The cell size decides the children's size, which is why the grid cases can give theirs as 1
    // x 1.
    g->cellSize = {120.0f, 80.0f};
    g->spacing = {10.0f, 10.0f};
    g->childAlignment = a;
    g->constraint = c;
    g->constraintCount = count;
    return Padded(g);
  };
}

// Stacked with two gaps of 10 they take 150 + 20 = 170 px of height; side by side they take 450 +
// 20 = 470 px of width.
const glm::vec2 kThree[] = {{200, 50}, {150, 60}, {100, 40}};
using engine::TextAnchor;
using Constraint = engine::GridLayoutGroup::Constraint;

// ColumnStretched shares the spare 340 - 170 = 170 px equally, so each row grows by 170 / 3.
// RowLowerRightFullHeight ends at 640 and so starts at 640 - 470 = 170. GridFlexible fits four
// columns, as 4 * 120 + 3 * 10 = 510 is within 560 and a fifth would need 640, so the last cell
// wraps. GridTwoColumnsCentred centres a block of 250 x 170 at (360, 640), from 235 to 485 and 555
// to 725; its lone third cell keeps to the left column.
const GroupCase kCases[] = {
    {"ColumnUpperCenter",
     Line<engine::VerticalLayoutGroup>(TextAnchor::UpperCenter, false, false),
     {kThree[0], kThree[1], kThree[2]},
     {{260, 470, 460, 520}, {285, 530, 435, 590}, {310, 600, 410, 640}}},
    {"ColumnStretched",
     Line<engine::VerticalLayoutGroup>(TextAnchor::UpperLeft, true, true),
     {kThree[0], kThree[1], kThree[2]},
     {{80, 470, 640, 470 + 50 + 170.0f / 3},
      {80, 480 + 50 + 170.0f / 3, 640, 480 + 110 + 340.0f / 3},
      {80, 490 + 110 + 340.0f / 3, 640, 810}}},
    {"RowMiddleLeft",
     Line<engine::HorizontalLayoutGroup>(TextAnchor::MiddleLeft, false, false),
     {kThree[0], kThree[1], kThree[2]},
     {{80, 615, 280, 665}, {290, 610, 440, 670}, {450, 620, 550, 660}}},
    {"RowLowerRightFullHeight",
     Line<engine::HorizontalLayoutGroup>(TextAnchor::LowerRight, false, true),
     {kThree[0], kThree[1], kThree[2]},
     {{170, 470, 370, 810}, {380, 470, 530, 810}, {540, 470, 640, 810}}},
    {"GridFlexible",
     Grid(TextAnchor::UpperLeft, Constraint::Flexible, 0),
     {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
     {{80, 470, 200, 550},
      {210, 470, 330, 550},
      {340, 470, 460, 550},
      {470, 470, 590, 550},
      {80, 560, 200, 640}}},
    {"GridTwoColumnsCentred",
     Grid(TextAnchor::MiddleCenter, Constraint::FixedColumnCount, 2),
     {{1, 1}, {1, 1}, {1, 1}},
     {{235, 555, 355, 635}, {365, 555, 485, 635}, {235, 645, 355, 725}}},
};

struct Screen {
  const char* name;
  glm::vec2 size;
};
// The first is the screen the rectangles are written for, the second turns it on its side, and the
// third has the same shape at one and a half times the size.
const Screen kScreens[] = {{"Portrait720x1280", {720, 1280}},
                           {"Landscape1280x720", {1280, 720}},
                           {"Portrait1080x1920", {1080, 1920}}};

class LayoutGroupTest : public ::testing::TestWithParam<std::tuple<GroupCase, Screen>> {
 protected:
  engine::World world;
};

TEST_P(LayoutGroupTest, ChildrenLandWhereTheGroupPutsThem) {
  const auto& [c, screen] = GetParam();
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* panel = Widget(
      "Panel", canvas->transform(), RectLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}});
  // Only attaches the group; nothing is placed until Resolve runs, so the children can be added
  // afterwards.
  c.make(panel);
  std::vector<engine::GameObject*> children;
  for (std::size_t i = 0; i < c.sizes.size(); ++i) {
    // Their own anchors and positions are the group's to override.
    children.push_back(Widget("Child" + std::to_string(i), &panel->transform(),
                              RectLayout{{0, 0}, {0, 0}, {0.5f, 0.5f}, {999, 999}, c.sizes[i]}));
  }
  // An inactive child takes no place.
  Widget("Hidden", &panel->transform(), RectLayout{})->SetActive(false);

  engine::UiLayout layout;
  layout.Resolve(*canvas, screen.size);
  // The portrait rectangles, moved to this screen's centre and scaled.
  const float scale = engine::CanvasScaleFactor(screen.size);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Looked up by object, so the order of the nodes in the layout does not matter.
    const engine::UiNode* node = layout.Find(children[i]);
    ASSERT_NE(node, nullptr);
    const glm::vec4 p = c.portrait[i];
    // Takes the offset from the portrait centre (360, 640), scales it and adds it to this screen's
    // centre. A left edge of 260 is 100 px left of centre, so on the 1280 px wide screen it lands
    // at 640 - 100 * scale.
    const glm::vec2 lo = screen.size * 0.5f + (glm::vec2(p.x, p.y) - glm::vec2(360, 640)) * scale;
    const glm::vec2 hi = screen.size * 0.5f + (glm::vec2(p.z, p.w) - glm::vec2(360, 640)) * scale;
    EXPECT_NEAR(node->min.x, lo.x, 0.01f) << "child " << i;
    EXPECT_NEAR(node->min.y, lo.y, 0.01f) << "child " << i;
    EXPECT_NEAR(node->max.x, hi.x, 0.01f) << "child " << i;
    EXPECT_NEAR(node->max.y, hi.y, 0.01f) << "child " << i;
  }
}

// Every case runs on every screen, 6 * 3 = 18 tests.
INSTANTIATE_TEST_SUITE_P(Groups, LayoutGroupTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kScreens)),
                         [](const auto& p) {
                           return std::get<0>(p.param).name + "_" + std::get<1>(p.param).name;
                         });

TEST(LayoutGroupFit, AListGrowsToHoldItsRows) {
  engine::World world;
  engine::Canvas* canvas = uitest::MakeCanvas();
  // Stretched across the top of the canvas with its pivot on the top edge, so extra height goes
  // downward and the top stays at 0. Its own height of 10 is too small for even one row.
  engine::GameObject* list =
      Widget("List", canvas->transform(), RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10}});
  auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
  group->spacing = 8.0f;
  group->padding.top = 4.0f;
  group->resizeToFit = true;
  for (int i = 0; i < 3; ++i)
    Widget("Row", &list->transform(), RectLayout{{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {720, 1280});
  const engine::UiNode* node = layout.Find(list);
  ASSERT_NE(node, nullptr);
  EXPECT_FLOAT_EQ(node->min.y, 0.0f);
  // 4 of padding, three rows of 50 and the two gaps between them: 4 + 150 + 16 = 170.
  EXPECT_FLOAT_EQ(node->max.y, 4.0f + 3 * 50.0f + 2 * 8.0f);
}

}  // namespace
