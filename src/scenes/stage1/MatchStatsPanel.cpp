// The match statistics panel with its set-by-set table.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Game_Statistics.h"
#include "match/HudPlacement.h"
#include "match/ScoreTable_Manager.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {
namespace hud {
namespace {

using ui::Place;
constexpr glm::vec2 kSize = kStatsPanelSize;
constexpr float kPad = 16.0f;

// The set-by-set table: the team, one column per set, the sets won.
constexpr float kTeamW = 150.0f, kSetW = 64.0f, kRowH = 44.0f, kTableY = 80.0f;

// Where column i (sets 1-5, then the sets won) of a table row lies.
Place SetColumn(int i) {
  // The sets won start after the team and five set columns: 150 + 5 * 64 = 470.
  const float setsX = kTeamW + 5.0f * kSetW;
  // Set columns are 64 apart, so i = 2 lies at 150 + 128 = 278, measured from the row's left edge
  // and not the panel's.
  const float x = i < 5 ? kTeamW + kSetW * static_cast<float>(i) : setsX;
  // The last column takes the rest of the row, whose width is the panel's less both pads.
  const float w = i < 5 ? kSetW : kSize.x - 2.0f * kPad - setsX;
  return Place::FromTopLeft(x, 0.0f, w, kRowH);
}

// Builds a heading row and a row for either side, and stores them in `table`. In both points
// lists, entries 0 to 4 belong to the sets and entry 5 to the sets won.
void SetTable(ScoreTable_Manager& table, engine::Transform* panel, TeamBadges* badges) {
  const float rowW = kSize.x - 2.0f * kPad;
  // Reaches 6 past the rows on both sides and 4 above and below, so it starts at y = 76 and is 3 *
  // 44 + 8 = 140 high.
  ui::CreateImage(panel, "TableBacking",
                  Place::FromTopLeft(kPad - 6.0f, kTableY - 4.0f, rowW + 12.0f, 3.0f * kRowH + 8.0f),
                  {.color = kRowShade});
  table.Set_Heading = ui::CreateBox(panel, "Set_Heading", Place::FromTopLeft(kPad, kTableY, rowW, kRowH));
  table.P1_scoreboard =
      ui::CreateBox(panel, "P1_scoreboard", Place::FromTopLeft(kPad, kTableY + kRowH, rowW, kRowH));
  table.P2_scoreboard =
      ui::CreateBox(panel, "P2_scoreboard", Place::FromTopLeft(kPad, kTableY + 2.0f * kRowH, rowW, kRowH));
  for (int i = 0; i < 6; ++i) {
    ui::CreateLabel(&table.Set_Heading->transform(), "Set" + std::to_string(i + 1), SetColumn(i),
                    i < 5 ? std::to_string(i + 1) : "SETS", Line(28))
        ->SetColor(kSubtle);
  }
  // The lists are appended to below; emptying them keeps index i on column i if the panel is built
  // again.
  table.P1_Points.clear();
  table.P2_Points.clear();
  engine::Text* names[2] = {};
  engine::Image* flags[2] = {};
  for (int s = 0; s < 2; ++s) {
    engine::Transform* row = &(s == 0 ? table.P1_scoreboard : table.P2_scoreboard)->transform();
    // Centres the 30-high flag in the 44-high row: (44 - 30) / 2 = 7 from the top.
    flags[s] = CreateFlag(row, "Flag", Place::FromTopLeft(0.0f, (kRowH - 30.0f) * 0.5f, 45.0f, 30.0f));
    // The flag ends at 45 and the name starts at 54; its width of 150 - 54 = 96 stops it where the
    // first set column begins.
    names[s] = ui::CreateLabel(row, "Name", Place::FromTopLeft(54.0f, 0.0f, kTeamW - 54.0f, kRowH),
                               s == 0 ? "HOME" : "AWAY", Bold(28, engine::TextAnchor::MiddleLeft));
    auto& points = s == 0 ? table.P1_Points : table.P2_Points;
    for (int i = 0; i < 6; ++i) {
      engine::Text* t = ui::CreateLabel(row, (s == 0 ? "P1_Point" : "P2_Point") + std::to_string(i),
                                        SetColumn(i), "0", Bold(i < 5 ? 30 : 34));
      if (i == 5) t->SetColor(engine::ui_style::kAccent);
      points.emplace_back(t);
    }
  }
  AddBadges(badges, names, flags);
}

// The twelve team counters: side 1 left, side 2 right, the name between.
void Counters(Game_Statistics& stats, engine::Transform* panel, TeamBadges* badges) {
  // The table's rows end at 80 + 3 * 44 = 212, so the counters begin 20 lower, at 232, and move
  // along if the row height changes.
  const float countersY = kTableY + 3.0f * kRowH + 20.0f;
  engine::Text* names[2] = {};
  engine::Image* flags[2] = {};
  // The extra 6 centres the 30-high flag on the 42-high name beside it.
  flags[0] = CreateFlag(panel, "P1Flag", Place::FromTopLeft(kPad + 8.0f, countersY + 6.0f, 45.0f, 30.0f));
  names[0] = ui::CreateLabel(panel, "P1Name", Place::FromTopLeft(kPad + 60.0f, countersY, 100.0f, 42.0f),
                             "HOME", Bold(28, engine::TextAnchor::MiddleLeft));
  // Side 2 mirrors side 1. Places are given by their left edge, so the flag's own width of 45 is
  // subtracted as well as the margins.
  flags[1] = CreateFlag(panel, "P2Flag",
                        Place::FromTopLeft(kSize.x - kPad - 8.0f - 45.0f, countersY + 6.0f, 45.0f, 30.0f));
  names[1] = ui::CreateLabel(panel, "P2Name",
                             Place::FromTopLeft(kSize.x - kPad - 60.0f - 100.0f, countersY, 100.0f, 42.0f),
                             "AWAY", Bold(28, engine::TextAnchor::MiddleRight));
  AddBadges(badges, names, flags);

  const char* rows[] = {"ACES", "BLOCKS", "FAULTS", "PERFECT RECEPTIONS", "ATTACKS", "ATTEMPTS"};
  // Addresses of the statistics' own text references, so the loop can store the new labels
  // straight into them. Line r here must match rows[r], or a counter would appear under another
  // one's name.
  engine::Ref<engine::Text>* texts[][2] = {
      {&stats.ACES_P1_txt, &stats.ACES_P2_txt},
      {&stats.BLOCKS_P1_txt, &stats.BLOCKS_P2_txt},
      {&stats.FAULTS_P1_txt, &stats.FAULTS_P2_txt},
      {&stats.PERFECT_RECEPTIONS_P1_txt, &stats.PERFECT_RECEPTIONS_P2_txt},
      {&stats.ATTACKS_P1_txt, &stats.ATTACKS_P2_txt},
      {&stats.ATTEMPTS_P1_txt, &stats.ATTEMPTS_P2_txt},
  };
  // Row r starts at 278 + 44 * r, so the last of the six runs from 498 to 542.
  const float counterH = 44.0f, firstCounter = countersY + 46.0f;
  for (int r = 0; r < 6; ++r) {
    const float y = firstCounter + counterH * static_cast<float>(r);
    const std::string row = rows[r];
    if (r % 2 == 0) {
      ui::CreateImage(panel, row + "_Shade",
                      Place::FromTopLeft(kPad - 6.0f, y, kSize.x - 2.0f * kPad + 12.0f, counterH),
                      {.color = kRowShade});
    }
    // The inset of 120 on both sides clears the numbers, which span 16 to 116 on the left.
    ui::CreateLabel(panel, row + "_Label", Place::FromTopLeft(120.0f, y, kSize.x - 240.0f, counterH), row,
                    Line(28));
    *texts[r][0] =
        ui::CreateLabel(panel, row + "_P1", Place::FromTopLeft(kPad, y, 100.0f, counterH), "0", Bold(32));
    *texts[r][1] = ui::CreateLabel(
        panel, row + "_P2", Place::FromTopLeft(kSize.x - kPad - 100.0f, y, 100.0f, counterH), "0", Bold(32));
  }
}

}  // namespace
}  // namespace hud

MatchStatsPanelUI MakeMatchStatsPanel(Game_Statistics& stats, ScoreTable_Manager& table,
                                      engine::Transform* parent) {
  namespace ui = engine::ui;
  using ui::Place;
  const glm::vec2 size = hud::kSize;
  const float pad = hud::kPad;
  MatchStatsPanelUI out;
  out.panel = hud::SolidPanel(parent, "MatchStats_Panel", size);
  engine::Transform* panel = &out.panel->transform();
  // One component serves both the table and the counters, so the two sets of names and flags are
  // filled in from the same place.
  TeamBadges* badges = out.panel->AddComponent<TeamBadges>();

  ui::CreateLabel(panel, "Title", Place::FromTopLeft(0.0f, 12.0f, size.x, 60.0f), "STATISTICS",
                  hud::Bold(44));
  hud::SetTable(table, panel, badges);
  // Points the statistics at the table whose rows were just built, so that both refer to the same
  // one.
  stats.scoreTable_Manager = &table;
  hud::Counters(stats, panel, badges);

  // The way on, and a look at the players' own numbers.
  const float buttonsY = size.y - pad - engine::ui_style::kMinButtonHeight;
  // Two buttons and three pads (left, middle and right) fill the width.
  const float bw = (size.x - 3.0f * pad) * 0.5f;
  const float bh = engine::ui_style::kMinButtonHeight;
  out.playersButton = ui::CreateButton(panel, "Players_Button", Place::FromTopLeft(pad, buttonsY, bw, bh),
                                       "PLAYERS", hud::Other());
  // Asks for side 1, the same call as the HOME button on the players' panel.
  ui::OnClick(out.playersButton, &stats, &Game_Statistics::IndividualStats_Update, true);
  out.nextButton =
      ui::CreateButton(panel, "Match_stats_Button", Place::FromTopLeft(2.0f * pad + bw, buttonsY, bw, bh),
                       "NEXT", hud::Action());
  // The caption is kept because this button reads NEXT between sets but BACK from the pause menu.
  stats.Match_stats_Button_Txt = ui::ButtonCaption(out.nextButton);
  ui::OnClick(out.nextButton, &stats, &Game_Statistics::Match_Statistic_ONClick);
  stats.MatchStats_Panel = out.panel;
  out.panel->SetActive(false);
  return out;
}

}  // namespace game
