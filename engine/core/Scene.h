/*
 * Declares a scene as sole owner of its objects, with ownership changes private to its friends
 * GameObject, SceneManager and World.
 */
#pragma once
// A loaded scene: the objects it owns. Built by code, registered by name.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // Adopt and Release change this list, so callers must not keep iterators across calls that
  // create or move objects.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class World;
  GameObject* Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);

  std::string name_;
  int handle_;
  // Set by SceneManager; SetActiveScene refuses a scene while it is false.
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
