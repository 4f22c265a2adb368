#pragma once
// The result of one league game, copied by value. Unplayed: both scores 0.
namespace game {

struct Score {
  int GameIndex = 0;
  int TeamA_ID = 0;
  int Score_A = 0;
  int Score_B = 0;
  int TeamB_ID = 0;

  bool operator==(const Score&) const = default;
};

}  // namespace game
