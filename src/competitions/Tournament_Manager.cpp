/*
 * Runs a knockout cup whose state lives in the game settings, chiefly one list of team ids per
 * round, from which the icons are drawn. NewGame_OnClick draws the first round; PLAY_OnClick opens
 * the next one, settling the other pairings at random, while the user's pairing is left at -1 and
 * handed to the versus page. LOAD_OnClick redraws a kept bracket and finds the pending match again
 * by that -1. While ReadyToPLAY is set, PLAY_OnClick shows the pending match instead of opening a
 * round.
 */
#include "competitions/Tournament_Manager.h"

#include <algorithm>

#include "competitions/Tour_team_button_manager.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"
#include "save/SaveManager.h"
#include "services/SceneFlow.h"

namespace game {
namespace {

void SetCupShown(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}

const TeamData* CupTeamRecord(const DataList* data, int id) {
  if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

// A round not opened yet is a null list; an empty one counts the same.
bool RoundOpened(const IntList& list) { return list && !list->empty(); }

void SaveCupSettings() {
  if (SaveManager* save = SaveManager::Ins) save->Save_GameData(false);
}

}  // namespace

GameData* Tournament_Manager::Settings() const {
  const DataList* data = dataList ? dataList.Get() : DataList::Instance;
  return data ? data->gameData.get() : nullptr;
}

void Tournament_Manager::Start() {
  // F16_draw and the team lookups read dataList without a fallback, so it is filled first.
  if (!dataList) dataList = DataList::Instance;
  SetCupShown(Champion_Page, false);
  OpenedButtons();
  if (engine::RectTransform* content = contentPos.Get()) content->anchoredPosition = {0.0f, 0.0f};
  // Back from a cup match: the bracket as it was left, the result written in.
  if (const GameData* gd = Settings(); gd && gd->gameMode == GameMode::Cup) LOAD_OnClick();
}

void Tournament_Manager::SetHeading(const std::string& text) {
  if (engine::Text* t = TourHeadText.Get()) t->SetText(text);
}

int Tournament_Manager::UserTeam() const {
  const GameData* gd = Settings();
  if (!gd) return -1;
  return gd->P1_Tour_Team != -1 ? gd->P1_Tour_Team : gd->P2_Tour_Team;
}

bool Tournament_Manager::VersusShown() const {
  const Versus_page_Manager* page = Versus_Page.Get();
  return page && page->Shown();
}

void Tournament_Manager::ChooseButtons() {
  SetCupShown(NEWGAME_button, true);
  SetCupShown(PLAY_button, true);
  SetCupShown(LOAD_button, false);
  SetCupShown(BACK_button, true);
}

void Tournament_Manager::ChampionButtons() {
  SetCupShown(NEWGAME_button, true);
  SetCupShown(PLAY_button, false);
  SetCupShown(LOAD_button, false);
  SetCupShown(BACK_button, true);
}

void Tournament_Manager::OpenedButtons() {
  const GameData* gd = Settings();
  SetCupShown(NEWGAME_button, true);
  SetCupShown(PLAY_button, false);
  // The way out stays offered on every screen, even before a cup exists.
  SetCupShown(BACK_button, true);
  SetCupShown(LOAD_button, gd && RoundOpened(gd->Tour_F16_teams));
}

void Tournament_Manager::HideIcons(std::vector<TourIcon>& icons) {
  for (TourIcon& icon : icons) {
    icon.teamNo = -1;
    SetCupShown(icon.root, false);
  }
}

void Tournament_Manager::NewGame_OnClick() {
  GameData* gd = Settings();
  if (!gd) return;
  SetCupShown(Champion_Page, false);
  ReadyToPLAY = false;
  P1_CanSelectTeam = true;
  SetHeading(kSelectHeading);
  ResetGame();
  ShiftScrollX(0.0f);
  // Until the draw succeeds every place holds -1; F16_draw replaces the list only when the content
  // has enough teams.
  gd->Tour_F16_teams = std::vector<int>(kTeams, -1);
  gd->Tour_F8_teams.reset();
  gd->Tour_F4_teams.reset();
  gd->Tour_F2_teams.reset();
  gd->Champion.reset();
  for (auto* icons : {&F16_teams, &F8_teams, &F4_teams, &F2_teams}) HideIcons(*icons);
  if (engine::Text* t = MatchText.Get()) t->SetText("");
  F16_draw();
  ChooseButtons();
  SaveCupSettings();
}

// Leaves Champion untouched: Spawn_Winner calls this when a cup ends, and LOAD_OnClick can still
// show the winner from that list. NewGame_OnClick clears it separately.
void Tournament_Manager::ResetGame() {
  GameData* gd = Settings();
  if (!gd) return;
  gd->Tour_F16_teams.reset();
  gd->Tour_F8_teams.reset();
  gd->Tour_F4_teams.reset();
  gd->Tour_F2_teams.reset();
  SetCupShown(highlight, false);
  gd->P1_Tour_Team = -1;
  gd->P2_Tour_Team = -1;
}

void Tournament_Manager::F16_draw() {
  GameData* gd = Settings();
  const DataList* data = dataList.Get();
  if (!gd || !data) return;
  std::vector<int> candidates;
  for (int id = 0; id < static_cast<int>(data->TeamData.size()); ++id) candidates.push_back(id);
  if (candidates.size() < static_cast<std::size_t>(kTeams)) {
    engine::Log::Warn("the cup needs {} teams, the content has {}", kTeams, candidates.size());
    return;
  }
  std::vector<int> drawn;
  for (int i = 0; i < kTeams; ++i) {
    // Each pick is removed from the candidates, so no team is drawn twice. The upper bound of
    // Range has to be exclusive here, since the result is used as an index.
    const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(candidates[static_cast<std::size_t>(at)]);
    candidates.erase(candidates.begin() + at);
    if (i < static_cast<int>(F16_teams.size()))
      Create_Flag_Icon(F16_teams[static_cast<std::size_t>(i)], drawn.back());
  }
  gd->Tour_F16_teams = drawn;
}

// Serves the first draw and later rounds alike; an icon without a team button is simply not
// tappable through it. Because the highlight is a single frame that changes its parent, drawing
// the rounds in order leaves it on the user's team in the latest round.
void Tournament_Manager::Create_Flag_Icon(TourIcon& icon, int teamNo) {
  const TeamData* team = CupTeamRecord(dataList.Get(), teamNo);
  icon.teamNo = teamNo;
  engine::GameObject* root = icon.root.Get();
  if (!root) return;
  root->SetName(team && !team->ShortCutName.empty() ? team->ShortCutName : std::to_string(teamNo));
  if (engine::Text* name = icon.name.Get())
    name->SetText(team ? (team->ShortCutName.empty() ? team->TeamName : team->ShortCutName) : "");
  if (engine::Image* flag = icon.flag.Get())
    flag->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
  if (auto* button = root->GetComponent<Tour_team_button_manager>()) button->teamNum = teamNo;
  // teamNo is tested for -1 as well, because UserTeam also gives -1 when nothing is chosen and the
  // two would match.
  if (engine::Image* back = icon.backing.Get())
    back->SetColor(teamNo != -1 && teamNo == UserTeam() ? pathColor : iconColor);
  root->SetActive(true);
  if (teamNo == UserTeam() && teamNo != -1) HighLight_On(root);
}

namespace {
constexpr float kHighlightMargin = 8.0f;  // the frame shows this much round the icon
}  // namespace

void Tournament_Manager::HighLight_On(engine::GameObject* location) {
  engine::GameObject* frame = highlight.Get();
  if (!frame || !location) return;
  frame->transform().SetParent(&location->transform(), false);
  // Behind the icon's flag and name, stretched over the whole icon.
  frame->transform().SetSiblingIndex(0);
  if (auto* rect = frame->GetComponent<engine::RectTransform>()) {
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {kHighlightMargin, kHighlightMargin};
  }
  frame->SetActive(true);
  SetHeading(kCupHeading);
}

// Ends the cup: the round lists and the user's pick are cleared here, so a caller must not rely on
// them afterwards.
void Tournament_Manager::Spawn_Winner() {
  const GameData* gd = Settings();
  if (!gd || !RoundOpened(gd->Champion)) return;
  const int winner = gd->Champion->front();
  const TeamData* team = CupTeamRecord(dataList.Get(), winner);
  if (engine::Image* flag = championFlag.Get())
    flag->SetTexture(FlagTexture(team ? team->national : National::MyTeam));
  if (engine::Text* name = championName.Get()) name->SetText(team ? team->TeamName : std::to_string(winner));
  SetCupShown(Champion_Page, true);
  SetHeading(kCupHeading);
  ResetGame();
  ReadyToPLAY = false;
  if (engine::Text* t = MatchText.Get()) t->SetText("");
  ChampionButtons();
}

// The count is that of the teams entering the round, not of those left after it: 8 teams play the
// quarterfinals.
std::string Tournament_Manager::MatchHeading_Tour(int totalTeamsCourt) {
  const std::string cup = "Women's Volleyball Quenza Cup\r\n ";
  switch (totalTeamsCourt) {
    case 16:
      return cup + "Round of 16";
    case 8:
      return cup + "Quarterfinals";
    case 4:
      return cup + "Semifinals";
    default:
      return cup + "Finals";
  }
}

// Takes the size of the list just opened, which holds the winners: after the round of 16 that is
// 8, so the view moves on to the quarterfinals; 2 and 1 both give the final.
float Tournament_Manager::RoundScroll(int teams) {
  if (teams >= 8) return kQuarterScroll;
  if (teams == 4) return kSemiScroll;
  return kFinalScroll;
}

void Tournament_Manager::ShowPendingMatch(int a, int b) {
  const auto name = [this](int id) {
    const TeamData* t = CupTeamRecord(dataList.Get(), id);
    return t ? t->TeamName : std::to_string(id);
  };
  if (engine::Text* text = MatchText.Get()) text->SetText(name(a) + "  vs  " + name(b));
}

// Does nothing unless the user's team is in the pairing. Afterwards ReadyToPLAY makes PLAY_OnClick
// return to this match instead of opening another round.
void Tournament_Manager::Versus_Ready(int team_A, int team_B) {
  GameData* gd = Settings();
  if (!gd) return;
  const int user = UserTeam();
  if (user == -1 || (team_A != user && team_B != user)) return;
  // The user's team takes the side of its place in the pairing.
  if ((team_A == user && gd->P2_Tour_Team == user) || (team_B == user && gd->P1_Tour_Team == user))
    std::swap(gd->P1_Tour_Team, gd->P2_Tour_Team);
  // Say team 7 was chosen as side 1 and now stands second in the pairing 3, 7. The slots swap to
  // -1 and 7, so P2Control is true and P1Control false; exactly one side is the user's.
  gd->P2Control = gd->P2_Tour_Team != -1;
  gd->P1Control = gd->P2_Tour_Team == -1 && gd->P1_Tour_Team != -1;
  engine::Log::Info("cup: your match {} against {} ({})", team_A, team_B, TotalTeamsCourt);
  ShowPendingMatch(team_A, team_B);
  if (Versus_page_Manager* page = Versus_Page.Get())
    page->VS_page_On(team_A, team_B, MatchHeading_Tour(TotalTeamsCourt), GameMode::Cup);
  ChooseButtons();
  ReadyToPLAY = true;
  SetHeading(kCupHeading);
}

void Tournament_Manager::PLAY_OnClick() {
  GameData* gd = Settings();
  if (!gd) return;
  gd->Is2playGame = false;
  if (!ReadyToPLAY) {
    OpenNextRound();
    return;
  }
  const int user = UserTeam();
  if (user == -1 || (user != gd->Match_Team_A && user != gd->Match_Team_B)) return;
  gd->current_Stage = 0;
  Versus_Ready(gd->Match_Team_A, gd->Match_Team_B);
  ChooseButtons();
}

// Opens one round: the latest filled list supplies the pairings and the one after it takes the
// winners. The lists are tested from the final backwards, since earlier rounds stay filled. With
// the user out or no team chosen, each press settles a whole round until a champion appears.
void Tournament_Manager::OpenNextRound() {
  GameData* gd = Settings();
  IntList* previous = nullptr;
  IntList* next = nullptr;
  std::vector<TourIcon>* icons = nullptr;
  if (RoundOpened(gd->Tour_F2_teams)) {
    previous = &gd->Tour_F2_teams, next = &gd->Champion;
  } else if (RoundOpened(gd->Tour_F4_teams)) {
    previous = &gd->Tour_F4_teams, next = &gd->Tour_F2_teams, icons = &F2_teams;
  } else if (RoundOpened(gd->Tour_F8_teams)) {
    previous = &gd->Tour_F8_teams, next = &gd->Tour_F4_teams, icons = &F4_teams;
  } else if (RoundOpened(gd->Tour_F16_teams)) {
    previous = &gd->Tour_F16_teams, next = &gd->Tour_F8_teams, icons = &F8_teams;
  } else {
    P1_CanSelectTeam = false;
    return;
  }
  // Copied, because Spawn_Winner resets the round lists, the one behind previous included, while
  // the loop is still running.
  const std::vector<int> from = **previous;
  const int user = UserTeam();
  *next = std::vector<int>(from.size() / 2, -1);
  for (std::size_t i = 0; i < from.size() / 2; ++i) {
    // Neighbours meet: places 0 and 1 fill place 0 of the next round, places 6 and 7 fill place 3.
    const int a = from[2 * i];
    const int b = from[2 * i + 1];
    if (user != -1 && (a == user || b == user)) {
      (**next)[i] = -1;
      TotalTeamsCourt = static_cast<int>(from.size());
      gd->Match_Team_A = a;
      gd->Match_Team_B = b;
      Versus_Ready(a, b);
      continue;
    }
    const int winner = engine::Random::Range(0, 2) == 0 ? a : b;
    (**next)[i] = winner;
    if (icons) {
      if (i < icons->size()) Create_Flag_Icon((*icons)[i], winner);
      ChooseButtons();
    } else {
      Spawn_Winner();
    }
  }
  ShiftScrollX(RoundScroll(static_cast<int>((*next)->size())));
  P1_CanSelectTeam = false;
  // The opened round is part of the cup as much as the draw: kept at once.
  SaveCupSettings();
}

// Redraws one kept round, which the caller has checked to be open. An entry of -1 is traced back
// to its pairing in the previous round, and Versus_Ready takes it up if the user is in it.
void Tournament_Manager::DrawRound(const IntList& round, const IntList& previous,
                                   std::vector<TourIcon>* icons, bool champion) {
  GameData* gd = Settings();
  for (std::size_t i = 0; i < round->size(); ++i) {
    const int entry = (*round)[i];
    if (entry != -1) {
      if (champion)
        Spawn_Winner();
      else if (icons && i < icons->size())
        Create_Flag_Icon((*icons)[i], entry);
      continue;
    }
    // The first round comes with an empty previous list, so a -1 there has no pairing to look up
    // and is passed over.
    if (!RoundOpened(previous) || 2 * i + 1 >= previous->size()) continue;
    const int a = (*previous)[2 * i];
    const int b = (*previous)[2 * i + 1];
    TotalTeamsCourt = static_cast<int>(previous->size());
    gd->Match_Team_A = a;
    gd->Match_Team_B = b;
    Versus_Ready(a, b);
  }
}

void Tournament_Manager::LOAD_OnClick() {
  GameData* gd = Settings();
  if (!gd) return;
  if (RoundOpened(gd->Tour_F16_teams)) {
    engine::Log::Info("cup: the saved bracket is drawn");
    P1_CanSelectTeam = false;
    DrawRound(gd->Tour_F16_teams, IntList{}, &F16_teams, false);
    ShiftScrollX(0.0f);
  } else {
    // After a finished cup the first list is gone but Champion is not, so the loop below still
    // shows the winner.
    engine::Log::Info("No SAVE to Load");
  }
  struct Round {
    IntList* list;
    IntList* previous;
    std::vector<TourIcon>* icons;
  };
  const Round rounds[] = {{&gd->Tour_F8_teams, &gd->Tour_F16_teams, &F8_teams},
                          {&gd->Tour_F4_teams, &gd->Tour_F8_teams, &F4_teams},
                          {&gd->Tour_F2_teams, &gd->Tour_F4_teams, &F2_teams},
                          {&gd->Champion, &gd->Tour_F2_teams, nullptr}};
  // Earlier rounds come first, so the highlight, the scroll position and a pending match end up
  // being those of the latest round.
  for (const Round& r : rounds) {
    if (!RoundOpened(*r.list)) continue;
    const bool champion = r.icons == nullptr;
    DrawRound(*r.list, *r.previous, r.icons, champion);
    ShiftScrollX(RoundScroll(static_cast<int>((*r.list)->size())));
    // The last round drawn decides the buttons (the champion's or the final's).
    if (champion) return;
  }
  ChooseButtons();
}

// With the versus page up, back is passed to it and goes no further. Otherwise the screen is left
// through backToMenu, and the object is deactivated only when no match is pending.
void Tournament_Manager::BACK_OnClick() {
  if (ReadyToPLAY) {
    if (VersusShown()) {
      Versus_Page->VS_BACK_OnCLick();
      return;
    }
    ChooseButtons();
  } else {
    gameObject()->SetActive(false);
  }
  if (backToMenu) backToMenu();
}

// A running scroll is stopped first, and the user's swipe with it, or they would pull the content
// at the same time.
void Tournament_Manager::ShiftScrollX(float posX) {
  if (scroll_) StopCoroutine(scroll_);
  if (engine::ScrollRect* swipe = scrollView.Get()) swipe->StopMovement();
  scroll_ = StartCoroutine(ScrollTo(posX));
}

engine::Coroutine Tournament_Manager::ScrollTo(float posX) {
  engine::RectTransform* content = contentPos.Get();
  if (!content) co_return;
  if (!engine::Screen::portrait()) {
    content->anchoredPosition = {0.0f, 0.0f};
    engine::Log::Info("ScreenOrientation.Landscape, no more shift X");
    co_return;
  }
  const glm::vec2 target{posX, 0.0f};
  while (true) {
    engine::RectTransform* c = contentPos.Get();
    if (!c) co_return;
    // Moves a share of the remaining distance each frame: at 60 frames a second 10 / 60, about a
    // sixth. The clamp keeps a frame longer than 0.1 seconds from overshooting.
    const float step = std::clamp(10.0f * engine::Time::deltaTime, 0.0f, 1.0f);
    c->anchoredPosition += (target - c->anchoredPosition) * step;
    // The steps shrink as the target nears, so less than one unit away counts as arrived.
    if (std::abs(c->anchoredPosition.x - posX) < 1.0f) co_return;
    co_await engine::Wait::NextFrame();
  }
}

}  // namespace game
