// The end of the match: the result line, the celebration, and the result
// handed to the league, the cup and the challenge stages.
#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/UserSide.h"
#include "services/ProgressService.h"
#include "services/SoundMger.h"

namespace game {
namespace {

// Index into the reward sounds; a shorter list plays nothing.
constexpr std::size_t kWinClip = 5;
constexpr int kCupPurse = 2000;

void PlayWinClip(SoundMger* sound) {
  if (sound && sound->SFX_Reward.size() > kWinClip) sound->PlaySingle(sound->SFX_Reward[kWinClip]);
}

// A team number out of range or an empty record gives an empty name, so the result line can still
// be built.
std::string TeamName(const DataList* data, int team) {
  if (data && team >= 0 && team < static_cast<int>(data->TeamData.size())) {
    if (const auto& record = data->TeamData[static_cast<std::size_t>(team)]) return record->TeamName;
  }
  return "";
}

}  // namespace

engine::Coroutine GameScoreManager::MatchEnd(bool p1, float d) {
  Endgame = true;
  co_await engine::Wait::Seconds(d);

  GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  static const GameData kDefaults;
  const GameData& game = settings ? *settings : kDefaults;
  // Only the user's own team's win pays or advances, whichever side the user steered.
  const SaveState* progress = ProgressService::Ins ? &ProgressService::Ins->State() : nullptr;
  const bool userWon = UserTeamWon(game, progress, p1);

  if (game.Is2playGame) {
    if (WhoWinText)
      WhoWinText->SetText("WINNER\n" + TeamName(dataList.Get(), p1 ? game.P1_Team : game.P2_Team));
    PlayWinClip(soundManager.Get());
    if (BallEvent* ball = ballEvent.Get()) ball->WinEvent.Raise(p1);
  } else if (userWon) {
    if (WhoWinText) WhoWinText->SetText("YOU WIN");
    PlayWinClip(soundManager.Get());
    if (BallEvent* ball = ballEvent.Get()) ball->WinEvent.Raise(p1);
    if (game.gameMode == GameMode::Challenge && links.RewardChallengeGameWon) {
      links.RewardChallengeGameWon(game.current_Stage);
    }
  } else if (WhoWinText) {
    WhoWinText->SetText(game.P1Control || game.P2Control ? "YOU LOSE" : "GAME OVER");
  }

  ProgressText("");
  if (GameWinPanel) GameWinPanel->SetActive(true);

  // Two players on one device play for nothing: no result is kept.
  if (game.Is2playGame) co_return;

  if (game.gameMode == GameMode::League) RecordLeagueResult(userWon);
  const bool cup = game.gameMode == GameMode::Cup && settings;
  if (cup) RecordCupResult(p1);

  if (ProgressService* save = ProgressService::Ins) {
    // The points just paid and the bracket just advanced, both kept before
    // anything else can happen.
    if (cup) save->Save_State();
    save->Save_GameData(false);
  } else {
    engine::Log::Warn("no save manager: the match result is not saved");
  }
}

void GameScoreManager::RecordCupResult(bool p1Won) {
  GameData& settings = *dataList->gameData;
  const int winner = p1Won ? settings.P1_Team : settings.P2_Team;
  // The user's team is the one chosen for the cup, whichever side the
  // controls steered.
  const int userTeam = settings.P1_Tour_Team != -1 ? settings.P1_Tour_Team : settings.P2_Tour_Team;
  // The round just played is the latest one opened; the earlier lists are
  // complete, and only this round's win is paid.
  for (IntList* list :
       {&settings.Champion, &settings.Tour_F2_teams, &settings.Tour_F4_teams, &settings.Tour_F8_teams}) {
    if (!*list || (*list)->empty()) continue;
    const auto pending = std::find((*list)->begin(), (*list)->end(), -1);
    if (pending == (*list)->end()) {
      engine::Log::Warn("cup: the latest round holds no pending match");
      return;
    }
    *pending = winner;
    if (winner == userTeam && userTeam != -1) {
      const int reward = kCupPurse / static_cast<int>((*list)->size());
      engine::Log::Info("Quenza CUP Reward: {}", reward);
      if (links.RewardGamePoints) links.RewardGamePoints(reward);
    }
    return;
  }
}

void GameScoreManager::RecordLeagueResult(bool humanWon) {
  ProgressService* save = ProgressService::Ins;
  if (!save) {
    engine::Log::Warn("no save manager: the league result is not recorded");
    return;
  }
  SaveState& state = save->State();
  const int i = state.League_currentGameIndex;
  int reward = 0;

  auto record = [this](Score& game) {
    game.Score_A = P1Set;
    game.Score_B = P2Set;
  };
  auto findGame = [i](std::vector<Score>& games) -> int {
    for (std::size_t k = 0; k < games.size(); ++k)
      if (games[k].GameIndex == i) return static_cast<int>(k);
    return -1;
  };

  if (state.League_PR_score && i >= 0 && i < static_cast<int>(state.League_PR_score->size())) {
    record((*state.League_PR_score)[static_cast<std::size_t>(i)]);
    if (humanWon) reward = 200;
  } else if (state.League_Final) {
    const int k = findGame(*state.League_Final);
    if (k >= 0) {
      record((*state.League_Final)[static_cast<std::size_t>(k)]);
      // Both games of the last day pay, won or lost.
      if (k == 0) {
        if (WhoWinText) WhoWinText->SetText(humanWon ? "Third Place" : "Fourth Place");
        reward = humanWon ? 500 : 250;
      } else {
        if (WhoWinText) WhoWinText->SetText(humanWon ? "Champions" : "Runners-up");
        reward = humanWon ? 2000 : 1000;
      }
    } else {
      engine::Log::Warn("league game {} is not among the finals", i);
    }
  } else if (state.League_SemiFinal) {
    const int k = findGame(*state.League_SemiFinal);
    if (k >= 0) {
      record((*state.League_SemiFinal)[static_cast<std::size_t>(k)]);
      if (humanWon) reward = 500;
    } else {
      engine::Log::Warn("league game {} is not among the semi-finals", i);
    }
  }

  if (reward > 0 && links.RewardGamePoints) links.RewardGamePoints(reward);
  save->Save_State();
}

}  // namespace game
