#pragma once
// The score keeper of a match: counts the rally points, gives the serve to
// the side that won the rally, shows "Set Point" and "Match Point", decides
// the sets and the match, turns the stadium between sets, starts the next
// rally after a pause, and at the end shows the result and hands it on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/MatchFlowLinks.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BallEvent;
class DataList;
class SoundMger;

class GameScoreManager : public engine::Component {
 public:
  // The pause between a point and the next rally, in game time.
  static constexpr float kRallyPause = 5.0f;
  static constexpr float kStadiumTurnDelay = 2.5f;
  static constexpr float kMatchEndDelay = 2.0f;
  static constexpr float kCheerDelay = 0.5f;
  // Sets of 21 or more points play the deciding set to this.
  static constexpr int kDecidingSetPoints = 15;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Text> P1ScoreText;
  engine::Ref<engine::Text> P2ScoreText;
  engine::Ref<engine::Text> P1SetText;
  engine::Ref<engine::Text> P2SetText;
  engine::Ref<engine::Text> P1ScoreText2;
  engine::Ref<engine::Text> P2ScoreText2;
  engine::Ref<engine::Text> P1SetText2;
  engine::Ref<engine::Text> P2SetText2;
  engine::Ref<engine::Text> P1MatchPointText;
  engine::Ref<engine::Text> P2MatchPointText;
  engine::Ref<engine::Text> MatchHeadingText;
  engine::Ref<engine::GameObject> stadium;
  engine::Ref<engine::GameObject> substutionMenu;
  engine::Ref<engine::GameObject> GameWinPanel;
  engine::Ref<engine::GameObject> P1TurnLight;
  engine::Ref<engine::GameObject> P2TurnLight;
  int P1Score = 0;
  int P2Score = 0;
  int P1Set = 0;
  int P2Set = 0;
  int TotalSet = 5;
  int PointToWin_Set = 3;
  std::vector<int> P1_scores;
  std::vector<int> P2_scores;
  bool Endgame = false;
  engine::Ref<SoundMger> soundManager;
  int Set_To_Win = 3;
  engine::Ref<engine::Text> WhoWinText;
  // The match menu's way back to the menu scene lives in `links`.
  engine::Ref<DataList> dataList;

  // Scene flow, rewards and saving, wired by the scene builder.
  MatchFlowLinks links;

  // The two score events.
  void P1ScoreCount();
  void P2ScoreCount();
  // Score1 is the points of the side that just scored; SetText that side's
  // set count on the first scoreboard.
  void SetCount(bool p1, int Score1, int Score2, engine::Text* SetText);
  // Serve light, at every rally start.
  void TurnIndicator();
  // Closes the end-of-set statistics or the end-of-match panel.
  void ClickOn_EndSet();
  void ClickOn_Subs_Button();

  // Target of the set being played: the deciding set of a long match is
  // played to 15.
  int SetTarget() const;
  // The winner of the match once Endgame is set.
  bool P1Won() const { return P1Set >= Set_To_Win; }

  ~GameScoreManager() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ScoreCount(bool p1);
  void SetPointLabel(engine::Text* label, const std::string& text);
  void ClearPointLabels();
  void ProgressText(const std::string& text);
  // The league game's sets, and its prize when the user's team won (the
  // last day pays either way); saved once the prize is paid.
  void RecordLeagueResult(bool p1Won);
  engine::Coroutine SaveWhenPaid(int pointsDue, float seconds);
  void RecordCupResult(bool p1Won);
  engine::Coroutine RallyPause();
  engine::Coroutine StadiumTurn(int n, float d);
  engine::Coroutine MatchEnd(bool p1, float d);

  engine::Subscription gameStartSub_;
  engine::Subscription p1ScoreSub_;
  engine::Subscription p2ScoreSub_;
};

}  // namespace game
