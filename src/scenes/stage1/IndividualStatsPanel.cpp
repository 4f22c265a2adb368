// The players' own numbers, side by side and set by set.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/Game_Statistics.h"
#include "match/HudPlacement.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {
namespace hud {
namespace {

using ui::Place;
// Gap between the panel's edge and its contents, shared by the rows and by the buttons above and
// below them.
constexpr float kIndividualPad = 12.0f;

// Column heads, then one row per line-up number: role, name, points won,
// attacks, blocks, aces.
void PlayerRows(Game_Statistics& stats, engine::Transform* panel) {
  const float pad = kIndividualPad;
  // Left edge and width of the columns, measured from the padding. Heads and cells both read it,
  // so they line up: the name runs from 44 to 264 and the points start at 266.
  const float cols[6][2] = {{0.0f, 40.0f},   {44.0f, 220.0f}, {266.0f, 64.0f},
                            {332.0f, 92.0f}, {426.0f, 64.0f}, {492.0f, 84.0f}};
  const char* heads[6] = {"", "SET", "PTS", "ATT", "BLK", "ACE"};
  // The heads start at 120, the first row at 154 and the next ones 35 apart, so row 2 lies at 154
  // + 70 = 224.
  const float headY = 120.0f, rowH = 35.0f, rowsY = headY + 34.0f;
  const auto align = [](int c) {
    return c == 1 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
  };
  for (int c = 0; c < 6; ++c) {
    engine::Text* head = ui::CreateLabel(panel, "Head" + std::to_string(c),
                                         Place::FromTopLeft(pad + cols[c][0], headY, cols[c][1], 32.0f),
                                         heads[c], Line(28, align(c)));
    head->SetColor(kSubtle);
    // Of the six heads, the statistics get just the one over the names.
    if (c == 1) stats.IndividualStats_Heading = head;
  }
  // Rows are appended below, so old entries go first; otherwise, after a second build, index b
  // would still mean a row of the earlier panel.
  stats.Individual_Stats.clear();
  const char* cells[] = {"Role", "Name", "Points", "Attacks", "Blocks", "Aces"};
  for (int b = 0; b < Game_Statistics::kLineUps; ++b) {
    engine::GameObject* row = ui::CreateBox(panel, "Row" + std::to_string(b),
                                            Place::FromTopLeft(pad, rowsY + rowH * static_cast<float>(b),
                                                               kIndividualPanelSize.x - 2.0f * pad, rowH));
    if (b % 2 == 0) ui::AddBacking(row, {.color = kRowShade, .radius = 6.0f, .touches = false});
    for (int t = 0; t < 6; ++t) {
      ui::TextStyle style = Line(28, align(t), t == 1 ? engine::FontStyle::Regular : engine::FontStyle::Bold);
      // A long name shrinks rather than running into the numbers.
      if (t == 1) style.shrinkTo = 20;
      ui::CreateLabel(&row->transform(), cells[t], Place::FromTopLeft(cols[t][0], 0.0f, cols[t][1], rowH),
                      "--", style);
    }
    // Rows go in by line-up number, so entry b is row b.
    stats.Individual_Stats.emplace_back(row);
  }
}

}  // namespace
}  // namespace hud

// Fills two things at once: `stats` receives the rows, marks, set buttons and panel it works on,
// and the caller receives the buttons to press.
IndividualStatsPanelUI MakeIndividualStatsPanel(Game_Statistics& stats, engine::Transform* parent) {
  namespace ui = engine::ui;
  using ui::Place;
  const glm::vec2 size = hud::kIndividualPanelSize;
  const float pad = hud::kIndividualPad;
  const float bh = engine::ui_style::kMinButtonHeight;
  IndividualStatsPanelUI out;
  out.panel = hud::SolidPanel(parent, "IndividualStats_Panel", size);
  engine::Transform* panel = &out.panel->transform();
  TeamBadges* badges = out.panel->AddComponent<TeamBadges>();

  // The sides to list and the way back, in one row.
  const float sideW = 160.0f;
  out.P1Button =
      ui::CreateButton(panel, "P1_Button", Place::FromTopLeft(pad, 10.0f, sideW, bh), "HOME", hud::Other());
  out.P2Button = ui::CreateButton(
      panel, "P2_Button", Place::FromTopLeft(2.0f * pad + sideW, 10.0f, sideW, bh), "AWAY", hud::Other());
  // true means side 1, as it does in AddBadges.
  ui::OnClick(out.P1Button, &stats, &Game_Statistics::IndividualStats_Update, true);
  ui::OnClick(out.P2Button, &stats, &Game_Statistics::IndividualStats_Update, false);
  // The button captions themselves are registered as the name texts, so HOME and AWAY stand only
  // until the badges fill in the teams.
  engine::Text* sideNames[2] = {ui::ButtonCaption(out.P1Button), ui::ButtonCaption(out.P2Button)};
  // No flags on this panel; AddBadges skips the null entries.
  engine::Image* noFlags[2] = {};
  hud::AddBadges(badges, sideNames, noFlags);
  // The mark under the side being listed.
  for (int s = 0; s < 2; ++s) {
    // The mark is made a child of its button, so it moves with it; at 160 - 20 = 140 it is a
    // little narrower.
    engine::Button* button = s == 0 ? out.P1Button : out.P2Button;
    (s == 0 ? stats.P1_Individual_flag : stats.P2_Individual_flag) = ui::CreatePanel(
        &button->gameObject()->transform(), s == 0 ? "P1_Individual_flag" : "P2_Individual_flag",
        Place::Pinned(ui::anchor::kBottom, ui::anchor::kTop, {0.0f, -3.0f}, {sideW - 20.0f, 6.0f}),
        {.color = engine::ui_style::kAccent, .radius = 3.0f, .touches = false});
  }
  out.closeButton =
      ui::CreateButton(panel, "Close_Button", Place::FromTopLeft(size.x - pad - 150.0f, 10.0f, 150.0f, bh),
                       "BACK", hud::Action());
  ui::OnClick(out.closeButton, out.panel, [](engine::GameObject& p) { p.SetActive(false); });

  hud::PlayerRows(stats, panel);

  const float setY = size.y - 10.0f - bh;
  // Six buttons share what is left after both side pads and five gaps of 8, so the last one ends
  // at the right pad.
  const float setW = (size.x - 2.0f * pad - 5.0f * 8.0f) / 6.0f;
  // The end is inclusive because index kWholeMatch is the "ALL" button. It must not exceed 5, as
  // setButtons has six slots.
  for (int s = 0; s <= Game_Statistics::kWholeMatch; ++s) {
    out.setButtons[s] =
        ui::CreateButton(panel, "Set_Button" + std::to_string(s),
                         Place::FromTopLeft(pad + (setW + 8.0f) * static_cast<float>(s), setY, setW, bh),
                         s < Game_Statistics::kWholeMatch ? std::to_string(s + 1) : "ALL", hud::Other());
    // The index passed counts from 0 while the caption counts from 1: the button reading 3 selects
    // 2.
    ui::OnClick(out.setButtons[s], &stats, &Game_Statistics::IndividualStats_SelectSet, s);
    stats.Set_Buttons[static_cast<std::size_t>(s)] = out.setButtons[s]->gameObject();
  }
  stats.IndividualStats_Panel = out.panel;
  out.panel->SetActive(false);
  return out;
}

}  // namespace game
