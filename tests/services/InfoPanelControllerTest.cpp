/*
 * Drives an info panel controller in a headless application at 60 frames a second and reads back
 * the panel, its text and the quit flag. The fixture builds the objects and switches them on last.
 * The tests show messages, run frames to just before or after an end time, and check what is still
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "services/InfoPanelController.h"
#include "support/RunFrames.h"

namespace {

using game::InfoPanelController;

class InfoPanelTest : public ::testing::Test {
 protected:
  static engine::ApplicationOptions Headless() {
    engine::ApplicationOptions o;
    o.headless = true;
    return o;
  }
  // The root stays inactive until infoText and ButtonBack are filled in, so the controller first
  // becomes active with its references set. It takes the root's first child as its panel.
  InfoPanelTest() : app(Headless()) {
    engine::GameObject* root = engine::GameObject::Create("InfoPanel");
    root->SetActive(false);
    panelObject = engine::GameObject::Create("panel", &root->transform());
    back = engine::GameObject::Create("ButtonBack", &panelObject->transform());
    panelObject->SetActive(false);
    info = root->AddComponent<InfoPanelController>();
    info->infoText = panelObject->AddComponent<engine::Text>();
    info->ButtonBack = back;
    root->SetActive(true);
  }
  void Frames(int n) { testkit::RunFrames(app.world(), n); }
  engine::Application app;
  engine::GameObject* panelObject = nullptr;
  engine::GameObject* back = nullptr;
  InfoPanelController* info = nullptr;
};

TEST_F(InfoPanelTest, TakesItsFirstChildAsThePanelAndRegisters) {
  EXPECT_EQ(info->panel.Get(), panelObject);
  EXPECT_EQ(InfoPanelController::Ins, info);
}

TEST_F(InfoPanelTest, ShowsAMessageForItsTime) {
  info->InfoPanelOn("Not Enough Points", 2.0f);
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(info->infoText->text(), "Not Enough Points");
  // 119 frames are 1.98 s, just under the 2 s asked for; two more make 2.02 s.
  Frames(119);
  EXPECT_TRUE(panelObject->activeSelf());
  Frames(2);
  EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(InfoPanelTest, ALaterMessageKeepsThePanelForItsOwnTime) {
  info->InfoPanelOn("first", 3.0f);
  Frames(60);
  info->InfoPanelOn("second", 3.0f);
  EXPECT_EQ(info->infoText->text(), "second");
  // 185 frames since the first call are 3.08 s, but the second message has had only 2.08 s of its
  // 3.
  Frames(125);  // just past 3 s from the first call
  EXPECT_TRUE(panelObject->activeSelf()) << "the first message's end must not hide the second";
  EXPECT_EQ(info->infoText->text(), "second");
  Frames(60);  // past 3 s from the second
  EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(InfoPanelTest, AMessageKeepsRealTimeWhileTheClockIsStopped) {
  engine::Time::timeScale = 0.0f;  // a pause, a tip
  info->InfoPanelOn("Progress could not be saved", 1.0f);
  Frames(65);
  engine::Time::timeScale = 1.0f;
  EXPECT_FALSE(panelObject->activeSelf()) << "a stopped clock kept the message up";
}

TEST_F(InfoPanelTest, AnEarlierMessageDoesNotHideTheResetCountDown) {
  info->InfoPanelOn("Saved", 1.0f);
  info->GameResetInfo("Reset Completed.\n Please Restart: ", 3.0f);
  // 1.17 s is past the 1 s message's end but inside the 3 s count-down.
  Frames(70);
  EXPECT_TRUE(panelObject->activeSelf());
}

TEST_F(InfoPanelTest, ResetCountDownShowsSecondsLeftThenEndsTheApplication) {
  const std::string text = "Reset Completed.\n Please Restart: ";
  info->GameResetInfo(text, 5.0f);
  EXPECT_TRUE(panelObject->activeSelf());
  std::vector<std::string> shown{info->infoText->text()};
  EXPECT_FALSE(back->activeSelf());
  // The cap of 400 frames, 6.7 s, leaves room for the 5 s count-down and still ends the loop if no
  // quit is requested.
  for (int i = 0; i < 400 && !engine::Application::QuitRequested(); ++i) {
    Frames(1);
    if (shown.back() != info->infoText->text()) shown.push_back(info->infoText->text());
  }
  ASSERT_TRUE(engine::Application::QuitRequested());
  std::vector<std::string> expected;
  // text already ends in a space, so each of the six strings has two spaces before its digit.
  for (int s = 5; s >= 0; --s) expected.push_back(text + " " + std::to_string(s));
  EXPECT_EQ(shown, expected);
}

}  // namespace
