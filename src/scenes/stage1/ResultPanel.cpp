// The end-of-match panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"
#include "match/GameScoreManager.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/HudWidgets.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {

ResultPanelUI MakeResultPanel(GameScoreManager& score, engine::Transform* parent) {
  ResultPanelUI ui;
  // Takes every touch while it is up, but leaves the score board in view.
  ui.panel = hud::Stretch("GameWinPanel", parent);
  hud::Backing(ui.panel, glm::vec4(0.0f), 0.0f);
  // The first child holds the result line; the button sits at its foot.
  ui.card = hud::Anchored("WhoWin", &ui.panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                          hud::kResultCardSize);
  hud::Backing(ui.card, hud::kSolidPanel);
  hud::Placed(ui.card, hud::kResultCardSize);
  score.WhoWinText = hud::Write(ui.card, "", 60, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  score.WhoWinText->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  score.WhoWinText->lineSpacing = 1.1f;
  const float w = 300.0f;
  ui.button =
      hud::MakeButton(hud::Anchored("ContinueButton", &ui.card->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                    {0.0f, 28.0f}, {w, engine::ui_style::kMinButtonHeight}),
                      "CONTINUE");
  BindClick(ui.button, &score, &GameScoreManager::ClickOn_EndSet);
  score.GameWinPanel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

}  // namespace game
