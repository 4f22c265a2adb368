#pragma once
// The scene manager of the run: loads and unloads scenes behind a full-screen
// cover with a progress bar and a spinning ball, and plays the mode-logo
// animation. One instance for the whole run, kept across scene changes.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "services/SceneFlow.h"
#include "services/ScreenRotator.h"

namespace engine {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class SceneMager : public engine::Component, public ScreenRotator, public SceneFlow {
 public:
  static inline SceneMager* Ins = nullptr;
  engine::SingleInstance<SceneMager> instance_{Ins, this};
  // The same manager, as the match's screens see it.
  engine::SingleInstance<ScreenRotator> rotatorInstance_{ScreenRotator::Ins, this};
  engine::SingleInstance<SceneFlow> flowInstance_{SceneFlow::Ins, this};

  // Palettes of the logo animation's lines, one per mode.
  enum Palette { kLeague = 0, kCup = 1, kFriendly = 2, kChallenge = 3 };

  engine::Ref<engine::GameObject> ball_Loading;
  engine::Ref<engine::Text> progressText;
  // Fade progress 0..1 to opacity lost 0..1: slow at first, then quick.
  std::function<float(float)> myCurve = [](float t) { return t * t; };
  engine::Ref<engine::CanvasGroup> fadeGroup;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::GameObject> Fade_Anim;
  std::vector<engine::Ref<engine::Image>> FadeLines;
  std::array<std::vector<glm::vec4>, 4> palettes;
  engine::Ref<engine::Image> FadeLogo;
  std::string Friendly_Logo, Challenge_Logo, Cup_Logo, League_Logo;
  engine::Ref<engine::Text> Match_Heading;
  float startTime = 0.0f;
  float fadeDuration = 1.5f;
  float ball_rotationZ = 0.0f;
  bool LoadCompleted = true;
  engine::Ref<engine::Animation> anim;

  // Orientation permissions as last requested.
  ScreenRotation requestedRotation = ScreenRotation::Portrait;
  std::array<bool, 4> autorotate{};  // portrait, landscape left, landscape right, upside down

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Fade_In_Now() override;
  void Load_SingleScene(const std::string& SingleSceneName, const std::string& AddSceneName = {});
  // An empty UnloadSceneName means the active scene.
  void UnloadScene(const std::string& UnloadSceneName, const std::string& AddSceneName) override;
  void SetMatchHeading(const std::string& heading) override;
  void Load_addScene(const std::string& AddSceneName);
  void ActiveScene(const std::string& sceneName);
  void BackToMenuScene();
  void Fade_Anim_play();
  void LinesColor(const std::vector<glm::vec4>& color);
  void Screen_Rotation(ScreenRotation _screen) override;

  // The cover's opacity now (0 when there is no cover).
  float coverAlpha() const;
  bool IsLoaded(const std::string& name) const;

 private:
  engine::Coroutine SingleSceneSequence(std::string single, std::string add);
  engine::Coroutine AdditiveSequence(std::string unload, std::string add);
  engine::Coroutine LogoSequence();
  // Bar and ball while a load runs; returns the shown progress.
  float ShowProgress(float loadProgress);
  void KeepCovered();
};

}  // namespace game
