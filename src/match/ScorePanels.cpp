#include "match/ScorePanels.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/ClickBinding.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "match/ScoreTable_Manager.h"
#include "match/TimeOut_Manager.h"

namespace game {
namespace {

engine::GameObject* Box(const std::string& name, engine::Transform* parent, glm::vec2 position,
                        glm::vec2 size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, glm::vec2 position,
                    const std::string& text, int fontSize = 32) {
  engine::GameObject* go = Box(name, parent, position, {200.0f, 60.0f});
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 position,
                           const std::string& caption, engine::Text** captionOut = nullptr) {
  engine::GameObject* go = Box(name, parent, position, {240.0f, 90.0f});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  engine::Text* text = Label("Text", &go->transform(), {0.0f, 0.0f}, caption);
  if (captionOut) *captionOut = text;
  return button;
}

// The second scoreboard faces the player across the device.
void Board(const std::string& name, engine::Transform* parent, float y, engine::Text*& p1Score,
           engine::Text*& p2Score, engine::Text*& p1Set, engine::Text*& p2Set) {
  engine::GameObject* board = Box(name, parent, {0.0f, y}, {400.0f, 120.0f});
  board->AddComponent<engine::Image>();
  p1Set = Label("P1SetText", &board->transform(), {-150.0f, 0.0f}, "0", 28);
  p1Score = Label("P1ScoreText", &board->transform(), {-60.0f, 0.0f}, "0", 48);
  p2Score = Label("P2ScoreText", &board->transform(), {60.0f, 0.0f}, "0", 48);
  p2Set = Label("P2SetText", &board->transform(), {150.0f, 0.0f}, "0", 28);
}

}  // namespace

engine::GameObject* MakeScoreBoard(GameScoreManager& score, engine::Transform* parent) {
  engine::GameObject* root = Box("ScoreBoard", parent, {0.0f, 560.0f}, {720.0f, 160.0f});
  engine::Text *p1Score, *p2Score, *p1Set, *p2Set;
  Board("Scoreboard", &root->transform(), 0.0f, p1Score, p2Score, p1Set, p2Set);
  score.P1ScoreText = p1Score;
  score.P2ScoreText = p2Score;
  score.P1SetText = p1Set;
  score.P2SetText = p2Set;
  Board("Scoreboard2", &root->transform(), -1120.0f, p1Score, p2Score, p1Set, p2Set);
  score.P1ScoreText2 = p1Score;
  score.P2ScoreText2 = p2Score;
  score.P1SetText2 = p1Set;
  score.P2SetText2 = p2Set;

  // Each point label sits on its own parent, shown only while it has a text.
  for (bool p1 : {true, false}) {
    engine::GameObject* holder = Box(p1 ? "P1MatchPoint" : "P2MatchPoint", &root->transform(),
                                     {p1 ? -250.0f : 250.0f, -80.0f}, {200.0f, 50.0f});
    holder->AddComponent<engine::Image>();
    engine::Text* label =
        Label(p1 ? "P1MatchPointText" : "P2MatchPointText", &holder->transform(), {0.0f, 0.0f}, "", 24);
    (p1 ? score.P1MatchPointText : score.P2MatchPointText) = label;
    holder->SetActive(false);
  }
  score.MatchHeadingText = Label("MatchHeadingText", &root->transform(), {0.0f, 70.0f}, "", 24);
  return root;
}

ResultPanelUI MakeResultPanel(GameScoreManager& score, engine::Transform* parent) {
  ResultPanelUI ui;
  ui.panel = Box("GameWinPanel", parent, {0.0f, 0.0f}, {720.0f, 1280.0f});
  ui.panel->AddComponent<engine::Image>();
  // The first child holds the result line.
  engine::GameObject* heading = Box("WhoWin", &ui.panel->transform(), {0.0f, 200.0f}, {600.0f, 200.0f});
  score.WhoWinText = heading->AddComponent<engine::Text>();
  score.WhoWinText->SetFontSize(64);
  ui.button = MakeButton("ContinueButton", &ui.panel->transform(), {0.0f, -300.0f}, "CONTINUE");
  BindClick(ui.button, &score, &GameScoreManager::ClickOn_EndSet);
  score.GameWinPanel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

MatchStatsPanelUI MakeMatchStatsPanel(Game_Statistics& stats, ScoreTable_Manager& table,
                                      engine::Transform* parent) {
  MatchStatsPanelUI ui;
  ui.panel = Box("MatchStats_Panel", parent, {0.0f, 0.0f}, {680.0f, 1100.0f});
  ui.panel->AddComponent<engine::Image>();
  engine::Transform* panel = &ui.panel->transform();

  // The set-by-set table: one column per set and the sets won.
  table.Set_Heading = Box("Set_Heading", panel, {0.0f, 460.0f}, {640.0f, 50.0f});
  for (int i = 0; i < 6; ++i) {
    Label("Set" + std::to_string(i + 1), &table.Set_Heading->transform(), {-200.0f + 80.0f * i, 0.0f},
          i < 5 ? std::to_string(i + 1) : "SETS", 22);
  }
  table.P1_scoreboard = Box("P1_scoreboard", panel, {0.0f, 400.0f}, {640.0f, 50.0f});
  table.P2_scoreboard = Box("P2_scoreboard", panel, {0.0f, 340.0f}, {640.0f, 50.0f});
  table.P1_Points.clear();
  table.P2_Points.clear();
  for (int i = 0; i < 6; ++i) {
    const glm::vec2 at{-200.0f + 80.0f * i, 0.0f};
    table.P1_Points.emplace_back(
        Label("P1_Point" + std::to_string(i), &table.P1_scoreboard->transform(), at, "0", 28));
    table.P2_Points.emplace_back(
        Label("P2_Point" + std::to_string(i), &table.P2_scoreboard->transform(), at, "0", 28));
  }
  stats.scoreTable_Manager = &table;

  // The twelve team counters, side 1 left and side 2 right, a row each.
  const char* rows[] = {"ACES", "BLOCKS", "FAULTS", "PERFECT RECEPTIONS", "ATTACKS", "ATTEMPTS"};
  engine::Ref<engine::Text>* texts[][2] = {
      {&stats.ACES_P1_txt, &stats.ACES_P2_txt},
      {&stats.BLOCKS_P1_txt, &stats.BLOCKS_P2_txt},
      {&stats.FAULTS_P1_txt, &stats.FAULTS_P2_txt},
      {&stats.PERFECT_RECEPTIONS_P1_txt, &stats.PERFECT_RECEPTIONS_P2_txt},
      {&stats.ATTACKS_P1_txt, &stats.ATTACKS_P2_txt},
      {&stats.ATTEMPTS_P1_txt, &stats.ATTEMPTS_P2_txt},
  };
  for (int r = 0; r < 6; ++r) {
    const float y = 220.0f - 80.0f * r;
    Label(std::string(rows[r]) + "_Label", panel, {0.0f, y}, rows[r], 26);
    *texts[r][0] = Label(std::string(rows[r]) + "_P1", panel, {-250.0f, y}, "0", 30);
    *texts[r][1] = Label(std::string(rows[r]) + "_P2", panel, {250.0f, y}, "0", 30);
  }

  engine::Text* caption = nullptr;
  ui.nextButton = MakeButton("Match_stats_Button", panel, {0.0f, -450.0f}, "NEXT", &caption);
  stats.Match_stats_Button_Txt = caption;
  BindClick(ui.nextButton, &stats, &Game_Statistics::Match_Statistic_ONClick);
  stats.MatchStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

IndividualStatsPanelUI MakeIndividualStatsPanel(Game_Statistics& stats, engine::Transform* parent) {
  IndividualStatsPanelUI ui;
  ui.panel = Box("IndividualStats_Panel", parent, {0.0f, 0.0f}, {680.0f, 1100.0f});
  ui.panel->AddComponent<engine::Image>();
  engine::Transform* panel = &ui.panel->transform();

  stats.Individual_Stats.clear();
  for (int b = 0; b < Game_Statistics::kLineUps; ++b) {
    engine::GameObject* row =
        Box("Row" + std::to_string(b), panel, {0.0f, 380.0f - 60.0f * b}, {640.0f, 50.0f});
    const char* cells[] = {"Role", "Name", "Points", "Attacks", "Blocks", "Aces"};
    for (int t = 0; t < 6; ++t) Label(cells[t], &row->transform(), {-250.0f + 100.0f * t, 0.0f}, "--", 22);
    stats.Individual_Stats.emplace_back(row);
  }

  ui.P1Button = MakeButton("P1_Button", panel, {-200.0f, 480.0f}, "HOME");
  ui.P2Button = MakeButton("P2_Button", panel, {200.0f, 480.0f}, "AWAY");
  BindClick(ui.P1Button, &stats, &Game_Statistics::IndividualStats_Update, true);
  BindClick(ui.P2Button, &stats, &Game_Statistics::IndividualStats_Update, false);
  stats.P1_Individual_flag =
      Box("P1_Individual_flag", &ui.P1Button->gameObject()->transform(), {0.0f, -50.0f}, {40.0f, 10.0f});
  stats.P2_Individual_flag =
      Box("P2_Individual_flag", &ui.P2Button->gameObject()->transform(), {0.0f, -50.0f}, {40.0f, 10.0f});
  for (int s = 0; s <= Game_Statistics::kWholeMatch; ++s) {
    ui.setButtons[s] = MakeButton("Set_Button" + std::to_string(s), panel, {-250.0f + 100.0f * s, -420.0f},
                                  s < Game_Statistics::kWholeMatch ? "SET " + std::to_string(s + 1) : "ALL");
    BindClick(ui.setButtons[s], &stats, &Game_Statistics::IndividualStats_SelectSet, s);
  }
  stats.IndividualStats_Panel = ui.panel;
  ui.panel->SetActive(false);
  return ui;
}

TimeOutPanelUI MakeTimeOutPanel(TimeOut_Manager& timeOut, engine::GameObject* servePanel,
                                engine::Transform* parent) {
  TimeOutPanelUI ui;
  timeOut.ServePanel = servePanel;
  if (servePanel) {
    engine::Transform* serve = &servePanel->transform();
    engine::Text* caption = nullptr;
    ui.timeOutButton = MakeButton("TimeOut_Button", serve, {-220.0f, -500.0f}, "TIMEOUT X 2", &caption);
    timeOut.TimeOut_Txt = caption;
    BindClick(ui.timeOutButton, &timeOut, &TimeOut_Manager::Click_TimeOut);
    ui.blockersButton = MakeButton("Blockers_Button", serve, {220.0f, -500.0f}, "BLOCKERS");
    engine::Transform* marks = &ui.blockersButton->gameObject()->transform();
    timeOut.Blockers_2_Image =
        Box("Blockers_2_Image", marks, {0.0f, 60.0f}, {80.0f, 40.0f})->AddComponent<engine::Image>();
    timeOut.Blockers_3_Image =
        Box("Blockers_3_Image", marks, {0.0f, 60.0f}, {120.0f, 40.0f})->AddComponent<engine::Image>();
    BindClick(ui.blockersButton, &timeOut, &TimeOut_Manager::Click_Blockers);
    timeOut.Points = Label("Points", serve, {0.0f, -580.0f}, "", 26);
  }

  ui.timeOutPanel = Box("TimeOutPanel", parent, {0.0f, 0.0f}, {720.0f, 1280.0f});
  engine::Transform* panel = &ui.timeOutPanel->transform();
  engine::GameObject* ring = Box("RecoverRing", panel, {0.0f, 0.0f}, {300.0f, 300.0f});
  auto* slider = ring->AddComponent<engine::Slider>();
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  timeOut.RecoverRing = slider;
  timeOut.Recover_Txt = Label("Recover_Txt", &ring->transform(), {0.0f, 0.0f}, "0", 48);
  ui.skipButton = MakeButton("Skip_Button", panel, {0.0f, -400.0f}, "SKIP");
  BindClick(ui.skipButton, &timeOut, &TimeOut_Manager::Click_Skip_TimeOut);
  timeOut.Skip_Button = ui.skipButton->gameObject();
  ui.skipButton->gameObject()->SetActive(false);
  timeOut.TimeOutPanel = ui.timeOutPanel;
  ui.timeOutPanel->SetActive(false);
  return ui;
}

}  // namespace game
