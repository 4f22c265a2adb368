// The real "Stage 1" scene's interface during a computer match: drawn on the
// CPU at a rally, at the set break and at the end, and checked for what a
// player must see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaster.h"
#include "engine/ui/UiSystem.h"
#include "match/BallEvent.h"
#include "match/GameScoreManager.h"
#include "match/Game_Statistics.h"
#include "match/popUpTextControl.h"
#include "scenes/GameBoot.h"
#include "scenes/Stage1Scene.h"
#include "scenes/stage1/HudPanels.h"
#include "shell/SimulationDriver.h"
#include "support/KeptPicture.h"
#include "support/PictureCamera.h"
#include "support/TempFolder.h"

namespace {

// Looks at the screen at three moments of the match and keeps what it saw.
class Look : public engine::Component {
 public:
  Look(engine::UiSystem* ui, glm::vec2 screen, std::string prefix)
      : ui_(ui), screen_(screen), prefix_(std::move(prefix)) {}
  // Each flag goes up once and stays up, so a moment is drawn in the first frame that meets its
  // condition and the test can see afterwards which moments came.
  bool rally = false, setBreak = false, result = false;
  std::string scoreShown, namesShown, refereeShown;
  int setBreakGlyphBatches = 0;

  void LateUpdate() override {
    game::Stage1Handles* h = game::Stage1Handles::Instance;
    // Until the stage has published its handles, score and statistics there is nothing to read, so
    // such frames are skipped.
    if (!h || !h->score || !h->stats) return;
    game::GameScoreManager& score = *h->score;
    // settle_ starts at 0, so the first frame with two points on the board passes this check and
    // only sets the wait. Seen at 12.0 s, settle_ becomes 12.4 and the picture is taken in the
    // first later frame that still meets the other conditions.
    if (!rally && score.P1Score + score.P2Score >= 2 && h->ball && h->ball->referee_Board &&
        engine::Time::time > settle_) {
      if (settle_ == 0.0) {
        settle_ = engine::Time::time + 0.4;  // the call has grown in
        return;
      }
      rally = true;
      // Read from the board's text and not from the score's numbers, so a board that stopped
      // following the score shows up in the test.
      scoreShown = score.P1ScoreText->text() + "-" + score.P2ScoreText->text();
      refereeShown = h->ball->referee_Board->shownText();
      Draw("rally");
    }
    if (!setBreak && h->stats->MatchStats_Panel && h->stats->MatchStats_Panel->activeInHierarchy()) {
      setBreak = true;
      Draw("setbreak");
      // The panel is up this very frame with the teams' names in it.
      for (engine::Text* t : h->stats->MatchStats_Panel->GetComponentsInChildren<engine::Text>())
        if (t->gameObject()->name().ends_with("Name")) namesShown += t->text() + " ";
    }
    if (!result && score.GameWinPanel && score.GameWinPanel->activeInHierarchy()) {
      result = true;
      Draw("result");
    }
  }

 private:
  void Draw(const std::string& moment) {
    // Full size to look at, and half size (the same layout, every size
    // halved) small enough to keep with the documentation.
    for (float k : {1.0f, 0.5f}) {
      // The portrait rally gives "match-portrait-rally.png" and "match-portrait-rally-small.png";
      // the prefix keeps the two orientations from overwriting each other.
      const std::string name = prefix_ + "-" + moment + (k < 1.0f ? "-small" : "") + ".png";
      const glm::vec2 screen = screen_ * k;
      engine::UiDrawList list;
      // The camera matrix is worked out again for the halved screen, so canvases in the world
      // shrink together with those on the screen: 720x1280 becomes 360x640.
      ui_->BuildDrawList(screen, testkit::ViewProjection(engine::Camera::main(), screen), list);
      testkit::DrawAndKeep(list, screen, {0.85f, 0.45f, 0.18f, 1.0f}, name);
    }
  }
  // Borrowed from the test, which has to keep the UiSystem alive for as long as app.Run() is
  // going.
  engine::UiSystem* ui_;
  glm::vec2 screen_;
  std::string prefix_;
  double settle_ = 0.0;
};

struct Orientation {
  const char* name;
  int width, height;
};

class MatchHudScene : public ::testing::TestWithParam<Orientation> {
 protected:
  // The screen size is shared by the whole test program, so it goes back to portrait even when the
  // test stops at a failed ASSERT.
  void TearDown() override { engine::Screen::SetSize(720, 1280); }
};

TEST_P(MatchHudScene, AComputerMatchShowsItsScoreCallsBreakAndResult) {
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  const testkit::TempFolder data("quenza-hud");
  ASSERT_TRUE(data.made());
  const std::string previous = engine::DataFolder::persistentDataPath();
  engine::DataFolder::SetPersistentDataPath(data.path());
  {
    engine::ApplicationOptions run;
    run.headless = true;
    // The application and the driver both get a fixed seed, so repeated runs play from the same
    // starting point.
    run.seed = 4;
    engine::Application app(run);
    engine::UiSystem ui;
    std::string error;
    ASSERT_TRUE(ui.LoadFonts(error)) << error;
    ASSERT_TRUE(game::Boot(app, game::BootOptions{}, &error)) << error;
    game::SimulationOptions options;
    options.seed = 4;
    // Five points and three sets keep the match short and still leave room for a break between
    // sets.
    options.points = 5;
    options.sets = 3;
    engine::GameObject* driverObject = engine::GameObject::Create("SimulationDriver");
    auto* driver = driverObject->AddComponent<game::SimulationDriver>(options);
    // The driver and Look share this object, so it must outlive scene changes; otherwise both
    // would go when a new scene loads.
    app.world().scenes().DontDestroyOnLoad(driverObject);
    auto* look = driverObject->AddComponent<Look>(&ui, glm::vec2(GetParam().width, GetParam().height),
                                                  std::string("match-") + GetParam().name);
    app.Run();
    EXPECT_EQ(driver->phase(), game::SimulationDriver::Phase::Finished) << driver->error();
    EXPECT_TRUE(look->rally);
    EXPECT_TRUE(look->setBreak);
    EXPECT_TRUE(look->result);
    // The rally picture waits for two points, so "0-0" here would mean that the texts lag behind
    // the score.
    EXPECT_NE(look->scoreShown, "0-0");
    // The names have to come from the teams in play: find returns npos when a text is absent, so
    // "HOME" must be missing and "POL" present.
    EXPECT_EQ(look->namesShown.find("HOME"), std::string::npos) << look->namesShown;
    EXPECT_NE(look->namesShown.find("POL"), std::string::npos) << look->namesShown;
    // Every rally ends with a call on the referee's board.
    EXPECT_TRUE(look->refereeShown == "IN" || look->refereeShown == "OUT" || look->refereeShown == "ACE" ||
                look->refereeShown == "NET" || look->refereeShown == "FAULT" ||
                look->refereeShown == "4 HITS")
        << look->refereeShown;
  }
  engine::DataFolder::SetPersistentDataPath(previous);
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchHudScene,
                         ::testing::Values(Orientation{"portrait", 720, 1280},
                                           Orientation{"landscape", 1280, 720}),
                         [](const ::testing::TestParamInfo<Orientation>& p) { return p.param.name; });

}  // namespace
