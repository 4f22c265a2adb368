#pragma once
// Widgets that lie one way in portrait and another in landscape: each gets
// its place for the screen's orientation whenever that changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

class OrientedPlaces : public engine::Component {
 public:
  void Add(engine::GameObject* widget, const engine::ui::Place& portrait,
           const engine::ui::Place& landscape) {
    if (auto* rect = widget ? widget->GetComponent<engine::RectTransform>() : nullptr)
      entries_.push_back({rect, portrait, landscape});
    applied_ = -1;
  }
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  struct Entry {
    engine::Ref<engine::RectTransform> rect;
    engine::ui::Place portrait, landscape;
  };
  void Apply() {
    const int now = engine::Screen::portrait() ? 1 : 0;
    if (now == applied_) return;
    applied_ = now;
    for (Entry& e : entries_)
      if (engine::RectTransform* rect = e.rect.Get()) (now ? e.portrait : e.landscape).ApplyTo(*rect);
  }
  std::vector<Entry> entries_;
  int applied_ = -1;
};

}  // namespace game
