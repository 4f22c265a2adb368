#pragma once
// The user's progress: points, hearts, the next challenge stage, the own
// team's players and their items, the items made available, the players'
// shown names and the league. Entries of MyTeam and items are shared: the
// shop and the cards keep hold of them while they are shown.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Availble_ItemData.h"
#include "data/League_Team.h"
#include "data/MYT_PlayerData.h"
#include "data/SaveTime.h"
#include "data/Score.h"

namespace game {

struct SaveState {
  // When the progress was last saved; none before the first save.
  std::optional<SaveTime> LastSavetime;
  int nextStage = 1;
  int heart = 3;
  int Point = 1000;
  std::vector<std::shared_ptr<MYT_PlayerData>> MyTeam;
  std::vector<std::shared_ptr<Availble_ItemData>> items;
  // Shown name of every player, indexed by player ID.
  std::vector<std::string> edit_name;
  int League_currentGameIndex = 0;
  int League_TotalRound = 0;
  int P1_League_Team = -1;  // -1: not chosen
  std::optional<std::vector<Score>> League_PR_score;
  std::optional<std::vector<Score>> League_SemiFinal;
  std::optional<std::vector<Score>> League_Final;
  std::vector<League_Team> League_F16_teams;

  int Heart() const { return heart; }
  // Hearts stay within 0 to 3.
  void SetHeart(int value) { heart = value <= 0 ? 0 : (value > 2 ? 3 : value); }
};

// Equal values, entry by entry (not the same shared entries).
bool operator==(const SaveState& a, const SaveState& b);

}  // namespace game
