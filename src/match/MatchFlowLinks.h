#pragma once
// What the score keeper hands to the parts that stand around a match: the
// scene flow (fades, the progress line, the match heading, the way back to
// the menu) and the reward centre. The scene builder wires each link once; a
// link left empty is skipped, so a match still plays to its end without them.
#include <functional>
#include <string>

namespace game {

struct MatchFlowLinks {
  // Scene flow.
  std::function<void()> Fade_In_Now;
  std::function<void()> Fade_Anim_player;
  std::function<void(const std::string&)> SetProgressText;
  std::function<std::string()> Match_Heading;
  std::function<void()> BackToMenuScene;
  // Reward centre.
  std::function<void(int)> RewardGamePoints;
  std::function<void(int)> RewardChallengeGameWon;
};

}  // namespace game
