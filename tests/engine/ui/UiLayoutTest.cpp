/*
 * Checks the engine's UI layout: how a canvas and the widgets under it become screen rectangles,
 * with scale, alpha and input flags. The layout tests build a small object tree in a fresh world,
 * call Resolve with a screen size, then read nodes back by object or in order. Authored offsets
 * have y up and are in reference pixels, while resolved rectangles have y down from the top left
 * in screen pixels, so expected values flip y and multiply by the canvas scale. Resolve has to
 * follow the tree changes it is meant to show, so tests that alter state resolve again before
 * checking.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "UiTestUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"

namespace {

using uitest::RectLayout;
using uitest::Widget;

// The values are used as indexes into kLayoutScreens, kScreenNames and AnchorCase::expected, so
// the order must match in these places. A new screen needs an entry in each, plus one in the
// Values list of the suite below.
enum class LayoutScreen { Portrait720, Portrait1080, Landscape1280 };
constexpr glm::vec2 kLayoutScreens[] = {{720.0f, 1280.0f}, {1080.0f, 1920.0f}, {1280.0f, 720.0f}};
const char* kScreenNames[] = {"Portrait720x1280", "Portrait1080x1920", "Landscape1280x720"};

// The reference width is 720 and the shorter side counts in either orientation: 1080 / 720 = 1.5,
// and 2560 x 1440 gives 1440 / 720 = 2.
TEST(CanvasScaleFactor, ShorterSideOverTheReferenceWidth) {
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({720.0f, 1280.0f}), 1.0f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1080.0f, 1920.0f}), 1.5f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({1280.0f, 720.0f}), 1.0f);
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({2560.0f, 1440.0f}), 2.0f);
  // The factor may fall below one: 360 / 720 = 0.5, and the extra height of 800 plays no part.
  EXPECT_FLOAT_EQ(engine::CanvasScaleFactor({360.0f, 800.0f}), 0.5f);
}

// A widget (or the innermost of a nested chain) and where it must land, as
// (left, top, right, bottom) screen pixels, on each screen.
struct AnchorCase {
  // Becomes part of the generated test name, so it must be unique and hold only letters, digits or
  // underscores, as gtest requires.
  std::string name;
  std::vector<RectLayout> chain;  // outermost first
  glm::vec4 expected[3];
};

// Pairs one anchor case with one screen, so a failure names both.
class AnchorTest : public ::testing::TestWithParam<std::tuple<AnchorCase, LayoutScreen>> {
 protected:
  engine::World world;
};

TEST_P(AnchorTest, LandsWhereTheAnchorsSay) {
  const auto& [c, screen] = GetParam();
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::Transform* parent = canvas->transform();
  engine::GameObject* last = nullptr;
  // Each widget becomes the parent of the next, which leaves the innermost in last. An empty chain
  // would leave it null, so a case needs at least one entry.
  for (std::size_t i = 0; i < c.chain.size(); ++i) {
    last = Widget("W" + std::to_string(i), parent, c.chain[i]);
    parent = &last->transform();
  }
  engine::UiLayout layout;
  layout.Resolve(*canvas, kLayoutScreens[static_cast<int>(screen)]);
  const engine::UiNode* node = layout.Find(last);
  // Stops the test here if the widget got no node, because the checks below dereference it.
  ASSERT_NE(node, nullptr);
  const glm::vec4 want = c.expected[static_cast<int>(screen)];
  EXPECT_NEAR(node->min.x, want.x, 1e-3f);
  EXPECT_NEAR(node->min.y, want.y, 1e-3f);
  // The expected vec4 is left, top, right, bottom, so z and w are compared with max, not with a
  // size.
  EXPECT_NEAR(node->max.x, want.z, 1e-3f);
  EXPECT_NEAR(node->max.y, want.w, 1e-3f);
}

// Turns the 720 x 1280 rectangle into the 1080 x 1920 one. This works because both sides grow by
// 1.5, leaving the canvas at 720 x 1280 reference pixels; the landscape screen changes shape and
// needs its own numbers.
glm::vec4 Times(glm::vec4 v, float k) { return v * k; }

// A layout lists the lower-left anchor, upper-right anchor, pivot, offset and size, where size is
// added to the span between the anchors. In the nested case at 720 x 1280, the panel centre is
// (360, 640 - 100), giving x 160 to 560 and y 390 to 690. The -20 stretch trims 10 from every
// side, so its top-right corner is (550, 400). Moving 5 inwards puts the last widget's corner at
// (545, 405), and its 50 x 50 size gives 495, 405, 545, 455.
const AnchorCase kAnchorCases[] = {
    {"Centred",
     {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f}}},
     {{260, 590, 460, 690}, Times({260, 590, 460, 690}, 1.5f), {540, 310, 740, 410}}},
    {"TopLeftCorner",
     {{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -30.0f}, {100.0f, 50.0f}}},
     {{20, 30, 120, 80}, Times({20, 30, 120, 80}, 1.5f), {20, 30, 120, 80}}},
    {"BottomRightCorner",
     {{{1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-10.0f, 10.0f}, {100.0f, 100.0f}}},
     {{610, 1170, 710, 1270}, Times({610, 1170, 710, 1270}, 1.5f), {1170, 610, 1270, 710}}},
    {"StretchedWithMargins",
     {{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-40.0f, -40.0f}}},
     {{20, 20, 700, 1260}, {30, 30, 1050, 1890}, {20, 20, 1260, 700}}},
    {"TopBarStretchedAcross",
     {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 160.0f}}},
     {{0, 0, 720, 160}, {0, 0, 1080, 240}, {0, 0, 1280, 160}}},
    {"NestedCornerInStretchedInPanel",
     {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {400.0f, 300.0f}},
      {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-20.0f, -20.0f}},
      {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-5.0f, -5.0f}, {50.0f, 50.0f}}},
     {{495, 405, 545, 455}, Times({495, 405, 545, 455}, 1.5f), {775, 125, 825, 175}}},
    {"OffCentrePivotInHalfWidthColumn",
     {{{0.5f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 20.0f}, {80.0f, 40.0f}}},
     {{550, 580, 630, 620}, Times({550, 580, 630, 620}, 1.5f), {970, 300, 1050, 340}}},
};

// Combine runs every case on every screen: seven cases by three screens make 21 tests.
INSTANTIATE_TEST_SUITE_P(Screens, AnchorTest,
                         ::testing::Combine(::testing::ValuesIn(kAnchorCases),
                                            ::testing::Values(LayoutScreen::Portrait720,
                                                              LayoutScreen::Portrait1080,
                                                              LayoutScreen::Landscape1280)),
                         [](const auto& p) {
                           // Yields names such as Centred_Portrait720x1280.
                           return std::get<0>(p.param).name + "_" +
                                  kScreenNames[static_cast<int>(std::get<1>(p.param))];
                         });

class LayoutTest : public ::testing::Test {
 protected:
  engine::World world;
};

// Nodes come out parent first, with a child ahead of its parent's next sibling, and the canvas's
// own object leads the list.
TEST_F(LayoutTest, TreeOrderSkipsInactiveSubtreesAndNestedCanvases) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* a = Widget("A", canvas->transform(), {});
  engine::GameObject* a1 = Widget("A1", &a->transform(), {});
  engine::GameObject* hidden = Widget("Hidden", canvas->transform(), {});
  Widget("UnderHidden", &hidden->transform(), {});
  // Deactivating the parent alone must also drop UnderHidden, which is itself left active.
  hidden->SetActive(false);
  engine::GameObject* own = Widget("OwnCanvas", canvas->transform(), {});
  // A canvas component on a child takes that object out of the outer canvas's nodes, though it
  // stays in the same object tree.
  own->AddComponent<engine::Canvas>();
  engine::GameObject* b = Widget("B", canvas->transform(), {});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  std::vector<engine::GameObject*> order;
  for (const auto& n : layout.nodes()) order.push_back(n.object);
  EXPECT_EQ(order, (std::vector<engine::GameObject*>{canvas->gameObject(), a, a1, b}));
}

// The unscaled panel is 200 x 100 with its lower-left corner at (360, 640). Halving it about that
// corner gives 100 x 50, so x runs from 360 to 460 and y from 590 up to 640 at the bottom.
TEST_F(LayoutTest, LocalScaleScalesAboutThePivotAndReachesChildren) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* panel =
      Widget("Panel", canvas->transform(),
             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 100.0f}});
  panel->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  engine::GameObject* child = Widget("Child", &panel->transform(),
                                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  // The pivot is the bottom-left corner, at the screen's centre.
  const engine::UiNode* p = layout.Find(panel);
  EXPECT_FLOAT_EQ(p->min.x, 360.0f);
  EXPECT_FLOAT_EQ(p->max.x, 460.0f);
  EXPECT_FLOAT_EQ(p->min.y, 590.0f);
  EXPECT_FLOAT_EQ(p->max.y, 640.0f);
  EXPECT_FLOAT_EQ(p->scale, 0.5f);
  const engine::UiNode* c = layout.Find(child);
  // The child is stretched over the panel with no margins, so it matches only if it starts from
  // the already scaled rectangle.
  EXPECT_EQ(c->min, p->min);
  EXPECT_EQ(c->max, p->max);
}

TEST_F(LayoutTest, PlainChildTakesItsParentsRectangleMovedByItsPosition) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* box = Widget("Box", canvas->transform(),
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 10.0f}});
  // Created directly instead of through Widget, so it is given no rectangle layout and only its
  // local position sets it apart from its parent.
  engine::GameObject* fill = engine::GameObject::Create("Fill", &box->transform());
  fill->transform().SetLocalPosition({5.0f, 2.0f, 0.0f});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {1080.0f, 1920.0f});
  const engine::UiNode* b = layout.Find(box);
  const engine::UiNode* f = layout.Find(fill);
  ASSERT_TRUE(b && f);
  // The position (5, 2) is scaled by 1.5 to (7.5, 3), and the y part turns negative because up on
  // the canvas is a smaller screen y.
  EXPECT_EQ(f->min, b->min + glm::vec2(7.5f, -3.0f));
  EXPECT_EQ(f->max, b->max + glm::vec2(7.5f, -3.0f));
}

// Alpha multiplies down the tree, 0.5 x 0.4 = 0.2 at the leaf, while a false flag in either group
// holds for what lies below it.
TEST_F(LayoutTest, CanvasGroupsMultiplyAndGateDownTheTree) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* outer = Widget("Outer", canvas->transform(), {});
  auto* g1 = outer->AddComponent<engine::CanvasGroup>();
  g1->alpha = 0.5f;
  g1->blocksRaycasts = false;
  engine::GameObject* inner = Widget("Inner", &outer->transform(), {});
  auto* g2 = inner->AddComponent<engine::CanvasGroup>();
  g2->alpha = 0.4f;
  g2->interactable = false;
  engine::GameObject* leaf = Widget("Leaf", &inner->transform(), {});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  EXPECT_FLOAT_EQ(layout.Find(outer)->alpha, 0.5f);
  // The inner group's flag must not travel upwards to its parent.
  EXPECT_TRUE(layout.Find(outer)->interactable);
  EXPECT_FLOAT_EQ(layout.Find(leaf)->alpha, 0.2f);
  EXPECT_FALSE(layout.Find(leaf)->interactable);
  EXPECT_FALSE(layout.Find(leaf)->blocksRaycasts);
  // A switched-off group counts for nothing.
  g2->SetEnabled(false);
  // Only the outer group still counts, so alpha returns to 0.5 and the leaf is interactable again.
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  EXPECT_FLOAT_EQ(layout.Find(leaf)->alpha, 0.5f);
  EXPECT_TRUE(layout.Find(leaf)->interactable);
}

TEST_F(LayoutTest, PressedButtonSinksAboutItsPivot) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::GameObject* go = Widget("Button", canvas->transform(),
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 100.0f}});
  auto* button = go->AddComponent<engine::Button>();
  engine::UiLayout layout;
  button->SetPressed(true);
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  EXPECT_FLOAT_EQ(layout.Find(go)->size().x, 240.0f * engine::ui_style::kPressedScale);
  // The midpoint stays at 360 because the pivot is central; shrinking from a corner would shift
  // it.
  EXPECT_FLOAT_EQ((layout.Find(go)->min.x + layout.Find(go)->max.x) * 0.5f, 360.0f);
  // A disabled button does not press.
  button->interactable = false;
  // The pressed state is not cleared first, so the full width here comes from interactable alone.
  layout.Resolve(*canvas, {720.0f, 1280.0f});
  EXPECT_FLOAT_EQ(layout.Find(go)->size().x, 240.0f);
}

// The minimum height is 96 reference pixels, so a 90 high button becomes 96 x 1.5 = 144 screen
// pixels instead of 135. Width is left as authored.
TEST_F(LayoutTest, ButtonsAreNeverShorterThanAThumb) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  // The game's 240 x 90 buttons, one pivoted at its bottom edge.
  engine::GameObject* centred =
      Widget("Centred", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 90}});
  centred->AddComponent<engine::Button>();
  engine::GameObject* bottom =
      Widget("Bottom", canvas->transform(), {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {240, 90}});
  bottom->AddComponent<engine::Button>();
  engine::GameObject* plain =
      Widget("Plain", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 90}});
  engine::UiLayout layout;
  layout.Resolve(*canvas, {1080.0f, 1920.0f});
  const engine::UiNode* c = layout.Find(centred);
  EXPECT_FLOAT_EQ(c->size().y, 96.0f * 1.5f);
  // The added height is shared about the central pivot, so the middle stays at 1920 / 2.
  EXPECT_FLOAT_EQ((c->min.y + c->max.y) * 0.5f, 960.0f);
  EXPECT_FLOAT_EQ(c->size().x, 240.0f * 1.5f);
  const engine::UiNode* b = layout.Find(bottom);
  // With the pivot on the bottom edge the button grows upwards only and stays on the screen.
  EXPECT_FLOAT_EQ(b->max.y, 1920.0f);
  EXPECT_FLOAT_EQ(b->size().y, 96.0f * 1.5f);
  EXPECT_FLOAT_EQ(layout.Find(plain)->size().y, 90.0f * 1.5f);  // not a control
}

TEST_F(LayoutTest, WorldCanvasSitsWhereItsTransformProjects) {
  // Looking down -z from z = 10 at the origin.
  const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
  const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 720.0f / 1280.0f, 0.1f, 100.0f);
  engine::GameObject* player = engine::GameObject::Create("Player");
  player->transform().SetPosition({0.0f, 0.0f, 0.0f});
  engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", &player->transform());
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::CanvasRenderMode::WorldSpace;
  engine::GameObject* name = engine::GameObject::Create("NameText", &canvasObject->transform());
  name->transform().SetLocalPosition({0.0f, 2.0f, 0.0f});

  engine::UiLayout layout;
  // A world space canvas also needs the view-projection matrix, which places its root; the origin
  // projects to the screen centre, (540, 960).
  layout.Resolve(*canvas, {1080.0f, 1920.0f}, proj * view);
  // One node for the canvas object and one for the label. The assertion also guards the indexing
  // below.
  ASSERT_EQ(layout.nodes().size(), 2u);
  const engine::UiNode& root = layout.nodes()[0];
  EXPECT_NEAR(root.min.x, 540.0f, 1e-3f);
  EXPECT_NEAR(root.min.y, 960.0f, 1e-3f);
  // Two local units up: 2 x 12 reference pixels at 1.5 screen pixels each.
  const engine::UiNode& label = layout.nodes()[1];
  EXPECT_NEAR(label.min.y, 960.0f - 36.0f, 1e-3f);
  EXPECT_FLOAT_EQ(label.scale, 1.5f);

  // Moving the player moves the label on the screen; behind the camera it is gone.
  player->transform().SetPosition({2.0f, 0.0f, 0.0f});
  layout.Resolve(*canvas, {1080.0f, 1920.0f}, proj * view);
  EXPECT_GT(layout.nodes()[0].min.x, 540.0f);
  player->transform().SetPosition({0.0f, 0.0f, 20.0f});
  layout.Resolve(*canvas, {1080.0f, 1920.0f}, proj * view);
  // The camera is at z = 10 looking towards -z, so z = 20 is behind it and even the root node is
  // left out.
  EXPECT_TRUE(layout.nodes().empty());
}

// Both the object's active state and the component's enabled state decide membership. The object
// is reactivated before the component is disabled, so the last check depends on the component
// alone.
TEST_F(LayoutTest, CanvasesJoinTheRegistryWhileEnabled) {
  engine::Canvas* canvas = uitest::MakeCanvas();
  EXPECT_TRUE(engine::Registry<engine::Canvas>::Contains(canvas));
  canvas->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::Registry<engine::Canvas>::Contains(canvas));
  canvas->gameObject()->SetActive(true);
  canvas->SetEnabled(false);
  EXPECT_FALSE(engine::Registry<engine::Canvas>::Contains(canvas));
}

}  // namespace
