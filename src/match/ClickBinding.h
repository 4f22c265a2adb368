#pragma once
// Keeps the callbacks bound to a button alive exactly as long as the
// button's object. Only the menus' widgets still use it; the match binds
// its clicks with engine::ui::OnClick, and this goes with the menus' own
// widget set.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class ClickBinding : public engine::Component {
 public:
  void Add(engine::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

 private:
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
