#pragma once
// One item made available to the user: shop stock, pieces owned and not worn,
// and the shop and inventory badges.
namespace game {

struct Availble_ItemData {
  int ID = 0;
  int QTY = 0;
  int Available_Use_QTY = 0;
  bool IsOwned = false;
  bool IsShopNew = true;
  bool IsInventoryNew = true;

  Availble_ItemData() = default;
  Availble_ItemData(int id, int qty, int availableUseQty, bool isOwned, bool isShopNew, bool isInventoryNew)
      : ID(id),
        QTY(qty),
        Available_Use_QTY(availableUseQty),
        IsOwned(isOwned),
        IsShopNew(isShopNew),
        IsInventoryNew(isInventoryNew) {}

  bool operator==(const Availble_ItemData&) const = default;
};

}  // namespace game
