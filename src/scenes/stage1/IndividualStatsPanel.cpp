// The players' own numbers, side by side and set by set.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"
#include "match/Game_Statistics.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/HudWidgets.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {

IndividualStatsPanelUI MakeIndividualStatsPanel(Game_Statistics& stats, engine::Transform* parent) {
  IndividualStatsPanelUI ui;
  const glm::vec2 size = hud::kIndividualPanelSize;
  ui.panel = hud::Anchored("IndividualStats_Panel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  hud::Backing(ui.panel, hud::kSolidPanel);
  hud::Placed(ui.panel, size);
  engine::Transform* panel = &ui.panel->transform();
  TeamBadges* badges = hud::Badges(ui.panel);
  const float pad = 12.0f;

  // The sides to list and the way back, in one row.
  const float sideW = 160.0f;
  engine::Text* sideNames[2] = {};
  ui.P1Button = hud::ButtonAt("P1_Button", panel, pad, 10.0f, sideW, "HOME", &sideNames[0], false);
  ui.P2Button =
      hud::ButtonAt("P2_Button", panel, 2.0f * pad + sideW, 10.0f, sideW, "AWAY", &sideNames[1], false);
  BindClick(ui.P1Button, &stats, &Game_Statistics::IndividualStats_Update, true);
  BindClick(ui.P2Button, &stats, &Game_Statistics::IndividualStats_Update, false);
  engine::Image* noFlags[2] = {};
  hud::AddBadges(badges, sideNames, noFlags);
  // The mark under the side being listed.
  for (int s = 0; s < 2; ++s) {
    engine::Button* button = s == 0 ? ui.P1Button : ui.P2Button;
    engine::GameObject* mark = hud::Anchored(s == 0 ? "P1_Individual_flag" : "P2_Individual_flag",
                                             &button->gameObject()->transform(), {0.5f, 0.0f}, {0.5f, 1.0f},
                                             {0.0f, -3.0f}, {sideW - 20.0f, 6.0f});
    hud::Backing(mark, engine::ui_style::kAccent, 3.0f)->raycastTarget = false;
    (s == 0 ? stats.P1_Individual_flag : stats.P2_Individual_flag) = mark;
  }
  ui.closeButton = hud::ButtonAt("Close_Button", panel, size.x - pad - 150.0f, 10.0f, 150.0f, "BACK");
  hud::BindHide(ui.closeButton, ui.panel);

  // Column heads, then one row per line-up number: role, name, points won,
  // attacks, blocks, aces.
  const float cols[6][2] = {{0.0f, 40.0f},   {44.0f, 220.0f}, {266.0f, 64.0f},
                            {332.0f, 92.0f}, {426.0f, 64.0f}, {492.0f, 84.0f}};
  const char* heads[6] = {"", "SET", "PTS", "ATT", "BLK", "ACE"};
  const float headY = 120.0f, rowH = 35.0f, rowsY = headY + 34.0f;
  for (int c = 0; c < 6; ++c) {
    engine::Text* head =
        hud::Label(std::string("Head") + std::to_string(c), panel, pad + cols[c][0], headY, cols[c][1], 32.0f,
                   heads[c], 28, c == 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
    head->SetColor(hud::kSubtle);
    if (c == 1) stats.IndividualStats_Heading = head;
  }
  stats.Individual_Stats.clear();
  for (int b = 0; b < Game_Statistics::kLineUps; ++b) {
    engine::GameObject* row = hud::At("Row" + std::to_string(b), panel, pad,
                                      rowsY + rowH * static_cast<float>(b), size.x - 2.0f * pad, rowH);
    if (b % 2 == 0) hud::Backing(row, hud::kRowShade, 6.0f)->raycastTarget = false;
    const char* cells[] = {"Role", "Name", "Points", "Attacks", "Blocks", "Aces"};
    for (int t = 0; t < 6; ++t) {
      engine::Text* cell =
          hud::Label(cells[t], &row->transform(), cols[t][0], 0.0f, cols[t][1], rowH, "--", 28,
                     t == 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter,
                     t == 1 ? engine::FontStyle::Regular : engine::FontStyle::Bold);
      if (t == 1) {
        // A long name shrinks rather than running into the numbers.
        cell->resizeTextForBestFit = true;
        cell->resizeTextMinSize = 20;
      }
    }
    stats.Individual_Stats.emplace_back(row);
  }

  const float setY = size.y - 10.0f - engine::ui_style::kMinButtonHeight;
  const float setW = (size.x - 2.0f * pad - 5.0f * 8.0f) / 6.0f;
  for (int s = 0; s <= Game_Statistics::kWholeMatch; ++s) {
    ui.setButtons[s] = hud::ButtonAt(
        "Set_Button" + std::to_string(s), panel, pad + (setW + 8.0f) * static_cast<float>(s), setY, setW,
        s < Game_Statistics::kWholeMatch ? std::to_string(s + 1) : "ALL", nullptr, false);
    BindClick(ui.setButtons[s], &stats, &Game_Statistics::IndividualStats_SelectSet, s);
  }
  stats.IndividualStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

}  // namespace game
