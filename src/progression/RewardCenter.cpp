/*
 * Pays points, hearts and shop unlocks into the save state, then plays them on the reward overlay
 * as timed coroutines. RewardGamePoints, RewardGame and RewardChallengeGameWon change the state
 * and ask for a save first, and only then start Rewarding or ShowUnlocks with their own copies of
 * the figures, so the show itself never touches the save. Both coroutines count themselves in
 * showing_ and lower the input blocker only when no sequence is left. ShowReward and ShowItem fill
 * the same widgets, so HideReward clears them after each entry.
 */
#include "progression/RewardCenter.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RewardSparkles.h"
#include "save/SaveManager.h"
#include "services/SceneFlow.h"
#include "services/SceneNames.h"
#include "services/SoundMger.h"
#include "team/RoleColors.h"

namespace game {
namespace {

// Gold for points, red for hearts, grey for nothing, by the entries of `icons`.
constexpr std::array<glm::vec4, 5> kIconColours{
    glm::vec4(0.45f, 0.48f, 0.56f, 1.0f), glm::vec4(0.98f, 0.74f, 0.16f, 1.0f),
    glm::vec4(0.92f, 0.18f, 0.28f, 1.0f), glm::vec4(0.92f, 0.18f, 0.28f, 1.0f),
    glm::vec4(1.0f, 0.58f, 0.10f, 1.0f)};

void SetShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

// Writes the progress now; a reward is never left for a later save.
void SaveProgress(const char* what) {
  if (ProgressService* save = ProgressService::Ins) {
    // A failed write is only logged: the payment stays in the state in memory and the overlay
    // still shows it.
    if (!save->Save_State()) engine::Log::Warn("{} could not be saved", what);
  } else {
    engine::Log::Warn("no save manager: {} is not kept", what);
  }
}

}  // namespace

std::vector<RewardCenter::Shown> RewardCenter::One(const std::string& reward, const std::string& caption,
                                                   int balance, int gained) {
  return {Shown{reward, caption, balance, gained}};
}

void RewardCenter::Awake() { instance_.KeepFirst(); }

void RewardCenter::Start() {
  // A sound manager already set on the component is kept; the shared one is only the fallback.
  if (!soundManager) soundManager = SoundMger::Ins;
  HideReward();
  Block(false);
}

void RewardCenter::OnDestroy() { instance_.Release(); }

// The numbers are positions in icons, kIconColours and kIconGlyphs, so the three arrays must keep
// the same order. Entry 0 is never returned: an unknown or empty name gives nullopt, and
// ShowReward turns that into 0.
std::optional<std::size_t> RewardCenter::IconIndex(const std::string& reward) {
  if (reward == kPoints) return 1;
  if (reward == kPointsX2) return 4;
  if (reward == kHeartX1) return 2;
  if (reward == kHeartX2) return 3;
  return std::nullopt;
}

std::optional<std::string> RewardCenter::FindTheIcon(const std::string& reward) const {
  if (const auto index = IconIndex(reward)) return icons[*index];
  return std::nullopt;
}

// Changes the state in memory only; the caller saves. The caption carries the amount really added:
// kPointsX2 with 50 points adds 100 and returns "100". For hearts the points argument is ignored.
std::string RewardCenter::Pay(SaveState& state, const std::string& reward, int points) {
  if (reward == kPoints) {
    state.Point += points;
    return std::to_string(points);
  }
  if (reward == kPointsX2) {
    state.Point += 2 * points;
    return std::to_string(2 * points);
  }
  if (reward == kHeartX1) {
    state.SetHeart(state.Heart() + 1);
    return "X 1";
  }
  if (reward == kHeartX2) {
    state.SetHeart(state.Heart() + 2);
    return "X 2";
  }
  return kTryAgain;
}

void RewardCenter::RewardGamePoints(int Points) {
  ProgressService* save = ProgressService::Ins;
  if (!save) {
    engine::Log::Warn("no save manager: {} points are not paid", Points);
    return;
  }
  // Paid before the balance is read for Rewarding, which expects the total after payment and
  // subtracts the gain to find where to start counting.
  const std::string caption = Pay(save->State(), kPoints, Points);
  SaveProgress("the points paid");
  StartCoroutine(Rewarding(false, One(kPoints, caption, save->State().Point, Points)));
}

void RewardCenter::RewardGame(const std::string& reward, int _points) {
  std::string caption = kTryAgain;
  // A balance of -1 tells Rewarding not to count; it stays so for hearts, for no prize and when
  // there is no save manager.
  int balance = -1, gained = 0;
  if (ProgressService* save = ProgressService::Ins) {
    const int before = save->State().Point;
    caption = Pay(save->State(), reward, _points);
    SaveProgress("the reward game's prize");
    // The gain is measured, not assumed: kPointsX2 with 50 points gives 100 here, while a heart
    // gives 0.
    gained = save->State().Point - before;
    if (gained > 0) balance = save->State().Point;
  } else {
    engine::Log::Warn("no save manager: the prize {} is not paid", reward);
  }
  engine::Log::Info("Rewarding: {} ({})", reward.empty() ? "nothing" : reward, caption);
  // Started even when nothing was paid, because Rewarding with true is also what leaves the reward
  // scene for the main menu.
  StartCoroutine(Rewarding(true, One(reward, caption, balance, gained)));
}

std::vector<int> RewardCenter::UnlockItem_ToShop(int completedlevel) {
  std::vector<int> unlocked;
  SaveManager* save = SaveManager::Ins;
  const DataList* data = DataList::Instance;
  if (!save || !data) return unlocked;
  // The shop already offers every level up to the open stage; the win opens
  // the levels above it, up to the stage after the one won.
  const int open = save->State().nextStage;
  const int opens = completedlevel + 1;
  for (const auto& item : data->itemData) {
    // Levels in (open, opens] qualify. With nextStage 3, winning stage 3 opens level 4, and
    // winning stage 5 opens levels 4 to 6. Empty entries are skipped.
    if (!item || item->Level <= open || item->Level > opens) continue;
    // Items already available are passed over, so the returned list, which the overlay shows one
    // by one, holds only new ones.
    if (save->IsItemAvailabled(item->ID)) continue;
    save->Unlock_to_AVA_Item(item->ID);
    unlocked.push_back(item->ID);
  }
  engine::Log::Info("Rewarded: UnlockItemList: {}", unlocked.size());
  return unlocked;
}

void RewardCenter::RewardChallengeGameWon(int stage) {
  SaveManager* save = SaveManager::Ins;
  if (!save) {
    engine::Log::Warn("no save manager: the win of stage {} is not kept", stage);
    return;
  }
  SaveState& state = save->State();
  // A stage below the open one was won before: it pays nothing again.
  const bool firstWin = stage >= state.nextStage;
  std::vector<int> items;
  int points = 0;
  if (firstWin) {
    // Must run before nextStage is raised, as it reads the old value for the lower bound;
    // afterwards no level would qualify. A first win of stage 3 opens the level 4 items, pays 300
    // points and sets nextStage to 4.
    items = UnlockItem_ToShop(stage);
    points = stage * kStagePoints;
    state.Point += points;
    state.nextStage = stage + 1;
  }
  SaveProgress("the stage win");
  // After a repeated win the list is empty and the points are 0, so the overlay only blocks input
  // for the lead time.
  StartCoroutine(ShowUnlocks(std::move(items), points, state.Point));
}

// The list is taken by value because the coroutine outlives the call that started it; Rewarding
// does the same.
engine::Coroutine RewardCenter::ShowUnlocks(std::vector<int> items, int stagePoints, int balance) {
  ++showing_;
  Block(true);
  co_await engine::Wait::Seconds(kLeadSeconds);
  for (int id : items) {
    ShowItem(id);
    co_await engine::Wait::Seconds(kUnlockSeconds);
    HideReward();
  }
  engine::Log::Info("rewarding ended");
  // This sequence counts itself out before Rewarding counts itself in. With points to show, the
  // blocker is left up across the handover and Rewarding lowers it at the end.
  --showing_;
  if (stagePoints > 0) {
    co_await Rewarding(false, One(kPoints, std::to_string(stagePoints), balance, stagePoints));
  } else if (showing_ == 0) {
    Block(false);
  }
}

engine::Coroutine RewardCenter::Rewarding(bool rewardGame, std::vector<Shown> rewards) {
  ++showing_;
  Block(true);
  co_await engine::Wait::Seconds(kLeadSeconds);
  for (const Shown& shown : rewards) {
    ShowReward(shown.reward, shown.caption);
    if (shown.balance >= 0) {
      // The balance counts up where the player sees it, then stays a moment.
      const int from = shown.balance - shown.gained;
      // With a balance of 350 and a gain of 100 the count starts at 250 and reads 300 after 0.6 of
      // the 1.2 seconds.
      for (float t = 0.0f; t < kCountSeconds; t += engine::Time::deltaTime) {
        ShowBalance(from + static_cast<int>(static_cast<float>(shown.gained) * t / kCountSeconds));
        co_await engine::Wait::NextFrame();
      }
      // The loop stops short of the full gain and cuts off fractions, so the exact total is
      // written once at the end.
      ShowBalance(shown.balance);
      // The remaining 0.8 seconds bring a counted reward to about the same 2 seconds as one
      // without a balance.
      co_await engine::Wait::Seconds(kShowSeconds - kCountSeconds);
    } else {
      co_await engine::Wait::Seconds(kShowSeconds);
    }
    HideReward();
  }
  --showing_;
  // The scene change waits until the whole list has been shown.
  if (rewardGame) {
    if (SceneFlow* flow = SceneFlow::Ins) {
      flow->Fade_In_Now();
      flow->UnloadScene(SceneNames::kReward, SceneNames::kMainMenu);
    }
  }
  // Another sequence may still be running, in which case the last one to end lowers the blocker.
  if (showing_ == 0) Block(false);
}

void RewardCenter::ShowReward(const std::string& reward, const std::string& caption) {
  shownCaption_ = caption;
  ++shownCount_;
  const std::optional<std::string> icon = FindTheIcon(reward);
  const std::size_t index = IconIndex(reward).value_or(0);
  ShowPicture(icons[index], kIconColours[index], kIconGlyphs[index]);
  if (engine::Text* text = RewardText.Get()) {
    text->gameObject()->SetActive(true);
    text->SetText(caption);
  }
  if (!icon) {
    PlayReward(kNothingClip);
    return;
  }
  if (RewardSparkles* sparkles = rewardParticle.Get()) sparkles->Play();
  PlayReward(static_cast<std::size_t>(engine::Random::Range(0, 2)));
}

// The item id is used as an index into itemData. An id out of range or an empty entry still shows
// the unlock, with the picture for nothing, no name and the colour of level 0.
void RewardCenter::ShowItem(int item) {
  const DataList* data = DataList::Instance;
  const ItemData* record = data && item >= 0 && item < static_cast<int>(data->itemData.size())
                               ? data->itemData[static_cast<std::size_t>(item)].get()
                               : nullptr;
  shownCaption_ = kUnlock;
  ++shownCount_;
  // Over the backing in the level's colour: the item's picture, or its level.
  const std::string level =
      !record ? kIconGlyphs[0] : (record->Level == 0 ? "S" : "LV" + std::to_string(record->Level));
  // The fallback colour has alpha 0, so without a picture no disc covers the level-coloured
  // backing and only the level text is seen.
  ShowPicture(record ? record->Icon_Image : icons[0], glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), level);
  if (engine::Text* text = RewardText.Get()) {
    text->gameObject()->SetActive(true);
    text->SetText(kUnlock);
  }
  if (engine::Text* name = RewardDetail.Get()) {
    name->gameObject()->SetActive(true);
    name->SetText(record ? record->Name : std::string());
  }
  if (engine::GameObject* backing = icon_background.Get()) {
    backing->SetActive(true);
    if (auto* look = backing->GetComponent<engine::Image>())
      look->SetColor(ItemColor(record ? record->Level : 0));
  }
  if (RewardSparkles* sparkles = rewardParticle.Get()) sparkles->Play();
  PlayReward(static_cast<std::size_t>(engine::Random::Range(0, 2)));
}

void RewardCenter::ShowPicture(const std::string& picture, const glm::vec4& plain, const std::string& glyph) {
  // Keeps the name asked for, even when the picture does not exist and the glyph is drawn instead.
  shownPicture_ = picture;
  // A picture the content lacks is drawn as a plain disc with a glyph, not
  // as a missing picture.
  const bool drawn = !picture.empty() && engine::Resources::Exists(picture);
  if (engine::Image* image = rewardImage.Get()) {
    image->gameObject()->SetActive(true);
    image->SetSprite(drawn ? picture : std::string());
    image->SetColor(drawn ? glm::vec4(1.0f) : plain);
  }
  // Cleared when a picture is drawn, or the glyph of an earlier reward would stay on top of it.
  if (engine::Text* text = RewardGlyph.Get()) text->SetText(drawn ? std::string() : glyph);
}

// Writes to the same line that ShowItem uses for the item's name, so the two cannot be shown
// together.
void RewardCenter::ShowBalance(int points) {
  if (engine::Text* line = RewardDetail.Get()) {
    line->gameObject()->SetActive(true);
    line->SetText("POINTS " + std::to_string(points));
  }
}

// Only the caption is forgotten; shownPicture_ and shownCount_ keep their last values.
void RewardCenter::HideReward() {
  shownCaption_.clear();
  if (engine::Text* name = RewardDetail.Get()) name->gameObject()->SetActive(false);
  if (engine::Image* image = rewardImage.Get()) image->gameObject()->SetActive(false);
  if (engine::Text* text = RewardText.Get()) text->gameObject()->SetActive(false);
  SetShown(icon_background, false);
  if (RewardSparkles* sparkles = rewardParticle.Get()) sparkles->Stop();
}

void RewardCenter::Block(bool on) { SetShown(raycastBlocker, on); }

void RewardCenter::PlayReward(std::size_t clip) {
  SoundMger* sound = soundManager ? soundManager.Get() : SoundMger::Ins;
  // A clip number beyond the list plays nothing, so a shorter SFX_Reward is allowed.
  if (sound && clip < sound->SFX_Reward.size()) sound->PlaySingle(sound->SFX_Reward[clip]);
}

}  // namespace game
