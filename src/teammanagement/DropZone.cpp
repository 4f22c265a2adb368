/*
 * Turns a dropped card into a request to the board, made of two lineup numbers: the zone the card
 * came from and this one. Entering and leaving with a dragged card only switch its
 * placeholderParent.
 */
#include "teammanagement/DropZone.h"

#include "engine/core/GameObject.h"
#include "teammanagement/BoardCard.h"

namespace game {
namespace {

BoardCard* DraggedCard(const engine::PointerEventData& e) {
  return e.pointerDrag ? e.pointerDrag->GetComponent<BoardCard>() : nullptr;
}

}  // namespace

void DropZone::OnDrop(engine::PointerEventData& eventData) {
  BoardCard* card = DraggedCard(eventData);
  SpawnCardsForSubs* board = spawnCardsForSubs.Get();
  if (!card || !board || !card->cardZone) return;
  // Dragging reparents the card but leaves cardZone alone, so the origin is still known here.
  const DropZone* origin = card->cardZone->GetComponent<DropZone>();
  if (!origin) return;
  board->Drop(origin->Zone_Lineup_no, Zone_Lineup_no);
}

void DropZone::OnPointerEnter(engine::PointerEventData& eventData) {
  if (BoardCard* card = DraggedCard(eventData); card && card->dragging())
    card->placeholderParent = gameObject();
}

void DropZone::OnPointerExit(engine::PointerEventData& eventData) {
  if (BoardCard* card = DraggedCard(eventData); card && card->dragging())
    card->placeholderParent = card->cardZone;
}

}  // namespace game
