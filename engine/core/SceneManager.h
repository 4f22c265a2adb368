#pragma once
// Named scene builders; single and additive loads, immediate or spread over
// frames with held activation; unloads; the active scene; objects kept
// across scene changes in a persistent scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress = 0.0f;
  bool isDone = false;
  // While false, a load stops at progress 0.9 and waits.
  bool allowSceneActivation = true;
  Event<> completed;

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload } kind = Kind::Load;
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  int framesElapsed = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr int kLoadFrames = 3;  // frames a load takes before it may activate

  SceneManager();
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Takes effect at the next scene step of a frame (World::Frame), never in
  // the middle of one: a button's handler or a hook that asks for a scene
  // goes on running with its own scene still there. False, with a log line,
  // for a scene no one registered.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  bool UnloadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject* object);
  // Where GameObject::Create puts a new object.
  Scene* TargetScene() const { return building_ ? building_ : active_; }
  template <typename Fn>
  void ForEachScene(Fn&& fn) const {
    fn(*persistent_);
    for (auto& s : scenes_) fn(*s);
  }

  // The frame's scene step: carries out the loads asked for since the last
  // one, then advances asynchronous loads. Called once per frame.
  void Update();
  void DestroyAll();

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

 private:
  Scene* Build(const std::string& name, LoadSceneMode mode);
  void Unload(Scene* scene);
  void DestroyObjectsOf(Scene& scene);

  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  struct Request {
    std::string name;
    LoadSceneMode mode;
  };
  std::vector<Request> requested_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
};

}  // namespace engine
