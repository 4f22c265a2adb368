/*
 * Carries a substitution-board card through a drag. The start of the drag gathers the paired cards
 * into partners_, lights them, moves the card under `top` and lets raycasts pass through it. Later
 * drag events only reposition it, and the end puts the lights out and calls Settle. Settle reads
 * cardZone at that moment, so a cardZone changed during the drag decides where the card lands.
 */
#include "teammanagement/BoardCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

constexpr float kLiftedScale = 1.1f;

void Light(engine::GameObject* card, bool on) {
  if (!card) return;
  if (engine::Transform* light = card->transform().Find("HighLight")) light->gameObject()->SetActive(on);
  card->transform().SetLocalScale(glm::vec3(on ? kLiftedScale : 1.0f));
}

}  // namespace

int BoardCard::ID() const {
  const Draggable* card = gameObject()->GetComponent<Draggable>();
  return card ? card->card_ID : -1;
}

bool BoardCard::IsLibero() const {
  const Draggable* card = gameObject()->GetComponent<Draggable>();
  return card && card->typeofRole == RolePos::L;
}

void BoardCard::SetHighlight(bool on) { Light(gameObject(), on); }

void BoardCard::OnBeginDrag(engine::PointerEventData& e) {
  partners_.clear();
  SpawnCardsForSubs* board = spawnCardsForSubs.Get();
  if (board && board->SetUnderWay()) {
    const bool side = board->SideP1();
    // Adds the cards of one side that carry this ID. It passes over -1, which stands for no
    // partner, and the dragged card itself, which is lit separately below.
    const auto remember = [&](int id) {
      if (id == -1 || id == ID()) return;
      for (const auto& card : side ? board->P1_cards : board->P2_cards) {
        const BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
        if (c && c->ID() == id) partners_.emplace_back(card.Get());
      }
    };
    // A libero or the replacement lights that whole group; another card lights just the one its
    // regular substitution names.
    if (IsLibero() || ID() == board->Replacement(side)) {
      for (int libero : board->Liberos(side)) remember(libero);
      remember(board->Replacement(side));
    } else {
      remember(board->Find_Regular_Subs_inSubsList(ID()));
    }
  }
  for (const auto& partner : partners_) Light(partner.Get(), true);
  SetHighlight(true);
  dragging_ = true;
  cardZone = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
  placeholderParent = cardZone;
  // Above every place, and letting the touch fall through to the place under it.
  if (engine::GameObject* over = top.Get()) transform()->SetParent(&over->transform(), false);
  auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  FollowPointer(e);
}

void BoardCard::FollowPointer(const engine::PointerEventData& e) {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Anchored to the parent's top left corner, where y grows upward, so the pointer's y is negated.
  // A pointer at (300, 200) with scale 2 gives (150, -100).
  rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
  rect->anchoredPosition = glm::vec2(e.position.x, -e.position.y) / e.scale;
}

void BoardCard::OnDrag(engine::PointerEventData& e) {
  if (dragging_) FollowPointer(e);
}

void BoardCard::OnEndDrag(engine::PointerEventData&) {
  for (const auto& partner : partners_) Light(partner.Get(), false);
  partners_.clear();
  SetHighlight(false);
  dragging_ = false;
  Settle();
}

void BoardCard::Settle() {
  // Reparents only when the card is elsewhere, so settling twice does no harm.
  if (engine::GameObject* zone = cardZone.Get(); zone && transform()->parent() != &zone->transform())
    transform()->SetParent(&zone->transform(), false);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = glm::vec2(0.0f);
  }
  transform()->SetLocalScale(glm::vec3(1.0f));
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = true;
}

}  // namespace game
