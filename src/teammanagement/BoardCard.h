#pragma once
// A player's card on the substitution board, picked up and dropped with a
// finger: it rises above every place while it is dragged, lights the cards
// it is paired with, and settles in its place (a new one after an accepted
// drop) when the finger lets go.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class SpawnCardsForSubs;

class BoardCard : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  engine::Ref<engine::GameObject> cardZone;
  engine::Ref<engine::GameObject> placeholderParent;
  engine::Ref<engine::Text> Subs_No;
  engine::Ref<engine::GameObject> Subs_Badge;  // holds Subs_No, shown with it
  engine::Ref<engine::Slider> Strength_Slider;
  engine::Ref<SpawnCardsForSubs> spawnCardsForSubs;
  engine::Ref<engine::GameObject> top;  // the board's top level, above every place

  // Whose card it is, from the card's Draggable; -1 for none.
  int ID() const;
  bool IsLibero() const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // Back into `cardZone`, filling it, catching touches again.
  void Settle();
  void SetHighlight(bool on);
  bool dragging() const { return dragging_; }
  // The cards lit while this one is dragged.
  const std::vector<engine::Ref<engine::GameObject>>& partners() const { return partners_; }

 private:
  void FollowPointer(const engine::PointerEventData& e);
  std::vector<engine::Ref<engine::GameObject>> partners_;
  bool dragging_ = false;
};

}  // namespace game
