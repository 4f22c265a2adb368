#include "control/AutoTouchPlayer.h"

#include <algorithm>
#include <cmath>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "control/Stage1Handles.h"
#include "control/Tutorial_Manager.h"
#include "control/blockController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "match/BallEvent.h"
#include "match/ballHitPower.h"
#include "team/Select_go.h"
#include "team/SubsBoard.h"

namespace game {
namespace {

using engine::GameObject;

// Court bounds the aims keep inside, with a margin for the flight.
constexpr float kAimWing = 36.0f;
constexpr float kAimDepth = 78.0f;

bool Up(const engine::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

glm::vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void PressWhenShown(engine::Button* button) {
  if (button && button->isActiveAndEnabled()) button->Click();
}

// The point on a target's plane whose offset from its centre, in world x
// and y, is `want` (clamped to `reach` along the target's own axes).
glm::vec3 OnPlane(const GameObject& target, glm::vec2 want, float reach) {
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

}  // namespace

double PersonHand::Reaction() {
  std::uniform_real_distribution<double> d(reaction - reactionSpread, reaction + reactionSpread);
  return std::max(0.0, d(rng));
}

bool PersonHand::Misses() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < missRate; }

glm::vec2 PersonHand::AimOffset() {
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  // The square root spreads the landings evenly over the disc's area.
  const float r = aimError * std::sqrt(u(rng));
  const float a = 6.2831853f * u(rng);
  return {r * std::cos(a), r * std::sin(a)};
}

AutoTouchPlayer::AutoTouchPlayer() = default;
AutoTouchPlayer::~AutoTouchPlayer() = default;

void AutoTouchPlayer::Update() {
  Stage1Handles* stage = Stage1Handles::Instance;
  if (!stage || !stage->select || !stage->select->teamsReady()) return;
  if (stage->board && !stage->board->lineUpsConfirmed) return;  // its starter presses START
  if (!lookedForAssist_) {
    lookedForAssist_ = true;
    // The block assist stands beside the other touch controls (switched
    // off, so a search by name from the top does not see it).
    if (stage->input)
      if (engine::Transform* controls = stage->input->transform()->parent())
        for (int i = 0; i < controls->childCount(); ++i)
          if (controls->GetChild(i)->gameObject()->name() == "Block_Assist_Ring")
            blockAssist_ = controls->GetChild(i)->gameObject();
  }
  const double now = engine::Time::unscaledTime;
  for (auto& s : scripts_) s->Step(now, ScreenSize());
  PressWhenShown(stage->nextButton.Get());
  PressWhenShown(stage->resultButton.Get());
  Look(*stage, now);
}

void AutoTouchPlayer::Tap(const std::string& where, glm::vec2 courtShift) {
  auto script = std::make_unique<engine::ScriptedInput>();
  if (courtShift == glm::vec2(0.0f))
    script->SetCourtProjection(engine::ProjectThroughMainCamera);
  else
    script->SetCourtProjection([courtShift](const glm::vec3& world, glm::vec2 screen) {
      return engine::ProjectThroughMainCamera(world, screen) + courtShift;
    });
  std::string err;
  const double now = engine::Time::unscaledTime;
  if (record)
    std::fprintf(record, "%.4f tap %s\n# (game time %.3f)\n", now, where.c_str(), engine::Time::time);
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

void AutoTouchPlayer::TapCourt(const glm::vec3& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "@%.3f,%.3f,%.3f", p.x, p.y, p.z);
  Tap(buf, hand ? hand->AimOffset() : glm::vec2(0.0f));
}

bool AutoTouchPlayer::TapWidget(GameObject* widget) {
  if (!ui) return false;
  const engine::UiNode* node = ui->PlaceOf(widget, ScreenSize());
  if (!node) return false;
  glm::vec2 c = 0.5f * (node->min + node->max);
  if (hand) c += hand->AimOffset();
  Tap(std::to_string(c.x) + " " + std::to_string(c.y));
  return true;
}

// Whether the control `key` has been in view for the reaction time.
bool AutoTouchPlayer::Seen(int key, bool shown, double now) {
  double& since = shownSince_[key];
  if (!shown) {
    since = -1.0;
    return false;
  }
  if (since < 0.0) {
    since = now;
    reactionFor_[key] = settings.reaction;
    missedNow_[key] = false;
    if (hand) {
      reactionFor_[key] = hand->Reaction();
      missedNow_[key] = hand->Misses();
      if (missedNow_[key]) ++did.missed[key];
      // The serve prompt waits for its tap: missed, it is only seen later.
      if (missedNow_[key] && key == 0) {
        missedNow_[key] = false;
        reactionFor_[key] += hand->Reaction();
      }
    }
    if (record)
      std::fprintf(record, "# %.4f %s shown (game time %.3f)\n", now, kControlNames[key], engine::Time::time);
    if (logShowings)
      engine::Log::Info("autoplay: {} shown at {:.3f} s of the touch clock (game time {:.3f})",
                        kControlNames[key], now, engine::Time::time);
  }
  return !missedNow_[key] && now - since >= reactionFor_[key];
}

// The wing away from `x`, where the defence is not.
float AutoTouchPlayer::FarWing(float x) {
  return x > 8.0f ? -kAimWing : x < -8.0f ? kAimWing : (rng() % 2 ? kAimWing : -kAimWing);
}

void AutoTouchPlayer::Look(Stage1Handles& stage, double now) {
  InputTouchManager* input = stage.input.Get();
  BallEvent* ball = stage.ball.Get();
  if (!input || !ball) return;
  const bool prompt = Up(input->clickTServe);
  const bool power = Up(input->powerRing);
  const bool spike = Up(input->spikePanel);
  const bool setter = Up(input->SetterRing);
  const bool ring = Up(input->lightRing);
  const blockController* block =
      input->blockRing ? input->blockRing->GetComponent<blockController>() : nullptr;
  const bool blockUp = block && Up(block->blockRingCanvas);
  const bool seenPrompt = Seen(0, prompt, now), seenPower = Seen(1, power, now),
             seenSpike = Seen(2, spike, now), seenSetter = Seen(3, setter, now),
             seenRing = Seen(4, ring, now), seenBlock = Seen(5, blockUp, now);
  if (now < nextTapAt_) return;
  // A tip that is showing holds the game still: read it, then "OK".
  if (Tutorial_Manager* tips = Tutorial_Manager::Instance;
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
  if (power) {
    if (!seenPower) return;
    // Any power from the player's own up gives the fastest flight; tap in
    // the gauge's top band, short of its wrap to nothing.
    auto* gauge = input->powerRing->GetComponent<ballHitPower>();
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
    Setter_Ring_Manager* options = input->setterRingManager.Get();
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
      if (logShowings)
        engine::Log::Info(
            "autoplay: reception tap at game time {:.2f}, at {:.2f} of the ball's {:.2f} s flight",
            engine::Time::time, ball->progress, ball->duration);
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
      if (sweep && sweep->activeInHierarchy() &&
          std::fabs(std::fabs(sweep->transform().position().x) - 30.0f) > 4.0f)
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
    if (logShowings)
      engine::Log::Info("autoplay: block tap at game time {:.2f}, {:.2f} s before the strike, x {:.1f}",
                        engine::Time::time, remaining, x);
    TapCourt(glm::vec3(std::clamp(x, -45.0f, 45.0f), 30.0f, 0.0f));
    ++did.blockTaps;
  }
}

}  // namespace game
