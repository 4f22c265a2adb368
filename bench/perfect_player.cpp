// How far perfect touch play carries side 1 against the computer: a headless
// "Stage 1" with side 1 human, played by a scripted person who taps each
// control at its best moment and place, through the same scripted touches a
// finger makes. The person is perfect in judgement, not in speed: a control
// must have been on screen for a reaction time of real seconds before it is
// tapped, so the slow motion of the easier levels is worth what it is worth
// to a person. Not a timing benchmark: it prints rates.
//
//   perfect_player [seeds] [points] [sets] [reaction s] [setter option] [block lead s]
//
// Setter option: 0 front-row set to the far wing, 1 quick spike, 2 back-row set.
//   perfect_player record SEED DIFFICULTY FILE [spike]
// plays one match and writes its taps as a touch script (for the pictures).
// PERFECT_LOG=1 prints each reception and block tap; PERFECT_CAMERA=1 the
// close view's distance to the power ring.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "control/TimeScaleManager.h"
#include "control/Tutorial_Manager.h"
#include "control/blockController.h"
#include "data/DataList.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "match/ballHitPower.h"
#include "save/SaveManager.h"
#include "scenes/SceneNames.h"
#include "scenes/Stage1Controls.h"
#include "scenes/Stage1Scene.h"
#include "shell/GameBoot.h"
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

// Court bounds the aims keep inside, with a margin for the flight.
constexpr float kAimWing = 36.0f;
constexpr float kAimDepth = 78.0f;

bool Up(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// Record mode: every tap as a script line, and when each control showed, so
// that a windowed run of the same seed can replay the match and be
// photographed at a chosen control.
std::FILE* gRecord = nullptr;
constexpr const char* kControlNames[] = {"serve prompt", "power ring", "spike panel", "setter options",
                                         "target ring", "block ring"};

struct Settings {
  int difficulty = 0;
  int points = 15;
  int sets = 3;
  double reaction = 0.25;  // real seconds from a control showing to the tap
  int setterOption = 0;
  bool spikePanel = false;
  bool tutorial = false;  // the tips stand the game still until "OK"
  float blockLead = 0.6f;  // game seconds before the attacker's contact
};

struct Did {
  int serves = 0, computerServes = 0, powerTaps = 0, receptionTaps = 0, attackTaps = 0, freeBallTaps = 0,
      setTaps = 0, setterTaps = 0, blockTaps = 0, spikePanelTaps = 0;
  double powerSum = 0.0;  // the gauge's value at each power tap
  int blocksHeld = 0;
};

class PerfectPlayer : public engine::Component {
 public:
  engine::UiSystem* ui = nullptr;
  Settings settings;
  std::mt19937 rng;
  Did did;
  bool done = false;
  std::string error;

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
      loaded_ = engine::World::Current().scenes().LoadScene(game::SceneNames::kStage);
      return;
    }
    game::Stage1Handles* stage = game::Stage1Handles::Instance;
    if (!stage || !stage->select || !stage->select->teamsReady()) return;
    if (!started_) {
      started_ = true;
      if (game::TimeScaleManager* slow = game::TimeScaleManager::Instance)
        slow->SlowMotionTimeSetUp(settings.difficulty);
      blockSub_ = stage->ball->BlockSuccessEvent.Subscribe([this](bool p1) {
        did.blocksHeld += p1;
        if (std::getenv("PERFECT_LOG")) std::printf("block held by side %d t=%.2f\n", p1 ? 1 : 2, engine::Time::time);
      });
      stage->board->Start_On_Click();
      // The block assist stands beside the other touch controls (switched
      // off, so a search by name from the top does not see it).
      if (engine::Transform* controls = stage->input->transform()->parent())
        for (int i = 0; i < controls->childCount(); ++i)
          if (controls->GetChild(i)->gameObject()->name() == "Block_Assist_Ring")
            blockAssist_ = controls->GetChild(i)->gameObject();
    }
    if (stage->finished) {
      done = true;
      engine::Application::Quit(0);
      return;
    }
    if (engine::Time::time > 4.0 * 3600.0) {
      error = "the match did not end";
      done = true;
      engine::Application::Quit(1);
      return;
    }
    const double now = engine::Time::unscaledTime;
    for (auto& s : scripts_) s->Step(now, ScreenSize());
    PressWhenShown(stage->nextButton.Get());
    PressWhenShown(stage->resultButton.Get());
    Look(*stage, now);
  }

  void OnDestroy() override { blockSub_.Reset(); }

 private:
  static glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  }

  void Tap(const std::string& where) {
    auto script = std::make_unique<engine::ScriptedInput>();
    std::string err;
    const double now = engine::Time::unscaledTime;
    if (gRecord) std::fprintf(gRecord, "%.4f tap %s\n# (game time %.3f)\n", now, where.c_str(), engine::Time::time);
    if (!script->Parse(std::to_string(now) + " tap " + where, &err)) {
      error = err;
      return;
    }
    script->Step(now, ScreenSize());
    scripts_.push_back(std::move(script));
    if (scripts_.size() > 8) scripts_.erase(scripts_.begin());
    // A finger comes down again no sooner than this.
    nextTapAt_ = now + 0.25;
  }
  void TapCourt(const glm::vec3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "@%.3f,%.3f,%.3f", p.x, p.y, p.z);
    Tap(buf);
  }
  bool TapWidget(GameObject* widget) {
    const engine::UiNode* node = ui->PlaceOf(widget, ScreenSize());
    if (!node) return false;
    const glm::vec2 c = 0.5f * (node->min + node->max);
    Tap(std::to_string(c.x) + " " + std::to_string(c.y));
    return true;
  }
  static void PressWhenShown(engine::Button* button) {
    if (button && button->isActiveAndEnabled()) button->Click();
  }

  // Whether the control `key` has been in view for the reaction time.
  bool Seen(int key, bool shown, double now) {
    double& since = shownSince_[key];
    if (!shown) {
      since = -1.0;
      return false;
    }
    if (since < 0.0) {
      since = now;
      if (gRecord) std::fprintf(gRecord, "# %.4f %s shown (game time %.3f)\n", now, kControlNames[key], engine::Time::time);
    }
    return now - since >= settings.reaction;
  }

  // The point on a target's plane whose offset from its centre, in world x
  // and y, is `want` (clamped to `reach` along the target's own axes).
  static glm::vec3 OnPlane(const GameObject& target, glm::vec2 want, float reach) {
    const engine::Transform& t = target.transform();
    const glm::vec3 c = t.position();
    const glm::vec3 right = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = t.rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    // a * right.xy + b * up.xy = want
    const float det = right.x * up.y - up.x * right.y;
    float a = 0.0f, b = 0.0f;
    if (std::fabs(det) > 0.2f) {
      a = (want.x * up.y - up.x * want.y) / det;
      b = (right.x * want.y - want.x * right.y) / det;
    } else if (std::fabs(right.x) > 0.2f) {
      a = want.x / right.x;  // a flat target: only x can be aimed
    }
    a = std::clamp(a, -reach, reach);
    b = std::clamp(b, -reach, reach);
    return c + right * a + up * b;
  }

  // The wing away from `x`, where the defence is not.
  float FarWing(float x) { return x > 8.0f ? -kAimWing : x < -8.0f ? kAimWing : (rng() % 2 ? kAimWing : -kAimWing); }

  void Look(game::Stage1Handles& stage, double now) {
    game::InputTouchManager* input = stage.input.Get();
    game::BallEvent* ball = stage.ball.Get();
    if (!input || !ball) return;
    const bool prompt = Up(input->clickTServe);
    const bool power = Up(input->powerRing);
    const bool spike = Up(input->spikePanel);
    const bool setter = Up(input->SetterRing);
    const bool ring = Up(input->lightRing);
    const game::blockController* block =
        input->blockRing ? input->blockRing->GetComponent<game::blockController>() : nullptr;
    const bool blockUp = block && Up(block->blockRingCanvas);
    const bool seenPrompt = Seen(0, prompt, now), seenPower = Seen(1, power, now), seenSpike = Seen(2, spike, now),
               seenSetter = Seen(3, setter, now), seenRing = Seen(4, ring, now), seenBlock = Seen(5, blockUp, now);
    if (now < nextTapAt_) return;
    // A tip that is showing holds the game still: read it, then "OK".
    if (game::Tutorial_Manager* tips = game::Tutorial_Manager::Instance;
        tips && Up(tips->MainPanel) && engine::Time::timeScale == 0.0f) {
      if (tips->AnimPlaying()) return;
      for (int i = 0; i < tips->MainPanel->transform().childCount(); ++i) {
        GameObject* child = tips->MainPanel->transform().GetChild(i)->gameObject();
        if (child->name() == "OK") TapWidget(child);
      }
      return;
    }
    if (input->stopTime > 0.0f) return;

    if (prompt) {
      if (!seenPrompt) return;
      if (Up(input->Serve_button)) {
        // The jump serve: struck high, it flies fastest.
        if (TapWidget(input->Serve_button->transform().GetChild(1)->gameObject())) ++did.serves;
      } else if (Up(input->Tap_button)) {
        if (TapWidget(input->Tap_button.Get())) ++did.computerServes;
      }
      return;
    }
    if (power && std::getenv("PERFECT_CAMERA")) {
      if (engine::Camera* cam = engine::Camera::main()) {
        const glm::vec3 c = cam->transform()->position(), b = input->powerRing->transform().position();
        const glm::vec3 s = input->powerRing->transform().lossyScale();
        std::printf("camera (%.1f %.1f %.1f) ring (%.1f %.1f %.1f) scale %.2f fov %.1f px %.0f\n", c.x, c.y, c.z, b.x,
                    b.y, b.z, s.x, cam->fieldOfView(), game::TargetPixels(*cam, b, 2.0f * input->powerRingRadius));
      }
    }
    if (power) {
      if (!seenPower) return;
      // Any power from the player's own up gives the fastest flight; tap in
      // the gauge's top band, short of its wrap to nothing.
      auto* gauge = input->powerRing->GetComponent<game::ballHitPower>();
      const float value = gauge && gauge->slider ? gauge->slider->value() : 0.0f;
      if (value < 80.0f || value > 92.0f) return;
      // Deep in the far court, on the wing away from the ball.
      const float fromX = ball->EndPoint.x;
      const float wantX = std::clamp(FarWing(fromX), fromX - 40.0f, fromX + 40.0f);
      const float r = input->powerRingRadius;
      const float toWorld = r / 0.5f;  // the ring reads offsets as if its radius were 0.5
      const float dx = (wantX - fromX) / 100.0f * toWorld;
      const float dy = (kAimDepth - 55.0f) / 60.0f * toWorld;
      // dx, dy are the centre minus the tap.
      TapCourt(OnPlane(*input->powerRing, {-dx, -dy}, 0.9f * r));
      ++did.powerTaps;
      did.powerSum += value;
      return;
    }
    if (spike) {
      if (!seenSpike) return;
      TapCourt(glm::vec3(FarWing(ball->EndPoint.x), 3.1f, ball->P1Turn ? kAimDepth : -kAimDepth));
      ++did.spikePanelTaps;
      return;
    }
    if (setter) {
      if (!seenSetter) return;
      game::Setter_Ring_Manager* options = input->setterRingManager.Get();
      if (!options) return;
      const float x = ball->EndPoint.x;
      if (settings.setterOption == 1) {
        GameObject* quick = options->SetterRing_QuickSpike.Get();
        if (!quick || !quick->activeInHierarchy()) return;
        // The quick set beside the setter, toward the middle.
        const glm::vec3 c = quick->transform().position();
        TapCourt(c + glm::vec3(x > 0.0f ? -6.0f : 6.0f, 0.0f, 0.0f));
      } else {
        GameObject* panel = settings.setterOption == 2 ? options->SetterRing_BackPass.Get()
                                                       : options->SetterRing_FrontPass.Get();
        if (!panel || !panel->activeInHierarchy()) return;
        // The set goes where the panel is touched: the far wing.
        const glm::vec3 c = panel->transform().position();
        TapCourt(glm::vec3(std::clamp(FarWing(x), c.x - 34.0f, c.x + 34.0f), c.y, c.z));
      }
      ++did.setterTaps;
      return;
    }
    if (ring) {
      if (!seenRing) return;
      GameObject& r = *input->lightRing;
      const float size = r.transform().lossyScale().x;  // the tappable square's side
      const int count = ball->P1Turn ? ball->P1_touchTime : ball->P2_touchTime;
      const ActionState state = ball->P1Turn ? ball->P1State : ball->P2State;
      if (count >= 2) {
        // Over the net, to the far wing: x is five times the offset.
        TapCourt(OnPlane(r, {FarWing(ball->EndPoint.x) / 5.0f, 0.0f}, 0.4f * size));
        ++did.freeBallTaps;
      } else if (state == ActionState::bump) {
        // At the centre, at once: the pass goes straight to the setter.
        if (std::getenv("PERFECT_LOG"))
          std::printf("reception tap t=%.2f progress %.2f duration %.2f count %d\n", engine::Time::time, ball->progress,
                      ball->duration, count);
        TapCourt(r.transform().position());
        ++did.receptionTaps;
      } else if (state == ActionState::attack) {
        // Deep and wide: x = ring + 3 dx, depth = 3 dy + 45 (dx the ring minus the tap).
        const glm::vec3 c = r.transform().position();
        const float dx = (c.x - FarWing(c.x)) / 3.0f;
        const float dy = (kAimDepth - 45.0f) / 3.0f;
        TapCourt(OnPlane(r, {dx, dy}, 0.4f * size));
        ++did.attackTaps;
      } else if (state == ActionState::toss) {
        // The set goes where the sweeping ring stands: wait for it on a wing.
        GameObject* sweep = input->TossPosRing.Get();
        if (sweep && sweep->activeInHierarchy() && std::fabs(std::fabs(sweep->transform().position().x) - 30.0f) > 4.0f)
          return;
        TapCourt(r.transform().position());
        ++did.setTaps;
      } else {
        TapCourt(r.transform().position());
      }
      return;
    }
    if (blockUp) {
      if (!seenBlock) return;
      // Up at the net as the attack is struck: the set's remaining flight
      // against the blocker's run-in and jump.
      const float remaining = ball->duration * (1.0f - ball->progress);
      const ActionState attacker = ball->P1Turn ? ball->P1State : ball->P2State;
      // While the pass flies to their setter nothing is struck yet; once the
      // set (or the setter's own dump) is on its way, its end is the strike.
      const bool struckAtTheEnd = attacker == ActionState::attack || attacker == ActionState::QuickSpike ||
                                  attacker == ActionState::dump;
      if (!struckAtTheEnd || remaining > settings.blockLead) return;
      // One jump for each ball the attackers play.
      if (ball->StartPoint == blockedFlight_) return;
      blockedFlight_ = ball->StartPoint;
      float x = ball->EndPoint.x;
      if (blockAssist_ && blockAssist_->activeInHierarchy()) x = blockAssist_->transform().position().x;
      if (std::getenv("PERFECT_LOG"))
        std::printf("block tap t=%.2f state %d remaining %.2f x %.1f endx %.1f\n", engine::Time::time,
                    static_cast<int>(attacker), remaining, x, ball->EndPoint.x);
      TapCourt(glm::vec3(std::clamp(x, -45.0f, 45.0f), 30.0f, 0.0f));
      ++did.blockTaps;
    }
  }

  bool loaded_ = false;
  bool started_ = false;
  double nextTapAt_ = 0.0;
  double shownSince_[6] = {-1, -1, -1, -1, -1, -1};
  GameObject* blockAssist_ = nullptr;
  glm::vec3 blockedFlight_{0.0f};
  std::vector<std::unique_ptr<engine::ScriptedInput>> scripts_;
  engine::Subscription blockSub_;
};

struct MatchOutcome {
  bool ok = false;
  std::string error;
  int points[2] = {0, 0}, sets[2] = {0, 0};
  int perfect = 0, attempts = 0, attackPoints = 0, blocks = 0, aces = 0, faults = 0;
  int opponentPerfect = 0, opponentAttackPoints = 0, opponentBlocks = 0, opponentAces = 0;
  Did did;
};

MatchOutcome PlayOne(const Settings& settings, std::uint64_t seed) {
  MatchOutcome out;
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "quenza-perfect-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    out.error = "no temporary folder";
    return out;
  }
  const std::string previous = engine::DataFolder::persistentDataPath();
  engine::DataFolder::SetPersistentDataPath(pattern);
  {
    engine::ApplicationOptions options;
    options.headless = true;
    options.seed = seed;
    engine::Application app(options);
    engine::InputSystem inputs;
    app.world().AddSystem(&inputs);
    engine::UiSystem ui;
    std::string error;
    if (!ui.LoadFonts(error) || !game::Boot(app, game::BootOptions{}, &error)) {
      out.error = error;
    } else {
      GameObject* object = GameObject::Create("PerfectPlayer");
      auto* player = object->AddComponent<PerfectPlayer>();
      player->ui = &ui;
      player->settings = settings;
      player->rng.seed(static_cast<std::uint32_t>(seed * 7919u + 17u));
      app.world().scenes().DontDestroyOnLoad(object);
      app.Run();
      game::Stage1Handles* stage = game::Stage1Handles::Instance;
      if (!player->done || !player->error.empty() || !stage || !stage->score || !stage->stats) {
        out.error = player->error.empty() ? "the match stopped before its end" : player->error;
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
        out.did = player->did;
        out.ok = true;
      }
    }
    app.world().RemoveSystem(&inputs);
  }
  engine::Input::Reset();
  engine::DataFolder::SetPersistentDataPath(previous);
  std::filesystem::remove_all(pattern, ec);
  return out;
}

int Arg(int argc, char** argv, int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; }
double ArgF(int argc, char** argv, int i, double fallback) { return argc > i ? std::atof(argv[i]) : fallback; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "record") {
    // perfect_player record SEED DIFFICULTY FILE [spike]: one match of 15 points, taps written to FILE.
    Settings s;
    s.sets = 1;
    s.difficulty = std::atoi(argv[3]);
    s.spikePanel = argc >= 6 && std::string(argv[5]) == "spike";
    s.tutorial = false;  // the pictures are made with the tips off (tools/screens/tips-off.py)
    // Built as a window builds it (the arena, the drawn ball, the posed
    // players), so that the window replays the same match.
    engine::Screen::SetPresented(true);
    gRecord = std::fopen(argv[4], "w");
    if (!gRecord) return 2;
    const MatchOutcome m = PlayOne(s, static_cast<std::uint64_t>(std::atoi(argv[2])));
    std::fclose(gRecord);
    std::printf("%s %d:%d\n", m.ok ? "played" : m.error.c_str(), m.points[0], m.points[1]);
    return m.ok ? 0 : 1;
  }
  const int seeds = Arg(argc, argv, 1, 20);
  Settings base;
  base.points = Arg(argc, argv, 2, base.points);
  base.sets = Arg(argc, argv, 3, base.sets);
  base.reaction = ArgF(argc, argv, 4, base.reaction);
  base.setterOption = Arg(argc, argv, 5, base.setterOption);
  base.blockLead = static_cast<float>(ArgF(argc, argv, 6, base.blockLead));
  std::printf("perfect player (team %d) against team %d: %d seeds, %d points, %d sets, reaction %.2f s\n",
              kPlayerTeam, kOpponentTeam, seeds, base.points, base.sets, base.reaction);
  int failed = 0;
  for (int difficulty : {0, 2}) {
    Settings s = base;
    s.difficulty = difficulty;
    MatchOutcome all;
    int matchesWon = 0, played = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const MatchOutcome m = PlayOne(s, static_cast<std::uint64_t>(seed));
      if (!m.ok) {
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
      d.receptionTaps += m.did.receptionTaps, d.attackTaps += m.did.attackTaps, d.freeBallTaps += m.did.freeBallTaps;
      d.setTaps += m.did.setTaps, d.setterTaps += m.did.setterTaps, d.blockTaps += m.did.blockTaps;
      d.spikePanelTaps += m.did.spikePanelTaps, d.powerSum += m.did.powerSum, d.blocksHeld += m.did.blocksHeld;
    }
    const int rallies = all.points[0] + all.points[1];
    const Did& d = all.did;
    std::printf("\ndifficulty %d: %d matches\n", difficulty, played);
    std::printf("  rallies won %d of %d (%.0f%%), sets won %d of %d, matches won %d of %d\n", all.points[0], rallies,
                rallies ? 100.0 * all.points[0] / rallies : 0.0, all.sets[0], all.sets[0] + all.sets[1], matchesWon,
                played);
    std::printf("  perfect receptions %d (computer %d), reception taps %d\n", all.perfect, all.opponentPerfect,
                d.receptionTaps);
    std::printf("  attacks %d, attack points %d (computer %d), blocks %d of %d block taps (computer %d)\n",
                all.attempts, all.attackPoints, all.opponentAttackPoints, all.blocks, d.blockTaps, all.opponentBlocks);
    std::printf("  aces %d (computer %d), serve faults %d, serves %d, mean power at the tap %.0f\n", all.aces,
                all.opponentAces, all.faults, d.serves, d.powerTaps ? d.powerSum / d.powerTaps : 0.0);
    std::printf("  taps: power ring %d, setter options %d, sets %d, free balls %d, ring attacks %d\n", d.powerTaps,
                d.setterTaps, d.setTaps, d.freeBallTaps, d.attackTaps);
  }
  return failed ? 1 : 0;
}
