/*
 * Builds scene objects, attaches components and keeps each object's effective active state in step
 * with its parents. SetActive and OnParentChanged both feed RefreshActive, which stores the new
 * state, runs the component hooks and then recurses into the children. Hooks can change the object
 * while these loops run, so flags are set before a hook and read again after it. Destroy only
 * queues work with the World, and both searches skip objects already marked for it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& world = World::Current();
  Scene* scene = parent ? parent->gameObject()->scene() : world.scenes().TargetScene();
  assert(scene && "GameObject::Create needs a loaded scene");
  // The constructor is private, so make_unique cannot reach it. The scene takes ownership here and
  // the caller gets a non-owning pointer.
  GameObject* object = scene->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  if (parent) {
    // The links are set directly because a new object has no components, so no hook is due. Under
    // an inactive parent it starts inactive in the hierarchy while activeSelf stays true.
    object->transform_.parent_ = parent;
    parent->children_.push_back(&object->transform_);
    object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    object->layer_ = parent->gameObject()->layer();
  }
  return object;
}

void GameObject::SetLayer(int layer) {
  QUENZA_ASSERT(layer >= 0 && layer <= 31,
                "GameObject::SetLayer takes a layer number 0-31, not a mask: pass n, not 1 << n");
  // When execution continues past the assertion, 32 becomes 31 and -1 becomes 0.
  if (layer < 0 || layer > 31) {
    Log::Error("layer {} of '{}' is out of range 0-31; clamped", layer, name_);
    layer = std::clamp(layer, 0, 31);
  }
  layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

// Stores and registers the component before any hook, so Awake can already reach its owner. On an
// inactive object Awake waits until RefreshActive switches the object on.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  c->ownerTransform_ = &transform_;
  components_.push_back(std::move(component));
  World& world = World::Current();
  world.Register(c);
  if (activeInHierarchy_ && !destroyRequested_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled or destroyed the component or switched the object off, so all is
    // checked again. If Awake turned the object off and on, the nested RefreshActive has already
    // called OnEnable, and enabledCalled_ prevents a second call.
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      if (!c->started_) world.QueueStart(c);
      c->OnEnable();
    }
  }
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const Transform* parent = transform_.parent();
  RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::OnParentChanged() {
  const Transform* parent = transform_.parent();
  if (parent && parent->gameObject()->scene() != scene_) MoveToScene(parent->gameObject()->scene());
  RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::MoveToScene(Scene* target) {
  if (!scene_ || scene_ == target) return;
  target->Adopt(scene_->Release(this));
  scene_ = target;
  for (Transform* c : transform_.children()) c->gameObject()->MoveToScene(target);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // An unchanged result leaves the children's state unchanged too, so the walk stops here:
  // SetActive(true) under an inactive parent only changes activeSelf.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& world = World::Current();
  // Before any hook runs, so the frame's lists agree with the new state.
  for (auto& c : components_)
    if (c->started_) world.SyncHooks(c.get());
  if (now) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // The nested RefreshActive has already run OnDisable and passed the change to the children.
      if (!activeInHierarchy_) return;  // a hook switched us off again
      if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        if (!c->started_) world.QueueStart(c);
        c->OnEnable();
      }
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Reached for disabled components too, so their coroutines also end when the object is
      // deactivated.
      world.coroutines().StopAll(c);
    }
  }
  // Children may be added or removed by the hooks; walk a copy.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    // A hook may have moved a child elsewhere, and its new parent then decides its state. The
    // current flag is passed, not `now`, since a hook may have flipped it.
    if (child->parent() == &transform_) child->gameObject()->RefreshActive(activeInHierarchy_);
  }
}

void GameObject::Destroy(GameObject* object) {
  if (object) World::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) World::Current().QueueDestroy(component);
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  World::Current().scenes().ForEachScene([&](Scene& scene) {
    if (found) return;
    for (auto& o : scene.objects())
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->name() == name) {
        found = o.get();
        return;
      }
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  World::Current().scenes().ForEachScene([&](Scene& scene) {
    for (auto& o : scene.objects())
      if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag() == tag) out.push_back(o.get());
  });
  return out;
}

namespace {
// Index loop: a hook may add components to the object.
template <typename Fn>
void ForEachActive(const std::vector<std::unique_ptr<Component>>& list, Fn&& fn) {
  // The size is read on each pass, so added components are visited too. A handler that disables a
  // later component keeps the event from it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* comp = list[i].get();
    if (comp->isActiveAndEnabled()) fn(comp);
  }
}
}  // namespace

void GameObject::SendCollisionEnter(const Collision& c) {
  ForEachActive(components_, [&](Component* comp) { comp->OnCollisionEnter(c); });
}
void GameObject::SendCollisionStay(const Collision& c) {
  ForEachActive(components_, [&](Component* comp) { comp->OnCollisionStay(c); });
}
void GameObject::SendCollisionExit(const Collision& c) {
  ForEachActive(components_, [&](Component* comp) { comp->OnCollisionExit(c); });
}
void GameObject::SendTriggerEnter(Collider& other) {
  ForEachActive(components_, [&](Component* comp) { comp->OnTriggerEnter(other); });
}
void GameObject::SendTriggerExit(Collider& other) {
  ForEachActive(components_, [&](Component* comp) { comp->OnTriggerExit(other); });
}

}  // namespace engine
