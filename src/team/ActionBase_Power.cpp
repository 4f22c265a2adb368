// Player component: the five powers and the life bar.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/BallEvent.h"
#include "services/ProgressService.h"
#include "team/ActionBase.h"
#include "team/ActionBaseInline.h"

namespace game {

float ActionBase::Life() const { return LifeLeft(); }

// With a bar, the slider holds the life and life_ is left alone; without one, the value is kept
// here within 0 to 100.
void ActionBase::SetLife(float value) {
  if (LifeBar) {
    LifeBar->SetValue(value);
  } else {
    life_ = std::clamp(value, 0.0f, 100.0f);
  }
}

// Power above 100 counts as 100 before weakness applies: 120 at weakness 0.5 gives 50. The
// fraction is dropped.
float ActionBase::EffectivePower(int power, float weaknessFactor) {
  // Weakness is a two-decimal quantity in floats; the margin keeps 0.6 x 80 at 48.
  return std::trunc(weaknessFactor * static_cast<float>(std::min(power, 100)) + 1e-3f);
}

// From 50 life upward there is no weakness (1.0); 10 life gives 0.6, and an empty bar still leaves
// 0.5.
float ActionBase::WeaknessForLife(float life) { return std::clamp((life + 50.0f) * 0.01f, 0.5f, 1.0f); }

void ActionBase::InitPower() {
  const PlayerData* record = nullptr;
  if (dataList && ID >= 0 && ID < static_cast<int>(dataList->PlayerData.size()))
    record = dataList->PlayerData[static_cast<std::size_t>(ID)].get();
  if (!record) {
    engine::Log::Warn("{}: no player record for ID {}, powers left at 0", PlayerName(), ID);
    Life_Recover(100.0f);
    return;
  }

  // The user's own players on side 1 wear what the save says; everyone else
  // wears the record's default items.
  const GameData* settings = dataList->gameData.get();
  const bool ownTeam = P1_Side && settings && settings->P1_Team == 0;
  std::vector<int> items;
  if (ownTeam) {
    // With no service or no saved entry the list stays empty, leaving the record's plain powers
    // and a superAttackLV of 0.
    if (ProgressService::Ins) {
      if (auto mine = ProgressService::Ins->FetchMYTByID(ID)) items = mine->OwnerItems;
    }
  } else if (record->DefaultItems) {
    items = *record->DefaultItems;
  }

  // Slot 0 holds a level, not an item id, so the loop below starts at slot 1.
  superAttackLV = items.empty() ? 0 : items[0];
  // The powers are assigned from the record before items add to them, so running this again does
  // not stack the bonuses.
  servePower = record->servePower;
  bumpPower = record->bumpPower;
  tossPower = record->tossPower;
  attackPower = record->attackPower;
  blockPower = record->blockPower;
  const int slots = std::min<int>(static_cast<int>(items.size()), kItemSlotCount);
  for (int slot = 1; slot < slots; ++slot) {
    const int itemId = items[static_cast<std::size_t>(slot)];
    // -1 marks an empty slot and is skipped silently; other ids that match no item are logged and
    // skipped.
    if (itemId == -1) continue;
    if (itemId < 0 || itemId >= static_cast<int>(dataList->itemData.size()) ||
        !dataList->itemData[static_cast<std::size_t>(itemId)]) {
      engine::Log::Warn("{}: unknown item {} in slot {}", PlayerName(), itemId, slot);
      continue;
    }
    const ItemData& item = *dataList->itemData[static_cast<std::size_t>(itemId)];
    servePower += item.ServePowerADD;
    bumpPower += item.BumpPowerADD;
    tossPower += item.TossPowerADD;
    attackPower += item.AttackPowerADD;
    blockPower += item.BlockPowerADD;
  }
  // What the dressing room put on reaches the match: one line per own player.
  if (ownTeam) {
    std::string worn;
    for (int itemId : items) worn += (worn.empty() ? "" : ", ") + std::to_string(itemId);
    engine::Log::Info("InitPower {} (ID {}) wears [{}]: serve {} bump {} toss {} attack {} block {}",
                      PlayerName(), ID, worn, servePower, bumpPower, tossPower, attackPower, blockPower);
  }
  Life_Recover(100.0f);
}

// Stronger actions cost less life. Power 80 at weakness 1.0 costs (100 - 80) / 4 = 5; at weakness
// 0.6 it drops to 48 and costs 13. The power is worked out before the loss, so the new weakness
// first counts in the next action.
void ActionBase::LifeBar_loss(int power) {
  const float b = EffectivePower(power, weakness);
  if (ballEvent) ballEvent->indiPower = static_cast<int>(b);
  SetLife(Life() - (100.0f - b) * 0.25f);
  weakness = WeaknessForLife(Life());
  LifeBar_Color_Update();
}

void ActionBase::Life_Recover(float value) {
  SetLife(Life() + value);
  LifeBar_Color_Update();
}

void ActionBase::LifeBar_Color_Update() {
  if (!FillImage) return;
  const float life = Life();
  // Both limits belong to the middle colour: exactly 25 and exactly 50 show WeakLifeColor.
  if (life < 25.0f)
    FillImage->SetColor(EmptyLifeColor);
  else if (life > 50.0f)
    FillImage->SetColor(FullLifeColor);
  else
    FillImage->SetColor(WeakLifeColor);
}

}  // namespace game
