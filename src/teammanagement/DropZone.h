#pragma once
// One place of a board a card can be dropped on: a court place, a bench
// place or the roster's rest. It hears the drop of a card and hands it to
// the board, which judges it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {

class DropZone : public engine::Component,
                 public engine::IDropHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  int Zone_Lineup_no = -1;
  Zone zonetype = Zone::SUBS;
  engine::Ref<SpawnCardsForSubs> spawnCardsForSubs;

  void OnDrop(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace game
