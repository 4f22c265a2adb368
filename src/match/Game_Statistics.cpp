/*
 * Counts what the teams and players do in a match and shows it on two panels. AddIndividual files
 * a count under the set named by GameData.GameSet, and Individual reads back one set or the sum of
 * them all. The match panel serves both as a pause screen and as the break between sets; IsPaused
 * decides whether closing it just resumes the music or hands control to GameScoreManager. The
 * individual panel is redrawn from the chosen side and `set`, which the tabs change.
 */
#include "match/Game_Statistics.h"

#include <algorithm>
#include <string>

#include "data/DataEnums.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/GameScoreManager.h"
#include "match/ScoreTable_Manager.h"
#include "match/ShowObject.h"
#include "services/SoundMger.h"
#include "team/ActionBase.h"
#include "team/RoleColors.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

// An index past the loaded tracks leaves the current music alone.
void PlayMusicIfLoaded(std::size_t index) {
  SoundMger* sound = SoundMger::Ins;
  if (sound && index < sound->background_music.size())
    sound->PlayBackgroundMusic(sound->background_music[index]);
}

}  // namespace

void Game_Statistics::Awake() {
  instance_.KeepFirst();
  Show(MatchStats_Panel.Get(), false);
  Show(IndividualStats_Panel.Get(), false);
  ResetCounters();
}

void Game_Statistics::OnDestroy() { instance_.Release(); }

// The team counters are listed by hand, so a new one must be added here or it carries over into
// the next match.
void Game_Statistics::ResetCounters() {
  for (int* counter :
       {&ACES_P1, &ACES_P2, &BLOCKS_P1, &BLOCKS_P2, &FAULTS_P1, &FAULTS_P2, &PERFECT_RECEPTIONS_P1,
        &PERFECT_RECEPTIONS_P2, &ATTACKS_P1, &ATTACKS_P2, &ATTEMPTS_P1, &ATTEMPTS_P2}) {
    *counter = 0;
  }
  P1_Ind_data = {};
  P2_Ind_data = {};
}

void Game_Statistics::AddIndividual(bool p1, int lineUpNo, int column) {
  const DataList* data = DataList::Instance;
  // GameSet starts at 1 and the grid at 0; without game data the count goes to the first set.
  const int setIndex = (data && data->gameData ? data->gameData->GameSet : 1) - 1;
  // Checked before indexing, because std::array's operator[] does no bounds check of its own.
  if (lineUpNo < 0 || lineUpNo >= kLineUps || setIndex < 0 || setIndex >= kSets || column < 0 ||
      column >= kColumns) {
    return;
  }
  IndividualGrid& grid = p1 ? P1_Ind_data : P2_Ind_data;
  grid[static_cast<std::size_t>(lineUpNo)][static_cast<std::size_t>(setIndex)]
      [static_cast<std::size_t>(column)] += 1;
}

int Game_Statistics::Individual(bool p1, int lineUpNo, int column, int whichSet) const {
  if (lineUpNo < 0 || lineUpNo >= kLineUps || column < 0 || column >= kColumns) return 0;
  const auto& sets = (p1 ? P1_Ind_data : P2_Ind_data)[static_cast<std::size_t>(lineUpNo)];
  // Must come before the range check: kWholeMatch is 5, equal to kSets, and would be turned away
  // there as no valid set.
  if (whichSet == kWholeMatch) {
    int sum = 0;
    for (const auto& one : sets) sum += one[static_cast<std::size_t>(column)];
    return sum;
  }
  if (whichSet < 0 || whichSet >= kSets) return 0;
  return sets[static_cast<std::size_t>(whichSet)][static_cast<std::size_t>(column)];
}

void Game_Statistics::MatchStats_Update(bool _IsPaused) {
  IsPaused = _IsPaused;
  if (ScoreTable_Manager* table = scoreTable_Manager.Get()) table->ScoreTable_Setup();

  Write(ACES_P1_txt, ACES_P1);
  Write(ACES_P2_txt, ACES_P2);
  Write(BLOCKS_P1_txt, BLOCKS_P1);
  Write(BLOCKS_P2_txt, BLOCKS_P2);
  Write(FAULTS_P1_txt, FAULTS_P1);
  Write(FAULTS_P2_txt, FAULTS_P2);
  Write(PERFECT_RECEPTIONS_P1_txt, PERFECT_RECEPTIONS_P1);
  Write(PERFECT_RECEPTIONS_P2_txt, PERFECT_RECEPTIONS_P2);
  Write(ATTACKS_P1_txt, ATTACKS_P1);
  Write(ATTACKS_P2_txt, ATTACKS_P2);
  Write(ATTEMPTS_P1_txt, ATTEMPTS_P1);
  Write(ATTEMPTS_P2_txt, ATTEMPTS_P2);

  PlayMusicIfLoaded(SoundMger::kMenuMusic);
  if (Match_stats_Button_Txt) Match_stats_Button_Txt->SetText(IsPaused ? "BACK" : "NEXT");
  Show(MatchStats_Panel.Get(), true);
  // The individual panel starts from the whole match after each opening of this one.
  set = kWholeMatch;
}

void Game_Statistics::Match_Statistic_ONClick() {
  // Hidden first: closing the break may open the next set's screens at once.
  Show(MatchStats_Panel.Get(), false);
  if (IsPaused) {
    PlayMusicIfLoaded(SoundMger::kMatchMusic);
  } else if (GameScoreManager* score = ScoreManager.Get()) {
    score->ClickOn_EndSet();
  }
}

// At 2-1 in sets with points on the board this gives 4; in the break after the first set the
// points are 0 and it gives 1. Endgame is tested because the last set's points stay after the
// match and would count that set twice. Without a score manager all five sets are reported.
int Game_Statistics::SetsPlayed() const {
  const GameScoreManager* score = ScoreManager.Get();
  if (!score) return kSets;
  const bool underWay = !score->Endgame && score->P1Score + score->P2Score > 0;
  const int begun = score->P1Set + score->P2Set + (underWay ? 1 : 0);
  // The inner clamp keeps the upper bound at 1 or more, since std::clamp needs its low bound not
  // to exceed the high one.
  return std::clamp(begun, 1, std::clamp(score->TotalSet, 1, kSets));
}

void Game_Statistics::IndividualStats_Update(bool p1) {
  P1_Ind_Selected = p1;
  // A set not yet played has nothing to show: no tab for it, and the whole
  // match in its place if it was chosen.
  const int played = SetsPlayed();
  // With two sets begun, a `set` of 3 falls back to the whole match. The loop below stops before
  // kWholeMatch, so that tab's visibility is left as it is.
  if (set >= played && set < kWholeMatch) set = kWholeMatch;
  for (int s = 0; s < kWholeMatch; ++s) Show(Set_Buttons[static_cast<std::size_t>(s)].Get(), s < played);
  const SpawnPlayer* spawner = SpawnPlayer::Instance;
  // Static, so the reference below has an empty list to bind to when there is no spawner, and the
  // players' list is not copied.
  static const std::vector<engine::Ref<ActionBase>> kNoPlayers;
  const std::vector<engine::Ref<ActionBase>>& players =
      spawner ? (p1 ? spawner->P1Move : spawner->P2Move) : kNoPlayers;

  // Row b shows the player at position b of the side's list, and b is also the line-up number used
  // to read the grid. Rows without a player show dashes and zeros.
  for (std::size_t b = 0; b < Individual_Stats.size(); ++b) {
    engine::GameObject* row = Individual_Stats[b].Get();
    if (!row) continue;
    const std::vector<engine::Text*> texts = row->GetComponentsInChildren<engine::Text>(true);
    const ActionBase* player = b < players.size() ? players[b].Get() : nullptr;

    std::string role = "--";
    std::string name = "--";
    int v[kColumns] = {};
    if (player) {
      role = std::string(EnumName(player->role));
      name = player->gameObject()->name();
      for (int c = 0; c < kColumns; ++c) v[c] = Individual(p1, static_cast<int>(b), c, set);
    }
    // Six texts from six counters plus role and name: attacks and aces each join two counters, so
    // 4 points from 9 attempts reads "4/9".
    const std::string shown[kColumns] = {
        role,
        name,
        std::to_string(v[kPointsWon]),
        std::to_string(v[kAttackPoints]) + "/" + std::to_string(v[kAttackAttempts]),
        std::to_string(v[kBlockPoints]),
        std::to_string(v[kAces]) + "/" + std::to_string(v[kServes]),
    };
    for (std::size_t t = 0; t < texts.size() && t < kColumns; ++t) texts[t]->SetText(shown[t]);
    if (!texts.empty()) texts[0]->SetColor(player ? RoleColor(player->role) : glm::vec4(1.0f));
  }
  if (IndividualStats_Heading) {
    // `set` counts from 0, so 2 is headed "SET 3".
    IndividualStats_Heading->SetText(set >= 0 && set < kSets ? "SET " + std::to_string(set + 1) : "MATCH");
  }

  Show(P1_Individual_flag.Get(), p1);
  Show(P2_Individual_flag.Get(), !p1);
  Show(IndividualStats_Panel.Get(), true);
}

// Redraws for the side last shown; a set that has not begun is turned into the whole match there.
void Game_Statistics::IndividualStats_SelectSet(int _set) {
  set = _set;
  IndividualStats_Update(P1_Ind_Selected);
}

}  // namespace game
