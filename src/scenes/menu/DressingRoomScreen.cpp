// The dressing room screen: the player turning in the middle, her name,
// role, flag, grade and super power beside her, the five power bars, and
// the six item slots, each a list browsed by its arrows.
#include <utility>
#include <vector>

#include "data/ItemData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "progression/DressingRoom.h"
#include "progression/Shop.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;

// A panel is assembled from three groups of widgets, and their pointers are stored in the
// playerInventorySelection view and in the Shop, which work them afterwards. Each card is
// registered with one DressingRoomLayout, which holds a portrait and a landscape place for it and
// moves them all when the screen turns. Button presses go to the view for changing player, to a
// slot's ItemSelection for changing item, and to the menu for going back. The Shop must already be
// in the handles when the build starts, because the slots write into it.
constexpr const char* kSlotNames[6] = {"SUPER POWER", "ARM SLEEVE", "GUARD SLEEVE",
                                       "KNEE PADS",   "SOCKS",      "SHOES"};
constexpr glm::vec4 kWornLight{1.0f, 0.84f, 0.20f, 1.0f};

// Keeps each of its pieces at its portrait or its landscape place, as the screen stands.
class DressingRoomLayout : public engine::Component {
 public:
  // The reference is looked up again at every move, so a piece whose rect is gone is skipped.
  struct Piece {
    engine::Ref<engine::RectTransform> rect;
    Place portrait, landscape;
  };
  std::vector<Piece> pieces;
  // The slot grid's cells, as wide as its card allows.
  engine::Ref<engine::GridLayoutGroup> grid;
  // Both stay zero until ItemSlots sets them along with the grid.
  glm::vec2 portraitCell{0.0f}, landscapeCell{0.0f};

  // Only records the two places. The object keeps the place it was created with until the next
  // Apply, on enable or on a turn of the screen.
  void Add(GameObject* o, const Place& portrait, const Place& landscape) {
    pieces.push_back({o->GetComponent<engine::RectTransform>(), portrait, landscape});
  }
  void OnEnable() override { Apply(); }
  // Polls the orientation and does the work only when it differs from the one last applied, so a
  // place changed by other code stays changed until the screen turns.
  void Update() override {
    if (engine::Screen::portrait() != portrait_) Apply();
  }

 private:
  // Stores the orientation before anything moves; without that, Update would see a difference and
  // lay everything out again on every call.
  void Apply() {
    portrait_ = engine::Screen::portrait();
    for (Piece& piece : pieces)
      if (engine::RectTransform* rect = piece.rect.Get())
        (portrait_ ? piece.portrait : piece.landscape).ApplyTo(*rect);
    // The grid sizes its own cells, so the slots are not pieces: only the cell size changes with
    // the orientation.
    if (grid) grid->cellSize = portrait_ ? portraitCell : landscapeCell;
  }
  bool portrait_ = true;
};

TextStyle Aligned(int size, engine::TextAnchor align) {
  TextStyle style = TextStyle::Fitted(size);
  style.align = align;
  return style;
}

engine::Button* Arrow(engine::Transform* parent, const char* name, const Place& place, const char* caption) {
  return CreateButton(parent, name, place, caption, ButtonStyle::Fitted(Tone::Secondary));
}

// Name, role and flag; the grade and the super power; the arrows between players.
void PlayerCards(GameObject* panel, DressingRoomLayout& layout, playerInventorySelection& view,
                 MainMenuHandles& h) {
  // The size given here is a placeholder in practice, since the layout sets the card's real place
  // for each orientation on the next line.
  GameObject* left = CreatePanel(&panel->transform(), "PlayerCard", Place::Sized({230.0f, 330.0f}));
  layout.Add(left, Place::FromTopLeft(10.0f, 110.0f, 230.0f, 330.0f),
             Place::FromTopLeft(10.0f, 110.0f, 420.0f, 200.0f));
  engine::Transform* l = &left->transform();
  view.playerName = CreateLabel(l, "playerName", Place::FromTopLeft(10.0f, 10.0f, 200.0f, 56.0f), "",
                                Aligned(36, engine::TextAnchor::MiddleLeft));
  view.RoleText = CreateLabel(l, "RoleText", Place::FromTopLeft(10.0f, 70.0f, 90.0f, 60.0f), "",
                              Aligned(48, engine::TextAnchor::MiddleLeft));
  view.Flag = CreateImage(l, "Flag", Place::FromTopLeft(110.0f, 76.0f, 72.0f, 48.0f),
                          {.color = glm::vec4(1.0f), .radius = 4.0f, .touches = false});
  // Under the name upright; right of the card, beside the name, in landscape.
  const glm::vec2 arrow{100.0f, 96.0f};
  h.dressPlayerLeft = Arrow(l, "PlayerLeft", Place::Sized(arrow), "<");
  h.dressPlayerRight = Arrow(l, "PlayerRight", Place::Sized(arrow), ">");
  // Upright, the two arrows fill the 230 wide card from edge to edge: 10 + 100 + 10 + 100 + 10. In
  // landscape both hang from the right edge of a 420 wide card, at 204 to 304 and 310 to 410,
  // which leaves the left part to the role and the flag.
  layout.Add(h.dressPlayerLeft->gameObject(),
             Place::Pinned(anchor::kBottomLeft, anchor::kBottomLeft, {10.0f, 10.0f}, arrow),
             Place::Pinned(anchor::kBottomRight, anchor::kBottomRight, {-116.0f, 10.0f}, arrow));
  layout.Add(h.dressPlayerRight->gameObject(),
             Place::Pinned(anchor::kBottomRight, anchor::kBottomRight, {-10.0f, 10.0f}, arrow),
             Place::Pinned(anchor::kBottomRight, anchor::kBottomRight, {-10.0f, 10.0f}, arrow));

  GameObject* right = CreatePanel(&panel->transform(), "GradeCard", Place::Sized({230.0f, 330.0f}));
  layout.Add(right, Place::FromTopLeft(480.0f, 110.0f, 230.0f, 330.0f),
             Place::FromTopLeft(720.0f, 110.0f, 550.0f, 110.0f));
  engine::Transform* r = &right->transform();
  // Upright the grade stands large over the super power; turned, the two side by side.
  const auto piece = [&layout](GameObject* o, const Place& portrait, const Place& landscape) {
    layout.Add(o, portrait, landscape);
  };
  // Every label gets the same throwaway place, so each one must be passed to piece() or it would
  // stay there.
  const auto label = [r](const char* name, const char* text, int size) {
    return CreateLabel(r, name, Place::Sized({100.0f, 40.0f}), text, TextStyle::Fitted(size));
  };
  piece(label("GradeCaption", "GRADE", 28)->gameObject(), Place::FromTopLeft(10.0f, 10.0f, 210.0f, 40.0f),
        Place::FromTopLeft(10.0f, 8.0f, 100.0f, 36.0f));
  view.gradeText = label("gradeText", "", 96);
  piece(view.gradeText->gameObject(), Place::FromTopLeft(10.0f, 48.0f, 210.0f, 110.0f),
        Place::FromTopLeft(10.0f, 42.0f, 100.0f, 62.0f));
  piece(label("SuperCaption", "SUPER", 28)->gameObject(), Place::FromTopLeft(10.0f, 168.0f, 210.0f, 40.0f),
        Place::FromTopLeft(130.0f, 8.0f, 100.0f, 36.0f));
  // Centred under its caption in both orientations: 60 + 55 is half of the 230 wide card, and 148
  // + 32 equals the caption's middle at 130 + 50.
  view.SuperDisplay = CreateImage(r, "SuperDisplay", Place::Sized({100.0f, 100.0f}),
                                  {.color = glm::vec4(1.0f), .touches = false});
  piece(view.SuperDisplay->gameObject(), Place::FromTopLeft(60.0f, 212.0f, 110.0f, 110.0f),
        Place::FromTopLeft(148.0f, 42.0f, 64.0f, 64.0f));
  OnClick(h.dressPlayerLeft, &view, &playerInventorySelection::toggleLeft);
  OnClick(h.dressPlayerRight, &view, &playerInventorySelection::toggleRight);
}

void PowerBars(GameObject* panel, DressingRoomLayout& layout, playerInventorySelection& view) {
  GameObject* card = CreatePanel(&panel->transform(), "Powers", Place::Sized({700.0f, 260.0f}));
  layout.Add(card, Place::FromTopLeft(10.0f, 450.0f, 700.0f, 260.0f),
             Place::FromTopLeft(10.0f, 320.0f, 420.0f, 270.0f));
  // The group stacks the rows, so they need no places of their own. Five rows of 46, four gaps of
  // 2 and the padding of 10 above and below come to 258, which fits the 260 of the portrait card;
  // a taller row would not.
  auto* rows = card->AddComponent<engine::VerticalLayoutGroup>();
  rows->padding = {12.0f, 12.0f, 10.0f, 10.0f};
  rows->spacing = 2.0f;
  rows->childForceExpandWidth = true;
  // The index ties together the row, heading, bar, value and pop text of one power, so all five
  // arrays must be filled at the same position.
  for (std::size_t i = 0; i < 5; ++i) {
    GameObject* row = CreateBox(&card->transform(), std::string("skillBar") + std::to_string(i),
                                Place::Sized({100.0f, 46.0f}));
    engine::Transform* t = &row->transform();
    view.skillBar[i] = row;
    view.headingText[i] =
        CreateLabel(t, "Heading", Place::Pinned(anchor::kLeft, anchor::kLeft, {0.0f, 0.0f}, {130.0f, 46.0f}),
                    "", Aligned(28, engine::TextAnchor::MiddleLeft));
    // The bar takes what the fixed columns leave: 130 at the left for the heading and 140 at the
    // right for the value and the pop text, hence the -270.
    Place bar = Place::Span(anchor::kLeft, anchor::kRight, {0.0f, 0.0f}, {-270.0f, 24.0f});
    // Shifts the centre by half the difference between the two columns, -5. In a row 676 wide the
    // bar is 406 wide and runs from 130 to 536, 6 short of the value at 542.
    bar.position.x = (130.0f - 140.0f) * 0.5f;
    view.currentBar[i] = CreateLevelBar(t, "Bar", bar, 0.0f, playerInventorySelection::kBarTop);
    view.ratioText[i] =
        CreateLabel(t, "Value", Place::Pinned(anchor::kRight, anchor::kRight, {-70.0f, 0.0f}, {64.0f, 46.0f}),
                    "", Aligned(30, engine::TextAnchor::MiddleRight));
    TextStyle pop = Aligned(30, engine::TextAnchor::MiddleLeft);
    pop.color = {0.45f, 1.0f, 0.45f, 1.0f};
    view.PowerRiseUpText[i] = CreateLabel(
        t, "Pop", Place::Pinned(anchor::kRight, anchor::kRight, {0.0f, 0.0f}, {64.0f, 46.0f}), "", pop);
  }
}

// One slot: its name, the worn-item light, the list between two arrows.
void SlotCell(engine::Transform* parent, int slot, Shop& shop, MainMenuHandles& h) {
  // The slot number is also the index into the Shop's arrays, the handles and kSlotNames, so their
  // orders must agree.
  const auto s = static_cast<std::size_t>(slot);
  GameObject* cell =
      CreateBox(parent, std::string("Slot") + std::to_string(slot), Place::Sized({100.0f, 100.0f}));
  engine::Transform* t = &cell->transform();
  CreateLabel(t, "SlotName", Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -16.0f}, {0.0f, 32.0f}),
              kSlotNames[s], TextStyle::Fitted(26));
  // Leaves 56 at each side, an arrow of 52 and a gap of 4, and 36 above for the slot's name but
  // only 2 below. In the portrait cell of 335 by 138 that is an area of 223 by 100.
  Place middle = Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, -17.0f}, {-112.0f, -38.0f});
  GameObject* light =
      CreatePanel(t, "currentItemLight", middle, {.color = kWornLight, .radius = 18.0f, .touches = false});
  // Starts dark; the browse handler below asks the Shop to check the lights after each step.
  light->SetActive(false);
  shop.currentItemLight[s] = light;
  GameObject* empty =
      CreatePanel(t, "noItemIcon", middle, {.color = {1.0f, 1.0f, 1.0f, 0.08f}, .touches = false});
  CreateLabel(&empty->transform(), "Text", Place::Fill({8.0f, 4.0f}), "NONE", TextStyle::Fitted(28));
  Place inner = middle;
  // Four less on every side than the light behind it, so the light shows as a border round the
  // list.
  inner.size -= glm::vec2(8.0f);
  GameObject* list = CreateBox(t, "inventoryPanel", inner);
  auto* selection = list->AddComponent<ItemSelection>();
  shop.inventoryPanel[s] = list;
  // Sits on the cell and not on the list or the sign, and holds references to both.
  auto* none = cell->AddComponent<noItemController>();
  none->noItemIcon = empty;
  none->list = list;

  h.slotLeft[s] = Arrow(
      t, "Left", Place::Pinned(anchor::kBottomLeft, anchor::kBottomLeft, {0.0f, 4.0f}, {52.0f, 100.0f}), "<");
  h.slotRight[s] =
      Arrow(t, "Right",
            Place::Pinned(anchor::kBottomRight, anchor::kBottomRight, {0.0f, 4.0f}, {52.0f, 100.0f}), ">");
  // The handlers outlive this call, so they hold a reference that is tested at each press instead
  // of the plain Shop& parameter.
  engine::Ref<Shop> shopRef(&shop);
  // One handler serves both arrows, with the direction bound at OnClick. The step comes before the
  // light check, so the check sees the newly chosen item.
  const auto browse = [shopRef](ItemSelection& items, bool right) {
    right ? items.toggleRight() : items.toggleLeft();
    if (shopRef) shopRef->Check_SelectLight();
  };
  OnClick(h.slotLeft[s], selection, browse, false);
  OnClick(h.slotRight[s], selection, browse, true);
}

void ItemSlots(GameObject* panel, DressingRoomLayout& layout, Shop& shop, MainMenuHandles& h) {
  GameObject* card = CreatePanel(&panel->transform(), "Items", Place::Sized({700.0f, 440.0f}));
  layout.Add(card, Place::FromTopLeft(10.0f, 720.0f, 700.0f, 436.0f),
             Place::FromTopLeft(720.0f, 230.0f, 550.0f, 480.0f));
  auto* grid = card->AddComponent<engine::GridLayoutGroup>();
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->padding = {10.0f, 10.0f, 6.0f, 6.0f};
  grid->spacing = {10.0f, 4.0f};
  for (int slot = 0; slot < kItemSlotCount; ++slot) SlotCell(&card->transform(), slot, shop, h);
  layout.grid = grid;
  // Two columns fill the card's width exactly: 2 x 335 + 10 + 20 = 700 upright and 2 x 260 + 10 +
  // 20 = 550 in landscape. Three rows take 434 of 436 and 476 of 480, so a larger cell or gap
  // needs a larger card.
  layout.portraitCell = {335.0f, 138.0f};
  layout.landscapeCell = {260.0f, 152.0f};
}

}  // namespace

GameObject* BuildDressingRoomPanel(engine::Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  GameObject* panel = CreateBox(parent, "DressRoomCanvas", Place::Fill());
  auto* layout = panel->AddComponent<DressingRoomLayout>();
  auto* view = panel->AddComponent<playerInventorySelection>();
  h.inventoryView = view;
  // Dereferenced without a test: the shop manager has to be in the handles before this panel is
  // built.
  Shop& shop = *h.shopManager;
  shop.playerInventorySelect = view;
  PlayerCards(panel, *layout, *view, h);
  PowerBars(panel, *layout, *view);
  ItemSlots(panel, *layout, shop, h);
  // This screen's entry in the shared array of back buttons is number 1. The layout gives it the
  // space under the items card upright and under the power bars in landscape.
  h.panelBack[1] = CreateButton(&panel->transform(), "BackButton", Place::Sized({300.0f, 96.0f}), "BACK",
                                ButtonStyle::Fitted(Tone::Secondary));
  layout->Add(h.panelBack[1]->gameObject(), Place::FromTopLeft(10.0f, 1170.0f, 300.0f, 96.0f),
              Place::FromTopLeft(10.0f, 610.0f, 300.0f, 96.0f));
  OnClick(h.panelBack[1], &menu, &MainMenu::OnBackClick);
  return panel;
}

}  // namespace game
