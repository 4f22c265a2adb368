/*
 * Holds a scene's objects in one flat list and hands ownership in and out through Adopt and
 * Release. Hierarchy links play no part in ownership.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->destroyed()) roots.push_back(o.get());
  return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  raw->scene_ = this;
  objects_.push_back(std::move(object));
  return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [object](const std::unique_ptr<GameObject>& o) { return o.get() == object; });
  // Null means this scene does not own the object. On success scene_ still points here until
  // another scene adopts it.
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

}  // namespace engine
