// The shop screen: the items on offer as cards in a list a thumb scrolls,
// the purchase line, BUY and BACK; and the two item buttons the shop makes.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/Shop.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

constexpr glm::vec4 kIconBacking{0.04f, 0.05f, 0.09f, 0.85f};
constexpr glm::vec4 kNewBadge{0.98f, 0.20f, 0.25f, 1.0f};
// Dark enough that a role's colour and white values read on any level's colour.
constexpr glm::vec4 kHolder{0.02f, 0.03f, 0.06f, 0.55f};
// Both item buttons index this table with the slot number that Icon_info uses, so tag i, the
// object named "Bonus" plus that tag, and value label i belong together. Reordering the tags
// relabels the values without moving them.
constexpr const char* kPowerTags[5] = {"SRV", "BMP", "TOS", "ATK", "BLK"};

// A fitted style hung from the left edge, for text that should start at a fixed x however long it
// is.
TextStyle Left(int size) {
  TextStyle style = TextStyle::Fitted(size);
  style.align = engine::TextAnchor::MiddleLeft;
  return style;
}

// The five bonus (or role) holders in a row; the hidden ones take no room.
void BonusRow(engine::Transform* parent, const Place& place, Item_Detail& detail, float holderWidth,
              bool tags) {
  GameObject* row = CreateBox(parent, "Bonuses", place);
  // The layout group places the holders, so none carries a position of its own. At the shop card's
  // 128 width, two shown holders and the gap between them take 128 + 6 + 128 = 262 of the row's
  // 340.
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 6.0f;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  for (int i = 0; i < 5; ++i) {
    GameObject* holder =
        CreatePanel(&row->transform(), std::string("Bonus") + kPowerTags[i],
                    Place::Sized({holderWidth, 40.0f}), {.color = kHolder, .radius = 8.0f, .touches = false});
    // The tag takes 48% of the holder and the value the rest. At 128 wide that is 61.44 and 66.56,
    // each label centred on half its own width from its edge. Without tags the width is 0 and the
    // value fills the holder.
    const float tagWidth = tags ? holderWidth * 0.48f : 0.0f;
    if (tags) {
      TextStyle tag = TextStyle::Fitted(26);
      tag.color = {0.80f, 0.86f, 0.95f, 1.0f};
      CreateLabel(&holder->transform(), "Tag",
                  Place::At(anchor::kLeft, {tagWidth * 0.5f + 2.0f, 0.0f}, {tagWidth, 40.0f}), kPowerTags[i],
                  tag);
    }
    // The value starts empty and sits directly under its holder, so code that has the label can
    // reach the holder as its parent. The index must match kPowerTags.
    detail.Icon_info[static_cast<std::size_t>(i)] = CreateLabel(
        &holder->transform(), "Value",
        Place::At(anchor::kRight, {-(holderWidth - tagWidth) * 0.5f, 0.0f}, {holderWidth - tagWidth, 40.0f}),
        "", TextStyle::Fitted(28));
  }
}

// The icon on its dark disc, with the level written over its corner.
void IconWithLevel(engine::Transform* parent, const Place& place, float size, Item_Detail& detail) {
  // A radius of half the size turns the square panel into a disc, so size must equal the sides
  // given in place. For 126 the radius is 63 and the icon inside is 108.36 wide, which leaves a
  // dark rim.
  GameObject* disc = CreatePanel(parent, "IconDisc", place,
                                 {.color = kIconBacking, .radius = size * 0.5f, .touches = false});
  detail.ItemImage = CreateImage(&disc->transform(), "ItemImage", Place::Sized({size * 0.86f, size * 0.86f}),
                                 {.color = glm::vec4(1.0f), .touches = false});
  // The level plate is a child of the disc and is made after the icon, hung from the disc's top
  // left corner. Its text stays empty here; Total_LV is the handle for filling it.
  GameObject* level =
      CreatePanel(&disc->transform(), "Level", Place::At(anchor::kTopLeft, {18.0f, -10.0f}, {64.0f, 34.0f}),
                  {.color = {0.02f, 0.03f, 0.06f, 0.9f}, .radius = 10.0f, .touches = false});
  detail.Total_LV =
      CreateLabel(&level->transform(), "Total_LV", Place::Sized({60.0f, 34.0f}), "", TextStyle::Fitted(28));
}

// Opens the shop on its newest items, once the menu has shown the panel.
class ShopOpening : public engine::Component {
 public:
  // Runs on each enable, so the list jumps again whenever the panel is switched back on, not just
  // the first time.
  void OnEnable() override { StartCoroutine(Scroll()); }

 private:
  // Being static, the coroutine holds no pointer to this component while it waits; it looks the
  // shop up afresh when it resumes.
  static engine::Coroutine Scroll() {
    // The jump is put off by a frame, so the enabling that started it has finished before the list
    // is moved.
    co_await engine::Wait::NextFrame();
    // Tested after the wait, not before, since the shop could have gone in the frame between.
    if (Shop::Instance) Shop::Instance->Scroll_in_newest();
  }
};

// The badge's centre lies 46 in and 22 down from the button's top right corner. With a size of 76
// by 34 that leaves 8 free on the right and 5 above. The caller keeps the returned object in
// NewIcon.
GameObject* NewBadge(engine::Transform* parent) {
  GameObject* badge =
      CreatePanel(parent, "NewIcon", Place::At(anchor::kTopRight, {-46.0f, -22.0f}, {76.0f, 34.0f}),
                  {.color = kNewBadge, .radius = 12.0f, .touches = false});
  CreateLabel(&badge->transform(), "Text", Place::Sized({72.0f, 34.0f}), "NEW", TextStyle::Fitted(26));
  return badge;
}

// Shop receives this function as its template for shop cards. It returns a whole card whose
// Item_Detail points at the labels and images inside it; the texts that depend on the item are
// left empty for whoever fills the card.
GameObject* ShopItemButton(engine::Transform* parent) {
  constexpr glm::vec2 kSize{660.0f, 150.0f};
  // The button's own caption is empty because the card's words are separate labels laid over it.
  engine::Button* button = CreateButton(parent, "ShopItem", Place::Sized(kSize), "");
  engine::Transform* t = &button->gameObject()->transform();
  auto* detail = button->gameObject()->AddComponent<Item_Detail>();
  detail->button = button;
  // The size is given twice and both must agree. The disc is centred at x 76 with radius 63, so it
  // ends at 139 and the name and bonuses can start at 150.
  IconWithLevel(t, Place::At(anchor::kLeft, {76.0f, 0.0f}, {126.0f, 126.0f}), 126.0f, *detail);
  detail->Name = CreateLabel(t, "Name", Place::FromTopLeft(150.0f, 14.0f, 330.0f, 50.0f), "", Left(32));
  BonusRow(t, Place::FromTopLeft(150.0f, 84.0f, 340.0f, 44.0f), *detail, 128.0f, true);
  TextStyle price = TextStyle::Fitted(36);
  detail->Points = CreateLabel(t, "Points", Place::FromTopLeft(500.0f, 30.0f, 150.0f, 48.0f), "", price);
  CreateLabel(t, "PointsCaption", Place::FromTopLeft(500.0f, 72.0f, 150.0f, 32.0f), "POINTS",
              TextStyle::Fitted(26));
  // The quantity is a label of its own beside a fixed "LEFT", so updating it means setting the
  // number alone. Points and its caption are split in the same way.
  detail->QTYtext =
      CreateLabel(t, "QTYtext", Place::FromTopLeft(500.0f, 104.0f, 70.0f, 36.0f), "", TextStyle::Fitted(28));
  CreateLabel(t, "QTYCaption", Place::FromTopLeft(566.0f, 104.0f, 84.0f, 36.0f), "LEFT", Left(26));
  detail->NewIcon = NewBadge(t);
  return button->gameObject();
}

// The inventory counterpart of ShopItemButton. It fills its parent, so the parent decides the
// size, and everything inside hangs from an edge or stretches instead of relying on a fixed width.
GameObject* InventoryItemButton(engine::Transform* parent) {
  engine::Button* button = CreateButton(parent, "InventoryItem", Place::Fill(), "");
  engine::Transform* t = &button->gameObject()->transform();
  auto* detail = button->gameObject()->AddComponent<Item_Detail>();
  detail->button = button;
  IconWithLevel(t, Place::At(anchor::kLeft, {42.0f, 0.0f}, {76.0f, 76.0f}), 76.0f, *detail);
  // The disc was made inside IconWithLevel, which does not return it, so it is found by name. The
  // name here must stay the same as the one used there, because the result is used at once.
  engine::Transform* disc = t->Find("IconDisc");
  GameObject* count =
      CreatePanel(disc, "Count", Place::At(anchor::kBottomRight, {-6.0f, 8.0f}, {52.0f, 32.0f}),
                  {.color = {0.02f, 0.03f, 0.06f, 0.9f}, .radius = 10.0f, .touches = false});
  detail->QTYtext =
      CreateLabel(&count->transform(), "QTYtext", Place::Sized({50.0f, 32.0f}), "", TextStyle::Fitted(26));
  // The bonuses (or roles) as bare values in small cells right of the icon.
  GameObject* cells = CreateBox(
      t, "Bonuses", Place::Span(anchor::kBottomLeft, anchor::kTopRight, {44.0f, 0.0f}, {-88.0f, -8.0f}));
  // The grid sets each cell's size and place. Three cells side by side need 3 * 44 + 2 * 4 = 140,
  // and two rows need 72. The area starts 88 from the left, past the disc, which ends at 80.
  auto* grid = cells->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {44.0f, 34.0f};
  grid->spacing = {4.0f, 4.0f};
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  for (int i = 0; i < 5; ++i) {
    GameObject* holder =
        CreatePanel(&cells->transform(), std::string("Bonus") + kPowerTags[i], Place::Sized({44.0f, 34.0f}),
                    {.color = kHolder, .radius = 8.0f, .touches = false});
    // These cells show no tag, so the slot number is all that ties a value to its bonus; keep the
    // order of kPowerTags.
    detail->Icon_info[static_cast<std::size_t>(i)] =
        CreateLabel(&holder->transform(), "Value", Place::Sized({44.0f, 34.0f}), "", TextStyle::Fitted(26));
  }
  detail->NewIcon = NewBadge(t);
  return button->gameObject();
}

}  // namespace

GameObject* BuildShopPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  // As wide as a phone held upright, as tall as the screen allows under the top bar.
  Place place;
  // Fixed width, stretched height: both anchors share x 0.5 while y runs from 0 to 1, so size.y is
  // added to the parent's height. With -130 and a shift of -55 the panel ends 10 above the
  // parent's bottom and 120 below its top.
  place.anchorMin = {0.5f, 0.0f};
  place.anchorMax = {0.5f, 1.0f};
  place.position = {0.0f, -55.0f};
  place.size = {700.0f, -130.0f};
  GameObject* panel = CreatePanel(parent, "shopCanvas", place);
  engine::Transform* t = &panel->transform();
  CreateLabel(t, "Title", Place::At(anchor::kTop, {0.0f, -40.0f}, {600.0f, 60.0f}), "SHOP",
              TextStyle::Fitted(44));

  // Inset by the same arithmetic, the list starts 180 above the panel's bottom and ends 80 below
  // its top. That clears the purchase line, which reaches up to 174, and the title, which reaches
  // down to 70.
  engine::ScrollRect* list =
      CreateScrollList(t, "Scroll View",
                       Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, 50.0f}, {-20.0f, -260.0f}));
  h.shopList = list;

  // The Shop sits on the parent, not on the panel, so switching the panel off does not by itself
  // disable it.
  auto* shop = parent->gameObject()->AddComponent<Shop>();
  h.shopManager = shop;
  // Cards belong in the list's content object, the part that scrolls, not in the scroll view
  // around it.
  shop->ShopPanel = list->content()->gameObject();
  // The functions themselves are stored, not their results, so a fresh button can be made for each
  // item.
  shop->shopButtonTemplate = ShopItemButton;
  shop->inventoryButtonTemplate = InventoryItemButton;

  shop->itemBuySetText =
      CreateLabel(t, "itemBuySetText", Place::At(anchor::kBottom, {0.0f, 146.0f}, {660.0f, 56.0f}),
                  Shop::kChooseItem, TextStyle::Fitted(32));
  h.panelBack[0] =
      CreateButton(t, "BackButton", Place::At(anchor::kBottomLeft, {170.0f, 62.0f}, {300.0f, 96.0f}), "BACK",
                   ButtonStyle::Fitted(Tone::Secondary));
  h.buy = CreateButton(t, "BuyButton", Place::At(anchor::kBottomRight, {-170.0f, 62.0f}, {300.0f, 96.0f}),
                       "BUY", ButtonStyle::Fitted());
  OnClick(h.panelBack[0], &menu, &MainMenu::OnBackClick);
  shop->buyButton = h.buy;
  shop->shopList = list;
  // This one does go on the panel, because its OnEnable has to fire when the panel is shown.
  panel->AddComponent<ShopOpening>();
  // The reference is taken now and copied into the callback, so h.buttons must be set before this
  // panel is built; a later change to it would not reach the callback. The test inside covers a
  // manager that has gone by then.
  engine::Ref<MainMenu_Buttons_Manager> buttons(h.buttons);
  shop->onNewBadges = [buttons] {
    if (buttons) buttons->Init_Newlogo();
  };
  // BUY starts disabled, in step with the purchase line, which starts by asking for a choice.
  h.buy->interactable = false;
  OnClick(h.buy, shop, &Shop::BuyButtonClick);
  return panel;
}

}  // namespace game
