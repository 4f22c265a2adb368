#pragma once
// The statistics of the match being played: the team counters and each
// player's numbers per set, with the two panels that show them. The match
// panel is also the pause between sets: closing it starts the next set.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameScoreManager;
class ScoreTable_Manager;

class Game_Statistics : public engine::Component {
 public:
  static constexpr int kLineUps = 12;
  static constexpr int kSets = 5;
  static constexpr int kColumns = 6;
  // Grid columns.
  static constexpr int kPointsWon = 0;
  static constexpr int kAttackPoints = 1;
  static constexpr int kAttackAttempts = 2;
  static constexpr int kBlockPoints = 3;
  static constexpr int kAces = 4;
  static constexpr int kServes = 5;
  // `set` value meaning the whole match.
  static constexpr int kWholeMatch = 5;

  // [line-up number][set][column]
  using IndividualGrid = std::array<std::array<std::array<int, kColumns>, kSets>, kLineUps>;

  // The first one made registers itself; later ones leave it alone.
  static inline Game_Statistics* Instance = nullptr;
  engine::SingleInstance<Game_Statistics> instance_{Instance, this};

  engine::Ref<engine::GameObject> MatchStats_Panel;
  engine::Ref<engine::Text> ACES_P1_txt;
  engine::Ref<engine::Text> ACES_P2_txt;
  engine::Ref<engine::Text> BLOCKS_P1_txt;
  engine::Ref<engine::Text> BLOCKS_P2_txt;
  engine::Ref<engine::Text> FAULTS_P1_txt;
  engine::Ref<engine::Text> FAULTS_P2_txt;
  engine::Ref<engine::Text> PERFECT_RECEPTIONS_P1_txt;
  engine::Ref<engine::Text> PERFECT_RECEPTIONS_P2_txt;
  engine::Ref<engine::Text> ATTACKS_P1_txt;
  engine::Ref<engine::Text> ATTACKS_P2_txt;
  engine::Ref<engine::Text> ATTEMPTS_P1_txt;
  engine::Ref<engine::Text> ATTEMPTS_P2_txt;
  int ACES_P1 = 0;
  int ACES_P2 = 0;
  int BLOCKS_P1 = 0;
  int BLOCKS_P2 = 0;
  int FAULTS_P1 = 0;
  int FAULTS_P2 = 0;
  int PERFECT_RECEPTIONS_P1 = 0;
  int PERFECT_RECEPTIONS_P2 = 0;
  int ATTACKS_P1 = 0;
  int ATTACKS_P2 = 0;
  int ATTEMPTS_P1 = 0;
  int ATTEMPTS_P2 = 0;
  engine::Ref<engine::GameObject> IndividualStats_Panel;
  IndividualGrid P1_Ind_data{};
  IndividualGrid P2_Ind_data{};
  engine::Ref<engine::GameObject> P1_Individual_flag;
  engine::Ref<engine::GameObject> P2_Individual_flag;
  // One row per line-up number; a row's texts, in order: role, name, points
  // won, attacks ("points/attempts"), blocks, aces ("aces/serves").
  std::vector<engine::Ref<engine::GameObject>> Individual_Stats;
  bool P1_Ind_Selected = false;
  bool IsPaused = false;
  int set = kWholeMatch;
  engine::Ref<engine::Text> Match_stats_Button_Txt;
  // The individual panel's heading over the names: the set shown.
  engine::Ref<engine::Text> IndividualStats_Heading;
  engine::Ref<GameScoreManager> ScoreManager;
  // The individual panel's set tabs, sets 1-5 then the whole match: only the
  // sets played so far show.
  std::array<engine::Ref<engine::GameObject>, kSets + 1> Set_Buttons;
  engine::Ref<ScoreTable_Manager> scoreTable_Manager;

  void MatchStats_Update(bool _IsPaused);
  void Match_Statistic_ONClick();
  void IndividualStats_Update(bool p1);
  void IndividualStats_SelectSet(int _set);
  // Sets begun so far, 1 to 5: those finished and the one under way.
  int SetsPlayed() const;

  // Every counter and both grids back to 0 (a new match).
  void ResetCounters();

  // Adds one to a side's grid cell in the set being played (GameData.GameSet).
  // Out-of-range numbers (no toucher recorded, a set past the fifth) add
  // nothing.
  void AddIndividual(bool p1, int lineUpNo, int column);
  // A side's column for one set (0-4) or, with kWholeMatch, the whole match.
  int Individual(bool p1, int lineUpNo, int column, int whichSet) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
