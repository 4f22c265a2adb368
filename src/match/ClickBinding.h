#pragma once
// Keeps the callbacks bound to a button alive exactly as long as the
// button's object: a scene builder's "On...Click" wiring.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ClickBinding : public engine::Component {
 public:
  void Add(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

 private:
  std::vector<engine::Subscription> subscriptions_;
};

// Calls `action` on `target` at each click, while the target lives.
template <typename T>
void BindClick(engine::Button* button, T* target, void (T::*action)()) {
  if (!button || !target) return;
  engine::GameObject* owner = button->gameObject();
  ClickBinding* binding = owner->GetComponent<ClickBinding>();
  if (!binding) binding = owner->AddComponent<ClickBinding>();
  engine::Ref<T> ref(target);
  binding->Add(button->onClick.Subscribe([ref, action] {
    if (T* t = ref.Get()) (t->*action)();
  }));
}

// The same with a bound argument.
template <typename T, typename A>
void BindClick(engine::Button* button, T* target, void (T::*action)(A), A argument) {
  if (!button || !target) return;
  engine::GameObject* owner = button->gameObject();
  ClickBinding* binding = owner->GetComponent<ClickBinding>();
  if (!binding) binding = owner->AddComponent<ClickBinding>();
  engine::Ref<T> ref(target);
  binding->Add(button->onClick.Subscribe([ref, action, argument] {
    if (T* t = ref.Get()) (t->*action)(argument);
  }));
}

}  // namespace game
