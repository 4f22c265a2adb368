/*
 * Builds a tip panel and the Tutorial_Manager that runs it, and returns that manager with the
 * panel hidden. Three tip lines lie on the same spot, each switched off, and the manager gets them
 * by index. The buttons call straight into the manager.
 */
#include "scenes/TipPanel.h"

#include <cstddef>

#include "control/Tutorial_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::GameObject;

// A panel across the middle of the screen with the tip's title, one line
// of how, and "OK".
Tutorial_Manager* BuildTipPanel(GameObject* owner, engine::Transform* canvas, bool browse) {
  namespace ui = engine::ui;
  using ui::Place;
  // Made first because its Title entries name the tip objects below. It lives on the owner, not
  // the panel, so hiding the panel leaves it active.
  auto* tips = owner->AddComponent<Tutorial_Manager>();
  GameObject* panel = ui::CreatePanel(canvas, "TutorialPanel", Place::Sized({660.0f, 420.0f}),
                                      {.color = {0.05f, 0.07f, 0.12f, 0.85f}});
  tips->info = ui::CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 140.0f}, {600.0f, 90.0f}),
                               "", {.size = 64});
  static const char* kHow[] = {"Tap the ring as its gauge fills:\nfuller hits harder; off centre aims.",
                               "Tap the ring before it shrinks\ninside the green one.",
                               "Tap the white frame at the net\nas the attack comes."};
  // Title, kHow and Tutorial_scenes run in step, so another tip needs an entry in each and a
  // higher bound.
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject* tip = ui::CreateLabel(&panel->transform(), tips->Title[i], Place::Sized({600.0f, 140.0f}),
                                      kHow[i], {.size = 32})
                          ->gameObject();
    tip->SetActive(false);
    tips->Tutorial_scenes[i] = tip;
  }
  // The tips' own "OK": a plain panel with its word in the middle, not the
  // house button.
  GameObject* ok =
      ui::CreatePanel(&panel->transform(), "OK", Place::Centre({0.0f, -140.0f}, {240.0f, 120.0f}));
  auto* okButton = ok->AddComponent<engine::Button>();
  ui::CreateLabel(&ok->transform(), "Text", Place::Sized({100.0f, 100.0f}), "OK", {.size = 32});
  ui::OnClick(okButton, tips, &Tutorial_Manager::StopPlay);
  // The arrows fit beside "OK": it spans -120 to 120, "Next" 170 to 290, and the panel ends at
  // 330.
  if (browse) {
    engine::Button* previous =
        ui::CreateButton(&panel->transform(), "Previous", Place::Centre({-230.0f, -140.0f}, {120.0f, 96.0f}),
                         "<", ui::ButtonStyle::Fitted(ui::Tone::Secondary));
    engine::Button* next =
        ui::CreateButton(&panel->transform(), "Next", Place::Centre({230.0f, -140.0f}, {120.0f, 96.0f}), ">",
                         ui::ButtonStyle::Fitted(ui::Tone::Secondary));
    ui::OnClick(previous, tips, &Tutorial_Manager::Previous_Click);
    ui::OnClick(next, tips, &Tutorial_Manager::Next_Click);
  }
  tips->MainPanel = panel;
  // Hides title, tips and buttons together, as they are all its children.
  panel->SetActive(false);
  return tips;
}

}  // namespace game
