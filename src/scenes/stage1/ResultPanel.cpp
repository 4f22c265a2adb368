// The end-of-match panel.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/GameScoreManager.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/HudPanels.h"

namespace game {

ResultPanelUI MakeResultPanel(GameScoreManager& score, engine::Transform* parent) {
  namespace ui = engine::ui;
  using ui::Place;
  ResultPanelUI out;
  // Takes every touch while it is up, but leaves the score board in view.
  out.panel =
      ui::CreatePanel(parent, "GameWinPanel", Place::Fill(), {.color = glm::vec4(0.0f), .radius = 0.0f});
  // The first child holds the result line; the button sits at its foot.
  out.card = hud::SolidPanel(&out.panel->transform(), "WhoWin", hud::kResultCardSize);
  ui::TextStyle line = hud::Bold(60);
  line.wrap = true;
  score.WhoWinText = ui::AddText(out.card, "", line);
  score.WhoWinText->lineSpacing = 1.1f;
  out.button = ui::CreateButton(&out.card->transform(), "ContinueButton",
                                Place::Pinned(ui::anchor::kBottom, ui::anchor::kBottom, {0.0f, 28.0f},
                                              {300.0f, engine::ui_style::kMinButtonHeight}),
                                "CONTINUE", hud::Action());
  ui::OnClick(out.button, &score, &GameScoreManager::ClickOn_EndSet);
  score.GameWinPanel = out.panel;
  out.panel->SetActive(false);
  return out;
}

}  // namespace game
