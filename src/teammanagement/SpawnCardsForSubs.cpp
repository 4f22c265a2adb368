/*
 * Runs the board on which one side's players change places before a set and are substituted during
 * it. Open lays the line-up out into places_, where 0 to 5 are the court and 6 onwards the bench,
 * then restores the pair marks and shows the cards. A move enters through Drop, which has OnDrop
 * judge it against the libero and substitution rules. An accepted move changes the saved line-up,
 * places_ and, during a set, the substitution records together. Start_On_Click closes the board
 * and hands the starters to Select_go. P1_panel must be set before pairs are looked up, since it
 * picks the list they are read from.
 */
#include "teammanagement/SpawnCardsForSubs.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "services/InfoPanelController.h"
#include "services/ProgressService.h"
#include "services/WaitPanels.h"
#include "team/ActionBase.h"
#include "team/Select_go.h"
#include "team/SpawnPlayer.h"
#include "teammanagement/BoardCard.h"
#include "teammanagement/DropZone.h"

namespace game {

// The instance may not exist yet at this point, so Start and Open ask for it again and the other
// methods fall back to it when dataList is null.
SpawnCardsForSubs::SpawnCardsForSubs() { dataList = DataList::Instance; }

// Gives both sides a full allowance and empties both substitution lists, so counters and lists
// start out in agreement.
void SpawnCardsForSubs::Start() {
  if (!dataList) dataList = DataList::Instance;
  if (dataList && dataList->gameData) {
    dataList->gameData->P1_subsTime = kSubsPerSet;
    dataList->gameData->P2_subsTime = kSubsPerSet;
  }
  SubsListsReset(true);
  SubsListsReset(false);
}

// --- The board's side and match state --------------------------------------

bool SpawnCardsForSubs::SideP1() const {
  // Side 1 is the answer unless P2Control is set, which also covers the case of no game data.
  const DataList* data = dataList ? dataList : DataList::Instance;
  return !(data && data->gameData && data->gameData->P2Control);
}

bool SpawnCardsForSubs::SetUnderWay() const {
  const DataList* data = dataList ? dataList : DataList::Instance;
  return data && data->gameData && data->gameData->GameSet_Started;
}

int SpawnCardsForSubs::SubsLeft(bool p1) const {
  const DataList* data = dataList ? dataList : DataList::Instance;
  // Without game data the full allowance is reported, so a missing counter does not read as used
  // up.
  if (!data || !data->gameData) return kSubsPerSet;
  return p1 ? data->gameData->P1_subsTime : data->gameData->P2_subsTime;
}

// Lowers the counter without a check for zero. OnDrop tests SubsLeft first, and that test keeps
// the count from going negative.
void SpawnCardsForSubs::TakeSub(bool p1) {
  DataList* data = dataList ? dataList : DataList::Instance;
  if (!data || !data->gameData) return;
  int& left = p1 ? data->gameData->P1_subsTime : data->gameData->P2_subsTime;
  --left;
  if (substime) substime->SetText(std::to_string(left));
}

std::string SpawnCardsForSubs::Name(int ID) const {
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) return spawner->ShownName(ID);
  return "Player " + std::to_string(ID);
}

// --- Places and indicators --------------------------------------------------

Zone SpawnCardsForSubs::ZoneOf(int place) {
  if (place >= 0 && place <= 2) return Zone::BACK_LINEUP;
  if (place >= 3 && place <= 5) return Zone::FRONT_LINEUP;
  return Zone::SUBS;
}

// Puts each member in exactly one place, in two passes: first where the line-up names them, then
// the rest into the gaps. With members 10, 11, 12 and line-up 12, 99, 10, place 0 takes 12, the
// unknown 99 leaves place 1 at -1, place 2 takes 10, and the second pass puts 11 in place 1.
void SpawnCardsForSubs::Lay_Out(const std::vector<int>& memberIDs, const std::vector<int>& lineUp) {
  members_ = memberIDs;
  places_.assign(members_.size(), -1);
  std::vector<int> left = members_;
  for (std::size_t i = 0; i < lineUp.size() && i < places_.size(); ++i) {
    const auto it = std::find(left.begin(), left.end(), lineUp[i]);
    if (it == left.end()) continue;
    places_[i] = *it;
    // Removing the member keeps an ID that the line-up repeats from standing in two places.
    left.erase(it);
  }
  // Members the line-up does not name fill the empty places in order.
  std::size_t next = 0;
  for (int& p : places_) {
    if (p != -1 || next >= left.size()) continue;
    p = left[next++];
  }
}

int SpawnCardsForSubs::PlayerAt(int place) const {
  return place >= 0 && place < static_cast<int>(places_.size()) ? places_[static_cast<std::size_t>(place)]
                                                                : -1;
}

int SpawnCardsForSubs::PlaceOf(int ID) const {
  const auto it = std::find(places_.begin(), places_.end(), ID);
  return it == places_.end() ? -1 : static_cast<int>(it - places_.begin());
}

// The number is the one-based position in members_, not the place on the board, so it stays with a
// player as she moves. It matches the k + 1 given to makeCard.
int SpawnCardsForSubs::Number(int ID) const {
  const auto it = std::find(members_.begin(), members_.end(), ID);
  return it == members_.end() ? -1 : static_cast<int>(it - members_.begin()) + 1;
}

int SpawnCardsForSubs::IndicatorOf(int ID) const {
  const auto it = paired_.find(ID);
  return it == paired_.end() ? -1 : Number(it->second);
}

// Erases one direction only. The partner's entry still points back here until it is erased as
// well, so callers clear both sides of a pair.
void SpawnCardsForSubs::HideIndicator(int ID) { paired_.erase(ID); }

void SpawnCardsForSubs::Pair(int a, int b) {
  paired_[a] = b;
  paired_[b] = a;
}

// Works as a switch: when neither player has a mark the two are paired, otherwise both lose
// theirs. If 7 comes on for 3, each shows the other's number; when 3 returns for 7, both marks go.
void SpawnCardsForSubs::Update_Subs_ID(int Dragcard, int Existcard) {
  if (!paired_.contains(Dragcard) && !paired_.contains(Existcard)) {
    Pair(Dragcard, Existcard);
  } else {
    HideIndicator(Dragcard);
    HideIndicator(Existcard);
  }
}

void SpawnCardsForSubs::Card_Sub_Indicator_Update(bool p1) {
  if (!SetUnderWay()) return;
  // The bench is cleared before the court is walked, because Pair also writes the bench partner's
  // entry. Clearing it afterwards would wipe the marks just made.
  for (std::size_t place = 6; place < places_.size(); ++place) HideIndicator(places_[place]);
  const int rp = Replacement(p1);
  for (std::size_t place = 0; place < 6 && place < places_.size(); ++place) {
    const int id = places_[place];
    HideIndicator(id);
    // A libero on court is paired with the player recorded as replaced. Everyone else, and a
    // libero with no such record, is looked up in the list of regular substitutions.
    const int partner = IsLibero(id) && rp != -1 ? rp : Find_Regular_Subs_inSubsList(id);
    if (partner != -1) Pair(id, partner);
  }
}

void SpawnCardsForSubs::SubsListsReset(bool p1) {
  SubsBoard::SubsListsReset(p1);
  // paired_ holds marks for the board's own side only, so resetting the other side must leave them
  // alone.
  if (p1 == SideP1()) paired_.clear();
}

// --- The rules --------------------------------------------------------------

int SpawnCardsForSubs::Find_Regular_Subs_inSubsList(int ID) const {
  int partner = -1;
  for (const Substitution& s : List(P1_panel)) {
    if (s.Acting_Player == ID) partner = s.Substitute_Player;
    if (s.Substitute_Player == ID) partner = s.Acting_Player;
  }
  return partner;
}

// Looks at places 0 to 2 and skips ID, so that the libero who is being exchanged does not count
// against the move.
bool SpawnCardsForSubs::CheckLiberoInBackRow(int ID) const {
  for (int place = 0; place <= 2; ++place) {
    const int id = PlayerAt(place);
    if (id != -1 && id != ID && IsLibero(id)) return true;
  }
  return false;
}

// Decides and records in one call: a true answer has usually changed the replacement already, so
// it must come after every check that could still refuse the move. If libero 20 comes on for 4,
// the record becomes 4. While it stands, 4 may come on for 20, which resets it to -1, but another
// regular player may not.
bool SpawnCardsForSubs::IsCards_Can_Replace(bool p1, int In, int Out) {
  const int rp = Replacement(p1);
  if (IsLibero(In)) {
    // A libero comes on: for nobody yet, or for the one she replaced.
    if (rp == -1) {
      Update_Replacement(p1, Out);
      return true;
    }
    if (rp == Out) {
      Update_Replacement(p1, -1);
      return true;
    }
    return false;
  }
  // A libero goes off: for the player she replaced, or she started.
  if (In == rp) {
    Update_Replacement(p1, -1);
    return true;
  }
  // With no record the libero was in the line-up from the start, so any regular player may come on
  // for her.
  return rp == -1;
}

// "who can only be replaced by A, B or C", leaving out a player the side
// does not have (a team with one libero has no second).
std::string SpawnCardsForSubs::Replaced_By(int who, const std::vector<int>& by) const {
  std::vector<int> named;
  for (int id : by)
    if (id != -1) named.push_back(id);
  std::string text = Name(who) + " can only be replaced by ";
  for (std::size_t k = 0; k < named.size(); ++k) {
    if (k > 0) text += k + 1 == named.size() ? " or " : ", ";
    text += Name(named[k]);
  }
  return text;
}

// Refusals come before the line-up and places_ are touched, so a refused move leaves both as they
// were. An empty message refuses silently, since Drop shows only messages with text.
DropVerdict SpawnCardsForSubs::OnDrop(const DropRequest& drop) {
  const int D = drop.dragged;
  const int E = drop.existing;
  const bool side = SideP1();
  const auto refuse = [](std::string message) { return DropVerdict{false, std::move(message)}; };

  // Libero placement, before and during the set.
  const bool dLibero = IsLibero(D);
  const bool eLibero = IsLibero(E);
  if (dLibero || eLibero) {
    // The place where the libero would end up: the target if she is dragged, the origin if another
    // card is dropped on her. Dragging a regular player from place 4 onto a libero at place 7
    // would send the libero to 4, a front place, and is refused.
    const int newPlace = dLibero ? drop.target : drop.origin;
    const Zone newType = dLibero ? drop.targetType : drop.originType;
    if (newType == Zone::FRONT_LINEUP) return refuse("Libero can't be replaced in a front row position");
    if (drop.targetHasBoard && newType == Zone::BACK_LINEUP) {
      if (CheckLiberoInBackRow(E)) return refuse("Only one Libero can be on court");
      // Place 0 refuses a libero whichever side has the turn; the turn decides only whether a
      // message goes with the refusal.
      if (newPlace == 0) {
        const bool servesNext = ballEvent && ballEvent->P1Turn == side;
        return refuse(servesNext ? "Libero can't be coming to serve" : "");
      }
    }
  }

  if (SetUnderWay()) {
    const bool originBench = drop.originType == Zone::SUBS;
    const bool targetBench = drop.targetType == Zone::SUBS;
    // During a set a move must join bench and court. Two places on court, or two on the bench, are
    // refused without a message.
    if (originBench == targetBench) return refuse("");
    if (SubsLeft(side) <= 0) return refuse("No More substitutions");
    const int rp = Replacement(side);
    const bool targetOnCourt = drop.target >= 0 && drop.target <= 5;
    if (dLibero && eLibero) {
      if (rp != -1) HideIndicator(rp);
      Update_Replacement(side, -1);
      HideIndicator(D);
      HideIndicator(E);
    } else if (dLibero || eLibero) {
      // The direction of the drag does not matter: whoever would stand on court is In. A bench
      // card dropped on court makes D come on, a court card dropped on the bench makes E come on.
      const int In = targetOnCourt ? D : E;
      const int Out = In == D ? E : D;
      if (!IsCards_Can_Replace(side, In, Out)) {
        // A libero going off: any other libero or the one she replaced; a
        // regular player: the first libero or the replaced one.
        std::vector<int> by;
        if (IsLibero(Out)) {
          for (int id : Liberos(side))
            if (id != Out) by.push_back(id);
        } else {
          by.push_back(LiberoFirst(side));
        }
        by.push_back(rp);
        return refuse(Replaced_By(Out, by));
      }
      if (IsLibero(Out)) {
        HideIndicator(D);
        HideIndicator(E);
      } else {
        Update_Subs_ID(D, E);
      }
    } else {
      // The player a libero replaced is tied to that exchange and cannot take part in a regular
      // one until the record is cleared.
      if (D == rp || E == rp) return refuse(Replaced_By(rp, Liberos(side)));
      for (int who : {D, E})
        if (!CanSub(side, who)) return refuse(Name(who) + " leave and enter only once per set");
      // A player who has been exchanged once is bound to that partner. Both directions must be
      // tested: if 7 came on for 3 and 9 is now dragged onto 7, 9 has no partner and passes, and
      // only the test from 7's side finds 3.
      const auto fixed = [&](int a, int b) -> std::string {
        const int partner = Find_Regular_Subs_inSubsList(a);
        if (partner == -1 || partner == b) return {};
        return Name(a) + " can't sustitute to " + Name(b) + ", only sustitute by " + Name(partner);
      };
      for (const std::string& message : {fixed(D, E), fixed(E, D)})
        if (!message.empty()) return refuse(message);
      Update_Subs_ID(D, E);
      // Only exchanges of two regular players reach this line, so libero exchanges leave the
      // counter as it is.
      TakeSub(side);
      const bool courtZone = drop.targetType == Zone::FRONT_LINEUP || drop.targetType == Zone::BACK_LINEUP;
      const int In = courtZone ? D : E;
      Add_SUBS_Lists(side, In, In == D ? E : D);
    }
  }

  // The accepted move: the two players change places.
  if (drop.targetType != Zone::REST_ROSTER && drop.originType != Zone::REST_ROSTER) {
    // The existing player goes to the origin and the dragged one to the target. Dragging 4 from
    // place 2 onto 9 at place 7 writes 9 at 2 and 4 at 7.
    WriteLineUp(side, drop.origin, E);
    WriteLineUp(side, drop.target, D);
  }
  const int o = drop.origin;
  const int t = drop.target;
  // Repeats the exchange in the board's own copy, which the next Drop and Show_Cards read. Both
  // places must be in range, otherwise neither is written and no player appears twice.
  if (o >= 0 && o < static_cast<int>(places_.size()) && t >= 0 && t < static_cast<int>(places_.size())) {
    places_[static_cast<std::size_t>(o)] = E;
    places_[static_cast<std::size_t>(t)] = D;
  }
  return DropVerdict{true, {}};
}

void SpawnCardsForSubs::WriteLineUp(bool p1, int place, int ID) {
  DataList* data = dataList ? dataList : DataList::Instance;
  if (!data || !data->gameData || place < 0) return;
  IntList& list = p1 ? data->gameData->P1_LineUps : data->gameData->P2_LineUps;
  if (!list) list.emplace();
  // Grows the list just enough to hold the place and marks the gap as empty. Writing place 8 into
  // a list of six makes it nine long, with -1 at 6 and 7.
  if (place >= static_cast<int>(list->size())) list->resize(static_cast<std::size_t>(place) + 1, -1);
  (*list)[static_cast<std::size_t>(place)] = ID;
}

// Turns two places into a full request. An empty place, or a card dropped on its own place, ends
// here before any rule is asked.
DropVerdict SpawnCardsForSubs::Drop(int origin, int target) {
  DropRequest drop;
  drop.dragged = PlayerAt(origin);
  drop.existing = PlayerAt(target);
  if (drop.dragged == -1 || drop.existing == -1 || origin == target) return {};
  drop.origin = origin;
  drop.target = target;
  drop.originType = ZoneOf(origin);
  drop.targetType = ZoneOf(target);
  const DropVerdict verdict = OnDrop(drop);
  if (verdict.accepted) {
    engine::Log::Info("Board: {} to place {}, {} to place {}", Name(drop.dragged), target,
                      Name(drop.existing), origin);
  } else if (!verdict.message.empty()) {
    if (InfoPanelController* info = InfoPanelController::Ins)
      info->InfoPanelOn(verdict.message, kRefusalSeconds);
  }
  // Needed after a refusal too: places_ is then unchanged, so the dragged card is settled back
  // where it came from.
  Show_Cards();
  return verdict;
}

// --- Opening and closing ----------------------------------------------------

bool SpawnCardsForSubs::IsOpen() const { return panel && panel->activeSelf(); }

// Bench zones are counted from place 6, so place 8 is the third entry of substutionPanel. Null
// means there is no zone for the place, and callers skip it.
engine::Transform* SpawnCardsForSubs::ZoneTransform(int place) const {
  DropZone* zone = nullptr;
  if (place >= 0 && place < 6) {
    zone = starterPanel[static_cast<std::size_t>(place)].Get();
  } else if (place >= 6 && place - 6 < static_cast<int>(substutionPanel.size())) {
    zone = substutionPanel[static_cast<std::size_t>(place - 6)].Get();
  }
  return zone ? zone->transform() : nullptr;
}

engine::GameObject* SpawnCardsForSubs::CardOf(int ID) const {
  for (const auto& card : cardsSide_ == 2 ? P2_cards : P1_cards) {
    const BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
    if (c && c->ID() == ID) return card.Get();
  }
  return nullptr;
}

void SpawnCardsForSubs::Open() {
  if (!dataList) dataList = DataList::Instance;
  if (!selectGoEventListener && ballEvent) selectGoEventListener = ballEvent->GetComponent<Select_go>();
  // Set before anything else is worked out, because the pair lookup behind the marks reads the
  // list of this side.
  P1_panel = SideP1();
  if (substime) substime->SetText(std::to_string(SubsLeft(P1_panel)));
  if (StartText) StartText->SetText(SetUnderWay() ? "SUBSTITUTION" : "LINE-UP");
  const GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  const bool person = settings && (settings->P1Control || settings->P2Control) && !settings->Is2playGame;
  if (!person || (ballEvent && ballEvent->IsRewardGame)) {
    // Nobody to show it to (or one serve to play): the line-up stands as it is.
    Start_On_Click();
    return;
  }
  // The order matters: this fills places_, the marks are then worked out from it, and Show_Cards
  // at the end draws both.
  Card_Pos_Update(P1_panel);
  Card_Sub_Indicator_Update(P1_panel);
  if (ClickToStart) ClickToStart->SetActive(true);
  if (P1_flag) P1_flag->SetActive(P1_panel);
  if (P2_flag) P2_flag->SetActive(!P1_panel);
  if (panel) panel->SetActive(true);
  Show_Cards();
}

void SpawnCardsForSubs::Card_Pos_Update(bool p1) {
  const DataList* data = dataList ? dataList : DataList::Instance;
  if (!data || !data->gameData) return;
  const GameData& gd = *data->gameData;
  const int team = p1 ? gd.P1_Team : gd.P2_Team;
  std::vector<int> memberIDs;
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) memberIDs = spawner->RosterIDs(team);
  Select_go* select = selectGoEventListener.Get();
  // Called before the line-up is copied below, so that the copy includes what this call changes.
  if (select) select->Update_Current_LineUps(p1);
  const std::vector<int> lineUp = (p1 ? gd.P1_LineUps : gd.P2_LineUps).value_or(std::vector<int>{});
  // With no roster to go by, the line-up itself serves as the member list, so the board still has
  // players to lay out.
  if (memberIDs.empty()) memberIDs = lineUp;
  Lay_Out(memberIDs, lineUp);

  auto& cards = p1 ? P1_cards : P2_cards;
  const int side = p1 ? 1 : 2;
  // Cards are rebuilt only when the board changes sides. Without makeCard, cardsSide_ stays as it
  // is and the next opening tries again.
  if (cardsSide_ != side && makeCard) {
    // One card per member, made once and reused each time the board opens.
    for (auto& other : p1 ? P2_cards : P1_cards)
      if (other) engine::GameObject::Destroy(other.Get());
    (p1 ? P2_cards : P1_cards).clear();
    cards.clear();
    for (std::size_t k = 0; k < members_.size(); ++k) {
      // Cards are made in member order, not line-up order; Show_Cards later assigns the zone that
      // fits places_. A member whose index has no zone gets no card.
      engine::Transform* place = ZoneTransform(static_cast<int>(k));
      if (!place) continue;
      engine::GameObject* card = makeCard(members_[k], static_cast<int>(k) + 1, place);
      if (!card) continue;
      if (BoardCard* c = card->GetComponent<BoardCard>()) c->spawnCardsForSubs = this;
      cards.emplace_back(card);
    }
    cardsSide_ = side;
  }
  for (const auto& card : cards) {
    BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
    if (!c || !c->Strength_Slider) continue;
    const ActionBase* body = select ? select->FetchPlayerByID(p1, c->ID()) : nullptr;
    // A player for whom no body is found is shown with a full 100.
    c->Strength_Slider->SetValueWithoutNotify(body ? body->Life() : 100.0f);
  }
}

void SpawnCardsForSubs::Show_Cards() {
  for (std::size_t place = 0; place < places_.size(); ++place) {
    engine::GameObject* card = CardOf(places_[place]);
    engine::Transform* zone = ZoneTransform(static_cast<int>(place));
    BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
    if (!c || !zone) continue;
    c->cardZone = zone->gameObject();
    // A card under the finger is not settled, or it would be pulled away in the middle of a drag.
    // Its zone is still updated.
    if (!c->dragging()) c->Settle();
    const int shown = IndicatorOf(c->ID());
    if (c->Subs_Badge) c->Subs_Badge->SetActive(shown != -1);
    if (c->Subs_No) c->Subs_No->SetText(shown == -1 ? std::string() : std::to_string(shown));
  }
  if (substime) substime->SetText(std::to_string(SubsLeft(P1_panel)));
}

// Also called straight from Open when the board is not shown, so it must work without cards or an
// open panel.
void SpawnCardsForSubs::Start_On_Click() {
  // The line-ups are in: neither player waits any longer.
  if (WaitPanels* panels = WaitPanels::Ins) {
    panels->WaitPanelOff(true);
    panels->WaitPanelOff(false);
  }
  for (int place = 0; place < 6; ++place) {
    const engine::Transform* zone = ZoneTransform(place);
    int cards = 0;
    if (zone)
      for (int i = 0; i < zone->childCount(); ++i)
        if (zone->GetChild(i)->gameObject()->GetComponent<BoardCard>()) ++cards;
    // Two cards under one starter place mean the line-up is unsettled. The board then stays open
    // and lineUpsConfirmed is not set.
    if (cards >= 2) {
      if (InfoPanelController* info = InfoPanelController::Ins)
        info->InfoPanelOn("line-ups is not completed!", kIncompleteSeconds);
      return;
    }
  }
  lineUpsConfirmed = true;
  if (ClickToStart) ClickToStart->SetActive(false);
  if (panel) panel->SetActive(false);
  Select_go* select = selectGoEventListener.Get();
  if (!select) return;
  const bool p2 = dataList && dataList->gameData && dataList->gameData->P2Control;
  select->SelectStarterToPLAY(!p2);
  if (!dataList->gameData->P1Control && !dataList->gameData->P2Control) return;
  // Who stands where now, for the record of the match.
  std::vector<std::string> court(6);
  for (const auto& ref : select->Moves(!p2))
    if (ref && ref->posNo >= 0 && ref->posNo < 6) court[static_cast<std::size_t>(ref->posNo)] = Name(ref->ID);
  std::string text;
  for (std::size_t i = 0; i < court.size(); ++i) text += (i ? ", " : "") + std::to_string(i) + " " + court[i];
  engine::Log::Info("On court: {}", text);
}

}  // namespace game
