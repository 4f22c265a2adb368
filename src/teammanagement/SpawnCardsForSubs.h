#pragma once
// The substitution board: the libero records, the per-set substitution lists
// and their rule (SubsBoard, what the team sees of it), the drop rules that
// judge every move of a card, and the start control that brings the
// confirmed line-up onto the court. The board keeps which player stands on
// which of its places; its screen (cards in zones) shows that.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "team/SubsBoard.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BallEvent;
class DropZone;
class Select_go;

// Kinds of place a card can be dropped on.
enum class Zone : int { FRONT_LINEUP = 0, BACK_LINEUP = 1, REST_ROSTER = 2, SUBS = 3 };

// One drop: the dragged card D from its origin place O onto the card E of
// the target place T. Places are line-up numbers (0-5 court, 6 on bench).
struct DropRequest {
  int dragged = -1;   // D's player
  int existing = -1;  // E's player
  int origin = -1;
  int target = -1;
  Zone originType = Zone::SUBS;
  Zone targetType = Zone::SUBS;
  bool targetHasBoard = true;
};

struct DropVerdict {
  bool accepted = false;
  std::string message;  // why it was refused; empty for a silent refusal
};

class SpawnCardsForSubs : public SubsBoard {
 public:
  static constexpr float kRefusalSeconds = 3.0f;
  static constexpr float kIncompleteSeconds = 5.0f;
  static constexpr int kSubsPerSet = 6;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<Select_go> selectGoEventListener;
  bool P1_panel = true;

  // The screen: court places in line-up order, bench places after them.
  std::array<engine::Ref<DropZone>, 6> starterPanel;
  std::vector<engine::Ref<DropZone>> substutionPanel;
  engine::Ref<engine::GameObject> panel;  // the board's screen, shown while it is open
  engine::Ref<engine::Text> StartText;
  engine::Ref<engine::Text> substime;
  engine::Ref<engine::GameObject> P1_flag;
  engine::Ref<engine::GameObject> P2_flag;
  std::vector<engine::Ref<engine::GameObject>> P1_cards;
  std::vector<engine::Ref<engine::GameObject>> P2_cards;
  // Builds the card of player ID printed with `number` under a place.
  std::function<engine::GameObject*(int ID, int number, engine::Transform* place)> makeCard;

  SpawnCardsForSubs();
  void Start() override;

  // --- The rules ----------------------------------------------------------
  int Find_Regular_Subs_inSubsList(int ID) const;
  // A libero other than player ID stands in the back row.
  bool CheckLiberoInBackRow(int ID) const;
  // The libero replacement test; on success it updates the side's record.
  bool IsCards_Can_Replace(bool p1, int In, int Out);
  DropVerdict OnDrop(const DropRequest& drop);
  // A drop between two of the board's places, judged and, when accepted,
  // shown; a refusal's message goes to the information panel.
  DropVerdict Drop(int origin, int target);
  static Zone ZoneOf(int place);

  // --- The board's places and indicators --------------------------------
  // Lays the side's members out: the line-up's players first on their
  // places, the members it leaves out on the bench after them.
  void Lay_Out(const std::vector<int>& memberIDs, const std::vector<int>& lineUp);
  int PlayerAt(int place) const;
  int PlaceOf(int ID) const;
  const std::vector<int>& Members() const { return members_; }
  int Number(int ID) const;
  // The number the pairing indicator of player ID shows, -1 when hidden.
  int IndicatorOf(int ID) const;
  void Update_Subs_ID(int Dragcard, int Existcard);
  void Card_Sub_Indicator_Update(bool p1);
  void SubsListsReset(bool p1) override;

  // --- The board's side and match state ---------------------------------
  bool SideP1() const;
  bool SetUnderWay() const;
  int SubsLeft(bool p1) const;
  std::string Name(int ID) const;

  // --- Opening and closing ----------------------------------------------
  // Opens the board for the side (before the first serve, or between
  // rallies from the serve prompt's SUBS).
  void Open();
  void Card_Pos_Update(bool p1);
  void Start_On_Click() override;
  bool IsOpen() const;
  // Puts every card in the zone of its place, with its indicator and count.
  void Show_Cards();

 private:
  void HideIndicator(int ID);
  void Pair(int a, int b);
  void TakeSub(bool p1);
  void WriteLineUp(bool p1, int place, int ID);
  engine::GameObject* CardOf(int ID) const;
  engine::Transform* ZoneTransform(int place) const;
  std::string Replaced_By(int who, const std::vector<int>& by) const;

  std::vector<int> members_;   // the side's players, in member order
  std::vector<int> places_;    // the player on each place
  std::map<int, int> paired_;  // shown indicators: player -> partner
  int cardsSide_ = -1;         // the side whose cards were made: 1, 2, or none yet
};

}  // namespace game
