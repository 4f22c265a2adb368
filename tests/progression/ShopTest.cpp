// The shop and the dressing room in a whole run of the game: what is on
// offer by level, buying piece by piece, wearing one item a slot, the
// refusals, the bars and the grade, and what a restart keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/DressingRoom.h"
#include "progression/HeartStateManager.h"
#include "progression/Shop.h"
#include "save/SaveManager.h"
#include "scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

// These ids double as indexes into DataList::itemData, which is how item() uses them. The starter
// and training sleeves share slot and level, so tests can swap one for the other and compare two
// buttons that should look alike.
constexpr int kStarterSleeve = 5;    // slot 1, level 1, 100 points, 2 in stock
constexpr int kTrainingSleeve = 10;  // slot 1, level 1, 170 points
constexpr int kLegendSleeve = 105;   // slot 1, level 20: serve +7, attack +12

// The accessors go through the game's singletons, so they serve whichever GameRun is alive and may
// be used only once Ready has returned true. Two runs on the same folder, one after the other,
// stand for a restart of the game.
class ShopTest : public menutest::InDataFolder {
 protected:
  static Shop& shop() { return *Shop::Instance; }
  static SaveManager& save() { return *SaveManager::Ins; }
  static const ItemData& item(int id) { return *DataList::Instance->itemData[static_cast<std::size_t>(id)]; }

  // The menu reached and the shop's buttons made.
  static bool Ready(GameRun& run) {
    // Reaching the menu is not enough, because the shop makes its buttons while frames run.
    // Instance is tested first since it may still be null during the wait.
    return run.ReachMenu() && run.RunUntil([] { return Shop::Instance && Shop::Instance->spawnDone; });
  }
  // Needed after a test writes the save state directly: the buttons show the change only once they
  // are made anew. Look buttons up by id again afterwards.
  static bool Refill(GameRun& run) {
    shop().InitialShop();
    return run.RunUntil([] { return Shop::Instance->spawnDone; });
  }
  static Item_Detail* Button(const std::vector<engine::Ref<engine::GameObject>>& list, int id) {
    // Empty references in the list are skipped; an id without a button gives null, which tests use
    // to assert that an item is not offered or not owned.
    for (const auto& b : list)
      if (b && b->GetComponent<Item_Detail>()->Item_ID == id) return b->GetComponent<Item_Detail>();
    return nullptr;
  }
  static Item_Detail* ShopButton(int id) { return Button(shop().ShopItembuttons, id); }
  static Item_Detail* InventoryButton(int id) { return Button(shop().OwnedItembuttons, id); }

  // Starts from the menu and goes back to it, so calls can follow each other. BUY is pressed
  // whether or not the points suffice, which lets a test check a refusal too. It returns void
  // because ASSERT_NE needs that; a failure there ends this helper, not the calling test.
  static void Buy(GameRun& run, int id) {
    Press(run.menu().shop);
    Item_Detail* button = ShopButton(id);
    ASSERT_NE(button, nullptr) << "no shop button for item " << id;
    Press(button->button.Get());
    Press(run.menu().buy);
    Press(run.menu().panelBack[0]);
  }
  // Browses the item's slot list to it and taps it, as a finger would.
  static void Wear(int id) {
    // An item's Type is its slot number, and the same number picks the slot's list and its browse
    // button.
    auto* list =
        shop().inventoryPanel[static_cast<std::size_t>(item(id).Type)]->GetComponent<ItemSelection>();
    const int n = list->transform()->childCount();
    // At most n presses, one full round of the list, so an item that is missing ends the loop and
    // fails the assertion below instead of spinning for ever.
    for (int i = 0; i < n && list->Shown()->GetComponent<Item_Detail>()->Item_ID != id; ++i)
      Press(MainMenuScene::Instance->handles.slotRight[static_cast<std::size_t>(item(id).Type)]);
    ASSERT_EQ(list->Shown()->GetComponent<Item_Detail>()->Item_ID, id)
        << "item " << id << " is not in its list";
    // The tap is a toggle: on an item already worn it takes the item off. The dressing room must
    // be open before Wear is called.
    Press(list->Shown()->GetComponent<Item_Detail>()->button.Get());
  }
  static playerInventorySelection& view() { return *MainMenuScene::Instance->handles.inventoryView; }
  // Looked up anew at each call, so after browsing to another player it gives that player's
  // record.
  static MYT_PlayerData& shown() { return *save().FetchMYTByID(view().ShownPlayerID()); }
  static const Availble_ItemData& record(int id) { return *save().FetchItemByID(id); }
};

TEST_F(ShopTest, OffersEveryItemUpToTheNextStageAndNoOther) {
  // Each stage gets a folder of its own, so nothing saved for one stage reaches the next.
  for (int stage : {1, 4, 20}) {
    SCOPED_TRACE(stage);
    const testkit::TempFolder folder("quenza-shop-stage");
    GameRun run(folder.path());
    ASSERT_TRUE(Ready(run));
    // The stage is written straight into the save state; without the refill below, the buttons
    // would still be those of the new game.
    save().State().nextStage = stage;
    ASSERT_TRUE(Refill(run));
    std::set<int> offered, expected;
    for (const auto& b : shop().ShopItembuttons) offered.insert(b->GetComponent<Item_Detail>()->Item_ID);
    for (const auto& i : DataList::Instance->itemData)
      if (i->Level <= stage) expected.insert(i->ID);
    // Comparing whole sets catches a missing item as well as one offered too early. For stage 4,
    // items of level 0 to 4 are expected.
    EXPECT_EQ(offered, expected);
    // A new player may buy the super items and level 1.
    std::set<int> levels;
    for (int id : offered) levels.insert(item(id).Level);
    if (stage == 1) {
      EXPECT_EQ(levels, (std::set<int>{0, 1}));
    }
    // The set is ordered, so rbegin is the highest id on offer. Its label carries the level, while
    // item 0 is labelled "S" in place of a level number.
    Item_Detail* first = ShopButton(*offered.rbegin());
    EXPECT_EQ(first->Total_LV->text(), "LV" + std::to_string(item(*offered.rbegin()).Level));
    EXPECT_EQ(ShopButton(0)->Total_LV->text(), "S");
  }
}

TEST_F(ShopTest, TheMenuMarksTheShopWhileItHasNewItems) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  // The badge is the first child of the menu button, so this depends on the order in which the
  // button's children are made.
  const auto badge = [&run](engine::Button* b) {
    return b->transform()->GetChild(0)->gameObject()->activeSelf();
  };
  // A first start: everything on offer is new, without a visit to the menu's other screens.
  EXPECT_TRUE(badge(run.menu().shop));
  // Clearing the flags alone does not touch the badge; the refill that follows brings it up to
  // date.
  for (const auto& record : save().State().items) record->IsShopNew = false;
  ASSERT_TRUE(Refill(run));
  EXPECT_FALSE(badge(run.menu().shop));
}

TEST_F(ShopTest, ListsAnAvailableItemWhateverItsPlaceAmongTheIds) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  // Available, though far beyond the count of available items.
  save().Unlock_to_AVA_Item(kLegendSleeve);
  ASSERT_TRUE(Refill(run));
  Item_Detail* button = ShopButton(kLegendSleeve);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Points->text(), std::to_string(item(kLegendSleeve).Cost));
  EXPECT_EQ(button->QTYtext->text(), std::to_string(item(kLegendSleeve).QTY));
  EXPECT_EQ(button->ItemImage->sprite(), "ItemIcons/Icon_105");
  // Its two bonuses shown, the three zero ones hidden.
  EXPECT_EQ(button->Icon_info[0]->text(), "+ 7");
  EXPECT_EQ(button->Icon_info[3]->text(), "+ 12");
  // The text's parent is what gets hidden, so the icon of a zero bonus goes together with its
  // number.
  EXPECT_FALSE(button->Icon_info[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(button->Icon_info[3]->transform()->parent()->gameObject()->activeSelf());

  // Two items of one level look alike until one is chosen.
  const glm::vec4 before = ShopButton(kTrainingSleeve)->button->colors.normal;
  EXPECT_EQ(ShopButton(kStarterSleeve)->button->colors.normal, before);
  Press(run.menu().shop);
  Press(ShopButton(kStarterSleeve)->button.Get());
  EXPECT_EQ(shop().itemBuySetText->text(), "Starter Spike Sleeve: -100 Points");
  // Choosing recolours the chosen button only; the other sleeve, which had the same colour a
  // moment ago, keeps it.
  EXPECT_NE(ShopButton(kStarterSleeve)->button->colors.normal, before);
  EXPECT_EQ(ShopButton(kTrainingSleeve)->button->colors.normal, before);
}

TEST_F(ShopTest, BuysAtACostEqualToTheBalanceAndRefusesAboveIt) {
  struct Case {
    int balance;
    bool bought;
  };
  // The sleeve costs 100, so 100 is the lowest balance that buys it and 99 the highest that does
  // not.
  for (const Case c : {Case{100, true}, Case{99, false}}) {
    SCOPED_TRACE(c.balance);
    const testkit::TempFolder folder("quenza-shop-buy");
    GameRun run(folder.path());
    ASSERT_TRUE(Ready(run));
    save().State().Point = c.balance;
    // The balance was set behind the points display's back, so the display is told to catch up.
    Points_Manager::Instance->Current_Points_Update();
    ASSERT_TRUE(ShopButton(kStarterSleeve)->NewIcon->activeSelf());
    EXPECT_FALSE(run.menu().buy->interactable) << "BUY with nothing chosen";
    Buy(run, kStarterSleeve);
    EXPECT_FALSE(run.menu().buy->interactable) << "BUY still on after the purchase";
    // Chosen once, the item is no longer new.
    EXPECT_FALSE(ShopButton(kStarterSleeve)->NewIcon->activeSelf());
    EXPECT_FALSE(record(kStarterSleeve).IsShopNew);
    // 100 - 100 leaves 0; a refusal leaves the 99 untouched.
    EXPECT_EQ(save().State().Point, c.bought ? 0 : c.balance);
    EXPECT_EQ(shop().itemBuySetText->text(), c.bought ? Shop::kDone : Shop::kNotEnoughPoints);
    // A purchase moves one piece: the shop's QTY goes from 2 to 1 and Available_Use_QTY, the
    // pieces free to wear, from 0 to 1. A refusal changes neither.
    EXPECT_EQ(record(kStarterSleeve).QTY, item(kStarterSleeve).QTY - (c.bought ? 1 : 0));
    EXPECT_EQ(record(kStarterSleeve).Available_Use_QTY, c.bought ? 1 : 0);
    EXPECT_EQ(record(kStarterSleeve).IsOwned, c.bought);
    EXPECT_EQ(InventoryButton(kStarterSleeve) != nullptr, c.bought);
    EXPECT_EQ(ShopButton(kStarterSleeve)->QTYtext->text(), std::to_string(record(kStarterSleeve).QTY));
    EXPECT_EQ(Points_Manager::Instance->current_Point_Text[0]->text(), std::to_string(save().State().Point));
    // The choice is dropped after a refusal as well as after a purchase, which is why BUY is off
    // in both cases.
    EXPECT_EQ(shop().selectItemID, -1);
  }
}

TEST_F(ShopTest, TheLastPieceLeavesTheShopAndStaysInTheInventoryAfterARestart) {
  const int golden = 0;  // one in stock
  {
    GameRun run(dir.path());
    ASSERT_TRUE(Ready(run));
    ASSERT_EQ(item(golden).QTY, 1);
    save().State().Point = item(golden).Cost;
    Buy(run, golden);
    EXPECT_EQ(save().State().Point, 0);
    // Within the session the sold-out button still exists but is inactive; after the restart below
    // no button is made for it at all.
    EXPECT_FALSE(ShopButton(golden)->gameObject()->activeSelf()) << "sold out, still offered";
    ASSERT_NE(InventoryButton(golden), nullptr);
    EXPECT_EQ(InventoryButton(golden)->QTYtext->text(), "1");
    // Nothing is left to buy.
    save().State().Point = 100000;
    // The hidden button cannot be tapped, so the choice is set by hand and the handler called
    // directly. With 100000 points, only the empty stock can refuse the purchase.
    shop().selectItemID = golden;
    shop().BuyButtonClick();
    EXPECT_EQ(save().State().Point, 100000);
    EXPECT_EQ(record(golden).Available_Use_QTY, 1);
  }
  // The first run has ended with its scope, so this one can know the purchase only from what was
  // saved in the folder.
  GameRun again(dir.path());
  ASSERT_TRUE(Ready(again));
  EXPECT_EQ(ShopButton(golden), nullptr);
  ASSERT_NE(InventoryButton(golden), nullptr);
  EXPECT_EQ(InventoryButton(golden)->QTYtext->text(), "1");
  EXPECT_EQ(record(golden).QTY, 0);
  EXPECT_TRUE(record(golden).IsOwned);
}

TEST_F(ShopTest, WearingOneItemASlotTakesOffAndSwapsAndIsKept) {
  // Declared outside the first run, because the attack value without gear is compared again after
  // the restart.
  int base = 0;
  {
    GameRun run(dir.path());
    ASSERT_TRUE(Ready(run));
    Buy(run, kStarterSleeve);
    Buy(run, kTrainingSleeve);
    Press(run.menu().dressingRoom);
    base = view().currentPowerstats[3];
    ASSERT_EQ(shown().OwnerItems[1], -1);

    Wear(kStarterSleeve);
    EXPECT_EQ(shown().OwnerItems[1], kStarterSleeve);
    // Putting an item on uses up its one free piece; taking it off or swapping it gives the piece
    // back.
    EXPECT_EQ(record(kStarterSleeve).Available_Use_QTY, 0);
    EXPECT_EQ(view().currentPowerstats[3], base + item(kStarterSleeve).AttackPowerADD);
    EXPECT_EQ(view().ratioText[3]->text(), std::to_string(base + item(kStarterSleeve).AttackPowerADD));
    EXPECT_EQ(view().PowerRiseUpText[3]->text(), "+" + std::to_string(item(kStarterSleeve).AttackPowerADD));
    EXPECT_TRUE(shop().currentItemLight[1]->activeSelf()) << "the worn item is not lit";

    // Another item in the same slot: the first one's piece comes back.
    Wear(kTrainingSleeve);
    EXPECT_EQ(shown().OwnerItems[1], kTrainingSleeve);
    EXPECT_EQ(record(kStarterSleeve).Available_Use_QTY, 1);
    EXPECT_EQ(record(kTrainingSleeve).Available_Use_QTY, 0);
    EXPECT_EQ(InventoryButton(kStarterSleeve)->QTYtext->text(), "1");
    EXPECT_TRUE(shop().currentItemLight[1]->activeSelf());
    // Browsing to an item she does not wear puts the light out.
    Press(run.menu().slotRight[1]);
    EXPECT_FALSE(shop().currentItemLight[1]->activeSelf());
  }
  GameRun again(dir.path());
  ASSERT_TRUE(Ready(again));
  Press(again.menu().dressingRoom);
  EXPECT_EQ(shown().OwnerItems[1], kTrainingSleeve);
  // The bonus is added once to the plain value: the starter sleeve's is gone and loading has not
  // counted the training sleeve's twice.
  EXPECT_EQ(view().currentPowerstats[3], base + item(kTrainingSleeve).AttackPowerADD);
  // The same item again takes it off.
  Wear(kTrainingSleeve);
  EXPECT_EQ(shown().OwnerItems[1], -1);
  EXPECT_EQ(record(kTrainingSleeve).Available_Use_QTY, 1);
  EXPECT_EQ(view().currentPowerstats[3], base);
  EXPECT_FALSE(shop().currentItemLight[1]->activeSelf());
}

TEST_F(ShopTest, ASuperPowerIsWornOnlyByItsRoles) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  Press(run.menu().dressingRoom);
  const RolePos role = DataList::Instance->PlayerData[static_cast<std::size_t>(view().ShownPlayerID())]->Role;
  // Finds the first super power this player's role may use and the first it may not. The reference
  // pick selects which of the two variables an item fills, and -1 means not found yet.
  int hers = -1, other = -1;
  for (const auto& i : DataList::Instance->itemData) {
    if (i->Type != 0) continue;
    int& pick = std::count(i->itemForRoles->begin(), i->itemForRoles->end(), role) > 0 ? hers : other;
    if (pick == -1) pick = i->ID;
  }
  ASSERT_NE(hers, -1);
  ASSERT_NE(other, -1);
  // Buy begins at the menu, so the dressing room is left first.
  Press(run.menu().panelBack[1]);
  save().State().Point = 100000;
  Buy(run, hers);
  Buy(run, other);
  Press(run.menu().dressingRoom);

  Wear(other);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), "This Super power is not for role " + std::string(EnumName(role)) + " player");
  EXPECT_EQ(shown().OwnerItems[0], -1);
  // The refusal must come before the piece is taken, or the count would drop to 0 with nobody
  // wearing it.
  EXPECT_EQ(record(other).Available_Use_QTY, 1);
  EXPECT_FALSE(view().SuperDisplay->gameObject()->activeSelf());

  Wear(hers);
  EXPECT_EQ(shown().OwnerItems[0], hers);
  EXPECT_EQ(record(hers).Available_Use_QTY, 0);
  EXPECT_TRUE(view().SuperDisplay->gameObject()->activeSelf());
  EXPECT_EQ(view().SuperDisplay->sprite(), item(hers).Icon_Image);
}

TEST_F(ShopTest, APieceWornByAnotherPlayerIsToldAsNoStock) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  // One piece only is bought, though the shop holds two, so the second player finds none free. The
  // sleeve is still in the inventory list with a count of 0, which is how Wear can reach it.
  Buy(run, kStarterSleeve);
  Press(run.menu().dressingRoom);
  Wear(kStarterSleeve);
  const int first = view().ShownPlayerID();
  Press(run.menu().dressPlayerRight);
  ASSERT_NE(view().ShownPlayerID(), first);
  Wear(kStarterSleeve);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), " no more stock available!");
  EXPECT_EQ(shown().OwnerItems[1], -1);
  EXPECT_EQ(save().FetchMYTByID(first)->OwnerItems[1], kStarterSleeve);
  EXPECT_EQ(record(kStarterSleeve).Available_Use_QTY, 0);
  // Browsing wraps round the squad.
  Press(run.menu().dressPlayerLeft);
  // From the second player, one step left is the first player and this one goes round to the last;
  // the step right then comes back to the first.
  Press(run.menu().dressPlayerLeft);
  const int last = view().ShownPlayerID();
  Press(run.menu().dressPlayerRight);
  EXPECT_EQ(view().ShownPlayerID(), first);
  EXPECT_NE(last, first);
}

TEST_F(ShopTest, BarsStopAtAHundredWhileTheGradeCountsEveryPoint) {
  GameRun run(dir.path());
  ASSERT_TRUE(Ready(run));
  // The first player the dressing room shows.
  PlayerData& her = *DataList::Instance->PlayerData[static_cast<std::size_t>(view().ShownPlayerID())];
  // These add up to 466. The sleeve's 7 and 12 make it 485, with serve at 102 and attack at 107,
  // both past the end of their bars.
  her.servePower = 95;
  her.bumpPower = 92;
  her.tossPower = 92;
  her.attackPower = 95;
  her.blockPower = 92;
  // The sleeve is a level 20 item, so it is unlocked and the shop refilled before it can be
  // bought.
  save().Unlock_to_AVA_Item(kLegendSleeve);
  ASSERT_TRUE(Refill(run));
  save().State().Point = item(kLegendSleeve).Cost;
  Buy(run, kLegendSleeve);
  Press(run.menu().dressingRoom);
  Wear(kLegendSleeve);
  EXPECT_EQ(view().currentPowerstats[0], 102);
  EXPECT_EQ(view().currentPowerstats[3], 107);
  for (std::size_t i : {0u, 3u}) {
    EXPECT_EQ(view().currentBar[i]->value(), 100.0f);
    EXPECT_EQ(view().ratioText[i]->text(), "100");
  }
  EXPECT_EQ(view().ratioText[1]->text(), "92");
  // 485 counted: "SS"; the capped 476 would read "S+".
  EXPECT_EQ(view().gradeText->text(), "SS");
}

TEST(PowerGrade, TheTableAtItsEdges) {
  struct Case {
    int sum;
    const char* grade;
  };
  // The pairs 480/479, 400/399, 220/219 and 140/139 sit on both sides of a limit: a grade starts
  // at its lower limit, that sum included. A sum of 0 still gets the lowest grade.
  for (const Case c : {Case{500, "SS"}, Case{480, "SS"}, Case{479, "S+"}, Case{440, "S"}, Case{400, "A+"},
                       Case{399, "A"}, Case{300, "B-"}, Case{225, "D+"}, Case{220, "D+"}, Case{219, "D"},
                       Case{160, "E+"}, Case{140, "E"}, Case{139, "E-"}, Case{130, "E-"}, Case{0, "E-"}})
    EXPECT_STREQ(PowerGrade(c.sum), c.grade) << c.sum;
}

}  // namespace
}  // namespace game
