#pragma once
// What the player earns: points for won games, the items and points of a won
// challenge stage, and the prizes of the reward game, each shown on the
// reward overlay one at a time. Everything is paid and saved when it is
// handed over, before the overlay shows it, so leaving the screen or a kill
// during the show loses nothing.
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardSparkles;
class SoundMger;
struct SaveState;

class RewardCenter : public engine::Component {
 public:
  static inline RewardCenter* Instance = nullptr;
  engine::SingleInstance<RewardCenter> instance_{Instance, this};

  // Reward names: the reward game's boxes are named after them.
  static constexpr const char* kPoints = "icon_points";
  static constexpr const char* kPointsX2 = "icon_pointsx2";
  static constexpr const char* kHeartX1 = "icon_heartx1";
  static constexpr const char* kHeartX2 = "icon_heartx2";
  static constexpr const char* kTryAgain = "Try Again";
  static constexpr const char* kUnlock = "Unlock";
  static constexpr int kStagePoints = 100;
  static constexpr int kRewardGamePoints = 50;
  static constexpr float kLeadSeconds = 1.0f;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kUnlockSeconds = 1.0f;
  // Of the time a reward shows, how long the balance takes to count up.
  static constexpr float kCountSeconds = 1.2f;
  static constexpr std::size_t kNothingClip = 3;

  // 0: nothing won; 1: points; 2: one heart; 3: two hearts; 4: double points.
  // Drawn by tools/icons/make_reward_icons.py.
  std::array<std::string, 5> icons{"Rewards/nothing", "Rewards/points", "Rewards/heart_1", "Rewards/heart_2",
                                   "Rewards/points_2"};
  engine::Ref<SoundMger> soundManager;
  engine::Ref<RewardSparkles> rewardParticle;
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::GameObject> raycastBlocker;
  engine::Ref<engine::GameObject> icon_background;
  engine::Ref<engine::Text> RewardText;
  // Drawn instead of a picture the content lacks: a glyph and a colour per
  // entry of `icons`.
  engine::Ref<engine::Text> RewardGlyph;
  // Under the caption: the name of an unlocked item.
  engine::Ref<engine::Text> RewardDetail;
  static constexpr std::array<const char*, 5> kIconGlyphs{"?", "\u2605", "\u2665", "\u2665\u2665",
                                                          "\u2605\u2605"};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Pays and shows points (one "icon_points" reward).
  void RewardGamePoints(int Points);
  // A won challenge stage: on its first win the next stage's items, stage x
  // 100 points and the next stage; a stage won before gives nothing.
  void RewardChallengeGameWon(int stage);
  // One prize of the reward game, then the way back to the menu.
  void RewardGame(const std::string& reward, int _points);
  // Index into `icons` of a reward name; none for a name without an icon.
  static std::optional<std::size_t> IconIndex(const std::string& reward);
  // The picture of a reward name, or none.
  std::optional<std::string> FindTheIcon(const std::string& reward) const;
  // Makes available every item the win of stage `completedlevel` opens: the
  // levels above the open stage up to the stage after it. Returns their IDs.
  static std::vector<int> UnlockItem_ToShop(int completedlevel);
  // Pays one reward into `state`; returns its caption ("Try Again" for a
  // name without an icon, which pays nothing).
  static std::string Pay(SaveState& state, const std::string& reward, int points);

  // Sequences still on the overlay.
  int showing() const { return showing_; }
  // The items and the caption the overlay shows now, for tests.
  const std::string& shownCaption() const { return shownCaption_; }
  int shownCount() const { return shownCount_; }
  // The picture the overlay shows now (or last showed).
  const std::string& shownPicture() const { return shownPicture_; }

 private:
  // One reward on the overlay: its name and its caption.
  struct Shown {
    std::string reward;
    std::string caption;
    // The points balance once paid, counted up on the overlay by `gained`;
    // none (-1) for a reward that pays no points.
    int balance = -1;
    int gained = 0;
  };
  static std::vector<Shown> One(const std::string& reward, const std::string& caption, int balance = -1,
                                int gained = 0);
  void ShowBalance(int points);
  engine::Coroutine Rewarding(bool rewardGame, std::vector<Shown> rewards);
  engine::Coroutine ShowUnlocks(std::vector<int> items, int stagePoints, int balance);
  void ShowReward(const std::string& reward, const std::string& caption);
  void ShowItem(int item);
  void ShowPicture(const std::string& picture, const glm::vec4& plain, const std::string& glyph);
  void HideReward();
  void Block(bool on);
  void PlayReward(std::size_t clip);

  int showing_ = 0;
  std::string shownCaption_;
  int shownCount_ = 0;
  std::string shownPicture_;
};

}  // namespace game
