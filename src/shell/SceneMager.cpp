/*
 * Changes scenes behind a full-screen cover and then fades the cover out. The load coroutines hold
 * each new scene back while ShowProgress keeps the cover opaque and moves the bar, then let it
 * activate. FixedUpdate lowers the cover's alpha by the time passed since startTime, so a fade is
 * started by setting startTime, as Fade_In_Now does. LoadCompleted lets one additive sequence run
 * at a time. The logo animation and the requested screen rotation are kept here as well.
 */
#include "shell/SceneMager.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"

namespace game {
namespace {

engine::SceneManager& Scenes() { return engine::World::Current().scenes(); }

// A load at 0.9 waits only for activation: show it as done.
float ShownProgress(float progress) { return progress >= 0.9f ? 1.0f : progress; }

}  // namespace

void SceneMager::Awake() {
  instance_.KeepFirst();
  // A duplicate stops here, so the rotator and flow instances are taken only by the component that
  // holds the first.
  if (!instance_.registered()) return;
  rotatorInstance_.Take();
  flowInstance_.Take();
}

void SceneMager::OnDestroy() {
  instance_.Release();
  rotatorInstance_.Release();
  flowInstance_.Release();
}

void SceneMager::Start() {
  if (!anim && Fade_Anim) anim = Fade_Anim->GetComponent<engine::Animation>();
  // A match is watched, not touched, for long stretches: the display stays awake.
  engine::Screen::SetNeverSleep(true);
}

float SceneMager::coverAlpha() const { return fadeGroup ? fadeGroup->alpha : 0.0f; }

bool SceneMager::IsLoaded(const std::string& name) const { return Scenes().GetSceneByName(name) != nullptr; }

void SceneMager::KeepCovered() {
  if (!fadeGroup) return;
  // FixedUpdate switches the cover object off once it has faded, so it has to be switched on
  // again.
  fadeGroup->gameObject()->SetActive(true);
  fadeGroup->alpha = 1.0f;
  fadeGroup->blocksRaycasts = true;
  fadeGroup->interactable = true;
}

void SceneMager::Fade_In_Now() {
  // Starts from an opaque cover and restarts the clock; FixedUpdate then does the fading.
  KeepCovered();
  startTime = engine::Time::timeSinceLevelLoad();
}

void SceneMager::FixedUpdate() {
  if (Fade_Anim) Fade_Anim->SetActive(anim && anim->isPlaying());
  engine::CanvasGroup* cover = fadeGroup.Get();
  if (!cover || cover->alpha == 0.0f) return;
  const float dt = engine::Time::deltaTime;
  if (engine::GameObject* ball = ball_Loading.Get()) {
    ball_rotationZ -= 135.0f * dt;
    ball->transform().SetLocalEulerAngles({0.0f, 0.0f, ball_rotationZ});
  }
  const float t = engine::Time::timeSinceLevelLoad() - startTime;
  if (t <= fadeDuration) {
    // Without a curve, 0.5 s into a 2 s fade gives k 0.25 and alpha 0.75. A duration of 0 counts
    // as complete instead of dividing by zero.
    const float k = fadeDuration > 0.0f ? std::clamp(t / fadeDuration, 0.0f, 1.0f) : 1.0f;
    cover->alpha = std::clamp(1.0f - (myCurve ? myCurve(k) : k), 0.0f, 1.0f);
    cover->blocksRaycasts = true;
    cover->interactable = true;
  } else {
    cover->alpha = 0.0f;
  }
  // Input passes through from 5% cover on, a little before it has quite gone.
  if (cover->alpha <= 0.05f) {
    cover->blocksRaycasts = false;
    cover->interactable = false;
  }
  // A fully faded cover takes nothing from the screen.
  if (cover->alpha == 0.0f) cover->gameObject()->SetActive(false);
}

float SceneMager::ShowProgress(float loadProgress) {
  // Repeated on each call, since FixedUpdate would go on fading the cover during the load.
  KeepCovered();
  const float p = ShownProgress(loadProgress);
  if (engine::Slider* bar = slider.Get()) bar->SetValue(p);
  if (engine::GameObject* ball = ball_Loading.Get()) {
    // Unscaled time keeps the ball turning while the game's time is stopped.
    ball_rotationZ += 360.0f * engine::Time::unscaledDeltaTime;
    ball->transform().SetLocalEulerAngles({0.0f, 0.0f, ball_rotationZ});
  }
  return p;
}

void SceneMager::Load_SingleScene(const std::string& SingleSceneName, const std::string& AddSceneName) {
  if (IsLoaded(SingleSceneName)) return;
  KeepCovered();
  StartCoroutine(SingleSceneSequence(SingleSceneName, AddSceneName));
}

// The names are taken by value because the coroutine runs on after the caller's strings may be
// gone.
engine::Coroutine SceneMager::SingleSceneSequence(std::string single, std::string add) {
  auto op = Scenes().LoadSceneAsync(single, engine::LoadSceneMode::Single);
  // Holds the loaded scene at 0.9 until the loop below releases it.
  op->allowSceneActivation = false;
  if (slider) slider->gameObject()->SetActive(true);
  bool addRequested = false;
  while (!op->isDone) {
    const float p = ShowProgress(op->progress);
    if (p >= 0.9f && !op->allowSceneActivation) {
      // Queued behind the single load, so it arrives on top of it.
      if (!add.empty() && !addRequested) {
        addRequested = true;
        Scenes().LoadSceneAsync(add, engine::LoadSceneMode::Additive);
      }
      op->allowSceneActivation = true;
    }
    co_await engine::Wait::NextFrame();
  }
  // The single load took the start-up timing with it: the cover fades from now.
  startTime = engine::Time::timeSinceLevelLoad();
  if (slider) slider->gameObject()->SetActive(false);
}

void SceneMager::UnloadScene(const std::string& UnloadSceneName, const std::string& AddSceneName) {
  if (IsLoaded(AddSceneName)) return;
  std::string unload = UnloadSceneName;
  // An empty name stands for the active scene; with no active scene nothing is unloaded and the
  // new one is only added.
  if (unload.empty()) {
    engine::Scene* active = Scenes().GetActiveScene();
    unload = active ? active->name() : std::string();
  }
  StartCoroutine(AdditiveSequence(unload, AddSceneName));
}

void SceneMager::SetMatchHeading(const std::string& heading) {
  if (Match_Heading) Match_Heading->SetText(heading);
}

void SceneMager::Load_addScene(const std::string& AddSceneName) {
  if (IsLoaded(AddSceneName)) return;
  KeepCovered();
  StartCoroutine(AdditiveSequence({}, AddSceneName));
}

// A request made while another sequence runs is dropped with a log line, not queued.
// Load_SingleScene does not go through this gate.
engine::Coroutine SceneMager::AdditiveSequence(std::string unload, std::string add) {
  if (!LoadCompleted) {
    engine::Log::Info("Scene Still Loading");
    co_return;
  }
  // The base scene carries the run; removing it would leave nothing to return to.
  if (unload == SceneNames::kPreloadPlayer) {
    engine::Log::Warn("refused to unload the base scene {} while adding {}", unload, add);
    unload.clear();
  }
  LoadCompleted = false;
  auto op = Scenes().LoadSceneAsync(add, engine::LoadSceneMode::Additive);
  op->allowSceneActivation = false;
  if (slider) slider->gameObject()->SetActive(true);
  while (!op->isDone) {
    const float p = ShowProgress(op->progress);
    // The shown value is 1 once the load reaches 0.9, and the activation flag lets this step run
    // once, so the old scene is unloaded a single time.
    if (p >= 0.9f && !op->allowSceneActivation) {
      // The old scene goes before the new one wakes, so the two never share
      // a frame (each has its own single-instance managers).
      if (!unload.empty()) Scenes().UnloadScene(unload);
      op->allowSceneActivation = true;
    }
    co_await engine::Wait::NextFrame();
  }
  if (slider) slider->gameObject()->SetActive(false);
  // The fade clock is not restarted here as it is after a single load; the menu does that itself
  // in OnEnable.
  LoadCompleted = true;
}

void SceneMager::ActiveScene(const std::string& sceneName) {
  if (engine::Scene* scene = Scenes().GetSceneByName(sceneName)) Scenes().SetActiveScene(scene);
}

void SceneMager::BackToMenuScene() {
  if (DataList::Instance && DataList::Instance->gameData) DataList::Instance->gameData->Is2playGame = false;
  engine::Scene* active = Scenes().GetActiveScene();
  UnloadScene(active ? active->name() : std::string(), SceneNames::kMainMenu);
  // The match may have changed the time scale, and the menu must run at normal speed.
  TimeScaleManager::SetTimeScale(1.0f);
}

void SceneMager::LinesColor(const std::vector<glm::vec4>& color) {
  if (color.empty()) return;
  for (auto& line : FadeLines)
    if (engine::Image* image = line.Get())
      image->SetColor(
          color[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(color.size())))]);
}

void SceneMager::Fade_Anim_play() { StartCoroutine(LogoSequence()); }

engine::Coroutine SceneMager::LogoSequence() {
  GameMode mode = GameMode::Friendy;
  if (DataList::Instance && DataList::Instance->gameData) mode = DataList::Instance->gameData->gameMode;
  // The challenge look is the starting value, so a mode without a case of its own gets it; missing
  // game data counts as friendly.
  const std::string* logo = &Challenge_Logo;
  Palette palette = kChallenge;
  switch (mode) {
    case GameMode::Friendy:
      logo = &Friendly_Logo;
      palette = kFriendly;
      break;
    case GameMode::Cup:
      logo = &Cup_Logo;
      palette = kCup;
      break;
    case GameMode::League:
      logo = &League_Logo;
      palette = kLeague;
      break;
    default:
      break;
  }
  LinesColor(palettes[palette]);
  if (FadeLogo) FadeLogo->SetSprite(*logo);
  if (Fade_Anim) Fade_Anim->SetActive(true);
  if (anim) {
    anim->Rewind();
    anim->Play("FadeAnim");
  }
  while (anim && anim->isPlaying()) co_await engine::Wait::NextFrame();
  if (Fade_Anim) Fade_Anim->SetActive(false);
}

void SceneMager::Screen_Rotation(ScreenRotation _screen) {
  // Only the request is recorded here; the autorotate flags are all true for AutoRotation and all
  // false for any other value.
  requestedRotation = _screen;
  autorotate.fill(_screen == ScreenRotation::AutoRotation);
}

}  // namespace game
