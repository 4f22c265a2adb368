/*
 * Turns the command line's match options into a running match. StartMatch makes sure there is
 * touch input, an event system and a widget system, and hands those it had to create to a starter
 * object that outlives scene loads. That object's Update then does the rest over many frames: it
 * waits for the content, writes the options into the game settings, loads the stage, starts play
 * and quits when the match is finished. --match and --cpu must be registered before
 * AddPlayerOptions, which looks both up by name.
 */
#include "MatchOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

#include "OptionChecks.h"
#include "ScriptFile.h"
#include "competitions/FriendlyMatchSetup.h"
#include "control/AutoTouchPlayer.h"
#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "save/SaveManager.h"
#include "scenes/Stage1Scene.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace app {
namespace {

// Opens the match once the start-up scene has loaded the content, and
// starts play once both teams stand on court.
class CommandLineMatch : public engine::Component {
 public:
  explicit CommandLineMatch(MatchOptions options) : options_(std::move(options)) {}

  // The touches, the widgets' hit test and the event system that hands the
  // touches to the widgets live as long as this object, which goes with the
  // scenes, while the world is still there.
  void Own(std::unique_ptr<engine::InputSystem> input, std::unique_ptr<engine::EventSystem> events,
           std::unique_ptr<engine::UiSystem> ui) {
    input_ = std::move(input);
    events_ = std::move(events);
    ui_ = std::move(ui);
    // A null pointer means the world already has that system, so only those created for this match
    // are added. The input goes in before the events that pass its touches on.
    if (input_) engine::World::Current().AddSystem(input_.get());
    if (events_) engine::World::Current().AddSystem(events_.get());
  }
  void OnDestroy() override {
    // The world was given plain pointers, so both systems must leave it before the unique_ptrs
    // free them.
    if (events_) engine::World::Current().RemoveSystem(events_.get());
    if (input_) engine::World::Current().RemoveSystem(input_.get());
  }

  void Update() override {
    if (phase_ == 0) {
      game::DataList* data = game::DataList::Instance;
      // Tries again next frame until all of this is there. The number of teams is the limit for
      // the IDs, so an empty list would refuse every match.
      if (!data || !data->gameData || !game::SaveManager::Ins || data->TeamData.empty()) return;
      std::string error;
      if (!ApplyMatchOptions(options_, *data->gameData, static_cast<int>(data->TeamData.size()), &error)) {
        engine::Log::Error("match from the command line: {}", error);
        std::fprintf(stderr, "quenza: %s\n", error.c_str());
        engine::Application::Quit(2);
        // Update can run again before the quit takes hold; phase 3 keeps the error from being
        // reported twice.
        phase_ = 3;
        return;
      }
      // Loaded after the settings are written, so the stage finds them when it starts.
      engine::World::Current().scenes().LoadScene(game::SceneNames::kStage);
      phase_ = 1;
      return;
    }
    if (phase_ == 1) {
      game::Stage1Handles* stage = game::Stage1Handles::Instance;
      // Also covers the frames before the stage exists, when there is no instance yet.
      if (!stage || !stage->select || !stage->select->teamsReady()) return;
      if (game::TimeScaleManager* slow = game::TimeScaleManager::Instance)
        if (const game::DataList* data = game::DataList::Instance)
          slow->SlowMotionTimeSetUp(data->gameData->Difficulty);
      // The line-up board's start control; the board's own screen is not built yet.
      if (stage->board) stage->board->Start_On_Click();
      if (options_.autoplay) {
        // Created only after the start has been pressed, and kept across scene loads like the
        // starter itself.
        engine::GameObject* person = engine::GameObject::Create("AutoTouchPlayer");
        auto* player = person->AddComponent<game::AutoTouchPlayer>();
        player->ui = engine::UiSystem::Instance();
        player->logShowings = true;
        engine::World::Current().scenes().DontDestroyOnLoad(person);
      }
      phase_ = 2;
      return;
    }
    if (phase_ == 2) {
      game::Stage1Handles* stage = game::Stage1Handles::Instance;
      // The stage is looked up again each frame, so no pointer is kept to one that may have been
      // unloaded.
      if (stage && stage->finished) {
        engine::Application::Quit(0);
        phase_ = 3;
      }
    }
  }

 private:
  MatchOptions options_;
  // 0 waits for the content, 1 for the teams, 2 for the end of the match; at 3 Update does nothing
  // more.
  int phase_ = 0;
  std::unique_ptr<engine::InputSystem> input_;
  std::unique_ptr<engine::EventSystem> events_;
  std::unique_ptr<engine::UiSystem> ui_;
};

}  // namespace

void AddPlayerOptions(CLI::App& cli, MatchOptions& options) {
  // A person's side needs a match to play in.
  CLI::Option* match = cli.get_option("--match");
  // Stored in an optional, so leaving the option out stays different from choosing mode 0.
  cli.add_option(
         "--two-player", options.twoPlayer,
         "Two people on one device, side 1 against side 2, each on a half of the screen: MODE 0 upright, "
         "top and bottom; 1 on its side, facing each other; 2 on its side, side by side (with --match)")
      ->check(CLI::Range(0, 2))
      ->needs(match)
      ->excludes(cli.get_option("--cpu"));
  cli.add_option("--difficulty", options.difficulty,
                 "Difficulty 0, 1 or 2 (deeper slow motion at 0), with --match")
      ->check(CLI::Range(0, 2))
      ->needs(match);
  cli.add_flag("--defend-assist", options.defendAssist,
               "Show the chase ring where the computer's attack lands, with --match")
      ->needs(match);
  cli.add_flag("--block-assist", options.blockAssist,
               "Show where on the net to block the computer's attack, with --match")
      ->needs(match);
  cli.add_flag("--spike-panel", options.spikePanel,
               "Aim serves and spikes on the spike panel, not the power ring, with --match")
      ->needs(match);
  cli.add_flag("--autoplay", options.autoplay,
               "Side 1 tapped by the game itself, each control at its best moment and place after a person's "
               "reaction time (a demo match; each control's showing goes to the log)");
  // Refused together with --match, because a match from the command line has --autoplay for the
  // same purpose.
  cli.add_flag(
         "--menu-autoplay", options.menuAutoplay,
         "Side 1 of every match started from the menus tapped by the game itself, as --autoplay taps it, "
         "its line-up confirmed for it (scripted runs through the menus)")
      ->excludes(match);
}

// Both checks on the teams come before the first write, so a refused match leaves gd as it was.
// The error pointer may be null.
bool ApplyMatchOptions(const MatchOptions& options, game::GameData& gd, int teamCount, std::string* error) {
  if (options.teams.size() != 2) {
    if (error) *error = "--match needs two team IDs, as A,B";
    return false;
  }
  // With 12 teams, 0 to 11 pass and 12 is refused.
  if (const std::string bad = TeamsOutOfRange(options.teams, teamCount); !bad.empty()) {
    if (error) *error = bad;
    return false;
  }
  // Two people: both sides human, each on its own half of the screen.
  const bool twoPlayer = options.twoPlayer.has_value() && !options.cpu;
  // Must run before the lines below: they read Is2playGame, and a value given on the command line
  // has to be written last to win.
  game::SetUpFriendlyMatch(gd, options.teams[0], options.teams[1], !options.cpu, twoPlayer);
  // Without --two-player the layout already in the settings stays.
  gd.TwoplayScreenMode = options.twoPlayer.value_or(gd.TwoplayScreenMode);
  // Tests whether a value was given, not what it is: 0 is a real difficulty.
  if (options.difficulty) gd.Difficulty = *options.difficulty;
  // The assists are a one-player game's; two players share the spike panel setting.
  gd.P1_Defend_Assist_Mode = options.defendAssist && !gd.Is2playGame;
  gd.P1_Block_Assist_Mode = options.blockAssist && !gd.Is2playGame;
  gd.P1_SpikePanel_Mode = options.spikePanel;
  // Written even though they are off, so that nothing from an earlier match stays set for side 2.
  gd.P2_Defend_Assist_Mode = false;
  gd.P2_Block_Assist_Mode = false;
  gd.P2_SpikePanel_Mode = options.spikePanel && gd.Is2playGame;
  // Left out, points and sets keep what the settings hold at this stage.
  if (options.points) gd.TotalGamePoints = *options.points;
  if (options.sets) gd.TotalGameSets = *options.sets;
  return true;
}

bool StartMatch(engine::Application& app, const MatchOptions& options, std::string* error) {
  // A window brings its own input; a headless run gets one here.
  std::unique_ptr<engine::InputSystem> input;
  // touches points at the input in use, whoever owns it; input holds one only when it was created
  // here.
  engine::InputSystem* touches = app.world().GetSystem<engine::InputSystem>();
  if (!touches) {
    input = std::make_unique<engine::InputSystem>();
    touches = input.get();
  }
  if (!options.script.empty()) {
    std::string why;
    std::unique_ptr<engine::ScriptedInput> script = LoadScriptFile(options.script, &why);
    // The script is read completely before the input gets it, and a failure returns before any
    // starter exists.
    if (!script) {
      if (error) *error = options.script + ": " + why;
      return false;
    }
    touches->SetScript(std::move(script));
  }
  // The touches reach the serve prompt's buttons as in the window: through
  // an event system, after the input.
  std::unique_ptr<engine::EventSystem> events;
  if (!app.world().GetSystem<engine::EventSystem>()) events = std::make_unique<engine::EventSystem>();
  // The buttons are hit-tested against the screen's canvas.
  std::unique_ptr<engine::UiSystem> ui;
  if (!engine::UiSystem::Instance()) {
    ui = std::make_unique<engine::UiSystem>();
    std::string why;
    // On failure the unique_ptrs free what was created here, and no match is started.
    if (!ui->LoadFonts(why)) {
      if (error) *error = why;
      return false;
    }
  }
  engine::GameObject* starter = engine::GameObject::Create("CommandLineMatch");
  // Ownership passes to the starter; null pointers are fine, as Own skips them.
  starter->AddComponent<CommandLineMatch>(options)->Own(std::move(input), std::move(events), std::move(ui));
  // The starter loads the stage itself, so it has to survive that load to carry on with the next
  // phase. True only says that it is in place: team IDs are checked later, once the team list is
  // there.
  app.world().scenes().DontDestroyOnLoad(starter);
  return true;
}

}  // namespace app
