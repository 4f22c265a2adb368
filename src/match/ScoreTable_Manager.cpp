/*
 * Fills the set table in one call: ScoreTable_Setup reads the score manager and passes its
 * TotalSet to the heading and to both player rows. They share one layout, in which the sets take
 * the first TotalSet columns and the sets won take the next, so the columns line up only while all
 * three get the same TotalSet. Without a score manager the table stays as it is.
 */
#include "match/ScoreTable_Manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/GameScoreManager.h"

namespace game {
namespace {

void Fill(std::vector<engine::Ref<engine::Text>>& texts, const std::vector<int>& scores, int totalSet,
          int setsWon) {
  for (int i = 0; i < totalSet && i < static_cast<int>(texts.size()); ++i) {
    // With totalSet 3, scores {25, 20} and setsWon 1, the columns read 25, 20, 0 and then 1.
    const std::size_t at = static_cast<std::size_t>(i);
    if (engine::Text* text = texts[at].Get())
      text->SetText(std::to_string(at < scores.size() ? scores[at] : 0));
  }
  if (totalSet >= 0 && totalSet < static_cast<int>(texts.size())) {
    if (engine::Text* text = texts[static_cast<std::size_t>(totalSet)].Get())
      text->SetText(std::to_string(setsWon));
  }
  // A shorter match leaves the last columns empty.
  for (int i = totalSet + 1; i < static_cast<int>(texts.size()); ++i) {
    if (engine::Text* text = texts[static_cast<std::size_t>(i)].Get()) text->SetText("");
  }
}

// The heading follows the columns: set numbers, then "SETS" over the sets won.
void Heading(engine::GameObject* heading, int totalSet) {
  if (!heading) return;
  // A text's position in this list is its column number.
  const std::vector<engine::Text*> texts = heading->GetComponentsInChildren<engine::Text>(true);
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    texts[static_cast<std::size_t>(i)]->SetText(i < totalSet ? std::to_string(i + 1)
                                                             : (i == totalSet ? "SETS" : ""));
  }
}

}  // namespace

void ScoreTable_Manager::ScoreTable_Setup() {
  GameScoreManager* score = gameScore.Get();
  if (!score) return;
  Heading(Set_Heading.Get(), score->TotalSet);
  Fill(P1_Points, score->P1_scores, score->TotalSet, score->P1Set);
  Fill(P2_Points, score->P2_scores, score->TotalSet, score->P2Set);
}

}  // namespace game
