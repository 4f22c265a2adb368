/*
 * Builds the shop list and the inventory lists from the item data and the saved records, and
 * handles buying and wearing items. InitialShop empties both lists and starts SpawnItems, which
 * works through the items over several frames and gives up once a newer fill has begun. Button
 * clicks come back with an item id: a shop click only selects the item for BuyButtonClick, while
 * an inventory click puts it on the shown player or takes it off at once. Stock sits in each
 * record as QTY, still for sale, and Available_Use_QTY, bought but not worn, and QTYcount moves
 * units between them.
 */
#include "progression/Shop.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/DressingRoom.h"
#include "progression/HeartStateManager.h"
#include "save/SaveManager.h"
#include "services/InfoPanelController.h"
#include "services/SoundMger.h"
#include "team/RoleColors.h"

namespace game {
namespace {

// Both sounds are positions in the UI_sound list of SoundMger.
constexpr int kClickSound = 0;
constexpr int kPurchaseSound = 1;
constexpr float kRoleHolderWidth = 56.0f;
// The three shades are factors on the level's colour; chosen must stay above normal and pressed
// below it for the states to be told apart.
constexpr float kButtonShade = 0.62f;
constexpr float kChosenShade = 0.86f;
constexpr float kPressedShade = 0.42f;

// Switches the text's parent, so that a heading beside the text goes with it; a text without a
// parent is switched itself.
void ShowHolder(engine::Text* text, bool on) {
  if (!text) return;
  engine::Transform* holder = text->transform()->parent();
  (holder ? holder->gameObject() : text->gameObject())->SetActive(on);
}

std::string Count(int n) { return std::to_string(n); }

}  // namespace

void Shop::Awake() {
  instance_.Take();
  if (!dataList) dataList = DataList::Instance;
}

void Shop::OnEnable() {
  // The subscription is dropped in OnDestroy and not on disable, so the Active test is needed to
  // keep a later enable from adding a second one.
  if (SaveManager::Ins && !loaded_.Active())
    loaded_ = SaveManager::Ins->OnLoaded.Subscribe([this] { InitialShop(); });
}

void Shop::OnDestroy() {
  loaded_.Reset();
  instance_.Release();
}

// Item ids are positions in itemData. Returns null for an id out of range, including the -1 that
// means nothing is chosen, and for an empty entry, so callers must test the result.
const ItemData* Shop::Item(int id) const {
  const DataList* d = dataList.Get();
  if (!d || id < 0 || id >= static_cast<int>(d->itemData.size())) return nullptr;
  return d->itemData[static_cast<std::size_t>(id)].get();
}

void Shop::PlayUi(int clip) {
  SoundMger* sound = SoundMger::Ins;
  if (sound && clip < static_cast<int>(sound->UI_sound.size()))
    sound->PlaySingle(sound->UI_sound[static_cast<std::size_t>(clip)]);
}

void Shop::ClearButtons(std::vector<engine::Ref<engine::GameObject>>& list) {
  for (auto& button : list)
    if (engine::GameObject* b = button.Get()) {
      // Out of the lists at once, so a refill in this frame never counts it.
      b->SetActive(false);
      b->transform().SetParent(transform(), false);
      engine::GameObject::Destroy(b);
    }
  list.clear();
}

void Shop::InitialShop() {
  if (!dataList) dataList = DataList::Instance;
  ClearButtons(ShopItembuttons);
  ClearButtons(OwnedItembuttons);
  // Runs after the lists are emptied, so no old button is repainted, and drops a selection made in
  // the previous fill.
  SetChosen(-1);
  spawnDone = false;
  // Raising fill_ makes a SpawnItems still running from an earlier call stop at its next check.
  StartCoroutine(SpawnItems(++fill_));
}

engine::Coroutine Shop::SpawnItems(int fill) {
  SaveManager* save = SaveManager::Ins;
  DataList* d = dataList.Get();
  // Without a save or data the fill ends here and spawnDone stays false.
  if (!save || !d) co_return;
  // Every item up to the next stage's level is on offer; level 0 always is.
  for (const auto& item : d->itemData)
    if (item && !save->IsItemAvailabled(item->ID) && item->Level <= save->State().nextStage)
      save->Unlock_to_AVA_Item(item->ID);
  engine::Log::Info("Saved items, total: {}", save->State().items.size());

  // By item, not by position among the available ones: the available items
  // need not be the first ids.
  const int count = static_cast<int>(d->itemData.size());
  for (int id = 0; id < count; ++id) {
    if (fill != fill_) co_return;
    const auto record = save->FetchItemByID(id);
    if (!record || !Item(id)) continue;
    // An item can have a button in both lists, for instance with one unit bought and two left. One
    // that is sold out gets no shop button.
    if (record->QTY > 0) SpawnButton(id, ShopItembuttons, shopButtonTemplate);
    if (record->IsOwned) SpawnButton(id, OwnedItembuttons, inventoryButtonTemplate);
    co_await engine::Wait::NextFrame();
    // Checked again after the wait because the loop may end here: an overtaken fill would
    // otherwise go on to set spawnDone while the new one is still adding buttons.
    if (fill != fill_) co_return;
  }
  for (auto& slot : inventoryPanel)
    if (slot)
      if (auto* list = slot->GetComponent<ItemSelection>()) list->RefreshItem();
  // Comes after the buttons exist, since check_items_Used lights a slot only when it finds an
  // active button for the worn item.
  Check_SelectLight();
  spawnDone = true;
  TellNewBadges();
  engine::Log::Info("Spawn item done");
}

engine::GameObject* Shop::SpawnButton(int id, std::vector<engine::Ref<engine::GameObject>>& list,
                                      const ButtonTemplate& buttonTemplate) {
  const ItemData* item = Item(id);
  const auto record = SaveManager::Ins ? SaveManager::Ins->FetchItemByID(id) : nullptr;
  // The list's address decides between shop and inventory, so callers must pass the member itself
  // and not a copy.
  const bool shop = &list == &ShopItembuttons;
  // Inventory buttons start under the shop's own object and are moved to the panel of their type
  // further down.
  engine::Transform* parent = shop ? (ShopPanel ? &ShopPanel->transform() : nullptr) : transform();
  if (!item || !record || !buttonTemplate || !parent) return nullptr;
  engine::GameObject* button = buttonTemplate(parent);
  auto* detail = button ? button->GetComponent<Item_Detail>() : nullptr;
  if (!detail) return nullptr;
  list.emplace_back(button);
  if (shop) engine::Log::Info("shop offers {} (level {}), {} in stock", item->Name, item->Level, record->QTY);
  button->SetName("item index:" + std::to_string(id) + " " + item->Name);

  // Set before Paint, which finds the item's level through this id.
  detail->Item_ID = id;
  if (engine::Image* icon = detail->ItemImage.Get()) {
    icon->SetSprite(item->Icon_Image);
    icon->SetColor(glm::vec4(1.0f));
    // Icons of type 2 are mirrored left to right.
    icon->gameObject()->transform().SetLocalScale({item->Type == 2 ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
  if (detail->Total_LV)
    detail->Total_LV->SetText(item->Level == 0 ? "S" : "LV" + std::to_string(item->Level));
  if (detail->Name) detail->Name->SetText(item->Name);
  Paint(*detail, false);

  if (shop) {
    if (detail->NewIcon) detail->NewIcon->SetActive(record->IsShopNew);
    if (detail->QTYtext) detail->QTYtext->SetText(Count(record->QTY));
    if (detail->Points) detail->Points->SetText(Count(item->Cost));
    engine::ui::OnClick(detail->button.Get(), this, &Shop::OnItemClick_inShop, id);
  } else {
    if (detail->NewIcon) detail->NewIcon->SetActive(record->IsInventoryNew);
    if (detail->QTYtext) detail->QTYtext->SetText(Count(record->Available_Use_QTY));
    engine::ui::OnClick(detail->button.Get(), this, &Shop::OnItemClick_inInventory, id);
    // The button was appended above, so the last position is its own.
    InventoryItem_UpdateLocation(static_cast<int>(list.size()) - 1);
    // Left inactive here; both callers run the list's RefreshItem after spawning.
    button->SetActive(false);
  }

  // The five places of Icon_info hold either the roles of a super item or the power bonuses of an
  // ordinary one.
  if (item->superType != SuperType::NonSuperType) {
    Super_Items_Setting(*item, *detail);
  } else {
    // The order must match Icon_info: serve, bump, toss, attack, block.
    const int bonuses[5] = {item->ServePowerADD, item->BumpPowerADD, item->TossPowerADD, item->AttackPowerADD,
                            item->BlockPowerADD};
    for (int i = 0; i < 5; ++i) Item_Set_Ability(bonuses[i], detail->Icon_info[i].Get(), shop);
  }
  return button;
}

// A bonus of 0 hides its holder. A bonus of 5 reads "+ 5" in the shop and "5" in the inventory.
void Shop::Item_Set_Ability(int PowerAdd, engine::Text* text, bool IsShopItem) {
  if (!text) return;
  ShowHolder(text, PowerAdd != 0);
  if (PowerAdd != 0) text->SetText(IsShopItem ? "+ " + std::to_string(PowerAdd) : std::to_string(PowerAdd));
}

// Places beyond the item's roles are hidden, all of them if it has no role list; roles beyond the
// places are not shown.
void Shop::Super_Items_Setting(const ItemData& item, Item_Detail& detail) {
  const std::size_t roles = item.itemForRoles ? item.itemForRoles->size() : 0;
  for (std::size_t i = 0; i < detail.Icon_info.size(); ++i) {
    engine::Text* text = detail.Icon_info[i].Get();
    if (i < roles) {
      Super_Item_Set((*item.itemForRoles)[i], text);
      ShowHolder(text, true);
    } else {
      ShowHolder(text, false);
    }
  }
}

void Shop::Super_Item_Set(RolePos role, engine::Text* text) {
  if (!text) return;
  text->SetText(std::string(EnumName(role)));
  text->SetColor(RoleColor(role));
  // A role is one letter: no power's heading beside it, and a holder its size.
  engine::Transform* holder = text->transform()->parent();
  if (!holder) return;
  for (int c = 0; c < holder->childCount(); ++c)
    if (engine::GameObject* o = holder->GetChild(c)->gameObject(); o != text->gameObject())
      if (auto* heading = o->GetComponent<engine::Text>()) heading->SetText("");
  auto* box = holder->gameObject()->GetComponent<engine::RectTransform>();
  auto* letter = text->gameObject()->GetComponent<engine::RectTransform>();
  if (!box || !letter) return;
  // Only ever narrows the holder: a width of 120 becomes 56, while 40 stays 40.
  box->sizeDelta.x = std::min(box->sizeDelta.x, kRoleHolderWidth);
  engine::ui::Place::Fill().ApplyTo(*letter);
}

// A miss is logged as an error, so it suits lookups where the button is expected to exist.
engine::GameObject* Shop::Find_Item_by_ID(int ID, const std::vector<engine::Ref<engine::GameObject>>& list) {
  for (const auto& button : list)
    if (engine::GameObject* b = button.Get())
      if (auto* detail = b->GetComponent<Item_Detail>(); detail && detail->Item_ID == ID) return b;
  engine::Log::Error("no item button for item {}", ID);
  return nullptr;
}

void Shop::AddItemToInventory(int id) {
  const auto record = SaveManager::Ins ? SaveManager::Ins->FetchItemByID(id) : nullptr;
  // An owned item already has its inventory button, so buying another unit changes only the
  // counts, through QTYcount.
  if (!record || record->IsOwned) return;
  record->IsOwned = true;
  if (engine::GameObject* button = SpawnButton(id, OwnedItembuttons, inventoryButtonTemplate)) {
    engine::Transform* list = button->transform().parent();
    if (auto* selection = list ? list->gameObject()->GetComponent<ItemSelection>() : nullptr)
      selection->RefreshItem();
  }
}

// Step 1 moves a unit from the shop to the inventory, step 2 takes one to be worn and step 3 gives
// one back. With QTY 3 and Available_Use_QTY 0, buying gives 2 and 1, and wearing it then gives 2
// and 0. Neither count falls below zero. The records change in memory only; callers save.
void Shop::QTYcount(int index, int Step) {
  const auto record = SaveManager::Ins ? SaveManager::Ins->FetchItemByID(index) : nullptr;
  if (!record) return;
  if (Step == 1) {
    if (record->QTY > 0) {
      --record->QTY;
      ++record->Available_Use_QTY;
    }
    if (engine::GameObject* b = Find_Item_by_ID(index, ShopItembuttons))
      if (auto* detail = b->GetComponent<Item_Detail>(); detail && detail->QTYtext)
        detail->QTYtext->SetText(Count(record->QTY));
  } else if (Step == 2) {
    if (record->Available_Use_QTY > 0) --record->Available_Use_QTY;
  } else if (Step == 3) {
    ++record->Available_Use_QTY;
  }
  if (engine::GameObject* b = Find_Item_by_ID(index, OwnedItembuttons))
    if (auto* detail = b->GetComponent<Item_Detail>(); detail && detail->QTYtext)
      detail->QTYtext->SetText(Count(record->Available_Use_QTY));
}

void Shop::BuyButtonClick() {
  SaveManager* save = SaveManager::Ins;
  const ItemData* item = Item(selectItemID);
  const auto record = save ? save->FetchItemByID(selectItemID) : nullptr;
  // With nothing chosen the id is -1, which finds no item, so the click does nothing.
  if (!item || !record || record->QTY <= 0) return;
  // Copied because SetChosen(-1) clears selectItemID at the end.
  const int id = selectItemID;
  if (save->BuyItem(id, item->Cost)) {
    if (itemBuySetText) itemBuySetText->SetText(kDone);
    // Must come before QTYcount, which also looks for the inventory button: on a first purchase it
    // would not exist yet and be logged as missing.
    AddItemToInventory(id);
    QTYcount(id, 1);
    save->Save_GameData(false);
    save->Save_State();
    PlayUi(kPurchaseSound);
    if (Points_Manager::Instance) Points_Manager::Instance->Current_Points_Update();
    engine::Log::Info("bought {} for {} points, {} left in the shop, {} points left", item->Name, item->Cost,
                      record->QTY, save->State().Point);
  } else if (itemBuySetText) {
    itemBuySetText->SetText(kNotEnoughPoints);
  }
  // A sold-out button is only switched off and stays in the list, so loops over ShopItembuttons
  // have to expect inactive entries.
  if (record->QTY <= 0) {
    if (engine::GameObject* b = Find_Item_by_ID(id, ShopItembuttons)) b->SetActive(false);
    engine::Log::Info("This ITEM are All SOLD {}", item->Name);
  }
  // The selection is dropped after a refusal too, so every purchase needs a new click on an item.
  SetChosen(-1);
}

void Shop::TellNewBadges() {
  if (onNewBadges) onNewBadges();
}

// An id of -1 means no choice: the buy button is disabled and every shop button returns to its
// normal shade.
void Shop::SetChosen(int id) {
  selectItemID = id;
  if (engine::Button* buy = buyButton.Get()) buy->interactable = id != -1;
  for (const auto& b : ShopItembuttons)
    if (auto* detail = b ? b->GetComponent<Item_Detail>() : nullptr) Paint(*detail, detail->Item_ID == id);
}

void Shop::Paint(Item_Detail& detail, bool chosen) {
  engine::Button* b = detail.button.Get();
  const ItemData* item = Item(detail.Item_ID);
  if (!b || !item) return;
  // The level's colour, deep enough that white writing reads on it; the
  // chosen item lighter, so the purchase line's item is plain to see.
  const glm::vec3 level = glm::vec3(ItemColor(item->Level));
  // A colour channel of 0.5 becomes 0.31 normally, 0.43 when chosen and 0.21 when pressed.
  b->colors.normal = glm::vec4(level * (chosen ? kChosenShade : kButtonShade), 1.0f);
  b->colors.pressed = glm::vec4(level * kPressedShade, 1.0f);
  // Same as normal, so that interface focus alone does not look like a choice.
  b->colors.selected = b->colors.normal;
}

void Shop::OnItemClick_inShop(int currentIndex) {
  const ItemData* item = Item(currentIndex);
  const auto record = SaveManager::Ins ? SaveManager::Ins->FetchItemByID(currentIndex) : nullptr;
  if (!item || !record) return;
  SetChosen(currentIndex);
  // Cleared in memory; this click does not save by itself.
  record->IsShopNew = false;
  if (engine::GameObject* b = Find_Item_by_ID(currentIndex, ShopItembuttons))
    if (auto* detail = b->GetComponent<Item_Detail>(); detail && detail->NewIcon)
      detail->NewIcon->SetActive(false);
  if (itemBuySetText) itemBuySetText->SetText(item->Name + ": -" + std::to_string(item->Cost) + " Points");
  TellNewBadges();
  PlayUi(kClickSound);
}

void Shop::OnItemClick_inInventory(int itemData_id) {
  SaveManager* save = SaveManager::Ins;
  const ItemData* item = Item(itemData_id);
  const auto record = save ? save->FetchItemByID(itemData_id) : nullptr;
  playerInventorySelection* view = playerInventorySelect.Get();
  if (!item || !record || !view) return;
  const auto player = save->FetchMYTByID(view->ShownPlayerID());
  // The item's type is used as the slot index below, so a type outside the slots is turned away.
  if (!player || item->Type < 0 || item->Type >= kItemSlotCount) return;
  selectItemID = itemData_id;
  record->IsInventoryNew = false;
  if (engine::GameObject* b = Find_Item_by_ID(itemData_id, OwnedItembuttons))
    if (auto* detail = b->GetComponent<Item_Detail>(); detail && detail->NewIcon)
      detail->NewIcon->SetActive(false);
  TellNewBadges();
  if (!record->IsOwned) return;

  const int slot = item->Type;
  // Guarantees an entry for each slot before one is indexed; -1 stands for an empty slot.
  player->OwnerItems.resize(kItemSlotCount, -1);
  int& worn = player->OwnerItems[static_cast<std::size_t>(slot)];
  // Clicking the worn item takes it off: its unit returns to the stock, the light goes out and the
  // slot becomes -1.
  if (worn == itemData_id) {
    QTYcount(itemData_id, 3);
    SetLight(slot, false);
    worn = -1;
  } else {
    const DataList* d = dataList.Get();
    const PlayerData* body = d && player->ID >= 0 && player->ID < static_cast<int>(d->PlayerData.size())
                                 ? d->PlayerData[static_cast<std::size_t>(player->ID)].get()
                                 : nullptr;
    // Only slot 0 is tied to a role. An item there without a role list is refused for every role,
    // and the check is skipped when the player has no data entry.
    if (slot == 0 && body) {
      const auto& roles = item->itemForRoles;
      if (!roles || std::find(roles->begin(), roles->end(), body->Role) == roles->end()) {
        if (InfoPanelController::Ins)
          InfoPanelController::Ins->InfoPanelOn(
              std::string(kWrongRole) + std::string(EnumName(body->Role)) + " player", kWrongRoleSeconds);
        return;
      }
    }
    // Tested only when putting on, so an item can be taken off with no units left. If the single
    // unit is worn by another player, the count is 0 and the click is refused.
    if (record->Available_Use_QTY <= 0) {
      if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(kNoStock, kNoStockSeconds);
      return;
    }
    // The item being replaced gives its unit back before selectItem is called, while worn still
    // holds its id.
    if (worn != -1) {
      QTYcount(worn, 3);
      SetLight(slot, false);
    }
    save->selectItem(player->ID, itemData_id);
    view->Item_OnClick_PowerRiseText(itemData_id);
    QTYcount(itemData_id, 2);
  }
  PlayUi(kClickSound);
  view->InventoryUpdatePlayerState();
  // Both branches save here; the refusals return earlier, before any stock or worn item has
  // changed.
  save->Save_State();
}

void Shop::SetLight(int slot, bool on) {
  if (slot < 0 || slot >= static_cast<int>(currentItemLight.size())) return;
  if (engine::GameObject* light = currentItemLight[static_cast<std::size_t>(slot)].Get())
    light->SetActive(on);
}

// Switches every slot's light off first, so an unknown player or an empty slot ends up dark. A
// light comes on only if the worn item's button is active in its list.
void Shop::check_items_Used(int id) {
  const auto player = SaveManager::Ins ? SaveManager::Ins->FetchMYTByID(id) : nullptr;
  for (int slot = 0; slot < kItemSlotCount; ++slot) {
    SetLight(slot, false);
    // A player's list may be shorter than the number of slots; the absent entries count as empty.
    if (!player || slot >= static_cast<int>(player->OwnerItems.size())) continue;
    const int worn = player->OwnerItems[static_cast<std::size_t>(slot)];
    if (worn == -1) continue;
    for (const auto& button : OwnedItembuttons) {
      engine::GameObject* b = button.Get();
      auto* detail = b ? b->GetComponent<Item_Detail>() : nullptr;
      if (detail && detail->Item_ID == worn && b->activeSelf()) Current_ItemLight_ToggleOn(slot);
    }
  }
}

void Shop::Check_SelectLight() {
  if (playerInventorySelection* view = playerInventorySelect.Get()) check_items_Used(view->ShownPlayerID());
}

void Shop::Current_ItemLight_ToggleOn(int type) {
  // Off and on again, so the highlight wakes as if new.
  SetLight(type, false);
  SetLight(type, true);
}

// Takes a position in OwnedItembuttons, not an item id. The item's type picks the panel, and
// without a panel for it the button stays where it is.
void Shop::InventoryItem_UpdateLocation(int itemDataIndex) {
  if (itemDataIndex < 0 || itemDataIndex >= static_cast<int>(OwnedItembuttons.size())) return;
  engine::GameObject* button = OwnedItembuttons[static_cast<std::size_t>(itemDataIndex)].Get();
  auto* detail = button ? button->GetComponent<Item_Detail>() : nullptr;
  const ItemData* item = detail ? Item(detail->Item_ID) : nullptr;
  if (!item || item->Type < 0 || item->Type >= static_cast<int>(inventoryPanel.size())) return;
  if (engine::GameObject* list = inventoryPanel[static_cast<std::size_t>(item->Type)].Get())
    button->transform().SetParent(&list->transform(), false);
}

void Shop::Scroll_in_newest() {
  engine::ScrollRect* list = shopList.Get();
  engine::RectTransform* content = list ? list->content() : nullptr;
  if (!content) return;
  const auto* column = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
  int newest = -1;
  // SpawnButton lists only buttons that have an Item_Detail, so the component is read here and
  // below without a test.
  for (const auto& b : ShopItembuttons)
    if (b && b->activeSelf())
      if (const ItemData* item = Item(b->GetComponent<Item_Detail>()->Item_ID))
        newest = std::max(newest, item->Level);
  // The buttons stand in item order, so in level order: the rows above the
  // first of the newest level are scrolled out of view.
  float above = column ? column->padding.top : 0.0f;
  // Adds up the height and spacing of the active rows before the first newest one. With a top
  // padding of 10, a spacing of 5 and three older rows of height 100, the content moves to 325.
  // With no active row only the padding remains.
  for (const auto& b : ShopItembuttons) {
    if (!b || !b->activeSelf()) continue;
    const ItemData* item = Item(b->GetComponent<Item_Detail>()->Item_ID);
    if (item && item->Level == newest) break;
    if (const auto* rect = b->GetComponent<engine::RectTransform>())
      above += rect->sizeDelta.y + (column ? column->spacing : 0.0f);
  }
  // Stops a scroll still in motion, which could otherwise carry the list away from the position
  // set next.
  list->StopMovement();
  content->anchoredPosition.y = above;
}

}  // namespace game
