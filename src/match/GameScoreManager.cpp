/*
 * Turns the ball's score events into points, sets and a match result. A point passes through
 * ScoreCount, which books it and gives the serve, then SetCount, which does one of three things:
 * schedules the next rally, opens the break between sets or starts MatchEnd. Start reads the match
 * length from the game data and sizes the per-set score lists that ScoreCount fills. P1Set and
 * P2Set drive the rest: their sum tells which set is being played, and so its points target and
 * who serves first.
 */
#include "match/GameScoreManager.h"

#include <glm/glm.hpp>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "match/BallEvent.h"
#include "match/Game_Statistics.h"
#include "match/MatchBall.h"
#include "match/ShowObject.h"
#include "services/SoundMger.h"
#include "team/rotation_position.h"

namespace game {
namespace {

constexpr const char* kSetPoint = "Set Point";
constexpr const char* kMatchPoint = "Match Point";
constexpr int kTimeOutsPerSet = 2;
constexpr int kSubstitutionsPerSet = 6;

void Write(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Both sides start again from rotation 1, at the start of the match and again before each further
// set.
void ResetRotations() {
  if (rotation_position* places = rotation_position::Instance) {
    places->P1_rotationTime = 1;
    places->P2_rotationTime = 1;
  }
}

}  // namespace

GameScoreManager::~GameScoreManager() = default;

void GameScoreManager::Awake() {
  if (!dataList) dataList = DataList::Instance;
  if (!soundManager) soundManager = SoundMger::Ins;
}

// GameStartEvent is static and can be subscribed to without a ball; the two score events belong to
// the ball, so without one no points are counted.
void GameScoreManager::OnEnable() {
  if (!ballEvent) ballEvent = FindMatchBall();
  gameStartSub_ = BallEvent::GameStartEvent.Subscribe([this] { TurnIndicator(); });
  if (BallEvent* ball = ballEvent.Get()) {
    p1ScoreSub_ = ball->P1GetScoreEvent.Subscribe([this] { P1ScoreCount(); });
    p2ScoreSub_ = ball->P2GetScoreEvent.Subscribe([this] { P2ScoreCount(); });
  }
}

// The handlers capture this, so they are dropped here to keep events from reaching a disabled
// component.
void GameScoreManager::OnDisable() {
  gameStartSub_.Reset();
  p1ScoreSub_.Reset();
  p2ScoreSub_.Reset();
}

void GameScoreManager::Start() {
  ResetRotations();
  if (links.Fade_In_Now) links.Fade_In_Now();

  // Without game data the component's own TotalSet and PointToWin_Set stay in force.
  GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  if (settings) {
    TotalSet = settings->TotalGameSets;
    PointToWin_Set = settings->TotalGamePoints;
  }
  // The count sizes the score lists below, where a negative number cast to size_t would become
  // enormous.
  if (TotalSet < 1) {
    engine::Log::Warn("a match of {} sets cannot be played; playing one", TotalSet);
    TotalSet = 1;
  }
  // More than half of the sets: 5 / 2 + 1 = 3 for five sets, 1 / 2 + 1 = 1 for a single one.
  Set_To_Win = TotalSet / 2 + 1;
  P1_scores.assign(static_cast<std::size_t>(TotalSet), 0);
  P2_scores.assign(static_cast<std::size_t>(TotalSet), 0);
  if (!WhoWinText && GameWinPanel && GameWinPanel->transform().childCount() > 0) {
    WhoWinText = GameWinPanel->transform().children().front()->gameObject()->GetComponent<engine::Text>();
  }

  if (links.Match_Heading) Write(MatchHeadingText.Get(), links.Match_Heading());
  if (settings) {
    // GameSet counts from 1, whereas the score lists are indexed from 0.
    settings->GameSet = 1;
    settings->P1_TimeOut = kTimeOutsPerSet;
    settings->P2_TimeOut = kTimeOutsPerSet;
  }
}

void GameScoreManager::P1ScoreCount() { ScoreCount(true); }

void GameScoreManager::P2ScoreCount() { ScoreCount(false); }

// The order matters: the serve, the score texts and the per-set list are all written before
// SetCount runs, because SetCount may raise the set count, zero the points and give the serve to
// the other side for a new set.
void GameScoreManager::ScoreCount(bool p1) {
  if (Endgame) {
    engine::Log::Warn("a point after the match was decided is not counted");
    return;
  }
  // The crowd's cheer; the clip is drawn now whether or not a sound manager
  // listens, so a seed replays the same match with or without sound.
  const int cheer = engine::Random::Range(0, 2);
  if (SoundMger* sound = soundManager.Get()) {
    if (cheer < static_cast<int>(sound->GetPointCheer.size())) {
      sound->PlaySingle2(sound->GetPointCheer[static_cast<std::size_t>(cheer)], kCheerDelay);
    }
  }

  if (BallEvent* ball = ballEvent.Get()) ball->P1Turn = p1;

  int& score = p1 ? P1Score : P2Score;
  score += 1;
  const std::string shown = std::to_string(score);
  Write((p1 ? P1ScoreText : P2ScoreText).Get(), shown);
  Write((p1 ? P1ScoreText2 : P2ScoreText2).Get(), shown);
  std::vector<int>& scores = p1 ? P1_scores : P2_scores;
  // Finished sets give the index of the current one: at 2-1 the points go to index 3, the fourth
  // set. Each point overwrites the entry, so it ends up holding the set's final score.
  const std::size_t setIndex = static_cast<std::size_t>(P1Set + P2Set);
  if (setIndex < scores.size()) scores[setIndex] = score;

  engine::Text* setText = (p1 ? P1SetText : P2SetText).Get();
  SetCount(p1, score, p1 ? P2Score : P1Score, setText);
  // Copied after SetCount, which may just have changed the first board's text; the number itself
  // is used when there is no first board.
  if (engine::Text* second = (p1 ? P1SetText2 : P2SetText2).Get()) {
    second->SetText(setText ? setText->text() : std::to_string(p1 ? P1Set : P2Set));
  }
}

// With five sets of 25 points, 2-2 makes 2 + 2 + 1 = 5, the deciding set, and the target drops to
// 15. With sets of 3 points the target stays 3 throughout.
int GameScoreManager::SetTarget() const {
  // A one-set match has no deciding set: its only set is played to the full target.
  const bool decidingSet = TotalSet > 1 && TotalSet == P1Set + P2Set + 1;
  if (PointToWin_Set >= 21 && decidingSet) return kDecidingSetPoints;
  return PointToWin_Set;
}

// Winning a set takes the target and a lead of two: with a target of 25, 25-24 plays on and 26-24
// wins. The target is read before the set count rises, as it depends on that count.
void GameScoreManager::SetCount(bool p1, int Score1, int Score2, engine::Text* SetText) {
  const int target = SetTarget();
  ClearPointLabels();

  if (!(Score1 >= target && Score1 - Score2 >= 2)) {
    // The set goes on.
    const int nearly = target - 1;
    const int s1 = P1Score;
    const int s2 = P2Score;
    // The label goes to the leader, whoever scored last. With a target of 25, 23-22 and 24-24 show
    // nothing, while 24-23 is set point, or match point if the leader is one set short of
    // Set_To_Win.
    if (!((s1 < nearly && s2 < nearly) || s1 == s2)) {
      const bool p1MatchPoint = s1 > s2 && s1 >= nearly && P1Set >= Set_To_Win - 1;
      const bool p2MatchPoint = s2 > s1 && s2 >= nearly && P2Set >= Set_To_Win - 1;
      if (p1MatchPoint) {
        SetPointLabel(P1MatchPointText.Get(), kMatchPoint);
      } else if (p2MatchPoint) {
        SetPointLabel(P2MatchPointText.Get(), kMatchPoint);
      } else {
        SetPointLabel((s1 > s2 ? P1MatchPointText : P2MatchPointText).Get(), kSetPoint);
      }
    }
    StartCoroutine(RallyPause());
    return;
  }

  // The scoring side wins the set.
  int& sets = p1 ? P1Set : P2Set;
  sets += 1;
  Write(SetText, std::to_string(sets));

  const int next = P1Set + P2Set + 1;
  ProgressText("SET " + std::to_string(next));
  // Once GameSet moves on, Game_Statistics files new player counts under the next set.
  if (GameData* settings = dataList ? dataList->gameData.get() : nullptr) {
    settings->GameSet = next;
    settings->P1_subsTime = kSubstitutionsPerSet;
    settings->P2_subsTime = kSubstitutionsPerSet;
    settings->GameSet_Started = false;
    settings->LineUps_Reset = true;
    settings->P1_TimeOut = kTimeOutsPerSet;
    settings->P2_TimeOut = kTimeOutsPerSet;
  }

  // Both match-ending branches return before the reset below, so the last set's points stay on the
  // board.
  if (P1Set >= Set_To_Win) {
    StartCoroutine(MatchEnd(true, kMatchEndDelay));
    return;
  }
  if (P2Set >= Set_To_Win) {
    StartCoroutine(MatchEnd(false, kMatchEndDelay));
    engine::Log::Info("GAME OVER");
    ProgressText("GAME OVER");
    return;
  }

  // The match goes on: side 1 serves the odd sets, side 2 the even ones. The
  // next rally waits for the statistics panel to be closed.
  StartCoroutine(StadiumTurn(next, kStadiumTurnDelay));
  // Replaces the serve that ScoreCount gave to the scoring side.
  if (BallEvent* ball = ballEvent.Get()) ball->P1Turn = next % 2 == 1;
  P1Score = 0;
  P2Score = 0;
  for (engine::Text* text : {P1ScoreText.Get(), P2ScoreText.Get(), P1ScoreText2.Get(), P2ScoreText2.Get()}) {
    Write(text, "0");
  }
  ResetRotations();
}

void GameScoreManager::SetPointLabel(engine::Text* label, const std::string& text) {
  if (label) {
    label->SetText(text);
    if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(true);
  }
  ProgressText(text);
}

// Runs on every point before the labels are judged again, so a set point that was saved does not
// stay on show.
void GameScoreManager::ClearPointLabels() {
  for (engine::Text* label : {P1MatchPointText.Get(), P2MatchPointText.Get()}) {
    if (!label) continue;
    label->SetText("");
    ProgressText("");
    if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(false);
  }
}

void GameScoreManager::ProgressText(const std::string& text) {
  if (links.SetProgressText) links.SetProgressText(text);
}

engine::Coroutine GameScoreManager::RallyPause() {
  co_await engine::Wait::Seconds(kRallyPause);
  if (BallEvent* ball = ballEvent.Get()) ball->GameStartEventCaller();
}

// n is the set about to start: even sets turn the stadium by 180 degrees, odd ones bring it back
// to 0. The panel opened here with false leads, when closed, to ClickOn_EndSet.
engine::Coroutine GameScoreManager::StadiumTurn(int n, float d) {
  co_await engine::Wait::Seconds(d);
  const GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  if (!(settings && settings->Is2playGame) && links.Fade_In_Now) links.Fade_In_Now();
  if (Game_Statistics* stats = Game_Statistics::Instance) stats->MatchStats_Update(false);
  if (engine::GameObject* arena = stadium.Get()) {
    arena->transform().SetEulerAngles(n % 2 == 0 ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f));
  }
}

// Missing settings count as a game that is not for two players, so the fade still plays; without a
// ball side 1's light is lit.
void GameScoreManager::TurnIndicator() {
  const GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  if (!(settings && settings->Is2playGame) && links.Fade_Anim_player) links.Fade_Anim_player();
  const bool p1Serves = ballEvent ? ballEvent->P1Turn : true;
  Show(P1TurnLight.Get(), p1Serves);
  Show(P2TurnLight.Get(), !p1Serves);
}

// One button with two meanings: once the match is decided it leaves for the menu. Before that it
// brings back the match music, which the statistics panel had replaced, and raises the set-end
// event.
void GameScoreManager::ClickOn_EndSet() {
  if (Endgame) {
    if (links.BackToMenuScene) links.BackToMenuScene();
    return;
  }
  if (SoundMger* sound = soundManager.Get()) {
    if (sound->background_music.size() > SoundMger::kMatchMusic)
      sound->PlayBackgroundMusic(sound->background_music[SoundMger::kMatchMusic]);
  }
  if (BallEvent* ball = ballEvent.Get()) ball->GameSet_End_Event.Raise();
}

void GameScoreManager::ClickOn_Subs_Button() {
  const GameData* settings = dataList ? dataList->gameData.get() : nullptr;
  if (!(settings && settings->Is2playGame) && links.Fade_In_Now) links.Fade_In_Now();
  Show(substutionMenu.Get(), true);
}

}  // namespace game
