// The match statistics panel with its set-by-set table.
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
#include "match/ScoreTable_Manager.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/HudWidgets.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {

MatchStatsPanelUI MakeMatchStatsPanel(Game_Statistics& stats, ScoreTable_Manager& table,
                                      engine::Transform* parent) {
  MatchStatsPanelUI ui;
  const glm::vec2 size = hud::kStatsPanelSize;
  ui.panel = hud::Anchored("MatchStats_Panel", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  hud::Backing(ui.panel, hud::kSolidPanel);
  hud::Placed(ui.panel, size);
  engine::Transform* panel = &ui.panel->transform();
  TeamBadges* badges = hud::Badges(ui.panel);
  const float pad = 16.0f;

  hud::Label("Title", panel, 0.0f, 12.0f, size.x, 60.0f, "STATISTICS", 44, engine::TextAnchor::MiddleCenter,
             engine::FontStyle::Bold);

  // The set-by-set table: the team, one column per set, the sets won.
  const float teamW = 150.0f, setW = 64.0f, rowH = 44.0f, tableY = 80.0f;
  const float tableX = pad, setsX = tableX + teamW + 5.0f * setW;
  hud::At("TableBacking", panel, pad - 6.0f, tableY - 4.0f, size.x - 2.0f * pad + 12.0f, 3.0f * rowH + 8.0f)
      ->AddComponent<engine::Image>()
      ->SetColor(hud::kRowShade);
  table.Set_Heading = hud::At("Set_Heading", panel, tableX, tableY, size.x - 2.0f * pad, rowH);
  table.P1_scoreboard = hud::At("P1_scoreboard", panel, tableX, tableY + rowH, size.x - 2.0f * pad, rowH);
  table.P2_scoreboard =
      hud::At("P2_scoreboard", panel, tableX, tableY + 2.0f * rowH, size.x - 2.0f * pad, rowH);
  for (int i = 0; i < 6; ++i) {
    const float x = i < 5 ? teamW + setW * static_cast<float>(i) : setsX - tableX;
    const float cw = i < 5 ? setW : size.x - 2.0f * pad - (setsX - tableX);
    engine::Text* head = hud::Label("Set" + std::to_string(i + 1), &table.Set_Heading->transform(), x, 0.0f,
                                    cw, rowH, i < 5 ? std::to_string(i + 1) : "SETS", 28);
    head->SetColor(hud::kSubtle);
  }
  table.P1_Points.clear();
  table.P2_Points.clear();
  engine::Text* tableNames[2] = {};
  engine::Image* tableFlags[2] = {};
  for (int s = 0; s < 2; ++s) {
    engine::Transform* row = &(s == 0 ? table.P1_scoreboard : table.P2_scoreboard)->transform();
    tableFlags[s] = hud::FlagAt("Flag", row, 0.0f, (rowH - 30.0f) * 0.5f, 45.0f, 30.0f);
    tableNames[s] = hud::Label("Name", row, 54.0f, 0.0f, teamW - 54.0f, rowH, s == 0 ? "HOME" : "AWAY", 28,
                               engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    auto& points = s == 0 ? table.P1_Points : table.P2_Points;
    for (int i = 0; i < 6; ++i) {
      const float x = i < 5 ? teamW + setW * static_cast<float>(i) : setsX - tableX;
      const float cw = i < 5 ? setW : size.x - 2.0f * pad - (setsX - tableX);
      engine::Text* t =
          hud::Label((s == 0 ? "P1_Point" : "P2_Point") + std::to_string(i), row, x, 0.0f, cw, rowH, "0",
                     i < 5 ? 30 : 34, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
      if (i == 5) t->SetColor(engine::ui_style::kAccent);
      points.emplace_back(t);
    }
  }
  hud::AddBadges(badges, tableNames, tableFlags);
  stats.scoreTable_Manager = &table;

  // The twelve team counters: side 1 left, side 2 right, the name between.
  const float countersY = tableY + 3.0f * rowH + 20.0f;
  engine::Text* headNames[2] = {};
  engine::Image* headFlags[2] = {};
  headFlags[0] = hud::FlagAt("P1Flag", panel, pad + 8.0f, countersY + 6.0f, 45.0f, 30.0f);
  headNames[0] = hud::Label("P1Name", panel, pad + 60.0f, countersY, 100.0f, 42.0f, "HOME", 28,
                            engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
  headFlags[1] = hud::FlagAt("P2Flag", panel, size.x - pad - 8.0f - 45.0f, countersY + 6.0f, 45.0f, 30.0f);
  headNames[1] = hud::Label("P2Name", panel, size.x - pad - 60.0f - 100.0f, countersY, 100.0f, 42.0f, "AWAY",
                            28, engine::TextAnchor::MiddleRight, engine::FontStyle::Bold);
  hud::AddBadges(badges, headNames, headFlags);

  const char* rows[] = {"ACES", "BLOCKS", "FAULTS", "PERFECT RECEPTIONS", "ATTACKS", "ATTEMPTS"};
  engine::Ref<engine::Text>* texts[][2] = {
      {&stats.ACES_P1_txt, &stats.ACES_P2_txt},
      {&stats.BLOCKS_P1_txt, &stats.BLOCKS_P2_txt},
      {&stats.FAULTS_P1_txt, &stats.FAULTS_P2_txt},
      {&stats.PERFECT_RECEPTIONS_P1_txt, &stats.PERFECT_RECEPTIONS_P2_txt},
      {&stats.ATTACKS_P1_txt, &stats.ATTACKS_P2_txt},
      {&stats.ATTEMPTS_P1_txt, &stats.ATTEMPTS_P2_txt},
  };
  const float counterH = 44.0f, firstCounter = countersY + 46.0f;
  for (int r = 0; r < 6; ++r) {
    const float y = firstCounter + counterH * static_cast<float>(r);
    if (r % 2 == 0) {
      hud::At(std::string(rows[r]) + "_Shade", panel, pad - 6.0f, y, size.x - 2.0f * pad + 12.0f, counterH)
          ->AddComponent<engine::Image>()
          ->SetColor(hud::kRowShade);
    }
    hud::Label(std::string(rows[r]) + "_Label", panel, 120.0f, y, size.x - 240.0f, counterH, rows[r], 28);
    *texts[r][0] = hud::Label(std::string(rows[r]) + "_P1", panel, pad, y, 100.0f, counterH, "0", 32,
                              engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    *texts[r][1] = hud::Label(std::string(rows[r]) + "_P2", panel, size.x - pad - 100.0f, y, 100.0f, counterH,
                              "0", 32, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  }

  // The way on, and a look at the players' own numbers.
  const float buttonsY = size.y - pad - engine::ui_style::kMinButtonHeight;
  const float bw = (size.x - 3.0f * pad) * 0.5f;
  ui.playersButton = hud::ButtonAt("Players_Button", panel, pad, buttonsY, bw, "PLAYERS", nullptr, false);
  BindClick(ui.playersButton, &stats, &Game_Statistics::IndividualStats_Update, true);
  engine::Text* caption = nullptr;
  ui.nextButton = hud::ButtonAt("Match_stats_Button", panel, 2.0f * pad + bw, buttonsY, bw, "NEXT", &caption);
  stats.Match_stats_Button_Txt = caption;
  BindClick(ui.nextButton, &stats, &Game_Statistics::Match_Statistic_ONClick);
  stats.MatchStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

}  // namespace game
