/*
 * Carries a match from its setup to the loading of its scene, with the current GameData as the
 * shared record. VS_page_On writes teams and mode there, shows the page again and ends in Refresh,
 * which resets the kits and the caption. Toggle events subscribed in Bind then change the record
 * or the caption while the page is up. A press on PLAY runs PlayNow as a coroutine: it waits for
 * the menu's players to go, charges the assists, saves, and only then asks for the scene change.
 */
#include "competitions/Versus_page_Manager.h"

#include "competitions/Controller_Slider.h"
#include "competitions/FriendlyMatchSetup.h"
#include "competitions/TeamInfoManager.h"
#include "competitions/TeamRate.h"
#include "competitions/Toggle_DefendAssistant.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "match/Flags.h"
#include "save/SaveManager.h"
#include "services/SceneFlow.h"
#include "services/SceneNames.h"
#include "services/TimeScaleManager.h"
#include "team/SpawnPlayer.h"

namespace game {
namespace {

void ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// The team's record, or null when there is no team list or the id falls outside it: with 16 teams,
// 0 to 15 are looked up and -1 or 16 give null. Callers must test the result.
const TeamData* Team(int id) {
  const DataList* data = DataList::Instance;
  if (!data || id < 0 || id >= static_cast<int>(data->TeamData.size())) return nullptr;
  return data->TeamData[static_cast<std::size_t>(id)].get();
}

void Dress(const engine::Ref<engine::Image>& image, const glm::vec4& colour) {
  if (engine::Image* i = image.Get()) i->SetColor(colour);
}

// Only 0 and 2 have names of their own; 1 and any value out of range read as NORMAL.
const char* LevelName(int difficulty) {
  switch (difficulty) {
    case 0:
      return "EASY";
    case 2:
      return "HARD";
    default:
      return "NORMAL";
  }
}

}  // namespace

void Versus_page_Manager::Awake() {
  instance_.KeepFirst();
  Bind();
}

void Versus_page_Manager::Update() {
  if (Shown() && engine::Input::GetKeyDown(engine::Key::Escape)) VS_BACK_OnCLick();
}

// Asks for activeInHierarchy, so a page under a hidden parent counts as not shown and the back key
// leaves it alone.
bool Versus_page_Manager::Shown() const {
  const engine::GameObject* page = PageObject();
  return page && page->activeInHierarchy();
}
void Versus_page_Manager::OnDestroy() { instance_.Release(); }

engine::GameObject* Versus_page_Manager::PageObject() const {
  // A page built around the component itself leaves Page unset.
  return Page ? Page.Get() : gameObject();
}

// Subscribes to the page's switches once; bound_ keeps a second call from doubling every handler.
// The subscriptions are kept in subs_, as members of this component.
void Versus_page_Manager::Bind() {
  if (bound_) return;
  bound_ = true;
  // Handlers hold a Ref and test it before use, so an event that comes after this component is
  // gone does nothing.
  engine::Ref<Versus_page_Manager> self(this);
  for (Toggle_DefendAssistant* assists : {P1Assists.Get(), P2Assists.Get()})
    if (assists)
      subs_.push_back(assists->Changed.Subscribe([self] {
        if (self) self->ShowCharge();
      }));
  const auto jersey = [&](engine::Ref<engine::Toggle>& toggle, bool p1, float value) {
    if (engine::Toggle* t = toggle.Get())
      subs_.push_back(t->onValueChanged.Subscribe([self, p1, value](bool on) {
        // Choosing one kit can also report the other toggle going off; only the one turned on may
        // write the choice.
        if (!on || !self) return;
        if (p1)
          self->P1SelectJersey(value);
        else
          self->P2SelectJersey(value);
      }));
  };
  // Place k passes k as its value: 0 selects the home kit, 1 the away kit.
  for (int k = 0; k < 2; ++k) {
    jersey(P1Jersey_Slider[static_cast<std::size_t>(k)], true, static_cast<float>(k));
    jersey(P2Jersey_Slider[static_cast<std::size_t>(k)], false, static_cast<float>(k));
  }
}

void Versus_page_Manager::Refresh() {
  // Wired once the page is whole, since the page is built around this manager.
  if (!controllerBound_) {
    // The flag is set only once a controller is found, so a page opened without one tries again at
    // its next opening.
    if (Controller_Slider* controller = Controller.Get()) {
      controllerBound_ = true;
      engine::Ref<Versus_page_Manager> self(this);
      subs_.push_back(controller->Changed.Subscribe([self] {
        if (!self) return;
        for (Toggle_DefendAssistant* assists : {self->P1Assists.Get(), self->P2Assists.Get()})
          if (assists) assists->FollowControl();
      }));
    }
  }
  GameData* gd = CurrentSettings();
  const bool twoPlayers = gd && gd->Is2playGame;
  if (engine::GameObject* box = P2AssistBox.Get()) box->SetActive(twoPlayers);
  // Side 1 in its home kit, side 2 in its away kit.
  P1SelectJersey(0.0f);
  P2SelectJersey(1.0f);
  // The toggles are set without notifying: the settings were already written just above, and these
  // lines only bring the picture into line with them.
  if (engine::Toggle* t = P1Jersey_Slider[0].Get()) t->SetIsOnWithoutNotify(true);
  if (engine::Toggle* t = P1Jersey_Slider[1].Get()) t->SetIsOnWithoutNotify(false);
  if (engine::Toggle* t = P2Jersey_Slider[0].Get()) t->SetIsOnWithoutNotify(false);
  if (engine::Toggle* t = P2Jersey_Slider[1].Get()) t->SetIsOnWithoutNotify(true);
  if (gd) ShowText(LevelText, std::string("LEVEL: ") + LevelName(gd->Difficulty));
  ShowCharge();
}

void Versus_page_Manager::VS_page_On(int team_A_ID, int team_B_ID, const std::string& Heading,
                                     GameMode gamemode) {
  if (SceneFlow* flow = SceneFlow::Ins) flow->SetMatchHeading(Heading);
  ShowText(VS_Heading, Heading);
  const DataList* data = DataList::Instance;
  ShowText(P1_National, TeamTitle(data, team_A_ID));
  ShowText(P2_National, TeamTitle(data, team_B_ID));
  // Either may be null for an unknown id; the flag then falls back to National::MyTeam and the kit
  // to grey.
  const TeamData* a = Team(team_A_ID);
  const TeamData* b = Team(team_B_ID);
  if (engine::Image* flag = TeamA_Flag.Get())
    flag->SetTexture(FlagTexture(a ? a->national : National::MyTeam));
  if (engine::Image* flag = TeamB_Flag.Get())
    flag->SetTexture(FlagTexture(b ? b->national : National::MyTeam));
  const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
  for (auto* image : {&P1HomeJersey, &P1HomeShorts})
    Dress(*image, a ? TeamInfoManager::KitColour(*a, true) : grey);
  for (auto* image : {&P1AwayJersey, &P1AwayShorts})
    Dress(*image, a ? TeamInfoManager::KitColour(*a, false) : grey);
  for (auto* image : {&P2HomeJersey, &P2HomeShorts})
    Dress(*image, b ? TeamInfoManager::KitColour(*b, true) : grey);
  for (auto* image : {&P2AwayJersey, &P2AwayShorts})
    Dress(*image, b ? TeamInfoManager::KitColour(*b, false) : grey);
  if (GameData* gd = CurrentSettings()) {
    gd->gameMode = gamemode;
    // The sides as the page shows them, for the switches it holds.
    gd->P1_Team = team_A_ID;
    gd->P2_Team = team_B_ID;
  }
  // Kept here as well, because PlayNow writes the sides into the settings again from these two.
  teamA = team_A_ID;
  teamB = team_B_ID;
  // Shown anew, so the switches read the match just set up.
  if (engine::GameObject* page = PageObject()) {
    page->SetActive(false);
    page->SetActive(true);
  }
  Refresh();
}

// The float is cut to a whole number before the test: 0.0 gives true (home), 1.0 gives false
// (away).
void Versus_page_Manager::P1SelectJersey(float Home) {
  if (GameData* gd = CurrentSettings()) gd->P1JerseyHome = static_cast<int>(Home) == 0;
}

void Versus_page_Manager::P2SelectJersey(float Home) {
  if (GameData* gd = CurrentSettings()) gd->P2JerseyHome = static_cast<int>(Home) == 0;
}

// Side 2's assists count only in a two-player game, the same condition under which PlayNow charges
// them.
int Versus_page_Manager::AssistCharge(const GameData& gd) {
  int charge = Toggle_DefendAssistant::Spending(gd, true);
  if (gd.Is2playGame) charge += Toggle_DefendAssistant::Spending(gd, false);
  return charge;
}

void Versus_page_Manager::ShowCharge() {
  engine::Button* play = Play_Button.Get();
  const GameData* gd = CurrentSettings();
  if (!play || !gd) return;
  const int charge = AssistCharge(*gd);
  if (engine::Text* caption = engine::ui::ButtonCaption(play))
    caption->SetText(charge > 0 ? "PLAY  -" + std::to_string(charge) + " PTS" : "PLAY");
}

void Versus_page_Manager::VS_PLAY_OnCLick() {
  engine::Log::Info("PLAY BUTTON PRESSED");
  StartCoroutine(PlayNow());
}

// Only hides the page; the teams, mode and kits already written to the settings stay there.
void Versus_page_Manager::VS_BACK_OnCLick() {
  if (engine::GameObject* page = PageObject()) page->SetActive(false);
}

void Versus_page_Manager::Count_Assist(bool p1) {
  GameData* gd = CurrentSettings();
  ProgressService* save = SaveManager::Ins;
  if (!gd || !save) return;
  // A reference into the save's state, so each deduction below changes the balance that PlayNow
  // then saves.
  int& point = save->State().Point;
  struct Charge {
    bool& on;
    int price;
    const char* line;
  };
  // Each entry refers to the switch in the settings itself, so clearing it here turns the assist
  // off for the match. The order decides who is paid first when points run short.
  const Charge charges[] = {{p1 ? gd->P1_Block_Assist_Mode : gd->P2_Block_Assist_Mode,
                             Toggle_DefendAssistant::kBlockPrice, "BLOCK Assist ON, Point:"},
                            {p1 ? gd->P1_Defend_Assist_Mode : gd->P2_Defend_Assist_Mode,
                             Toggle_DefendAssistant::kDefendPrice, "DEFEND Assist ON, Point:"},
                            {p1 ? gd->P1_SpikePanel_Mode : gd->P2_SpikePanel_Mode,
                             Toggle_DefendAssistant::kSpikePanelPrice, "Spike Panel ON, Point:"}};
  for (const Charge& c : charges) {
    if (!c.on) continue;
    // A balance equal to the price is enough. With 50 points and prices of, say, 30, 30 and 20,
    // the first leaves 20, the second is switched off and the third takes the balance to 0.
    if (point < c.price) {
      c.on = false;
      engine::Log::Info("{} {} short for it: switched off", c.line, point);
      continue;
    }
    point -= c.price;
    engine::Log::Info("{} {}", c.line, point);
  }
}

engine::Coroutine Versus_page_Manager::PlayNow() {
  if (!LoadCompleted) {
    engine::Log::Info("PLAY BUTTON ALREADY PRESSED");
    co_return;
  }
  // Held from here on: the match load asked for below ends this page, and
  // no second press may charge again before it does.
  LoadCompleted = false;
  if (SceneFlow::Ins) SceneFlow::Ins->Fade_In_Now();
  if (GameData* gd = CurrentSettings()) {
    gd->P1_Team = teamA;
    gd->P2_Team = teamB;
    StartFromTheFirstSet(*gd);
  }
  // The match builds both of its teams itself; the ones standing in the menu go.
  if (SpawnPlayer* spawner = menuSpawner.Get())
    while (!spawner->Destroy_Player(true)) co_await engine::Wait::NextFrame();
  // Looked up again, since frames may have passed since the first lookup.
  if (GameData* gd = CurrentSettings()) {
    // Both sides pay from the same balance, side 1 first, so side 2 can buy only with what is
    // left.
    Count_Assist(true);
    if (gd->Is2playGame) Count_Assist(false);
    // The match scene applies it again to its own time-scale manager.
    if (TimeScaleManager* slow = TimeScaleManager::Instance) slow->SlowMotionTimeSetUp(gd->Difficulty);
  }
  if (SaveManager::Ins) {
    // Saved after the charging, so the record holds the reduced balance and the assists that were
    // switched off.
    SaveManager::Ins->Save_GameData(false);
    SaveManager::Ins->Save_State();
  }
  if (SceneFlow::Ins) {
    SceneFlow::Ins->UnloadScene(SceneNames::kMainMenu, SceneNames::kStage);
  } else {
    LoadCompleted = true;  // nothing to load: the page stays usable
  }
}

}  // namespace game
