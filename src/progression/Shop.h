#pragma once
// The menu's shop and the items of the dressing room: the item buttons made
// from the progress record, buying piece by piece with points, and wearing
// one item a slot on the own-team player the dressing room shows.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DataList;
struct ItemData;
enum class RolePos : std::int32_t;
class playerInventorySelection;

// The parts of one item button the shop fills in.
class Item_Detail : public engine::Component {
 public:
  engine::Ref<engine::Image> ItemImage;
  int Item_ID = -1;
  engine::Ref<engine::GameObject> NewIcon;
  engine::Ref<engine::Text> Points;
  engine::Ref<engine::Text> Total_LV;
  engine::Ref<engine::Text> QTYtext;
  engine::Ref<engine::Text> Name;
  std::array<engine::Ref<engine::Text>, 5> Icon_info;
  engine::Ref<engine::Button> button;
};

class Shop : public engine::Component {
 public:
  static inline Shop* Instance = nullptr;
  engine::SingleInstance<Shop> instance_{Instance, this};

  static constexpr const char* kDone = "Done";
  static constexpr const char* kNotEnoughPoints = "Not enough Points!";
  static constexpr const char* kChooseItem = "Choose an item";
  static constexpr const char* kNoStock = " no more stock available!";
  static constexpr const char* kWrongRole = "This Super power is not for role ";
  static constexpr float kWrongRoleSeconds = 5.0f;
  static constexpr float kNoStockSeconds = 2.0f;

  // A button template builds one item button (an object with an Item_Detail) under a parent.
  using ButtonTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

  std::array<engine::Ref<engine::GameObject>, 6> currentItemLight;
  // The dressing room's item list of each slot, and the parent of the shop's buttons.
  std::array<engine::Ref<engine::GameObject>, 6> inventoryPanel;
  engine::Ref<playerInventorySelection> playerInventorySelect;
  engine::Ref<engine::GameObject> ShopPanel;
  ButtonTemplate shopButtonTemplate, inventoryButtonTemplate;
  std::vector<engine::Ref<engine::GameObject>> ShopItembuttons, OwnedItembuttons;
  engine::Ref<engine::Text> itemBuySetText;
  // Usable only while an item is chosen.
  engine::Ref<engine::Button> buyButton;
  // The list the shop's buttons stand in.
  engine::Ref<engine::ScrollRect> shopList;
  engine::Ref<DataList> dataList;
  int selectItemID = -1;
  // Called when an item's new badge may have changed: the menu's own badges follow.
  std::function<void()> onNewBadges;
  // Set when the last fill has made every button.
  bool spawnDone = false;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void InitialShop();
  engine::GameObject* SpawnButton(int id, std::vector<engine::Ref<engine::GameObject>>& list,
                                  const ButtonTemplate& buttonTemplate);
  void Item_Set_Ability(int PowerAdd, engine::Text* text, bool IsShopItem);
  void Super_Items_Setting(const ItemData& item, Item_Detail& detail);
  void Super_Item_Set(RolePos role, engine::Text* text);
  engine::GameObject* Find_Item_by_ID(int ID, const std::vector<engine::Ref<engine::GameObject>>& list);

  void AddItemToInventory(int id);
  void QTYcount(int index, int Step);
  void BuyButtonClick();
  void OnItemClick_inShop(int currentIndex);
  void OnItemClick_inInventory(int itemData_id);

  void check_items_Used(int id);
  void Check_SelectLight();
  void Current_ItemLight_ToggleOn(int type);
  void InventoryItem_UpdateLocation(int itemDataIndex);
  // Scrolls the list to the first item of the highest level on offer: the newest.
  void Scroll_in_newest();

 private:
  engine::Coroutine SpawnItems(int fill);
  const ItemData* Item(int id) const;
  void ClearButtons(std::vector<engine::Ref<engine::GameObject>>& list);
  void SetLight(int slot, bool on);
  void PlayUi(int clip);
  void SetChosen(int id);
  void TellNewBadges();
  void Paint(Item_Detail& detail, bool chosen);

  engine::Subscription loaded_;
  int fill_ = 0;  // a newer fill ends an older one
};

}  // namespace game
