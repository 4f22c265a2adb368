/*
 * Shows one body at a time from the spawner's side 1 list and fills the panel around it. Enabling
 * the panel or stepping left or right runs InventoryUpdatePlayerState, which turns the index into
 * a player ID, hides the other bodies, adds the worn items' bonuses to the base powers and then
 * sets bars, texts, icon and grade. currentPlayerIndex indexes the bodies, their moves and the
 * saved team alike, so these lists must share one order. The item lists at the end work on their
 * own child objects and show one by index.
 */
#include "progression/DressingRoom.h"

#include <algorithm>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"
#include "progression/Shop.h"
#include "save/SaveManager.h"
#include "team/ActionBase.h"
#include "team/RoleColors.h"
#include "team/SpawnPlayer.h"
#include "team/TextureSystem.h"

namespace game {
namespace {

struct GradeStep {
  int atLeast;
  const char* grade;
};
// Must stay sorted from high to low, because PowerGrade takes the first step the sum reaches: 465
// misses 480 and stops at 460, "S+". Sums below 140 fall through to "E-".
constexpr GradeStep kGrades[] = {{480, "SS"}, {460, "S+"}, {440, "S"}, {420, "S-"}, {400, "A+"}, {380, "A"},
                                 {360, "A-"}, {340, "B+"}, {320, "B"}, {300, "B-"}, {280, "C+"}, {260, "C"},
                                 {240, "C-"}, {220, "D+"}, {200, "D"}, {180, "D-"}, {160, "E+"}, {140, "E"}};

std::vector<engine::Ref<engine::GameObject>>* OwnBodies() {
  return SpawnPlayer::Instance ? &SpawnPlayer::Instance->P1 : nullptr;
}

// An item's ID is its position in itemData. Negative IDs, such as the -1 of an empty slot, and IDs
// past the end give null.
const ItemData* ItemById(const DataList* d, int id) {
  if (!d || id < 0 || id >= static_cast<int>(d->itemData.size())) return nullptr;
  return d->itemData[static_cast<std::size_t>(id)].get();
}

}  // namespace

const char* PowerGrade(int sum) {
  for (const GradeStep& step : kGrades)
    if (sum >= step.atLeast) return step.grade;
  return "E-";
}

void playerInventorySelection::Awake() {
  if (!dataList) dataList = DataList::Instance;
  for (std::size_t i = 0; i < headingText.size(); ++i) {
    if (headingText[i]) headingText[i]->SetText(kHeadings[i]);
    if (PowerRiseUpText[i]) PowerRiseUpText[i]->SetText("");
  }
}

void playerInventorySelection::OnEnable() { InventoryUpdatePlayerState(); }

void playerInventorySelection::OnDisable() {
  // Back to the menu's pose, facing the camera.
  if (auto* bodies = OwnBodies())
    for (auto& body : *bodies)
      if (engine::GameObject* b = body.Get()) b->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // Selected_player_On applies yaw_ to the body it shows, so resetting it here makes the next
  // opening start facing the camera too.
  yaw_ = 180.0f;
}

void playerInventorySelection::Update() {
  auto* bodies = OwnBodies();
  if (!bodies || currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(bodies->size())) return;
  engine::GameObject* body = (*bodies)[static_cast<std::size_t>(currentPlayerIndex)].Get();
  if (!body) return;
  // Unscaled time keeps the turn going at the same speed whatever the game's time scale. At 30
  // degrees a second a full turn takes 12 seconds, and fmod keeps the angle below 360.
  yaw_ = std::fmod(yaw_ + kTurnSpeed * engine::Time::unscaledDeltaTime, 360.0f);
  body->transform().SetLocalEulerAngles({0.0f, yaw_, 0.0f});
}

// Spawned bodies decide the count; the saved team's size stands in only while there are none.
int playerInventorySelection::PlayerCount() const {
  const auto* bodies = OwnBodies();
  const int objects = bodies ? static_cast<int>(bodies->size()) : 0;
  if (objects > 0) return objects;
  return SaveManager::Ins ? static_cast<int>(SaveManager::Ins->State().MyTeam.size()) : 0;
}

// Prefers the ID on the spawned player's move and falls back to the saved team when the spawner,
// the entry or its object is missing.
int playerInventorySelection::ShownPlayerID() const {
  if (SpawnPlayer* spawner = SpawnPlayer::Instance) {
    const auto& moves = spawner->P1Move;
    if (currentPlayerIndex >= 0 && currentPlayerIndex < static_cast<int>(moves.size()))
      if (const ActionBase* move = moves[static_cast<std::size_t>(currentPlayerIndex)].Get()) return move->ID;
  }
  if (!SaveManager::Ins) return -1;
  const auto& team = SaveManager::Ins->State().MyTeam;
  if (currentPlayerIndex < 0 || currentPlayerIndex >= static_cast<int>(team.size())) return -1;
  const auto& player = team[static_cast<std::size_t>(currentPlayerIndex)];
  return player ? player->ID : -1;
}

void playerInventorySelection::Selected_player_On(int index) {
  auto* bodies = OwnBodies();
  if (!bodies) return;
  SpawnPlayer* spawner = SpawnPlayer::Instance;
  // Every body present has its move disabled, hidden ones included, so game logic doesn't steer
  // players in the menu. P1Move may be shorter than the body list, hence the bounds check.
  for (std::size_t i = 0; i < bodies->size(); ++i) {
    engine::GameObject* body = (*bodies)[i].Get();
    if (!body) continue;
    if (ActionBase* move = i < spawner->P1Move.size() ? spawner->P1Move[i].Get() : nullptr)
      move->SetEnabled(false);
    const bool chosen = static_cast<int>(i) == index;
    if (chosen) {
      body->transform().SetPosition({0.0f, 3.0f, SpawnPlayer::kMenuZ});
      // The new body takes over the current angle, so browsing doesn't restart the turn.
      body->transform().SetLocalEulerAngles({0.0f, yaw_, 0.0f});
    }
    body->SetActive(chosen);
  }
}

void playerInventorySelection::InventoryUpdatePlayerState() {
  if (!dataList) dataList = DataList::Instance;
  const DataList* d = dataList.Get();
  const int id = ShownPlayerID();
  const auto mine = SaveManager::Ins ? SaveManager::Ins->FetchMYTByID(id) : nullptr;
  const PlayerData* record = d && id >= 0 && id < static_cast<int>(d->PlayerData.size())
                                 ? d->PlayerData[static_cast<std::size_t>(id)].get()
                                 : nullptr;
  // Both the data record and the owned player are needed. Returning before the first change leaves
  // the bodies, powers and texts as they were.
  if (!record || !mine) return;
  Selected_player_On(currentPlayerIndex);

  // Starts again from the base powers on each refresh, so bonuses never pile up over repeated
  // calls. The order serve, bump, toss, attack, block must match kHeadings, the bars and the bonus
  // arrays.
  currentPowerstats = {record->servePower, record->bumpPower, record->tossPower, record->attackPower,
                       record->blockPower};
  std::string slots;
  for (int worn : mine->OwnerItems) {
    slots += (slots.empty() ? "" : ", ") + std::to_string(worn);
    // An empty slot is still listed in the log text but adds no bonus.
    if (const ItemData* item = worn == -1 ? nullptr : ItemById(d, worn)) {
      const int bonuses[5] = {item->ServePowerADD, item->BumpPowerADD, item->TossPowerADD,
                              item->AttackPowerADD, item->BlockPowerADD};
      for (int i = 0; i < 5; ++i) currentPowerstats[static_cast<std::size_t>(i)] += bonuses[i];
    }
  }
  const std::string name = SpawnPlayer::Instance ? SpawnPlayer::Instance->ShownName(id) : record->Surname;
  engine::Log::Info("dressing room: {} wears [{}], powers {} {} {} {} {}", name, slots, currentPowerstats[0],
                    currentPowerstats[1], currentPowerstats[2], currentPowerstats[3], currentPowerstats[4]);

  for (std::size_t i = 0; i < currentPowerstats.size(); ++i) {
    // Only the displayed value is capped. A power of 90 with a bonus of 20 shows 100, while
    // currentPowerstats keeps 110 and gradeUpdate sums that.
    const float shown = std::min(static_cast<float>(currentPowerstats[i]), kBarTop);
    if (engine::Slider* bar = currentBar[i].Get()) bar->SetValue(shown);
    if (ratioText[i]) ratioText[i]->SetText(std::to_string(static_cast<int>(shown)));
  }

  // The first slot holds the super power item; if it is empty or its ID is unknown, the icon is
  // hidden.
  const ItemData* super = mine->OwnerItems.empty() ? nullptr : ItemById(d, mine->OwnerItems[0]);
  if (engine::Image* icon = SuperDisplay.Get()) {
    icon->gameObject()->SetActive(super != nullptr);
    if (super) icon->SetSprite(super->Icon_Image);
  }

  auto* bodies = OwnBodies();
  engine::GameObject* body =
      bodies && currentPlayerIndex >= 0 && currentPlayerIndex < static_cast<int>(bodies->size())
          ? (*bodies)[static_cast<std::size_t>(currentPlayerIndex)].Get()
          : nullptr;
  if (body && TextureSystem::Instance) TextureSystem::Instance->TextureSkinUpdater(body, id);

  gradeUpdate();
  if (Shop::Instance) Shop::Instance->check_items_Used(id);

  if (playerName) playerName->SetText(name);
  if (RoleText) {
    RoleText->SetText(std::string(EnumName(record->Role)));
    RoleText->SetColor(RoleColor(record->Role));
  }
  if (Flag) Flag->SetTexture(FlagTexture(record->national));
}

void playerInventorySelection::gradeUpdate() {
  int sum = 0;
  for (int power : currentPowerstats) sum += power;
  if (gradeText) gradeText->SetText(PowerGrade(sum));
}

void playerInventorySelection::toggleLeft() {
  const int n = PlayerCount();
  if (n <= 0) return;
  // Adding n before the remainder keeps the result from going negative: with 6 players, stepping
  // left from 0 gives (0 - 1 + 6) % 6 = 5.
  currentPlayerIndex = (currentPlayerIndex - 1 + n) % n;
  InventoryUpdatePlayerState();
}

void playerInventorySelection::toggleRight() {
  const int n = PlayerCount();
  if (n <= 0) return;
  currentPlayerIndex = (currentPlayerIndex + 1) % n;
  InventoryUpdatePlayerState();
}

void playerInventorySelection::Item_OnClick_PowerRiseText(int ID) {
  const bool any =
      std::any_of(PowerRiseUpText.begin(), PowerRiseUpText.end(), [](const auto& t) { return t; });
  if (!any || !ItemById(dataList.Get(), ID) || !isActiveAndEnabled()) return;
  StartCoroutine(PowerRise(ID));
}

engine::Coroutine playerInventorySelection::PowerRise(int ID) {
  const ItemData* item = ItemById(dataList.Get(), ID);
  if (!item) co_return;
  const int bonuses[5] = {item->ServePowerADD, item->BumpPowerADD, item->TossPowerADD, item->AttackPowerADD,
                          item->BlockPowerADD};
  // A zero bonus writes an empty text, which also clears what an earlier item left there.
  for (std::size_t i = 0; i < PowerRiseUpText.size(); ++i)
    if (PowerRiseUpText[i]) PowerRiseUpText[i]->SetText(bonuses[i] ? "+" + std::to_string(bonuses[i]) : "");
  // Waits in real time, so a paused or slowed game doesn't hold the pop-up on screen.
  co_await engine::Wait::Realtime(kPopSeconds);
  for (auto& text : PowerRiseUpText)
    if (text) text->SetText("");
}

void ItemSelection::RefreshItem() {
  const int n = transform()->childCount();
  if (n == 0) return;
  // Pulls the index back into range when the list has shrunk: index 5 with 3 children becomes 2.
  index = std::clamp(index, 0, n - 1);
  for (int i = 0; i < n; ++i) transform()->GetChild(i)->gameObject()->SetActive(i == index);
}

void ItemSelection::Step(int by) {
  const int n = transform()->childCount();
  if (n == 0) return;
  transform()->GetChild(std::clamp(index, 0, n - 1))->gameObject()->SetActive(false);
  // The second remainder handles steps below zero: from 0 by -1 with 4 children, -1 % 4 is -1,
  // then (-1 + 4) % 4 = 3.
  index = ((index + by) % n + n) % n;
  transform()->GetChild(index)->gameObject()->SetActive(true);
}

void ItemSelection::toggleLeft() { Step(-1); }
void ItemSelection::toggleRight() { Step(1); }

engine::GameObject* ItemSelection::Shown() const {
  const int n = transform()->childCount();
  if (n == 0) return nullptr;
  return transform()->GetChild(std::clamp(index, 0, n - 1))->gameObject();
}

// Polls the child count each fixed step, so the picture follows items being added or removed
// without a call. Without a list set, its own children are counted.
void noItemController::FixedUpdate() {
  engine::Transform* items = list ? &list->transform() : transform();
  if (noItemIcon) noItemIcon->SetActive(items->childCount() == 0);
}

}  // namespace game
