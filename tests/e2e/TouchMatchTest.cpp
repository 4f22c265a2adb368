// A person plays "Stage 1" by touch, headless: the real scene with side 1
// human, its real controls, and touches that enter exactly where a finger's
// do. The player below looks only at what the screen shows (which control
// is up, where it stands) and taps it through scripted touches; the match's
// own statistics then show what the taps did.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "control/Tutorial_Manager.h"
#include "control/blockController.h"
#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "save/SaveManager.h"
#include "scenes/GameBoot.h"
#include "scenes/Stage1Scene.h"
#include "scenes/stage1/Stage1Controls.h"
#include "services/SceneNames.h"
#include "shell/MatchReport.h"
#include "support/TempFolder.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

bool Up(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// What the person did, and what the match made of it.
struct Played {
  int serveTaps = 0, tapServes = 0, powerTaps = 0, ringTaps = 0, setterTaps = 0, blockTaps = 0, spikeTaps = 0;
  int humanBlocksHeld = 0;
  int tipsClosed = 0;
  bool startShownInPlay = false;  // the line-up board's START over a match already under way
  float smallestTargetPx = 1e9f;  // the smallest court target tapped, in reference pixels
  std::string smallestTarget;
};

// The person: each frame, the control on screen decides the tap.
class TouchPlayer : public engine::Component {
 public:
  engine::UiSystem* ui = nullptr;
  Played played;
  bool started = false;
  bool done = false;
  std::string error;
  int setterChoice = 0;
  bool spikePanel = false;  // the assist chosen before the match
  bool tutorial = false;

  void Update() override {
    if (done) return;
    DataList* data = DataList::Instance;
    if (!loaded_) {
      if (!data || !data->gameData || !SaveManager::Ins || data->TeamData.empty()) return;
      GameData& gd = *data->gameData;
      gd.P1_Team = 9;
      gd.P2_Team = 10;
      gd.P1Control = true;
      gd.P2Control = false;
      gd.Is2playGame = false;
      gd.tutorial_On = tutorial;
      gd.gameMode = GameMode::Friendy;
      gd.TotalGamePoints = 15;
      gd.TotalGameSets = 1;
      gd.GameSet = 1;
      gd.LineUps_Reset = true;
      gd.P1_SpikePanel_Mode = spikePanel;
      loaded_ = engine::World::Current().scenes().LoadScene(SceneNames::kStage);
      return;
    }
    Stage1Handles* stage = Stage1Handles::Instance;
    if (!stage || !stage->select || !stage->select->teamsReady()) return;
    if (!started) {
      started = true;
      blockSub_ = stage->ball->BlockSuccessEvent.Subscribe([this](bool p1) { played.humanBlocksHeld += p1; });
      // The line-up board's start control.
      stage->board->Start_On_Click();
    }
    if (stage->finished) {
      done = true;
      engine::Application::Quit(0);
      return;
    }
    if (engine::Time::time > 3600.0) {
      error = "the match did not end";
      done = true;
      engine::Application::Quit(1);
      return;
    }
    if (stage->board && Up(stage->board->ClickToStart)) played.startShownInPlay = true;
    for (auto& s : scripts_) s->Step(engine::Time::unscaledTime, ScreenSize());
    PressWhenShown(stage->nextButton.Get());
    PressWhenShown(stage->resultButton.Get());
    if (engine::Time::unscaledTime < nextTapAt_) return;
    Look(*stage);
  }

  void OnDestroy() override { blockSub_.Reset(); }

 private:
  static glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  }

  // A tap where a finger would land: screen pixels from the top left, or a
  // court point through the camera, as a script line.
  void Tap(const std::string& where) {
    auto script = std::make_unique<engine::ScriptedInput>();
    script->SetCourtProjection(engine::ProjectThroughMainCamera);
    std::string err;
    const std::string line = std::to_string(engine::Time::unscaledTime) + " tap " + where;
    if (!script->Parse(line, &err)) {
      error = err;
      return;
    }
    script->Step(engine::Time::unscaledTime, ScreenSize());
    scripts_.push_back(std::move(script));
    if (scripts_.size() > 8) scripts_.erase(scripts_.begin());
    // A person needs a moment before the next tap.
    nextTapAt_ = engine::Time::unscaledTime + 0.25;
  }
  void TapCourt(const glm::vec3& p, const char* what, float sizeUnits) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "@%.3f,%.3f,%.3f", p.x, p.y, p.z);
    Tap(buf);
    if (engine::Camera* cam = engine::Camera::main()) {
      const float px = TargetPixels(*cam, p, sizeUnits);
      if (px < played.smallestTargetPx) {
        played.smallestTargetPx = px;
        played.smallestTarget = what;
      }
    }
  }
  // The centre of a widget on screen, through the interface's own layout.
  bool TapWidget(GameObject* widget) {
    const engine::UiNode* node = ui->PlaceOf(widget, ScreenSize());
    if (!node) return false;
    const glm::vec2 c = 0.5f * (node->min + node->max);
    Tap(std::to_string(c.x) + " " + std::to_string(c.y));
    return true;
  }
  void PressWhenShown(engine::Button* button) {
    if (!button || !button->isActiveAndEnabled()) return;
    button->Click();  // the panels between sets and after the match
  }

  void Look(Stage1Handles& stage) {
    InputTouchManager* input = stage.input.Get();
    BallEvent* ball = stage.ball.Get();
    if (!input || !ball) return;
    // A tip that is showing holds the game still until "OK".
    if (Tutorial_Manager* tips = Tutorial_Manager::Instance;
        tips && Up(tips->MainPanel) && engine::Time::timeScale == 0.0f) {
      // Read the tip to its end, then "OK".
      if (tips->AnimPlaying()) return;
      for (int i = 0; i < tips->MainPanel->transform().childCount(); ++i) {
        GameObject* child = tips->MainPanel->transform().GetChild(i)->gameObject();
        if (child->name() == "OK" && TapWidget(child)) ++played.tipsClosed;
      }
      return;
    }
    if (input->stopTime > 0.0f) return;

    if (Up(input->clickTServe)) {
      // The serve prompt: a serve of our own, or the tap that lets the computer serve.
      if (Up(input->Serve_button)) {
        GameObject* button = input->Serve_button->transform().GetChild(played.serveTaps % 2)->gameObject();
        if (TapWidget(button)) ++played.serveTaps;
      } else if (Up(input->Tap_button)) {
        if (TapWidget(input->Tap_button.Get())) ++played.tapServes;
      }
      return;
    }
    if (Up(input->powerRing) && powerRingSince_ < 0.0) powerRingSince_ = engine::Time::unscaledTime;
    if (!Up(input->powerRing)) powerRingSince_ = -1.0;
    if (Up(input->powerRing)) {
      // The view closes in on the ball first; a person taps once it has.
      if (engine::Time::unscaledTime - powerRingSince_ < 0.4) return;
      // Aim a little off centre: toward the middle of the far court.
      const glm::vec3 c = input->powerRing->transform().position();
      TapCourt(c + glm::vec3(0.0f, -0.3f, 0.0f), "power ring", 2.0f * input->powerRingRadius);
      ++played.powerTaps;
      return;
    }
    if (Up(input->spikePanel)) {
      // Deep in the far court, off the middle.
      TapCourt(glm::vec3(15.0f, 3.1f, ball->P1Turn ? 60.0f : -60.0f), "spike panel", 40.0f);
      ++played.spikeTaps;
      return;
    }
    if (Up(input->SetterRing)) {
      Setter_Ring_Manager* options = input->setterRingManager.Get();
      if (!options) return;
      GameObject* panels[] = {options->SetterRing_FrontPass.Get(), options->SetterRing_BackPass.Get(),
                              options->SetterRing_Dump.Get(), options->SetterRing_QuickSpike.Get()};
      GameObject* o = panels[setterChoice % 4];
      if (!o || !o->activeInHierarchy()) return;
      ++setterChoice;
      TapCourt(o->transform().position() + glm::vec3(8.0f, 0.0f, 0.0f), o->name().c_str(), 18.0f);
      ++played.setterTaps;
      return;
    }
    if (Up(input->lightRing)) {
      // A ring tapped early: a good save for a reception.
      const glm::vec3 c = input->lightRing->transform().position();
      const float size = input->lightRing->transform().lossyScale().x;
      if (ball->progress < 0.15f && (ball->P1State == ActionState::bump)) return;  // let it settle
      TapCourt(c, "target ring", size);
      ++played.ringTaps;
      return;
    }
    const blockController* block =
        input->blockRing ? input->blockRing->GetComponent<blockController>() : nullptr;
    if (block && Up(block->blockRingCanvas)) {
      // Jump as the attack comes: late in the set's flight.
      if (ball->progress < 0.8f) return;
      TapCourt(glm::vec3(ball->EndPoint.x, 30.0f, 0.0f), "block ring", 24.0f);
      ++played.blockTaps;
      nextTapAt_ = engine::Time::unscaledTime + 1.5;
    }
  }

  bool loaded_ = false;
  double powerRingSince_ = -1.0;
  double nextTapAt_ = 0.0;
  std::vector<std::unique_ptr<engine::ScriptedInput>> scripts_;
  engine::Subscription blockSub_;
};

class TouchMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.made());
    previous_ = engine::DataFolder::persistentDataPath();
    engine::DataFolder::SetPersistentDataPath(dir_.path());
  }
  void TearDown() override {
    engine::DataFolder::SetPersistentDataPath(previous_);
    engine::Input::Reset();
  }
  testkit::TempFolder dir_{"quenza-touch"};
  std::string previous_;
};

struct MatchRun {
  std::string report;
  Played played;
  int p1Points = 0, p2Points = 0;
  int aces[2] = {0, 0}, perfect[2] = {0, 0}, attempts[2] = {0, 0}, attackPoints[2] = {0, 0},
      blocks[2] = {0, 0};
  int p1Serves = 0;
};

// One match of 15 points, one set, side 1 played by touch.
MatchRun PlayByTouch(bool spikePanel, std::uint64_t seed, bool tutorial = false) {
  MatchRun run;
  engine::ApplicationOptions options;
  options.headless = true;
  options.seed = seed;
  if (const char* log = getenv("TOUCH_LOG")) engine::Log::Open(log);
  engine::Application app(options);
  engine::InputSystem inputs;
  app.world().AddSystem(&inputs);
  // The widgets get the taps first, as in the window.
  engine::UiSystem ui;
  engine::EventSystem events(&ui);
  app.world().AddSystem(&events);
  std::string error;
  EXPECT_TRUE(ui.LoadFonts(error)) << error;
  EXPECT_TRUE(Boot(app, BootOptions{}, &error)) << error;
  GameObject* playerObject = GameObject::Create("TouchPlayer");
  auto* player = playerObject->AddComponent<TouchPlayer>();
  player->ui = &ui;
  player->spikePanel = spikePanel;
  player->tutorial = tutorial;
  app.world().scenes().DontDestroyOnLoad(playerObject);

  app.Run();
  app.world().RemoveSystem(&events);
  app.world().RemoveSystem(&inputs);
  EXPECT_TRUE(player->error.empty()) << player->error;
  EXPECT_TRUE(player->done);
  Stage1Handles* stage = Stage1Handles::Instance;
  if (!stage || !stage->stats || !stage->score) {
    ADD_FAILURE() << "no match scene";
    return run;
  }
  const Game_Statistics& stats = *stage->stats;
  const GameScoreManager& score = *stage->score;
  run.played = player->played;
  const Played& p = run.played;
  char line[512];
  std::snprintf(
      line, sizeof line,
      "Taps: serve %d, computer serve %d, power ring %d, spike panel %d, target ring %d, setter %d, "
      "block %d, tip OK %d\nBlocks held by side 1: %d\nSmallest target tapped: %.0f px (%s)\n",
      p.serveTaps, p.tapServes, p.powerTaps, p.spikeTaps, p.ringTaps, p.setterTaps, p.blockTaps, p.tipsClosed,
      p.humanBlocksHeld, p.smallestTargetPx, p.smallestTarget.c_str());
  run.report = MatchReport(score, stats) + line;
  for (int v : score.P1_scores) run.p1Points += v;
  for (int v : score.P2_scores) run.p2Points += v;
  run.aces[0] = stats.ACES_P1, run.aces[1] = stats.ACES_P2;
  run.perfect[0] = stats.PERFECT_RECEPTIONS_P1, run.perfect[1] = stats.PERFECT_RECEPTIONS_P2;
  run.attempts[0] = stats.ATTEMPTS_P1, run.attempts[1] = stats.ATTEMPTS_P2;
  run.attackPoints[0] = stats.ATTACKS_P1, run.attackPoints[1] = stats.ATTACKS_P2;
  run.blocks[0] = stats.BLOCKS_P1, run.blocks[1] = stats.BLOCKS_P2;
  return run;
}

void ExpectEveryControlTookEffect(const MatchRun& run, bool spikePanel) {
  const Played& p = run.played;
  EXPECT_GT(p.serveTaps, 0) << "never served";
  EXPECT_FALSE(p.startShownInPlay) << "START stood over the match";
  EXPECT_GT(p.tapServes, 0) << "never let the computer serve";
  EXPECT_GT(spikePanel ? p.spikeTaps : p.powerTaps, 0);
  EXPECT_EQ(spikePanel ? p.powerTaps : p.spikeTaps, 0) << "the other aiming control showed";
  EXPECT_GT(run.perfect[0], 0) << "no good save counted for the person's side";
  EXPECT_GT(run.attempts[0], 0) << "no attack attempt by the person's side";
  EXPECT_GT(p.setterTaps, 0);
  EXPECT_GT(p.blockTaps, 0);
  EXPECT_GT(p.humanBlocksHeld, 0) << "no block by the person's side";
  // The person is in the match: points won, not every serve an ace.
  EXPECT_GE(run.p1Points, 3);
  EXPECT_LT(run.aces[1], run.p2Points / 2);
  // Every court target was a thumb's size when tapped (the target ring
  // shrinks by design; it is tapped early).
  EXPECT_GE(p.smallestTargetPx, 96.0f) << p.smallestTarget;
}

TEST_F(TouchMatch, ServesAndAttacksWithThePowerRing) {
  const MatchRun run = PlayByTouch(false, 7);
  std::printf("%s", run.report.c_str());
  ExpectEveryControlTookEffect(run, false);
  EXPECT_EQ(run.played.tipsClosed, 0) << "no tips with the tutorial off";
}

TEST_F(TouchMatch, WithTheTutorialOnEachTipShowsOnceAndWaitsForOk) {
  const MatchRun run = PlayByTouch(false, 7, true);
  std::printf("%s", run.report.c_str());
  // Spike at the first serve, bump at the first reception, block at the first block ring.
  EXPECT_EQ(run.played.tipsClosed, 3);
  EXPECT_GT(run.perfect[0], 0);
  EXPECT_GT(run.played.blockTaps, 0);
}

TEST_F(TouchMatch, ServesAndAttacksThroughTheSpikePanel) {
  const MatchRun run = PlayByTouch(true, 11);
  std::printf("%s", run.report.c_str());
  ExpectEveryControlTookEffect(run, true);
}

}  // namespace
}  // namespace game
