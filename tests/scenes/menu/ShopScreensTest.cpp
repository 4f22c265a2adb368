// The shop and the dressing room as a finger finds them, upright and turned:
// every card and button on the screen, none over another, and the shop
// opening on its newest items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "progression/DressingRoom.h"
#include "progression/Shop.h"
#include "shell/MainMenu.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

class ShopScreens : public menutest::InDataFolder {
 protected:
  // The screen's size is global and outlives the test. Without this, a run that ended on 1280 by
  // 720 would hand the turned screen to whichever test comes next.
  void TearDown() override { engine::Screen::SetSize(720, 1280); }

  // Reaching the menu is not enough, because the shop's items are still being made at that point.
  // The tests look at cards only after spawnDone, and the null check on Instance comes first
  // because the shop may not exist yet.
  static bool Ready(GameRun& run) {
    return run.ReachMenu() && run.RunUntil([] { return Shop::Instance && Shop::Instance->spawnDone; });
  }
  // The screen's widgets placed on a screen of `size`.
  static void Place(engine::UiLayout& layout, engine::GameObject* inside, glm::vec2 size) {
    engine::Canvas* canvas = nullptr;
    // Starts at the object itself and climbs through its parents to the nearest canvas, so the
    // caller may pass either a canvas or something inside one.
    for (engine::Transform* t = &inside->transform(); t && !canvas; t = t->parent())
      canvas = t->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    layout.Resolve(*canvas, size);
  }
  static ::testing::AssertionResult OnScreen(const engine::UiNode* n, glm::vec2 size) {
    // The null check comes first because a widget the layout does not know has no node to measure.
    // It then fails with a message instead of a crash.
    if (!n) return ::testing::AssertionFailure() << "not laid out";
    // Touching the edge is allowed: on a screen 720 wide, max.x = 720 passes and 720.5 does not.
    if (n->min.x < 0.0f || n->min.y < 0.0f || n->max.x > size.x || n->max.y > size.y)
      return ::testing::AssertionFailure() << n->object->name() << " leaves the screen";
    return ::testing::AssertionSuccess();
  }
  static bool Overlap(const engine::UiNode* a, const engine::UiNode* b) {
    // The comparisons are strict, so neighbours that share an edge do not overlap: 0 to 100 and
    // 100 to 200 fail 100 < 100. Both nodes must be non-null here.
    return a->min.x < b->max.x && b->min.x < a->max.x && a->min.y < b->max.y && b->min.y < a->max.y;
  }
};

TEST_F(ShopScreens, TheDressingRoomFitsUprightAndTurned) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  Press(run.menu().dressingRoom);
  engine::GameObject* room = run.menu().menu->DressRoomCanvas.Get();
  for (const glm::vec2& size : {glm::vec2(720.0f, 1280.0f), glm::vec2(1280.0f, 720.0f)}) {
    SCOPED_TRACE(size.x);
    // The new size has to be set before the frames run, so that the room can rearrange itself for
    // it before anything is measured.
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    run.Frames(2);
    // A fresh layout for each size, so no position measured upright is left over for the turned
    // screen.
    engine::UiLayout layout;
    Place(layout, room, size);
    std::vector<const engine::UiNode*> cards;
    for (const char* name : {"PlayerCard", "GradeCard", "Powers", "Items", "BackButton"}) {
      cards.push_back(layout.Find(room->transform().Find(name)->gameObject()));
      EXPECT_TRUE(OnScreen(cards.back(), size)) << name;
    }
    // The inner loop starts at i + 1, so each pair is compared once and no card with itself: five
    // cards give ten pairs.
    for (std::size_t i = 0; i < cards.size(); ++i)
      for (std::size_t j = i + 1; j < cards.size(); ++j)
        EXPECT_FALSE(Overlap(cards[i], cards[j]))
            << cards[i]->object->name() << " over " << cards[j]->object->name();
    // Every control a finger may want, inside the screen and inside its card.
    std::vector<engine::Button*> buttons = {run.menu().dressPlayerLeft, run.menu().dressPlayerRight,
                                            run.menu().panelBack[1]};
    // Every item slot adds a left and a right arrow to the three buttons already in the list.
    for (int s = 0; s < kItemSlotCount; ++s) {
      buttons.push_back(run.menu().slotLeft[static_cast<std::size_t>(s)]);
      buttons.push_back(run.menu().slotRight[static_cast<std::size_t>(s)]);
    }
    for (engine::Button* b : buttons) {
      const engine::UiNode* n = layout.Find(b->gameObject());
      EXPECT_TRUE(OnScreen(n, size));
      // The 96 is in layout units and the node is measured in screen pixels, hence the scale. At a
      // scale of 1.5 a button must be at least 143.5 pixels high, the half pixel being left for
      // rounding.
      EXPECT_GE(n->size().y, 96.0f * n->scale - 0.5f)
          << b->gameObject()->name() << " is too short for a thumb";
    }
    EXPECT_FALSE(Overlap(layout.Find(run.menu().dressPlayerLeft->gameObject()),
                         layout.Find(run.menu().inventoryView->RoleText->gameObject())));
  }
}

TEST_F(ShopScreens, TheShopOpensOnItsNewestItems) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  Press(run.menu().shop);
  run.Frames(3);
  engine::UiLayout layout;
  const glm::vec2 size{720.0f, 1280.0f};
  Place(layout, run.menu().menu->shopCanvas.Get(), size);
  // The viewport is the window through which the list is seen, so its top edge is the line that
  // the items are measured against.
  const engine::UiNode* view = layout.Find(run.menu().shopList->viewport()->gameObject());
  const Item_Detail* super = nullptr;
  const Item_Detail* newest = nullptr;
  for (const auto& b : Shop::Instance->ShopItembuttons) {
    const auto* detail = b->GetComponent<Item_Detail>();
    const int level = DataList::Instance->itemData[static_cast<std::size_t>(detail->Item_ID)]->Level;
    // Only the first match of each level is kept, in the order of the shop's buttons. Level 0
    // marks a super item and level 1 the newest ordinary ones.
    if (level == 0 && !super) super = detail;
    if (level == 1 && !newest) newest = detail;
  }
  ASSERT_TRUE(super && newest);
  const engine::UiNode* first = layout.Find(newest->gameObject());
  // Smaller y is higher on the screen, so two equal min.y values mean that the tops line up. Up to
  // 12 pixels of difference is accepted.
  EXPECT_NEAR(first->min.y, view->min.y, 12.0f) << "the first level 1 item is not at the top of the list";
  // The bottom edge of the first super item must lie at or above the top of the window, which
  // means that it is scrolled fully out of sight.
  EXPECT_LE(layout.Find(super->gameObject())->max.y, view->min.y) << "the super items are not scrolled away";
  // The purchase line and the buttons stay clear of the list.
  const engine::UiNode* list = layout.Find(run.menu().shopList->gameObject());
  // Compared with the list's own frame and not with the single cards, since scrolled cards may
  // reach beyond what is visible.
  for (engine::GameObject* o : {run.menu().buy->gameObject(), run.menu().panelBack[0]->gameObject(),
                                Shop::Instance->itemBuySetText->gameObject()}) {
    EXPECT_TRUE(OnScreen(layout.Find(o), size));
    EXPECT_FALSE(Overlap(layout.Find(o), list)) << o->name();
  }
}

}  // namespace
}  // namespace game
