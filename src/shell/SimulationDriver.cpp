/*
 * Runs one match as a state machine that Update moves on. Loading sets up the teams and opens the
 * scene, WaitingForTeams subscribes to the ball's events and confirms the line-ups, and Playing
 * presses the buttons until the stage reports that it is finished. The event handlers fill the
 * tally and the rally story, while RallyWatch compares a snapshot of the ball with the last one in
 * each Playing frame of a live rally. Finished and Failed are final: the first quits with code 0,
 * the second is entered through Fail, which keeps the reason and quits with code 3.
 */
#include "shell/SimulationDriver.h"

#include <fmt/format.h>

#include <algorithm>

#include "competitions/FriendlyMatchSetup.h"
#include "control/Stage1Handles.h"
#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "save/SaveManager.h"
#include "services/SceneNames.h"
#include "team/Select_go.h"
#include "team/rotation_position.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {
// Two teams from the middle of the table, so a default match is even.
constexpr int kDefaultTeamA = 9;
constexpr int kDefaultTeamB = 10;
}  // namespace

// Both clocks restart with the rally, so the pause since the last point does not count as time
// without a touch.
void RallyWatch::Start(double now, const Snapshot& s) {
  lastTouch_ = now;
  sameSince_ = now;
  last_ = s;
}

void RallyWatch::Touch(double now) { lastTouch_ = now; }

std::string RallyWatch::Check(double now, const Snapshot& s) {
  // A change of who plays, of a side's state or of a touch counter is a touch
  // too: a beaten block hands the ball over without a launch.
  if (!s.SameRecord(last_)) lastTouch_ = now;
  // This clock restarts on any difference, even a small move of the ball, while the touch clock
  // needs a change in the rally record.
  if (!(s == last_)) sameSince_ = now;
  last_ = s;
  // With a limit of 15 s and the last touch at 100 s, the rally passes at 115 s and fails on the
  // first check after it.
  if (now - lastTouch_ > stuckSeconds_)
    return fmt::format("no touch and no landing for {:.0f} s of game time", stuckSeconds_);
  // Letting go of a held ball changes the snapshot, so the frozen time counts from the release and
  // not from when the ball was first held.
  if (!s.held && now - sameSince_ > kFrozenSeconds)
    return fmt::format("the ball has not moved for {:.0f} s of game time", kFrozenSeconds);
  return {};
}

RallyWatch::Snapshot SimulationDriver::Look(const BallEvent& ball) {
  RallyWatch::Snapshot s;
  s.p1State = static_cast<int>(ball.P1State);
  s.p2State = static_cast<int>(ball.P2State);
  s.p1Touches = ball.P1_touchTime;
  s.p2Touches = ball.P2_touchTime;
  s.p1Turn = ball.P1Turn;
  s.p1LastTouched = ball.P1LastTouched;
  s.inControl = ball.inControl;
  s.progress = ball.progress;
  s.ball = ball.transform()->position();
  const engine::Rigidbody* body = ball.GetComponent<engine::Rigidbody>();
  // A ball without a rigid body counts as not held, so the frozen rule applies to it.
  s.held = body && body->isKinematic();
  return s;
}

// Where the ball is and what the rally record says, for a failed run.
std::string SimulationDriver::BallReport(const BallEvent* ball) {
  if (!ball) return "no ball";
  const glm::vec3 p = ball->transform()->position();
  const engine::Rigidbody* body = ball->GetComponent<engine::Rigidbody>();
  const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
  return fmt::format(
      "ball at ({:.1f}, {:.1f}, {:.1f}) moving ({:.1f}, {:.1f}, {:.1f}){}, states {}/{}, touches {}/{}, "
      "inControl {}, progress {:.2f}, grounded {}",
      p.x, p.y, p.z, v.x, v.y, v.z, body && body->isKinematic() ? " held" : "",
      static_cast<int>(ball->P1State), static_cast<int>(ball->P2State), ball->P1_touchTime,
      ball->P2_touchTime, ball->inControl, ball->progress, ball->ballgrounded);
}

void SimulationDriver::Fail(std::string why) {
  error_ = std::move(why);
  engine::Log::Error("simulation failed: {}", error_);
  // Fail returns to its caller, so each caller must return straight after it or the phase could be
  // overwritten.
  phase_ = Phase::Failed;
  engine::Application::Quit(3);
}

void SimulationDriver::ConfigureMatch() {
  DataList* data = DataList::Instance;
  GameData& gd = *data->gameData;
  const int teams = static_cast<int>(data->TeamData.size());
  const int a = options_.teamA.value_or(kDefaultTeamA);
  const int b = options_.teamB.value_or(kDefaultTeamB);
  // Team numbers are indexes into TeamData, so the defaults are checked as well: with only 10
  // teams, default team 10 fails here.
  if (a < 0 || a >= teams || b < 0 || b >= teams) {
    Fail("no such team: teams are numbered 0 to " + std::to_string(teams - 1));
    return;
  }
  SetUpFriendlyMatch(gd, a, b, false, false);
  // The run's match length is its own: the stored one comes back once the match
  // has read it, so the match end's save keeps what the player chose.
  storedPoints_ = gd.TotalGamePoints;
  storedSets_ = gd.TotalGameSets;
  // Without an override the record is left as it is, and there is nothing to put back later.
  restoreMatchLength_ = options_.points || options_.sets;
  if (options_.points) gd.TotalGamePoints = *options_.points;
  if (options_.sets) gd.TotalGameSets = *options_.sets;
  engine::Log::Info("simulation: team {} against team {}, {} points, {} sets", a, b, gd.TotalGamePoints,
                    gd.TotalGameSets);
}

void SimulationDriver::OnLaunch(const BallEvent& ball, ActionState state) {
  const auto i = static_cast<std::size_t>(state);
  // The state is used as an index, so a value beyond the tally's table is left uncounted.
  if (i < tally_.touches.size()) ++tally_.touches[i];
  tally_.attackLaunches += ball.JustAttacked;
  // The toucher's side is already recorded when the launch is raised.
  const int side = ball.P1LastTouched ? 1 : 2;
  // One letter a touch kind, for the story of a long rally.
  static constexpr char kLetters[] = "?svbtAxdsEq";
  // The array size includes the closing zero, hence the minus one. A touch adds a space, the
  // side's digit and the letter for its state; the start of a serve adds nothing.
  if (state != ActionState::startServe && i < sizeof(kLetters) - 1) {
    rallyStory_ += ' ';
    rallyStory_ += static_cast<char>('0' + side);
    rallyStory_ += kLetters[i];
  }
  // An attack counts as touched when the next launch comes from the other side. The line below
  // then clears or replaces the side, so one attack is not counted twice: side 1 attacks, side 2
  // touches and adds one, and side 2's next touch adds nothing.
  if (lastAttackSide_ != 0 && side != lastAttackSide_) ++tally_.attacksTouched;
  const bool attack =
      state == ActionState::attack || state == ActionState::QuickSpike || state == ActionState::dump;
  lastAttackSide_ = attack ? side : 0;
  rallyAttacks_ += attack;
}

void SimulationDriver::OnRallyStart() {
  rallyStartedAt_ = engine::Time::time;
  rallyLive_ = true;
  if (Stage1Handles* stage = Stage1Handles::Instance; stage && stage->ball)
    watch_.Start(engine::Time::time, Look(*stage->ball));
  lastAttackSide_ = 0;
  rallyStory_.clear();
  rallyAttacks_ = 0;
  ++tally_.rallies;
  Stage1Handles* stage = Stage1Handles::Instance;
  DataList* data = DataList::Instance;
  // Assigned and not added, because the source is itself a running count.
  if (stage && stage->select) tally_.liberoExchanges = stage->select->autoExchanges;
  if (const rotation_position* rp = rotation_position::Instance) {
    // Each comparison gives 0 or 1, so a rally start adds at most one rotation for each side. The
    // values seen are kept for the next rally.
    tally_.rotations += (rp->P1_rotationTime != lastRotation_[0]) + (rp->P2_rotationTime != lastRotation_[1]);
    lastRotation_[0] = rp->P1_rotationTime;
    lastRotation_[1] = rp->P2_rotationTime;
  }
  // True only on the first rally of a set, as lastSet_ starts at 0 and then follows GameSet.
  if (data && data->gameData && stage && stage->ball && data->gameData->GameSet != lastSet_) {
    lastSet_ = data->gameData->GameSet;
    // Side 1 serves the odd sets, side 2 the even ones.
    const bool p1ShouldServe = lastSet_ % 2 == 1;
    // Only the first fault is kept; later ones do not overwrite it.
    if (stage->ball->P1Turn != p1ShouldServe && tally_.serveOrderFault.empty())
      tally_.serveOrderFault = "set " + std::to_string(lastSet_) + " began with side " +
                               (stage->ball->P1Turn ? "1" : "2") + " serving";
  }
}

void SimulationDriver::PressWhenShown(engine::Button* button, double& shownSince) {
  // A hidden button loses the time it has gathered, so it must stay visible for the whole delay in
  // one stretch.
  if (!button || !button->isActiveAndEnabled()) {
    shownSince = -1.0;
    return;
  }
  if (shownSince < 0.0) {
    shownSince = engine::Time::unscaledTime;
    engine::Log::Info("driver: {} shown at {:.2f} s of game time", button->gameObject()->name(),
                      engine::Time::time);
  }
  // Uses real time, so the delay does not depend on the game's time scale. The tiny margin keeps
  // rounding from putting off a press that is due by another frame.
  if (engine::Time::unscaledTime - shownSince + 1e-9 >= options_.pressDelay) {
    shownSince = -1.0;
    button->Click();
  }
}

void SimulationDriver::Update() {
  switch (phase_) {
    case Phase::Loading: {
      DataList* data = DataList::Instance;
      // Returning leaves the phase as it is, so this test repeats each frame until the settings,
      // the save manager and at least one team are there.
      if (!data || !data->gameData || !SaveManager::Ins || data->TeamData.empty()) return;
      ConfigureMatch();
      // ConfigureMatch reports a bad team number only through the phase, and the scene must not
      // load after that.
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
      // Both teams are built and the score keeper has taken the match length.
      if (restoreMatchLength_ && DataList::Instance && DataList::Instance->gameData) {
        DataList::Instance->gameData->TotalGamePoints = storedPoints_;
        DataList::Instance->gameData->TotalGameSets = storedSets_;
      }
      rallyStart_ = BallEvent::GameStartEvent.Subscribe([this] { OnRallyStart(); });
      const auto rallyOver = [this] {
        rallyLive_ = false;
        const double length = engine::Time::time - rallyStartedAt_;
        // Must come before the maximum is updated, since afterwards no rally would be longer than
        // the record and the story would never be stored.
        if (length > tally_.longestRally) tally_.longestRallyStory = rallyStory_;
        tally_.longestRally = std::max(tally_.longestRally, length);
        tally_.rallySeconds += length;
        // The two counts overlap: a rally of 70 s adds to both.
        tally_.ralliesOver30s += length > 30.0;
        tally_.ralliesOver60s += length > 60.0;
        // The last slot gathers the long rallies: 15 attacks and 22 attacks both land in slot 15.
        ++tally_.ralliesByAttacks[static_cast<std::size_t>(std::min(rallyAttacks_, 15))];
      };
      p1Point_ = ball->P1GetScoreEvent.Subscribe(rallyOver);
      p2Point_ = ball->P2GetScoreEvent.Subscribe(rallyOver);
      hit_ = ball->HitBallEvent.Subscribe([this, ball](float, ActionState state) {
        watch_.Touch(engine::Time::time);
        OnLaunch(*ball, state);
      });
      block_ = ball->BlockSuccessEvent.Subscribe([this](bool p1) {
        watch_.Touch(engine::Time::time);
        ++tally_.blocksHeld;
        rallyStory_ += p1 ? " 1B" : " 2B";
      });
      // Cleared before Playing begins, because that phase takes a set flag as the end of the
      // match.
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
      // Tested before the stuck and time limits, so a match that has ended is not reported as
      // failed.
      if (stage->finished) {
        phase_ = Phase::Finished;
        engine::Application::Quit(0);
        return;
      }
      // Between a point and the next rally start the ball may lie still, so the watch rests.
      if (rallyLive_ && stage->ball) {
        const std::string stuck = watch_.Check(engine::Time::time, Look(*stage->ball));
        if (!stuck.empty()) {
          Fail(fmt::format("rally {} is stuck after {:.1f} s: {}; {}", tally_.rallies,
                           engine::Time::time - rallyStartedAt_, stuck, BallReport(stage->ball.Get())));
          return;
        }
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
