#pragma once
// The roster screen: the own team's squad places (the first six the starting
// line-up, then the match bench) and the reserves, as player cards a finger
// moves between them (a drag and drop, or a tap on one card and then on its
// new place), confirmed into the saved own-team list. The squad places are
// exactly the players a match fields, so a player in them plays.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class DataList;

class SpawnCardsForRoster : public engine::Component {
 public:
  static constexpr const char* kNotCompleted = "Players Roster is not completed!";
  static constexpr const char* kLiberoServes = "Libero can't be in serve position";
  static constexpr const char* kOneLibero = "Only one Libero can be on court";
  static constexpr const char* kRestored = "MyTeam Restored";
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kCourtPlaces = 6;

  engine::Ref<engine::RectTransform> LineUpPanel, RestRosterPanel;
  // The squad places in order; the builder makes SquadPlaces() of them.
  std::vector<engine::Ref<engine::GameObject>> RostersPanel;
  engine::Ref<engine::GameObject> RestOfPlayerPanel;
  std::vector<engine::Ref<engine::GameObject>> cards;
  engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
  float screenWidth = 0.0f;
  // Called when a confirmed roster closes the screen.
  std::function<void()> close;

  // How many of the own team play a match: the places the screen offers.
  static int SquadPlaces(const DataList& data, int savedPlayers);
  // The first roster check that fails, place by place, or "" when the
  // squad may play. `places` holds a player ID per squad place, -1 for none.
  static std::string RosterProblem(const std::vector<int>& places, const DataList& data);

  void OnEnable() override;
  void FixedUpdate() override;

  void Confirm_On_Click();
  void Default_MyTeamRoster_OnClick();
  bool Check_Lineup_List();
  engine::Coroutine Spawn_RosterCard();
  void UpdateCanvasSize(bool Portrait);

  // Moving cards: a card tapped, then another card or a place tapped; or a
  // card dropped on another card, a place or the reserves.
  void CardTapped(engine::GameObject* card);
  void PlaceTapped(int place);
  void ReservesTapped();
  void Dropped(engine::GameObject* card, engine::GameObject* onCard, int onPlace, bool onReserves);

  // The player in each squad place (-1 for none) and the reserves, in order.
  const std::vector<int>& Places() const { return places_; }
  const std::vector<int>& Reserves() const { return reserves_; }
  engine::GameObject* Selected() const { return selected_.Get(); }
  engine::GameObject* CardOf(int ID) const;

 private:
  DataList* Data();
  // Where player ID stands: a place (>= 0), or -1 - reserve index.
  int Where(int ID) const;
  void PutAt(int where, int ID);
  void Swap(int a, int b);
  void MoveToPlace(int ID, int place);
  void MoveToReserves(int ID);
  void Arrange();
  void Tell(const std::string& text);

  std::vector<int> places_;
  std::vector<int> reserves_;
  engine::Ref<engine::GameObject> selected_;
  bool portrait_ = true;
};

// On each card and each place of the roster screen: its taps and drops.
class RosterTouch : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IDropHandler {
 public:
  enum class Kind { Card, Place, Reserves };
  engine::Ref<SpawnCardsForRoster> roster;
  Kind kind = Kind::Card;
  int place = -1;

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace game
