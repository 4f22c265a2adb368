/*
 * Keeps a list of objects with a place and a scale for portrait and for landscape, and applies the
 * matching pair in Update. That happens on the first update after an Add and when the orientation
 * changes; other updates return early.
 */
#pragma once
// Places a screen's parts one way in portrait and another in landscape, and
// again whenever the screen turns.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game::stage1 {

class OrientationLayout : public engine::Component {
 public:
  struct Item {
    engine::Ref<engine::GameObject> object;
    engine::ui::Place portrait;
    engine::ui::Place landscape;
    float portraitScale = 1.0f;
    float landscapeScale = 1.0f;
  };
  std::vector<Item> items;

  // The landscape scale comes before the portrait one, the reverse of Item, so a single scale
  // argument affects landscape only.
  void Add(engine::GameObject* o, const engine::ui::Place& portrait, const engine::ui::Place& landscape,
           float landscapeScale = 1.0f, float portraitScale = 1.0f) {
    items.push_back({o, portrait, landscape, portraitScale, landscapeScale});
    // Forces a fresh pass, so an item added after the first layout is placed too.
    placed_ = false;
  }

  void Update() override {
    const bool portrait = engine::Screen::portrait();
    if (placed_ && portrait == portrait_) return;
    placed_ = true;
    portrait_ = portrait;
    for (const Item& item : items) {
      engine::GameObject* o = item.object.Get();
      auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
      // An object that is gone or has no rectangle is passed over.
      if (!rect) continue;
      (portrait ? item.portrait : item.landscape).ApplyTo(*rect);
      o->transform().SetLocalScale(glm::vec3(portrait ? item.portraitScale : item.landscapeScale));
    }
  }

 private:
  bool placed_ = false;
  bool portrait_ = true;
};

}  // namespace game::stage1
