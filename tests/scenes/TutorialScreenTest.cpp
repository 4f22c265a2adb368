// HOW TO PLAY, pressed as a player presses it: the videos play, a newer copy
// is fetched once and kept, a failed fetch falls back to the shipped copy,
// and a tip opened here leaves the menu's clock alone.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "control/Tutorial_Manager.h"
#include "control/Tutorial_Video_Manager.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/UiBuilder.h"
#include "shell/MainMenu.h"
#include "support/LocalHttpServer.h"
#include "support/TextFiles.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

class TutorialScreen : public menutest::InDataFolder {
 protected:
  void Open(GameRun& run) {
    ASSERT_TRUE(run.ReachMenu());
    Press(run.menu().play);
    Press(run.menu().howToPlay);
    run.Frames(2);
  }
  // The fetch runs on its own thread, on the wall clock: frames go by
  // until it ends (the download's own limits bound it).
  static bool UntilFetched(GameRun& run) {
    for (int i = 0; i < 2000; ++i) {
      if (!run.menu().videos->downloading()) return true;
      run.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  std::string Info(GameRun& run) { return run.menu().videos->info->text(); }
  std::string Cached(int video) const {
    return (std::filesystem::path(dir.path()) / ("Video_" + std::to_string(video) + ".mp4")).string();
  }
};

TEST_F(TutorialScreen, EachVideoPlaysTheShippedCopyWhenNoAddressIsSet) {
  GameRun run(dir.path());
  Open(run);
  Tutorial_Video_Manager& videos = *run.menu().videos;
  for (const char* title : {"Spike", "Bump", "Setter Toss"}) {
    EXPECT_EQ(Info(run), title);
    ASSERT_TRUE(videos.vp->isPlaying()) << videos.vp->error();
    EXPECT_NE(videos.vp->url().find("content/videos/"), std::string::npos) << videos.vp->url();
    const unsigned before = videos.vp->texture()->version();
    run.Frames(30);
    EXPECT_GT(videos.vp->texture()->version(), before) << title << " stands still";
    Press(run.menu().videoNext);
    run.Frames(1);
  }
  EXPECT_EQ(Info(run), "Spike");  // round again
  Press(run.menu().videoPrevious);
  EXPECT_EQ(Info(run), "Setter Toss");
  Press(run.menu().videoPlay);
  EXPECT_FALSE(videos.vp->isPlaying());
  EXPECT_EQ(engine::ui::ButtonCaption(run.menu().videoPlay)->text(), "PLAY");
  Press(run.menu().videoPlay);
  EXPECT_TRUE(videos.vp->isPlaying());
}

TEST_F(TutorialScreen, EachVideoOpensTheTipThatTeachesItAndNoOther) {
  EXPECT_EQ(Tutorial_Video_Manager::TipForVideo(0), 0);
  EXPECT_EQ(Tutorial_Video_Manager::TipForVideo(1), 1);
  EXPECT_EQ(Tutorial_Video_Manager::TipForVideo(2), -1);  // no tip teaches the setter's toss
  GameRun run(dir.path());
  Open(run);
  Press(run.menu().videoNext);  // Bump
  run.Frames(1);
  Press(run.menu().videoTip);
  Tutorial_Manager& tips = *run.menu().menuTips;
  ASSERT_TRUE(tips.MainPanel->activeSelf());
  EXPECT_EQ(tips.info->text(), "Bump");
  EXPECT_FALSE(run.menu().videos->vp->isPlaying());
  // The menu has no match to stop: its clock runs on under the tip.
  run.Frames(5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
  tips.StopPlay();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
  Press(run.menu().videoNext);  // Setter Toss
  run.Frames(1);
  EXPECT_FALSE(run.menu().videoTip->gameObject()->activeSelf());
}

TEST_F(TutorialScreen, ANewerCopyIsFetchedOnceThenPlayedFromTheDataFolder) {
  testkit::LocalHttpServer server;
  ASSERT_TRUE(server.running());
  const std::string shipped = std::string(QUENZA_CONTENT_DIR) + "/videos/tutorial_spike.mp4";
  server.Ok("/spike.mp4", testkit::ReadText(shipped));
  server.Start();
  {
    GameRun run(dir.path());
    ASSERT_TRUE(engine::PreferenceStore::Shared().SetString("TutorialVideoURL0", server.Url("/spike.mp4")));
    Open(run);
    ASSERT_TRUE(UntilFetched(run)) << Info(run);
    EXPECT_EQ(Info(run), "Spike\n Completed ");
    EXPECT_TRUE(run.menu().videos->vp->isPlaying());
    EXPECT_EQ(run.menu().videos->vp->url(), "file://" + Cached(0));
    EXPECT_EQ(testkit::ReadText(Cached(0)).size(), testkit::ReadText(shipped).size());
  }
  // Again, with the server's copy gone: the kept one plays at once.
  server.Raw("/spike.mp4", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
  GameRun again(dir.path());
  Open(again);
  EXPECT_FALSE(again.menu().videos->downloading());
  EXPECT_EQ(Info(again), "Spike");
  EXPECT_EQ(again.menu().videos->vp->url(), "file://" + Cached(0));
}

TEST_F(TutorialScreen, AFailedFetchKeepsNothingAndPlaysTheShippedCopy) {
  testkit::LocalHttpServer server;
  ASSERT_TRUE(server.running());
  // A server's error page, which must never be kept as the video.
  server.Raw("/spike.mp4",
             {"HTTP/1.1 503 Busy\r\nContent-Length: 11\r\nConnection: close\r\n\r\ntry later!!"});
  server.Start();
  GameRun run(dir.path());
  ASSERT_TRUE(engine::PreferenceStore::Shared().SetString("TutorialVideoURL0", server.Url("/spike.mp4")));
  Open(run);
  ASSERT_TRUE(UntilFetched(run)) << Info(run);
  EXPECT_EQ(Info(run), "Spike\n Could not load the newer video");
  EXPECT_TRUE(run.menu().videos->vp->isPlaying());
  EXPECT_NE(run.menu().videos->vp->url().find("content/videos/tutorial_spike.mp4"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Cached(0)));
  EXPECT_FALSE(std::filesystem::exists(Cached(0) + ".part"));
}

TEST_F(TutorialScreen, AKeptCopyThatDoesNotPlayIsDroppedForTheShippedOne) {
  testkit::WriteText(Cached(1), "<html>an error page kept by an older build</html>");
  GameRun run(dir.path());
  Open(run);
  Press(run.menu().videoNext);  // Bump
  run.Frames(1);
  EXPECT_TRUE(run.menu().videos->vp->isPlaying());
  EXPECT_EQ(Info(run), "Bump");
  EXPECT_FALSE(std::filesystem::exists(Cached(1)));
}

}  // namespace
}  // namespace game
