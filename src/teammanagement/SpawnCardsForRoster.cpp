/*
 * Runs the roster screen, where the user swaps players between numbered places and a list of
 * reserves. The line-up lives in places_, where -1 marks an empty place, and reserves_; taps and
 * drops reach the screen through RosterTouch, change those two lists, and end in Arrange, which
 * lays the cards out from them again. A tapped card waits in selected_ for the second tap. Edits
 * stay on this screen until Confirm_On_Click writes the new order into the saved squad.
 */
#include "teammanagement/SpawnCardsForRoster.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "save/SaveManager.h"
#include "services/InfoPanelController.h"
#include "team/RoleColors.h"
#include "team/SpawnPlayer.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/SpawnCards.h"

namespace game {
namespace {

using engine::ui::Grid;
using engine::ui::Place;

// Cards are built at SpawnCards' size and shown smaller, so every player fits.
struct CardLayout {
  float scale;
  Grid reserves;
};
// The scale matches the cell: a 240 x 380 card at 0.46 is about 110 x 175, and at 0.4 in landscape
// it is 96 x 152. Change scale and cell together.
constexpr CardLayout kPortraitCards{
    0.46f, {.columns = 6, .rows = 2, .cell = {110.0f, 175.0f}, .step = {114.0f, 184.0f}}};
constexpr CardLayout kLandscapeCards{
    0.4f, {.columns = 6, .rows = 2, .cell = {96.0f, 152.0f}, .step = {100.0f, 160.0f}}};
constexpr glm::vec4 kSelectedFrame{1.0f, 1.0f, 1.0f, 1.0f};

bool IsLibero(const DataList& data, int ID) {
  return ID >= 0 && ID < static_cast<int>(data.PlayerData.size()) &&
         data.PlayerData[static_cast<std::size_t>(ID)] &&
         data.PlayerData[static_cast<std::size_t>(ID)]->Role == RolePos::L;
}

// Reads the average back from the card's printed label, so the frame's grade agrees with the
// number shown. A missing or blank label counts as 0.
int CardAverageShown(const engine::GameObject* card) {
  const engine::Transform* t = card->transform().Find("Average");
  const auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
  return text && !text->text().empty() ? std::atoi(text->text().c_str()) : 0;
}

int CardID(const engine::GameObject* card) {
  const auto* drag = card ? card->GetComponent<Draggable>() : nullptr;
  return drag ? drag->card_ID : -1;
}

}  // namespace

int SpawnCardsForRoster::SquadPlaces(const DataList& data, int savedPlayers) {
  // As team spawning fields the own team: its record's number of players,
  // taken from the front of the saved list.
  if (data.TeamData.empty() || !data.TeamData[0] || !data.TeamData[0]->TeamMates) return 0;
  // With 14 team mates on record and 16 saved players there are 14 places and two reserves; with
  // 12 saved there are 12 places.
  return std::min(static_cast<int>(data.TeamData[0]->TeamMates->size()), savedPlayers);
}

// Returns the first problem met in place order, or an empty text when the line-up will do. An
// empty place is refused on the bench as well as on court, while liberos count only among the
// first kCourtPlaces. The count of liberos is judged after the loop, so an empty place is reported
// ahead of it.
std::string SpawnCardsForRoster::RosterProblem(const std::vector<int>& places, const DataList& data) {
  int liberosOnCourt = 0;
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (places[k] < 0) return kNotCompleted;
    if (k < kCourtPlaces && IsLibero(data, places[k])) {
      if (k == 0) return kLiberoServes;
      ++liberosOnCourt;
    }
  }
  return liberosOnCourt >= 2 ? kOneLibero : "";
}

DataList* SpawnCardsForRoster::Data() { return DataList::Instance; }

void SpawnCardsForRoster::OnEnable() {
  // Both this rebuild and UpdateCanvasSize end in Arrange, so the cards take the right layout
  // whichever finishes last.
  StartCoroutine(Spawn_RosterCard());
  screenOrientation = engine::Screen::orientation();
  portrait_ = engine::Screen::portrait();
  UpdateCanvasSize(portrait_);
  // Every change here is free line-up editing, not a substitution.
  if (DataList* data = Data(); data && data->gameData) data->gameData->GameSet_Started = false;
}

void SpawnCardsForRoster::FixedUpdate() {
  if (engine::Screen::orientation() == screenOrientation) return;
  screenOrientation = engine::Screen::orientation();
  UpdateCanvasSize(engine::Screen::portrait());
}

// In portrait the squad takes the upper 55 percent and the reserves the strip below; in landscape
// they share the width in halves. The cards are arranged again because their scale and the reserve
// grid depend on the orientation too.
void SpawnCardsForRoster::UpdateCanvasSize(bool Portrait) {
  portrait_ = Portrait;
  if (engine::RectTransform* squad = LineUpPanel.Get()) {
    squad->anchorMin = Portrait ? glm::vec2(0.0f, 0.45f) : glm::vec2(0.0f, 0.0f);
    squad->anchorMax = Portrait ? glm::vec2(1.0f, 1.0f) : glm::vec2(0.5f, 1.0f);
  }
  if (engine::RectTransform* rest = RestRosterPanel.Get()) {
    rest->anchorMin = Portrait ? glm::vec2(0.0f, 0.0f) : glm::vec2(0.5f, 0.0f);
    rest->anchorMax = Portrait ? glm::vec2(1.0f, 0.45f) : glm::vec2(1.0f, 1.0f);
  }
  Arrange();
}

engine::Coroutine SpawnCardsForRoster::Spawn_RosterCard() {
  for (const auto& card : cards)
    if (engine::GameObject* c = card.Get()) engine::GameObject::Destroy(c);
  cards.clear();
  // The selected card is among those just destroyed, so the selection goes with them.
  selected_.Reset();
  places_.clear();
  reserves_.clear();
  DataList* data = Data();
  SaveManager* save = SaveManager::Ins;
  if (data && save && SpawnCards::Instance) {
    const auto& mine = save->state->MyTeam;
    const int squad = SquadPlaces(*data, static_cast<int>(mine.size()));
    // Starts with empty places, so a null saved entry or a card that could not be built leaves a
    // -1 in its place instead of shifting the players after it.
    places_.assign(static_cast<std::size_t>(squad), -1);
    for (std::size_t k = 0; k < mine.size(); ++k) {
      if (!mine[k]) continue;
      engine::GameObject* card = nullptr;
      // The printed number is the position in the saved squad plus one, with gaps counted: the
      // entry at index 3 shows 4.
      SpawnCards::Instance->SpawnCard(true, mine[k]->ID, static_cast<int>(k) + 1, card, transform());
      if (!card) continue;
      auto* touch = card->AddComponent<RosterTouch>();
      touch->roster = this;
      card->AddComponent<engine::CanvasGroup>();
      cards.emplace_back(card);
      if (static_cast<int>(k) < squad)
        places_[k] = mine[k]->ID;
      else
        reserves_.push_back(mine[k]->ID);
    }
  }
  Arrange();
  // The wait makes this function a coroutine; the cards are already laid out when it is reached.
  co_await engine::Wait::NextFrame();
}

engine::GameObject* SpawnCardsForRoster::CardOf(int ID) const {
  for (const auto& card : cards)
    if (engine::GameObject* c = card.Get(); c && CardID(c) == ID) return c;
  return nullptr;
}

// Rebuilds the picture from places_ and reserves_ alone, so it can be called after a change of any
// kind and also brings back a card that was dragged away. A place holding -1 matches no card and
// stays bare.
void SpawnCardsForRoster::Arrange() {
  const CardLayout& layout = portrait_ ? kPortraitCards : kLandscapeCards;
  const auto put = [&](int ID, engine::GameObject* parent, const Place& place) {
    engine::GameObject* card = CardOf(ID);
    if (!card || !parent) return;
    card->transform().SetParent(&parent->transform(), false);
    if (auto* rect = card->GetComponent<engine::RectTransform>()) place.ApplyTo(*rect);
    // The card in hand stands out: a little bigger, in a white frame.
    const bool held = card == selected_.Get();
    card->transform().SetLocalScale(glm::vec3(layout.scale * (held ? 1.08f : 1.0f)));
    if (auto* frame = card->GetComponent<engine::Image>())
      frame->SetColor(held ? kSelectedFrame : GradeColor(GradeIndex(CardAverageShown(card))));
  };
  const Place centred = Place::Sized({SpawnCards::kCardWidth, SpawnCards::kCardHeight});
  for (std::size_t k = 0; k < places_.size() && k < RostersPanel.size(); ++k)
    put(places_[k], RostersPanel[k].Get(), centred);
  for (std::size_t k = 0; k < reserves_.size(); ++k) {
    Place cell = layout.reserves.Cell(static_cast<int>(k));
    // The card keeps its full size inside the cell, because the local scale set in `put` shrinks
    // it to fit.
    cell.size = {SpawnCards::kCardWidth, SpawnCards::kCardHeight};
    put(reserves_[k], RestOfPlayerPanel.Get(), cell);
  }
}

// Packs both lists into one number: place 3 is 3, the first reserve is -1 and the third is -3. An
// unknown ID gives a number past the last place, which callers detect by comparing with
// places_.size().
int SpawnCardsForRoster::Where(int ID) const {
  for (std::size_t k = 0; k < places_.size(); ++k)
    if (places_[k] == ID) return static_cast<int>(k);
  for (std::size_t k = 0; k < reserves_.size(); ++k)
    if (reserves_[k] == ID) return -1 - static_cast<int>(k);
  return static_cast<int>(places_.size()) + 1000;  // nowhere
}

// Undoes the packing of Where, so -3 writes reserves_[2]. It does no range check; callers must
// rule out "nowhere" first.
void SpawnCardsForRoster::PutAt(int where, int ID) {
  if (where >= 0)
    places_[static_cast<std::size_t>(where)] = ID;
  else
    reserves_[static_cast<std::size_t>(-1 - where)] = ID;
}

void SpawnCardsForRoster::Swap(int a, int b) {
  // Both positions are read before either is written, since after the first write one ID would be
  // found twice. The exchange works between two places, two reserves, or one of each.
  const int wa = Where(a), wb = Where(b);
  if (a == b || wa >= static_cast<int>(places_.size()) || wb >= static_cast<int>(places_.size())) return;
  PutAt(wa, b);
  PutAt(wb, a);
}

// An occupied place trades its player with the newcomer; an empty one just takes her in.
void SpawnCardsForRoster::MoveToPlace(int ID, int place) {
  if (place < 0 || place >= static_cast<int>(places_.size())) return;
  const int there = places_[static_cast<std::size_t>(place)];
  if (there >= 0) {
    Swap(ID, there);
    return;
  }
  const int from = Where(ID);
  if (from >= static_cast<int>(places_.size())) return;
  // A place left behind becomes -1 because places are fixed by index. A reserve is erased instead,
  // so the ones after her close up.
  if (from >= 0)
    places_[static_cast<std::size_t>(from)] = -1;
  else
    reserves_.erase(reserves_.begin() + (-1 - from));
  places_[static_cast<std::size_t>(place)] = ID;
}

void SpawnCardsForRoster::MoveToReserves(int ID) {
  const int from = Where(ID);
  if (from < 0 || from >= static_cast<int>(places_.size())) return;  // a reserve already, or nowhere
  // The hole left here keeps Confirm_On_Click from going through until somebody fills it.
  places_[static_cast<std::size_t>(from)] = -1;
  reserves_.push_back(ID);
}

// The first tap picks a card up, a second tap on it lets it go, and a tap on another card swaps
// the two.
void SpawnCardsForRoster::CardTapped(engine::GameObject* card) {
  engine::GameObject* held = selected_.Get();
  if (!held) {
    selected_ = card;
  } else if (held == card) {
    selected_.Reset();
  } else {
    Swap(CardID(held), CardID(card));
    selected_.Reset();
  }
  Arrange();
}

void SpawnCardsForRoster::PlaceTapped(int place) {
  if (engine::GameObject* held = selected_.Get()) MoveToPlace(CardID(held), place);
  selected_.Reset();
  Arrange();
}

void SpawnCardsForRoster::ReservesTapped() {
  if (engine::GameObject* held = selected_.Get()) MoveToReserves(CardID(held));
  selected_.Reset();
  Arrange();
}

void SpawnCardsForRoster::Dropped(engine::GameObject* card, engine::GameObject* onCard, int onPlace,
                                  bool onReserves) {
  const int id = CardID(card);
  if (id < 0) return;
  // A card under the pointer takes precedence over a place, and a place over the reserves. With no
  // target the lists stay as they are and Arrange returns the card to its spot.
  if (onCard && onCard != card)
    Swap(id, CardID(onCard));
  else if (onPlace >= 0)
    MoveToPlace(id, onPlace);
  else if (onReserves)
    MoveToReserves(id);
  selected_.Reset();
  Arrange();
}

void SpawnCardsForRoster::Tell(const std::string& text) {
  if (InfoPanelController::Ins) InfoPanelController::Ins->InfoPanelOn(text, kMessageSeconds);
}

bool SpawnCardsForRoster::Check_Lineup_List() {
  DataList* data = Data();
  if (!data) return false;
  const std::string problem = RosterProblem(places_, *data);
  if (problem.empty()) return true;
  Tell(problem);
  return false;
}

void SpawnCardsForRoster::Confirm_On_Click() {
  SaveManager* save = SaveManager::Ins;
  if (!save || !Check_Lineup_List()) return;
  // Places come first and reserves after them, the same order Spawn_RosterCard uses to split the
  // saved squad when the screen opens again.
  std::vector<std::shared_ptr<MYT_PlayerData>> team;
  for (int id : places_)
    if (auto entry = save->FetchMYTByID(id)) team.push_back(entry);
  for (int id : reserves_)
    if (auto entry = save->FetchMYTByID(id)) team.push_back(entry);
  // Nobody leaves the squad by being left off the screen.
  for (const auto& entry : save->state->MyTeam)
    if (entry && std::find(team.begin(), team.end(), entry) == team.end()) team.push_back(entry);
  // Replaced only after the leftover entries were gathered from the old list, which this
  // assignment discards.
  save->state->MyTeam = std::move(team);
  for (const auto& entry : save->state->MyTeam)
    if (entry) entry->IsNewAvailable = false;
  save->Save_State();
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) spawner->Update_MyTeam_Rosters();
  if (close) close();
}

void SpawnCardsForRoster::Default_MyTeamRoster_OnClick() {
  SaveManager* save = SaveManager::Ins;
  if (!save) return;
  // The worn pieces go back to the owned ones: a restored roster starts in
  // empty slots, and nothing bought is lost.
  for (const auto& entry : save->state->MyTeam) {
    if (!entry) continue;
    // Has to run before the roster is reset below, while the worn items can still be read. An item
    // worn by two players is given back twice.
    for (int item : entry->OwnerItems)
      if (item >= 0)
        if (auto owned = save->FetchItemByID(item)) ++owned->Available_Use_QTY;
  }
  save->Default_MyTeamRoster();
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) spawner->Update_MyTeam_Rosters();
  Tell(kRestored);
  StartCoroutine(Spawn_RosterCard());
}

void RosterTouch::OnPointerClick(engine::PointerEventData&) {
  SpawnCardsForRoster* r = roster.Get();
  if (!r) return;
  if (kind == Kind::Card)
    r->CardTapped(gameObject());
  else if (kind == Kind::Place)
    r->PlaceTapped(place);
  else
    r->ReservesTapped();
}

void RosterTouch::OnBeginDrag(engine::PointerEventData&) {
  if (kind != Kind::Card) return;
  // Over everything else while it moves, and out of the way of the drop.
  for (engine::Transform* t = &gameObject()->transform(); t && t->parent(); t = t->parent()) {
    // The last sibling is drawn on top, but only within its own parent, so the loop raises the
    // card's ancestors as well, up to the direct child of the roster screen.
    t->SetSiblingIndex(t->parent()->childCount() - 1);
    if (roster && t->parent() == roster->transform()) break;
  }
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
}

void RosterTouch::OnDrag(engine::PointerEventData& e) {
  if (kind != Kind::Card) return;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  // A scale of zero or less is taken as 1 to keep the division sound. At scale 2 a pointer step of
  // (20, 10) moves the card by (10, -5).
  const float scale = e.scale > 0.0f ? e.scale : 1.0f;
  if (rect) rect->anchoredPosition += glm::vec2(e.delta.x, -e.delta.y) / scale;
}

void RosterTouch::OnEndDrag(engine::PointerEventData&) {
  if (kind != Kind::Card) return;
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = true;
  // Names no target, so Dropped moves nobody and the card snaps to wherever the lists now have it.
  if (SpawnCardsForRoster* r = roster.Get()) r->Dropped(gameObject(), nullptr, -1, false);
}

void RosterTouch::OnDrop(engine::PointerEventData& e) {
  SpawnCardsForRoster* r = roster.Get();
  engine::GameObject* dragged = e.pointerDrag;
  // Something dragged that carries no Draggable is not a player card and is ignored.
  if (!r || !dragged || !dragged->GetComponent<Draggable>()) return;
  r->Dropped(dragged, kind == Kind::Card ? gameObject() : nullptr, kind == Kind::Place ? place : -1,
             kind == Kind::Reserves);
}

}  // namespace game
