#pragma once
// A small match for the score keeper's and the statistics' tests: the
// engine, the data holder, the sound manager, a ball, a score keeper with its boards
// and result panel, the statistics with their panel and score table, and
// counters of the match events they raise.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "data/TeamData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/GameTags.h"
#include "match/Game_Statistics.h"
#include "match/ScoreTable_Manager.h"
#include "scenes/stage1/HudPanels.h"
#include "services/SoundMger.h"
#include "support/RunFrames.h"

namespace scoretest {

// The engine, the data holder with a settings record, the sound manager and
// a ball, as a match scene has them.
class MatchWorld {
 public:
  explicit MatchWorld(bool p1Human = true, bool p2Human = false) {
    data = engine::GameObject::Create("DataList")->AddComponent<game::DataList>();
    data->gameData = std::make_shared<game::GameData>();
    data->gameData->P1Control = p1Human;
    data->gameData->P2Control = p2Human;
    sound = engine::GameObject::Create("SoundMger")->AddComponent<game::SoundMger>();
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->SetTag(game::Tags::kBall);
    go->SetActive(false);
    ball = go->AddComponent<game::BallEvent>();
    go->SetActive(true);
  }
  void Frames(int n, float dt = testkit::kFrame) { testkit::RunFrames(world, n, dt); }
  void Seconds(float s) { testkit::RunSeconds(world, s); }

  engine::World world;
  game::DataList* data = nullptr;
  game::SoundMger* sound = nullptr;
  game::BallEvent* ball = nullptr;
};

class ScoreWorld : public MatchWorld {
 public:
  explicit ScoreWorld(bool p1Human = true, bool p2Human = false, int points = 25, int sets = 5)
      : MatchWorld(p1Human, p2Human) {
    data->gameData->TotalGamePoints = points;
    data->gameData->TotalGameSets = sets;
    for (const char* name : {"Home", "Away"}) {
      auto team = std::make_shared<game::TeamData>();
      team->ID = static_cast<int>(data->TeamData.size());
      team->TeamName = name;
      data->TeamData.push_back(team);
    }
    data->gameData->P1_Team = 0;
    data->gameData->P2_Team = 1;

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* keeper = engine::GameObject::Create("GameScoreManager");
    keeper->SetActive(false);
    score = keeper->AddComponent<game::GameScoreManager>();
    score->ballEvent = ball;
    game::MakeScoreBoard(*score, &canvas->transform());
    result = game::MakeResultPanel(*score, &canvas->transform());
    score->stadium = engine::GameObject::Create("Stadium");
    score->P1TurnLight = engine::GameObject::Create("P1TurnLight");
    score->P2TurnLight = engine::GameObject::Create("P2TurnLight");
    score->substutionMenu = engine::GameObject::Create("substutionMenu");
    score->substutionMenu->SetActive(false);
    score->links.SetProgressText = [this](const std::string& t) { progress.push_back(t); };
    score->links.BackToMenuScene = [this] { ++backToMenu; };
    score->links.Fade_In_Now = [this] { ++fades; };
    score->links.RewardGamePoints = [this](int p) { rewards.push_back(p); };
    score->links.RewardChallengeGameWon = [this](int s) { challengeWon.push_back(s); };

    engine::GameObject* statsHolder = engine::GameObject::Create("Game_Statistics");
    statsHolder->SetActive(false);
    stats = statsHolder->AddComponent<game::Game_Statistics>();
    table = statsHolder->AddComponent<game::ScoreTable_Manager>();
    table->gameScore = score;
    table->ballEvent = ball;
    stats->ScoreManager = score;
    statsPanel = game::MakeMatchStatsPanel(*stats, *table, &canvas->transform());
    statsHolder->SetActive(true);

    rallyStarts = ball->PlayerSetup_BeforeStartEvent.Subscribe([this] { ++rallies; });
    setEnds = ball->GameSet_End_Event.Subscribe([this] { ++setEndEvents; });
    wins = ball->WinEvent.Subscribe([this](bool p1) { winners.push_back(p1); });
    keeper->SetActive(true);
    Frames(1);  // the score keeper's match start
  }

  void Point(bool p1, int times = 1) {
    for (int i = 0; i < times; ++i) (p1 ? ball->P1GetScoreEvent : ball->P2GetScoreEvent).Raise();
  }
  // Points as they come in a match: each followed by the pause and the next
  // rally's start.
  void PlayPoint(bool p1, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Point(p1);
      Seconds(game::GameScoreManager::kRallyPause + 0.1f);
    }
  }
  // Side p1 takes a whole set from 0-0 with the other side at `other` points.
  void WinSet(bool p1, int other = 0) {
    const int target = score->SetTarget();
    Point(!p1, other);
    Point(p1, std::max(target, other + 2));
  }
  std::string Shown(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }

  game::GameScoreManager* score = nullptr;
  game::Game_Statistics* stats = nullptr;
  game::ScoreTable_Manager* table = nullptr;
  game::ResultPanelUI result;
  game::MatchStatsPanelUI statsPanel;
  std::vector<std::string> progress;
  std::vector<int> rewards;
  std::vector<int> challengeWon;
  std::vector<bool> winners;
  int backToMenu = 0;
  int fades = 0;
  int rallies = 0;
  int setEndEvents = 0;

 private:
  engine::Subscription rallyStarts;
  engine::Subscription setEnds;
  engine::Subscription wins;
};

// A touch target: a trigger box on `layer`, as the scene's rings and panels are.
inline engine::GameObject* TriggerBox(const char* name, int layer, glm::vec3 at, glm::vec3 size) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->transform().SetPosition(at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(true);
  o->SetLayer(layer);
  return o;
}

}  // namespace scoretest
