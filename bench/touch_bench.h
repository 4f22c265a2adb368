/*
 * Plays full matches one after another in a single process and sums them up by difficulty.
 * PlayTable calls PlayOne for each seed; PlayOne boots a new application on a temporary data
 * folder, adds a BenchMatch and an AutoTouchPlayer that outlive the scene change, and runs it
 * until BenchMatch quits. BenchMatch writes the setup into the shared game data before it loads
 * the stage, starts the match and watches for its end. The results are copied into a MatchOutcome
 * while the application still exists. A bench that records must open gRecord before it calls
 * PlayOne, which hands it to the player.
 */
#pragma once
// A headless "Stage 1" with side 1 human, tapped by the AutoTouchPlayer
// through the same scripted touches a finger makes, and the table of what it
// won: the part the perfect and the person-like touch benches share. Each
// bench is one source file that includes this once.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

#include "control/AutoTouchPlayer.h"
#include "control/InputTouchManager.h"
#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "save/SaveManager.h"
#include "scenes/GameBoot.h"
#include "scenes/Stage1Scene.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace {

using engine::GameObject;
using game::ActionState;

// The perfect player's side plays the simulation's first mid-table team
// against the second: Poland (ranked 11, mean skill 64) against the
// Dominican Republic (ranked 12, mean skill 62), the middle of the twenty.
constexpr int kPlayerTeam = 9;
constexpr int kOpponentTeam = 10;

// Record mode: every tap as a script line, and when each control showed, so
// that a windowed run of the same seed can replay the match and be
// photographed at a chosen control.
std::FILE* gRecord = nullptr;

// One match's setup. PlayTable overwrites difficulty for each of its rows; touch goes to the
// player in every match, while hand is used only when person is true.
struct Settings {
  int difficulty = 0;
  int points = 15;
  int sets = 3;
  bool spikePanel = false;
  bool tutorial = false;  // the tips stand the game still until "OK"
  game::AutoTouchPlayer::Settings touch;
  bool person = false;  // a person's hand (reaction, misses, aim) instead of a perfect one
  game::PersonHand hand;
};

// Sets the match up as the menus would, starts it once the teams stand on
// court, and ends the run with the match; the person's taps are the
// AutoTouchPlayer's.
class BenchMatch : public engine::Component {
 public:
  // PlayOne fills in settings and player before app.Run(), so the first Update already sees them.
  // The player belongs to its own object, and without one no misses are counted.
  Settings settings;
  game::AutoTouchPlayer* player = nullptr;
  int blocksHeld = 0;
  // Of the rallies in which a control's showing went unnoticed, how many
  // side 1 lost, by control.
  int missedRallies[game::AutoTouchPlayer::kControls] = {};
  // A part of missedRallies: CountRally raises both in the same step, this one only when the point
  // went to side 2.
  int missedRalliesLost[game::AutoTouchPlayer::kControls] = {};
  // Set at a good end and at a bad one. PlayOne accepts the run only if this is true and error is
  // empty.
  bool done = false;
  std::string error;

  // Moves through stages over many frames: wait for the boot's data, write the setup and load the
  // stage, wait for the teams, start the match once, then watch it. Each early return means "try
  // again next frame", and the flags loaded_ and started_ keep a finished stage from being
  // repeated.
  void Update() override {
    if (done) return;
    game::DataList* data = game::DataList::Instance;
    if (!loaded_) {
      if (!data || !data->gameData || !game::SaveManager::Ins || data->TeamData.empty()) return;
      game::GameData& gd = *data->gameData;
      gd.P1_Team = kPlayerTeam;
      gd.P2_Team = kOpponentTeam;
      gd.P1Control = true;
      gd.P2Control = false;
      gd.Is2playGame = false;
      gd.tutorial_On = settings.tutorial;
      gd.gameMode = game::GameMode::Friendy;
      gd.TotalGamePoints = settings.points;
      gd.TotalGameSets = settings.sets;
      gd.GameSet = 1;
      gd.LineUps_Reset = true;
      gd.Difficulty = settings.difficulty;
      // Both assists on, the spike panel off unless asked: the player's defaults.
      gd.P1_Defend_Assist_Mode = true;
      gd.P1_Block_Assist_Mode = true;
      gd.P1_SpikePanel_Mode = settings.spikePanel;
      // Takes the result of the load, so if that is false the setup is written and the load asked
      // for again in the next frame.
      loaded_ = engine::World::Current().scenes().LoadScene(game::SceneNames::kStage);
      return;
    }
    game::Stage1Handles* stage = game::Stage1Handles::Instance;
    if (!stage || !stage->select || !stage->select->teamsReady()) return;
    if (!started_) {
      started_ = true;
      if (game::TimeScaleManager* slow = game::TimeScaleManager::Instance)
        slow->SlowMotionTimeSetUp(settings.difficulty);
      // Subscribed before the start button is pressed, so that no block of the match is missed.
      // The bool adds 1 for side 1 and 0 for side 2.
      blockSub_ = stage->ball->BlockSuccessEvent.Subscribe([this](bool p1) { blocksHeld += p1; });
      stage->board->Start_On_Click();
    }
    if (player && !player->error.empty()) {
      error = player->error;
      done = true;
      engine::Application::Quit(1);
      return;
    }
    // Comes before the test for the finish, so that a point arriving in the frame that ends the
    // match is still counted.
    if (stage->score && player) CountRally(*stage->score, player->did);
    if (stage->finished) {
      done = true;
      engine::Application::Quit(0);
      return;
    }
    // Stops a match that never finishes after 14400 s on the engine's clock. The error gathers the
    // score, the ball's states, the controls on screen and the time scale, to show where play
    // stood.
    if (engine::Time::time > 4.0 * 3600.0) {
      error = "the match did not end";
      if (stage->score)
        error += " (at " + std::to_string(points_[0]) + ":" + std::to_string(points_[1]) + ")";
      if (stage->ball)
        error += ", the ball's states " + std::to_string(static_cast<int>(stage->ball->P1State)) + " and " +
                 std::to_string(static_cast<int>(stage->ball->P2State));
      if (game::InputTouchManager* input = stage->input.Get()) {
        // Must be in the order of kControlNames, since k indexes both; otherwise the message names
        // the wrong control.
        const engine::GameObject* shown[] = {input->clickTServe.Get(), input->powerRing.Get(),
                                             input->spikePanel.Get(), input->SetterRing.Get(),
                                             input->lightRing.Get()};
        for (int k = 0; k < 5; ++k)
          if (shown[k] && shown[k]->activeInHierarchy())
            error += std::string(", showing the ") + game::AutoTouchPlayer::kControlNames[k];
        // A flight of -1.00 in the message means that the stage had no ball.
        char scale[64];
        std::snprintf(scale, sizeof scale, ", time scale %.2f, ball at %.2f of its flight",
                      engine::Time::timeScale, stage->ball ? stage->ball->progress : -1.0f);
        error += scale;
      }
      done = true;
      engine::Application::Quit(1);
    }
  }

  // The callback captures this component, so the subscription must not outlive it.
  void OnDestroy() override { blockSub_.Reset(); }

 private:
  // A rally ends when either side's points move.
  void CountRally(const game::GameScoreManager& score, const game::AutoTouchPlayer::Taps& did) {
    // Sums every entry of the score lists, so the totals do not fall back when a new entry starts
    // at 0: 15 and then 3 give 18.
    int now[2] = {0, 0};
    for (int v : score.P1_scores) now[0] += v;
    for (int v : score.P2_scores) now[1] += v;
    // No point has fallen yet. missedBefore_ stays as it was, so misses keep gathering until the
    // rally ends.
    if (now[0] == points_[0] && now[1] == points_[1]) return;
    const bool lost = now[1] > points_[1];
    for (int k = 0; k < game::AutoTouchPlayer::kControls; ++k) {
      // Asks only whether the count moved: a rally in which missed[k] goes from 4 to 7 adds one
      // rally, not three.
      if (did.missed[k] == missedBefore_[k]) continue;
      ++missedRallies[k];
      missedRalliesLost[k] += lost;
      missedBefore_[k] = did.missed[k];
    }
    points_[0] = now[0], points_[1] = now[1];
  }

  // This and missedBefore_ hold the values at the last point that fell, against which CountRally
  // compares.
  int points_[2] = {0, 0};
  int missedBefore_[game::AutoTouchPlayer::kControls] = {};
  bool loaded_ = false;
  bool started_ = false;
  engine::Subscription blockSub_;
};

// The player's own counters plus those BenchMatch keeps. PlayTable adds them field by field, so a
// new counter must be added there as well or its total stays 0.
struct Did : game::AutoTouchPlayer::Taps {
  int blocksHeld = 0;
  int missedRallies[game::AutoTouchPlayer::kControls] = {};
  int missedRalliesLost[game::AutoTouchPlayer::kControls] = {};
};

// The result of one match, and in PlayTable the running sum of many. Index 0 is side 1, as are the
// fields without "opponent". When a match fails the numbers stay 0 and error says why.
struct MatchOutcome {
  bool ok = false;
  std::string error;
  int points[2] = {0, 0}, sets[2] = {0, 0};
  int perfect = 0, attempts = 0, attackPoints = 0, blocks = 0, aces = 0, faults = 0;
  int opponentPerfect = 0, opponentAttackPoints = 0, opponentBlocks = 0, opponentAces = 0;
  Did did;
};

// Leaves the process as it found it on the way out, so that the next match can start from the same
// state: systems removed, input reset, data path put back and the temporary folder deleted.
MatchOutcome PlayOne(const Settings& settings, std::uint64_t seed) {
  MatchOutcome out;
  std::error_code ec;
  // mkdtemp replaces the X's in place, so from then on pattern is the name of the real folder. A
  // new one for each match keeps one match's saved data from reaching the next.
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "quenza-touch-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    out.error = "no temporary folder";
    return out;
  }
  // The path is switched before the application is made, so that Boot already works in the
  // temporary folder.
  const std::string previous = engine::DataFolder::persistentDataPath();
  engine::DataFolder::SetPersistentDataPath(pattern);
  {
    // The inner block makes the application and its systems end before the data path is restored
    // and the folder removed below.
    engine::ApplicationOptions options;
    options.headless = true;
    options.seed = seed;
    engine::Application app(options);
    engine::InputSystem inputs;
    app.world().AddSystem(&inputs);
    // The taps reach the buttons as a finger's do in the window.
    engine::UiSystem ui;
    // Holds a pointer to ui, so it is declared after it and is therefore destroyed first.
    engine::EventSystem events(&ui);
    app.world().AddSystem(&events);
    std::string error;
    // Boot is not tried when the fonts fail, so error holds the text of the first step that went
    // wrong.
    if (!ui.LoadFonts(error) || !game::Boot(app, game::BootOptions{}, &error)) {
      out.error = error;
    } else {
      GameObject* object = GameObject::Create("BenchMatch");
      auto* match = object->AddComponent<BenchMatch>();
      match->settings = settings;
      app.world().scenes().DontDestroyOnLoad(object);
      GameObject* person = GameObject::Create("PerfectPlayer");
      auto* player = person->AddComponent<game::AutoTouchPlayer>();
      player->ui = &ui;
      player->settings = settings.touch;
      player->record = gRecord;
      player->logShowings = std::getenv("PERFECT_LOG") != nullptr;
      // Player and hand each get a stream of their own derived from the match's seed, so a seed
      // can be played again with the same draws: seed 1 gives 7936 here and 104760 for the hand.
      player->rng.seed(static_cast<std::uint32_t>(seed * 7919u + 17u));
      // A copy, since the player draws from it through a pointer and settings must stay as they
      // are for the next match. It has to live until app.Run() returns.
      game::PersonHand hand = settings.hand;
      hand.rng.seed(static_cast<std::uint32_t>(seed * 104729u + 31u));
      if (settings.person) player->hand = &hand;
      match->player = player;
      app.world().scenes().DontDestroyOnLoad(person);
      app.Run();
      game::Stage1Handles* stage = game::Stage1Handles::Instance;
      // An empty error here means that the run stopped without BenchMatch ending it, or that the
      // stage or its counters are gone.
      if (!match->done || !match->error.empty() || !stage || !stage->score || !stage->stats) {
        out.error = match->error.empty() ? "the match stopped before its end" : match->error;
      } else {
        const game::GameScoreManager& score = *stage->score;
        const game::Game_Statistics& stats = *stage->stats;
        for (int v : score.P1_scores) out.points[0] += v;
        for (int v : score.P2_scores) out.points[1] += v;
        out.sets[0] = score.P1Set;
        out.sets[1] = score.P2Set;
        out.perfect = stats.PERFECT_RECEPTIONS_P1;
        out.opponentPerfect = stats.PERFECT_RECEPTIONS_P2;
        out.attempts = stats.ATTEMPTS_P1;
        out.attackPoints = stats.ATTACKS_P1;
        out.opponentAttackPoints = stats.ATTACKS_P2;
        out.blocks = stats.BLOCKS_P1;
        out.opponentBlocks = stats.BLOCKS_P2;
        out.aces = stats.ACES_P1;
        out.opponentAces = stats.ACES_P2;
        out.faults = stats.FAULTS_P1;
        // Assigns only the base part, the player's counters; the fields that Did adds are filled
        // in below.
        static_cast<game::AutoTouchPlayer::Taps&>(out.did) = player->did;
        out.did.blocksHeld = match->blocksHeld;
        for (int k = 0; k < game::AutoTouchPlayer::kControls; ++k) {
          out.did.missedRallies[k] = match->missedRallies[k];
          out.did.missedRalliesLost[k] = match->missedRalliesLost[k];
        }
        out.ok = true;
      }
    }
    // Both systems are destroyed before app, so the world must let go of them first. This stands
    // outside the branches because a failed boot needs it too.
    app.world().RemoveSystem(&events);
    app.world().RemoveSystem(&inputs);
  }
  engine::Input::Reset();
  engine::DataFolder::SetPersistentDataPath(previous);
  // With an error code remove_all reports a failed delete instead of throwing, and the match still
  // counts.
  std::filesystem::remove_all(pattern, ec);
  return out;
}

// Text that is not a number gives 0, not the fallback; ArgF does the same.
int Arg(int argc, char** argv, int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; }
double ArgF(int argc, char** argv, int i, double fallback) {
  return argc > i ? std::atof(argv[i]) : fallback;
}

// Plays `seeds` matches at each of `difficulties` and prints what side 1
// won and what it tapped. False when a match did not play out.
bool PlayTable(const Settings& base, int seeds, std::initializer_list<int> difficulties) {
  int failed = 0;
  for (int difficulty : difficulties) {
    Settings s = base;
    s.difficulty = difficulty;
    MatchOutcome all;
    int matchesWon = 0, played = 0;
    // Every difficulty gets the same seeds, 1 to seeds, so that the rows can be compared.
    for (int seed = 1; seed <= seeds; ++seed) {
      const MatchOutcome m = PlayOne(s, static_cast<std::uint64_t>(seed));
      if (!m.ok) {
        // Counted over all difficulties: one failure makes the function return false, but the
        // other matches are still played and printed.
        ++failed;
        std::printf("  difficulty %d seed %d failed: %s\n", difficulty, seed, m.error.c_str());
        continue;
      }
      ++played;
      matchesWon += m.sets[0] > m.sets[1];
      for (int i = 0; i < 2; ++i) all.points[i] += m.points[i], all.sets[i] += m.sets[i];
      all.perfect += m.perfect, all.attempts += m.attempts, all.attackPoints += m.attackPoints;
      all.blocks += m.blocks, all.aces += m.aces, all.faults += m.faults;
      all.opponentPerfect += m.opponentPerfect, all.opponentAttackPoints += m.opponentAttackPoints;
      all.opponentBlocks += m.opponentBlocks, all.opponentAces += m.opponentAces;
      Did& d = all.did;
      d.serves += m.did.serves, d.computerServes += m.did.computerServes, d.powerTaps += m.did.powerTaps;
      d.receptionTaps += m.did.receptionTaps, d.attackTaps += m.did.attackTaps,
          d.freeBallTaps += m.did.freeBallTaps;
      d.setTaps += m.did.setTaps, d.setterTaps += m.did.setterTaps, d.blockTaps += m.did.blockTaps;
      // powerSum is divided by the number of taps only when printed, so each tap weighs the same:
      // sums of 150 over 2 taps and 90 over 1 give a mean of 80.
      d.spikePanelTaps += m.did.spikePanelTaps, d.powerSum += m.did.powerSum,
          d.blocksHeld += m.did.blocksHeld;
      for (int k = 0; k < game::AutoTouchPlayer::kControls; ++k) {
        d.missed[k] += m.did.missed[k];
        d.missedRallies[k] += m.did.missedRallies[k];
        d.missedRalliesLost[k] += m.did.missedRalliesLost[k];
      }
    }
    // Each rally ends in one point, so the two sides' points together are the number of rallies.
    const int rallies = all.points[0] + all.points[1];
    const Did& d = all.did;
    std::printf("\ndifficulty %d: %d matches\n", difficulty, played);
    std::printf("  rallies won %d of %d (%.0f%%), sets won %d of %d, matches won %d of %d\n", all.points[0],
                rallies, rallies ? 100.0 * all.points[0] / rallies : 0.0, all.sets[0],
                all.sets[0] + all.sets[1], matchesWon, played);
    std::printf("  perfect receptions %d (computer %d), reception taps %d\n", all.perfect,
                all.opponentPerfect, d.receptionTaps);
    std::printf("  attacks %d, attack points %d (computer %d), blocks %d of %d block taps (computer %d)\n",
                all.attempts, all.attackPoints, all.opponentAttackPoints, all.blocks, d.blockTaps,
                all.opponentBlocks);
    std::printf("  aces %d (computer %d), serve faults %d, serves %d, mean power at the tap %.0f\n", all.aces,
                all.opponentAces, all.faults, d.serves, d.powerTaps ? d.powerSum / d.powerTaps : 0.0);
    std::printf("  taps: power ring %d, setter options %d, sets %d, free balls %d, ring attacks %d\n",
                d.powerTaps, d.setterTaps, d.setTaps, d.freeBallTaps, d.attackTaps);
    // PlayOne gives the player a hand only in this case. A rally with two controls unnoticed
    // stands in both their rows, so the rows do not add up to a number of rallies.
    if (base.person) {
      // A missed serve prompt is only seen late (it waits for its tap).
      std::printf("  missed showings, the rallies they fell in and how many of those were lost:\n");
      for (int k = 0; k < game::AutoTouchPlayer::kControls; ++k)
        std::printf("    %-15s %4d in %4d rallies, %4d lost\n", game::AutoTouchPlayer::kControlNames[k],
                    d.missed[k], d.missedRallies[k], d.missedRalliesLost[k]);
    }
  }
  return failed == 0;
}

}  // namespace
