// The reward centre: what a won stage, a won game and a reward-game prize
// pay, that each is on disk the moment it is handed over, and what the
// overlay shows one reward at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/RewardCenter.h"
#include "progression/RewardSparkles.h"
#include "save/SaveTestSupport.h"
#include "scenes/menu/RewardOverlay.h"
#include "services/SceneFlow.h"
#include "services/SceneNames.h"
#include "support/RunFrames.h"
#include "support/SaveSession.h"

namespace {

using game::RewardCenter;
using savetest::SaveEnvironment;
using testkit::SaveSession;

// Item levels of the test content, by item ID.
const std::vector<int> kLevels{1, 2, 2, 3};

// Gives levels by position and stops at the shorter list, so items past the fourth keep their own
// level. IDs 1 and 2 share level 2, which lets one stage win unlock two items at once.
void SetLevels(SaveSession& s) {
  for (std::size_t i = 0; i < kLevels.size() && i < s.data->itemData.size(); ++i)
    s.data->itemData[i]->Level = kLevels[i];
}

// Keeps the order and any duplicates of the state's list, so comparing the result also catches an
// item unlocked twice.
std::vector<int> AvailableIds(const game::SaveState& state) {
  std::vector<int> ids;
  for (const auto& item : state.items) ids.push_back(item->ID);
  return ids;
}

// The scene changes asked for, kept instead of carried out.
class RecordedFlow : public game::SceneFlow {
 public:
  // Registers itself as the shared instance, so scene changes asked for while it lives land in
  // this object. It has to outlive the runs that may ask for one.
  RecordedFlow() { Ins = this; }
  ~RecordedFlow() override { Ins = nullptr; }
  void Fade_In_Now() override { ++fades; }
  void UnloadScene(const std::string& unload, const std::string& add) override {
    changes.push_back(unload + ">" + add);
  }
  void SetMatchHeading(const std::string&) override {}
  int fades = 0;
  std::vector<std::string> changes;
};

// A session with the overlay built on a canvas of its own.
struct RewardRun {
  // The session member is built before this body runs, so the world and state exist when the
  // canvas is created. Levels, stage and an empty item list are set before the overlay is built,
  // and one frame then runs so its components are started before a test pays a reward.
  explicit RewardRun(int nextStage = 1) {
    SetLevels(session);
    session.save->State().nextStage = nextStage;
    session.save->State().items.clear();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    center = game::BuildRewardOverlay(&canvas->transform());
    testkit::RunFrames(session.world, 1);
  }
  game::SaveState& state() { return session.save->State(); }
  bool Blocked() const { return center->raycastBlocker && center->raycastBlocker->activeSelf(); }
  // The captions shown, one entry per reward, until the overlay is done.
  std::vector<std::string> Shown(int limitFrames = 1200) {
    // New rewards are noticed by the count and not by the caption, because two unlocks in a row
    // both read "Unlock" and would otherwise merge into one entry. With nothing to show, no frame
    // runs and the list is empty; the frame limit ends the wait if the overlay never finishes.
    std::vector<std::string> shown;
    int seen = center->shownCount();
    for (int i = 0; i < limitFrames && center->showing() > 0; ++i) {
      testkit::RunFrames(session.world, 1);
      if (center->shownCount() != seen) shown.push_back(center->shownCaption());
      seen = center->shownCount();
    }
    return shown;
  }
  SaveSession session;
  RewardCenter* center = nullptr;
};

// points is the gain and not the balance, and unlocked is the whole item list afterwards, since
// RewardRun starts with none.
struct StageWinCase {
  const char* name;
  int nextStage;
  int stage;
  std::vector<int> unlocked;
  int points;
  int nextStageAfter;
};

class StageWin : public ::testing::TestWithParam<StageWinCase> {
 protected:
  // A member, so it outlives both sessions of a test, and the second one reads what the first one
  // saved.
  SaveEnvironment env;
};

TEST_P(StageWin, OpensTheNextLevelAndPaysOnlyTheFirstTime) {
  const StageWinCase& c = GetParam();
  // Declared outside the block because the reread session compares against it after the first run
  // is gone.
  int pointsBefore = 0;
  {
    RewardRun run(c.nextStage);
    pointsBefore = run.state().Point;
    run.center->RewardChallengeGameWon(c.stage);
    EXPECT_EQ(AvailableIds(run.state()), c.unlocked);
    EXPECT_EQ(run.state().Point, pointsBefore + c.points);
    EXPECT_EQ(run.state().nextStage, c.nextStageAfter);
    // No frame runs: what a kill right now leaves on disk is read next.
  }
  // A fresh session loads its state from disk, so these checks fail if the payout only changed
  // memory.
  SaveSession reread;
  EXPECT_EQ(AvailableIds(reread.save->State()), c.unlocked);
  EXPECT_EQ(reread.save->State().Point, pointsBefore + c.points);
  EXPECT_EQ(reread.save->State().nextStage, c.nextStageAfter);
}

// A stage pays only when it equals nextStage: stage 2 then gives 2 x 100 points, unlocks the level
// 3 item and moves nextStage to 3. Stage 3 finds no level 4 item yet still pays 300 and advances.
// With nextStage 3, winning stage 2 again changes nothing.
INSTANTIATE_TEST_SUITE_P(
    RewardCenter, StageWin,
    ::testing::Values(StageWinCase{"FirstWinOfStageOneOpensLevelTwo", 1, 1, {1, 2}, 100, 2},
                      StageWinCase{"FirstWinOfStageTwoOpensLevelThree", 2, 2, {3}, 200, 3},
                      StageWinCase{"FirstWinOfStageThreeFindsNoLevelFour", 3, 3, {}, 300, 4},
                      StageWinCase{"StageOneAgainGivesNothing", 5, 1, {}, 0, 5},
                      StageWinCase{"TheLastStageWonAgainGivesNothing", 3, 2, {}, 0, 3}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(RewardCenter, AStageWonTwiceUnlocksAndPaysOnce) {
  SaveEnvironment env;
  RewardRun run(1);
  const int before = run.state().Point;
  run.center->RewardChallengeGameWon(1);
  // Plays the first reward out, so the second win meets an idle overlay. By then nextStage is 2,
  // which makes stage 1 an old win.
  run.Shown();
  run.center->RewardChallengeGameWon(1);
  run.Shown();
  EXPECT_EQ(run.state().Point, before + RewardCenter::kStagePoints);
  EXPECT_EQ(AvailableIds(run.state()), (std::vector<int>{1, 2}));
  EXPECT_EQ(run.state().nextStage, 2);
}

TEST(RewardCenter, TheUnlockOverlayShowsEachNewItemThenThePointsBehindTheBlocker) {
  SaveEnvironment env;
  RewardRun run(1);
  run.center->RewardChallengeGameWon(1);
  // Checked before any frame runs: the blocker must be up as soon as the reward is handed over,
  // not when its first picture appears.
  EXPECT_TRUE(run.Blocked());
  const std::vector<std::string> shown = run.Shown();
  EXPECT_EQ(shown, (std::vector<std::string>{"Unlock", "Unlock", "100"}));
  EXPECT_FALSE(run.Blocked());
  // One burst for each reward shown: two items and the points.
  EXPECT_EQ(run.center->rewardParticle->playCount(), 3);
}

TEST(RewardCenter, AStageWonBeforeShowsNothingAndFreesTheScreen) {
  SaveEnvironment env;
  RewardRun run(5);
  run.center->RewardChallengeGameWon(1);
  EXPECT_TRUE(run.Shown().empty());
  EXPECT_FALSE(run.Blocked());
}

TEST(RewardCenter, PointsOfAWonGameArePaidSavedAndShown) {
  SaveEnvironment env;
  // The starting balance is read from the loaded state and not assumed, so the test holds whatever
  // a new save begins with.
  int before = 0;
  {
    RewardRun run;
    before = run.state().Point;
    run.center->RewardGamePoints(500);
    EXPECT_EQ(run.state().Point, before + 500);
  }
  {
    SaveSession reread;
    EXPECT_EQ(reread.save->State().Point, before + 500);
  }
  // Another run, because the first one ended without a frame and so never showed its reward.
  RewardRun run;
  run.center->RewardGamePoints(125);
  EXPECT_EQ(run.Shown(), (std::vector<std::string>{"125"}));
}

// pointsGained is a difference, while heartsAfter is the final number, as the cap makes the gain
// depend on heartsBefore.
struct PrizeCase {
  const char* name;
  std::string reward;
  int heartsBefore;
  int pointsGained;
  int heartsAfter;
  std::string caption;
};

class Prize : public ::testing::TestWithParam<PrizeCase> {
 protected:
  SaveEnvironment env;
};

TEST_P(Prize, PaysSavesShowsAndGoesBackToTheMenu) {
  const PrizeCase& c = GetParam();
  // Declared ahead of the runs so that it is still registered when they are destroyed, and so that
  // its list can be read after the last one.
  RecordedFlow flow;
  int before = 0;
  {
    RewardRun run;
    run.state().heart = c.heartsBefore;
    before = run.state().Point;
    run.center->RewardGame(c.reward, RewardCenter::kRewardGamePoints);
    EXPECT_EQ(run.state().Point, before + c.pointsGained);
    EXPECT_EQ(run.state().heart, c.heartsAfter);
    // No frame runs: what a kill right now leaves on disk is read next.
  }
  {
    SaveSession reread;
    EXPECT_EQ(reread.save->State().Point, before + c.pointsGained);
    EXPECT_EQ(reread.save->State().heart, c.heartsAfter);
  }
  {
    RewardRun run;
    // The first run's payout is already on disk, so the hearts are put back to the case's start
    // before the prize is paid again.
    run.state().heart = c.heartsBefore;
    run.center->RewardGame(c.reward, RewardCenter::kRewardGamePoints);
    // Drops whatever was recorded up to here. The single change expected below must therefore come
    // while the overlay plays out, not at the moment of payment.
    flow.changes.clear();
    EXPECT_EQ(run.Shown(), (std::vector<std::string>{c.caption}));
  }
  EXPECT_EQ(flow.changes, (std::vector<std::string>{std::string(game::SceneNames::kReward) + ">" +
                                                    game::SceneNames::kMainMenu}));
}

// Hearts stop at three: 2 + 2 gives 3, yet the caption still says "X 2", because it names the
// prize and not the gain. An empty or unknown name pays nothing, shows "Try Again" and still
// returns to the menu.
INSTANTIATE_TEST_SUITE_P(RewardCenter, Prize,
                         ::testing::Values(PrizeCase{"Points", "icon_points", 3, 50, 3, "50"},
                                           PrizeCase{"DoublePoints", "icon_pointsx2", 3, 100, 3, "100"},
                                           PrizeCase{"OneHeart", "icon_heartx1", 1, 0, 2, "X 1"},
                                           PrizeCase{"TwoHeartsCappedAtThree", "icon_heartx2", 2, 0, 3,
                                                     "X 2"},
                                           PrizeCase{"OneHeartOnAFullSet", "icon_heartx1", 3, 0, 3, "X 1"},
                                           PrizeCase{"FloorLanding", "", 1, 0, 1, "Try Again"},
                                           PrizeCase{"UnknownName", "icon_star", 1, 0, 1, "Try Again"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(RewardCenter, ANameWithoutAnIconShowsTheNothingPictureAndNoSparkles) {
  SaveEnvironment env;
  RecordedFlow flow;
  RewardRun run;
  EXPECT_FALSE(run.center->FindTheIcon("Unlock").has_value());
  EXPECT_FALSE(run.center->FindTheIcon("").has_value());
  EXPECT_EQ(run.center->FindTheIcon("icon_pointsx2"), run.center->icons[4]);
  run.center->RewardGame("", RewardCenter::kRewardGamePoints);
  // Just past the lead time, so the first reward is on screen and has not yet been replaced or
  // cleared.
  testkit::RunSeconds(run.session.world, RewardCenter::kLeadSeconds + 0.2f);
  EXPECT_EQ(run.center->shownCaption(), "Try Again");
  EXPECT_EQ(run.center->shownPicture(), run.center->icons[0]);
  EXPECT_EQ(run.center->rewardParticle->playCount(), 0);
}

}  // namespace

namespace {

TEST(RewardCenter, TheBalanceCountsUpToWhatWasPaidWhileThePointsShow) {
  SaveEnvironment env;
  RewardRun run;
  // Worked out before the call, because RewardGamePoints changes the balance at once and only the
  // display counts up.
  const int after = run.state().Point + 500;
  run.center->RewardGamePoints(500);
  std::vector<int> shown;
  for (int i = 0; i < 400 && run.center->showing() > 0; ++i) {
    testkit::RunFrames(run.session.world, 1);
    const engine::Text* line = run.center->RewardDetail.Get();
    // The line is read only while visible and starting with "POINTS ", whose seven characters are
    // cut off before the number is parsed. Frames where it shows something else add no sample.
    if (line && line->gameObject()->activeInHierarchy() && line->text().rfind("POINTS ", 0) == 0)
      shown.push_back(std::stoi(line->text().substr(7)));
  }
  // Stops the test here if too few samples came in, since front and back on an empty list are
  // undefined.
  ASSERT_GT(shown.size(), 10u);
  EXPECT_EQ(shown.front(), after - 500);
  EXPECT_EQ(shown.back(), after);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // Looks for values strictly between the two ends. A display that jumped straight from the old
  // balance to the new one would pass the checks above, because a sorted list may repeat values.
  EXPECT_GT(std::count_if(shown.begin(), shown.end(), [&](int p) { return p > after - 500 && p < after; }),
            5);
}

}  // namespace

namespace {

// The overlay shows a prize's committed picture with no glyph over it, and
// keeps the plain disc and glyph for a picture the content lacks.
TEST(RewardCenter, APrizeShowsItsPictureAndAMissingOneItsGlyph) {
  SaveEnvironment env;
  const std::filesystem::path shipped = std::filesystem::path(QUENZA_SOURCE_DIR) / "content" / "Rewards";
  // The picture is copied into the test's own content folder, so removing it later leaves the
  // shipped one untouched.
  const std::filesystem::path content = std::filesystem::path(env.content()) / "Rewards";
  std::filesystem::create_directories(content);
  ASSERT_TRUE(std::filesystem::copy_file(shipped / "points.png", content / "points.png"));
  RewardRun run;
  // Both passes use the same overlay, with the picture present first and then deleted. The file's
  // presence therefore has to be looked up again for each reward; a result kept from the first
  // pass would fail the second.
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "with the picture" : "without it");
    if (!present) std::filesystem::remove(content / "points.png");
    run.center->RewardGamePoints(10);
    testkit::RunSeconds(run.session.world, RewardCenter::kLeadSeconds + 0.2f);
    ASSERT_EQ(run.center->shownCaption(), "10");
    const engine::Image* image = run.center->rewardImage.Get();
    ASSERT_TRUE(image && image->gameObject()->activeInHierarchy());
    // Picture and glyph exclude each other: with the file, the sprite is icons[1] and the glyph
    // text is empty; without it, the sprite is empty and the glyph is the one at the same index.
    EXPECT_EQ(image->sprite(), present ? run.center->icons[1] : std::string());
    EXPECT_EQ(run.center->RewardGlyph->text(), present ? std::string() : RewardCenter::kIconGlyphs[1]);
    // Lets this reward finish before the next pass, which would otherwise queue behind it and
    // still find the old one on screen.
    run.Shown();
  }
}

}  // namespace
