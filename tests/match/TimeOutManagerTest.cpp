/*
 * Drives the time-out panel through its buttons and checks what a time-out costs, when it is
 * refused and how it ends. TimeOutWorld builds the match around a manager that is still inactive;
 * a test sets balance, time-outs left and ball state first, then opens the panel, which reads
 * them. An accepted call takes one time-out and 50 points, swaps the serve panel for the recovery
 * ring, and ends when the skip button starts the rally again. The last test adds spawned players
 * to see whose stamina comes back.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScoreTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/TimeOut_Manager.h"
#include "save/SaveManager.h"
#include "scenes/stage1/HudPanels.h"
#include "services/InfoPanelController.h"

namespace {

using game::TimeOut_Manager;

class TimeOutWorld : public scoretest::MatchWorld {
 public:
  TimeOutWorld(bool p1Human = true, bool p2Human = false) : MatchWorld(p1Human, p2Human) {
    // The save manager holds the balance; it does not load anything here.
    save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    save->SetEnabled(false);
    engine::GameObject* info = engine::GameObject::Create("InfoPanel");
    auto* panel = info->AddComponent<game::InfoPanelController>();
    panel->infoText =
        engine::GameObject::Create("InfoText", &info->transform())->AddComponent<engine::Text>();
    infoText = panel->infoText.Get();

    // The rally is set up and waits for side 1's serve.
    ball->P1Turn = true;
    // A time-out is accepted in startServe; once the state is serve, a call is refused.
    ball->P1State = game::ActionState::startServe;

    engine::GameObject* go = engine::GameObject::Create("TimeOut_Manager");
    // The object stays inactive while its ball and panel references are filled in, so that the
    // component does not start on empty ones. Open activates it later.
    go->SetActive(false);
    timeOut = go->AddComponent<TimeOut_Manager>();
    timeOut->ballEvent = ball;
    servePanel = engine::GameObject::Create("ServePanel");
    ui = game::MakeTimeOutPanel(*timeOut, servePanel, &engine::GameObject::Create("Canvas")->transform());
    rallyStarts = ball->PlayerSetup_BeforeStartEvent.Subscribe([this] { ++rallies; });
  }
  void Open() { timeOut->gameObject()->SetActive(true); }
  int& Balance() { return save->State().Point; }
  std::string Message() const { return infoText->text(); }
  std::string Shown(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }

  game::SaveManager* save = nullptr;
  engine::Text* infoText = nullptr;
  TimeOut_Manager* timeOut = nullptr;
  engine::GameObject* servePanel = nullptr;
  game::TimeOutPanelUI ui;
  int rallies = 0;

 private:
  // Members are destroyed in reverse order, so this one goes before the counter that its callback
  // increments.
  engine::Subscription rallyStarts;
};

TEST(TimeOutManager, OpeningShowsTheServePanelBalanceTimeOutsAndBlockers) {
  TimeOutWorld w;
  w.Balance() = 730;
  w.data->gameData->P1_TimeOut = 1;
  w.ball->P1_Is3_Blockers = true;
  w.Open();
  EXPECT_TRUE(w.timeOut->P1);
  EXPECT_TRUE(w.servePanel->activeSelf());
  EXPECT_FALSE(w.ui.timeOutPanel->activeSelf());
  EXPECT_FALSE(w.timeOut->Skip_Button->activeSelf());
  EXPECT_EQ(w.Shown(w.timeOut->Points), "730");
  EXPECT_EQ(w.Shown(w.timeOut->TimeOut_Txt), "TIMEOUT X 1");
  EXPECT_TRUE(w.timeOut->Blockers_3_Image->gameObject()->activeSelf());
  EXPECT_FALSE(w.timeOut->Blockers_2_Image->gameObject()->activeSelf());
}

struct CallCase {
  int left, balance;
  const char* message;
  int leftAfter, balanceAfter;
};

void PrintTo(const CallCase& c, std::ostream* os) {
  *os << c.left << " time-outs left, " << c.balance << " points";
}

// Test names may hold only letters, digits and underscores, so a minus sign is spelt out: -1 left
// with 1000 points becomes LeftMinus1_Balance1000.
std::string CallCaseName(const ::testing::TestParamInfo<CallCase>& p) {
  const int left = p.param.left;
  return (left < 0 ? "LeftMinus" + std::to_string(-left) : "Left" + std::to_string(left)) + "_Balance" +
         std::to_string(p.param.balance);
}

class TimeOutCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(TimeOutCall, RefusalsCostNothing) {
  const CallCase& c = GetParam();
  TimeOutWorld w;
  w.Balance() = c.balance;
  w.data->gameData->P1_TimeOut = c.left;
  w.Open();
  EXPECT_TRUE(w.ui.timeOutButton->Click());
  EXPECT_EQ(w.Message(), c.message);
  EXPECT_EQ(w.data->gameData->P1_TimeOut, c.leftAfter);
  EXPECT_EQ(w.Balance(), c.balanceAfter);
  EXPECT_EQ(w.Shown(w.timeOut->TimeOut_Txt), "TIMEOUT X " + std::to_string(c.leftAfter));
  const bool paid = *c.message == '\0';
  EXPECT_EQ(w.timeOut->timeOutRunning(), paid);
  EXPECT_EQ(w.ui.timeOutPanel->activeSelf(), paid);
  if (paid) {
    EXPECT_EQ(w.Shown(w.timeOut->Points), std::to_string(c.balanceAfter));
  }
}

// The price is 50 points: 49 is refused, 50 is enough and leaves 0, 1000 leaves 950. The count of
// time-outs is looked at before the balance, which is why 0 left with 10 points reports the
// time-outs and not the points. A count of -1 is refused like 0 and stays as it is.
INSTANTIATE_TEST_SUITE_P(Table, TimeOutCall,
                         ::testing::Values(CallCase{0, 1000, "Timeout ran out", 0, 1000},
                                           CallCase{-1, 1000, "Timeout ran out", -1, 1000},
                                           CallCase{2, 49, "Not Enough Points", 2, 49},
                                           CallCase{0, 10, "Timeout ran out", 0, 10},
                                           CallCase{2, 50, "", 1, 0}, CallCase{1, 1000, "", 0, 950}),
                         CallCaseName);

TEST(TimeOutManager, PanelValuesFollowEachRallyStart) {
  TimeOutWorld w;
  w.Open();
  w.timeOut->Click_TimeOut();
  // The ring gains about one unit a frame, so 102 frames take it to its end at 100 and the skip
  // button is there to click.
  w.Frames(102);
  w.ui.skipButton->Click();
  EXPECT_EQ(w.Shown(w.timeOut->TimeOut_Txt), "TIMEOUT X 1");
  // A new set gives the time-outs back; a balance spent elsewhere shows too.
  w.data->gameData->P1_TimeOut = 2;
  w.Balance() = 400;
  w.ball->P1_Is3_Blockers = true;
  // Nothing is clicked between changing the values and reading the texts; the rally start event
  // alone makes the panel read them again.
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_EQ(w.Shown(w.timeOut->TimeOut_Txt), "TIMEOUT X 2");
  EXPECT_EQ(w.Shown(w.timeOut->Points), "400");
  EXPECT_TRUE(w.timeOut->Blockers_3_Image->gameObject()->activeSelf());
  EXPECT_TRUE(w.servePanel->activeSelf());
}

TEST(TimeOutManager, RefusedWhileTheRallyIsLiveOrATimeOutRuns) {
  TimeOutWorld w;
  w.Balance() = 1000;
  w.Open();
  w.ball->P1State = game::ActionState::serve;  // the serve has started
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 2);
  EXPECT_EQ(w.Balance(), 1000);
  w.ball->P1State = game::ActionState::startServe;
  // State and turn would allow a call here; the grounded ball is what refuses it.
  w.ball->ballgrounded = true;  // the pause after a point
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 2);
  w.ball->ballgrounded = false;
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 1);
  // No frame has run since the accepted call, so its ring is still filling. Of the four calls one
  // was paid for: 1000 - 50 = 950.
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 1) << "one time-out at a time";
  EXPECT_EQ(w.Balance(), 950);
}

TEST(TimeOutManager, RingFillsAFramePerStepThenTheSkipButtonRestartsTheRally) {
  TimeOutWorld w;
  w.Open();
  w.timeOut->Click_TimeOut();
  EXPECT_FALSE(w.servePanel->activeSelf());
  EXPECT_TRUE(w.ui.timeOutPanel->activeSelf());
  w.Frames(50);
  // The tolerance of one step leaves open whether the frame of the call already counts.
  EXPECT_NEAR(w.timeOut->RecoverRing->value(), 50.0f, 1.0f);
  EXPECT_EQ(w.Shown(w.timeOut->Recover_Txt),
            std::to_string(static_cast<int>(w.timeOut->RecoverRing->value())));
  EXPECT_FALSE(w.timeOut->Skip_Button->activeSelf());
  w.Frames(52);
  EXPECT_FLOAT_EQ(w.timeOut->RecoverRing->value(), 100.0f);
  EXPECT_EQ(w.Shown(w.timeOut->Recover_Txt), "100");
  EXPECT_TRUE(w.timeOut->Skip_Button->activeSelf());
  // The time-out stops running when the ring is full, but the rally waits: it is set up again by
  // the skip click, not by the ring.
  EXPECT_FALSE(w.timeOut->timeOutRunning());

  EXPECT_EQ(w.rallies, 0);
  EXPECT_TRUE(w.ui.skipButton->Click());
  EXPECT_EQ(w.rallies, 1) << "the rally is set up again from the start";
  EXPECT_FALSE(w.ui.timeOutPanel->activeSelf());
  EXPECT_TRUE(w.servePanel->activeSelf());
  EXPECT_FALSE(w.timeOut->Skip_Button->activeSelf());
}

TEST(TimeOutManager, SideTwoHumanSpendsAndSwitchesSideTwo) {
  TimeOutWorld w(false, true);
  w.ball->P1Turn = false;
  w.ball->P2State = game::ActionState::startServe;
  // Side 1 is taken out of the serve, so the call has to look at side 2's state. Both counters
  // start at 2 to show which one is spent.
  w.ball->P1State = game::ActionState::none;
  w.data->gameData->P1_TimeOut = 2;
  w.data->gameData->P2_TimeOut = 2;
  w.Open();
  EXPECT_FALSE(w.timeOut->P1);
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P2_TimeOut, 1);
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 2);
  w.timeOut->Click_Blockers();
  EXPECT_TRUE(w.ball->P2_Is3_Blockers);
  EXPECT_FALSE(w.ball->P1_Is3_Blockers);
}

TEST(TimeOutManager, BlockersButtonSwitchesTheFlagAndItsMarks) {
  TimeOutWorld w;
  w.sound->UI_sound = {"click"};
  w.Open();
  for (bool expected : {true, false, true}) {
    ASSERT_TRUE(w.ui.blockersButton->Click());
    EXPECT_EQ(w.ball->P1_Is3_Blockers, expected);
    EXPECT_EQ(w.timeOut->Blockers_3_Image->gameObject()->activeSelf(), expected);
    EXPECT_EQ(w.timeOut->Blockers_2_Image->gameObject()->activeSelf(), !expected);
  }
  EXPECT_EQ(w.sound->efxSource.clip, "click");
  EXPECT_EQ(w.sound->efxSource.playCount, 3);
}

}  // namespace

#include "team/ActionBase.h"
#include "team/SpawnPlayer.h"

namespace {

TEST(TimeOutManagerPlayers, OnlyThePanelsSideRecoversItsStamina) {
  TimeOutWorld w;
  auto* spawner = engine::GameObject::Create("SpawnPlayer")->AddComponent<game::SpawnPlayer>();
  std::vector<game::ActionBase*> home, away;
  for (int i = 0; i < 3; ++i) {
    for (bool p1 : {true, false}) {
      auto* player = engine::GameObject::Create(p1 ? "Home" : "Away")->AddComponent<game::ActionBase>();
      player->P1_Side = p1;
      (p1 ? spawner->P1Move : spawner->P2Move).emplace_back(player);
      (p1 ? home : away).push_back(player);
    }
  }
  home[2]->gameObject()->SetActive(false);  // on the bench
  w.Frames(1);                              // the players start fresh
  for (auto* team : {&home, &away})
    for (game::ActionBase* p : *team) p->SetLife(30.0f);
  w.Open();
  // The recovery happens within the click: no frame runs between it and the checks. Side 1's three
  // players, the benched one included, go from 30 to 100, while side 2 stays at 30.
  w.timeOut->Click_TimeOut();
  EXPECT_EQ(w.data->gameData->P1_TimeOut, 1);
  for (game::ActionBase* p : home) EXPECT_FLOAT_EQ(p->Life(), 100.0f) << "benched players recover too";
  for (game::ActionBase* p : away) EXPECT_FLOAT_EQ(p->Life(), 30.0f);
}

}  // namespace
