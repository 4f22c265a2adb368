#include "shell/SimulationDriver.h"

#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "save/SaveManager.h"
#include "scenes/SceneNames.h"
#include "scenes/Stage1Scene.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {
// Two teams from the middle of the table, so a default match is even.
constexpr int kDefaultTeamA = 9;
constexpr int kDefaultTeamB = 10;
constexpr double kPressDelay = 1.0;  // real seconds a person takes to press
}  // namespace

void SimulationDriver::Fail(std::string why) {
  error_ = std::move(why);
  engine::Log::Error("simulation failed: {}", error_);
  phase_ = Phase::Failed;
  engine::Application::Quit(3);
}

void SimulationDriver::ConfigureMatch() {
  DataList* data = DataList::Instance;
  GameData& gd = *data->gameData;
  const int teams = static_cast<int>(data->TeamData.size());
  const int a = options_.teamA.value_or(kDefaultTeamA);
  const int b = options_.teamB.value_or(kDefaultTeamB);
  if (a < 0 || a >= teams || b < 0 || b >= teams) {
    Fail("no such team: teams are numbered 0 to " + std::to_string(teams - 1));
    return;
  }
  gd.P1_Team = a;
  gd.P2_Team = b;
  gd.P1Control = false;
  gd.P2Control = false;
  gd.Is2playGame = false;
  gd.gameMode = GameMode::Friendy;
  if (options_.points) gd.TotalGamePoints = *options_.points;
  if (options_.sets) gd.TotalGameSets = *options_.sets;
  gd.GameSet = 1;
  gd.GameSet_Started = false;
  gd.LineUps_Reset = true;
  engine::Log::Info("simulation: team {} against team {}, {} points, {} sets", a, b, gd.TotalGamePoints,
                    gd.TotalGameSets);
}

void SimulationDriver::PressWhenShown(engine::Button* button, double& shownSince) {
  if (!button || !button->isActiveAndEnabled()) {
    shownSince = -1.0;
    return;
  }
  if (shownSince < 0.0) shownSince = engine::Time::unscaledTime;
  if (engine::Time::unscaledTime - shownSince + 1e-9 >= kPressDelay) {
    shownSince = -1.0;
    button->Click();
  }
}

void SimulationDriver::Update() {
  switch (phase_) {
    case Phase::Loading: {
      DataList* data = DataList::Instance;
      if (!data || !data->gameData || !SaveManager::Ins || data->TeamData.empty()) return;
      ConfigureMatch();
      if (phase_ == Phase::Failed) return;
      if (!engine::World::Current().scenes().LoadScene(SceneNames::kStage)) {
        Fail("the match scene could not be built");
        return;
      }
      phase_ = Phase::WaitingForTeams;
      return;
    }
    case Phase::WaitingForTeams: {
      Stage1Handles* stage = Stage1Handles::Instance;
      if (!stage || !stage->select || !stage->select->teamsReady()) return;
      BallEvent* ball = stage->ball.Get();
      rallyStart_ = BallEvent::GameStartEvent.Subscribe([this] {
        rallyStartedAt_ = engine::Time::time;
        rallyLive_ = true;
        ++rallies_;
      });
      p1Point_ = ball->P1GetScoreEvent.Subscribe([this] { rallyLive_ = false; });
      p2Point_ = ball->P2GetScoreEvent.Subscribe([this] { rallyLive_ = false; });
      stage->finished = false;
      // Both sides are the computer's: the start control confirms the
      // line-ups at once, as the substitution board's start control does.
      if (stage->board) stage->board->Start_On_Click();
      phase_ = Phase::Playing;
      return;
    }
    case Phase::Playing: {
      Stage1Handles* stage = Stage1Handles::Instance;
      if (!stage) {
        Fail("the match scene went away");
        return;
      }
      if (stage->finished) {
        phase_ = Phase::Finished;
        engine::Application::Quit(0);
        return;
      }
      if (rallyLive_ && engine::Time::time - rallyStartedAt_ > options_.rallyLimitSeconds) {
        Fail("rally " + std::to_string(rallies_) + " did not end within " +
             std::to_string(static_cast<int>(options_.rallyLimitSeconds)) + " s of game time");
        return;
      }
      if (engine::Time::time > options_.matchLimitSeconds) {
        Fail("the match did not end");
        return;
      }
      PressWhenShown(stage->nextButton.Get(), nextShownSince_);
      PressWhenShown(stage->resultButton.Get(), resultShownSince_);
      return;
    }
    case Phase::Finished:
    case Phase::Failed:
      return;
  }
}

}  // namespace game
