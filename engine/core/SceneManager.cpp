/*
 * Turns registered builders into live scenes and takes them down again. Loads and asynchronous
 * unloads are only queued when asked for; Update, once a frame, builds the plain requests first
 * and then advances the oldest asynchronous operation. UnloadScene, by contrast, acts at once.
 * Objects in the persistent scene outlive every load, because that scene is kept outside the list
 * that loads and unloads work on.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager() {
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", 0);
  persistent_->loaded_ = true;
  // There is always an active scene, so objects can be made before any load.
  scenes_.push_back(std::make_unique<Scene>("", nextHandle_++));
  scenes_.back()->loaded_ = true;
  active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return scenes_[static_cast<std::size_t>(index)].get();
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // The persistent scene can't become active.
  if (!scene || !scene->isLoaded() || scene == persistent_.get()) return false;
  Scene* previous = active_;
  active_ = scene;
  if (previous != scene) activeSceneChanged.Raise(previous, scene);
  return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The root is what moves, even when the object given is a child.
  Transform* root = object->transform().root();
  root->gameObject()->MoveToScene(persistent_.get());
}

void SceneManager::Unload(Scene* scene) {
  DestroyObjectsOf(*scene);
  scene->loaded_ = false;
  sceneUnloaded.Raise(*scene);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  // Holds the scene until this function returns, so the handlers above and the comparison below
  // still have a live object.
  std::unique_ptr<Scene> owned;
  if (it != scenes_.end()) {
    owned = std::move(*it);
    scenes_.erase(it);
  }
  // Falls back to the first scene left, or null, without raising activeSceneChanged.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
  auto found = builders_.find(name);
  if (found == builders_.end()) {
    Log::Error("scene '{}' is not registered", name);
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) {
    // Unload erases from scenes_, so the loop walks a copy of the pointers.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene* scene = scenes_.back().get();
  scene->loaded_ = true;
  if (mode == LoadSceneMode::Single || !active_) SetActiveScene(scene);
  // While the builder runs, TargetScene returns this scene, so an additive load fills its own
  // scene though another stays active. The former value is put back afterwards.
  Scene* previousBuilding = building_;
  building_ = scene;
  Builder builder = found->second;  // a builder may register more scenes
  builder(*scene);
  building_ = previousBuilding;
  if (mode == LoadSceneMode::Single) Time::levelLoadTime = Time::time;
  Log::Info("scene loaded: {}", name);
  sceneLoaded.Raise(*scene, mode);
  return scene;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("scene '{}' is not registered", name);
    return false;
  }
  requested_.push_back(Request{name, mode});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind = AsyncOperation::Kind::Load;
  op->sceneName = name;
  op->mode = mode;
  if (!IsRegistered(name)) {
    // The operation comes back already done and is never queued, so completed is not raised; the
    // caller has to read isDone.
    Log::Error("scene '{}' is not registered", name);
    op->isDone = true;
    op->progress = 1.0f;
    return op;
  }
  pending_.push_back(op);
  return op;
}

bool SceneManager::UnloadScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return false;
  Unload(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind = AsyncOperation::Kind::Unload;
  op->sceneName = name;
  pending_.push_back(op);
  return op;
}

void SceneManager::Update() {
  if (!requested_.empty()) {
    // In the order asked; a builder that asks for more waits for the next step.
    std::vector<Request> requests = std::move(requested_);
    requested_.clear();
    for (const Request& r : requests) Build(r.name, r.mode);
  }
  if (pending_.empty()) return;
  // Loads run one at a time, in the order asked.
  std::shared_ptr<AsyncOperation> op = pending_.front();
  ++op->framesElapsed;
  bool finished = false;
  if (op->kind == AsyncOperation::Kind::Unload) {
    // The result is ignored: an operation naming a scene that isn't there finishes too.
    UnloadScene(op->sceneName);
    finished = true;
  } else if (op->framesElapsed < kLoadFrames) {
    // With kLoadFrames at 3, the first two updates give 0.3 and 0.6; the third reaches 0.9 and may
    // build.
    op->progress = 0.9f * static_cast<float>(op->framesElapsed) / kLoadFrames;
  } else {
    op->progress = 0.9f;
    // A held load stays at the front and keeps later operations waiting. It builds in the first
    // update that finds the flag true.
    if (op->allowSceneActivation) {
      Build(op->sceneName, op->mode);
      finished = true;
    }
  }
  if (finished) {
    op->progress = 1.0f;
    op->isDone = true;
    // Taken off the queue before completed is raised, so a handler can queue more work; the local
    // pointer keeps the operation alive meanwhile.
    pending_.erase(pending_.begin());
    op->completed.Raise();
  }
}

void SceneManager::DestroyAll() {
  // Dropped first, so nothing still queued is built later; these operations never become done.
  pending_.clear();
  requested_.clear();
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  for (Scene* s : all) Unload(s);
  DestroyObjectsOf(*persistent_);
}

void SceneManager::DestroyObjectsOf(Scene& scene) {
  World& world = World::Current();
  // Destroying one root may destroy another, and a Ref then reads as empty and is skipped.
  std::vector<Ref<GameObject>> roots;
  for (auto& o : scene.objects_)
    if (!o->transform().parent()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.Get()) world.DestroyImmediate(o);
  scene.objects_.clear();
}

}  // namespace engine
