/*
 * Reads one shipped tutorial video at two levels: VideoFile hands out decoded pictures one at a
 * time, and VideoPlayer, a component on an object in a World, shows them through a texture. No
 * test runs a World frame. The player's clock moves only through Advance, so playing times depend
 * on the numbers passed in and not on the machine's speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/VideoFile.h"
#include "engine/media/VideoPlayer.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace engine {
namespace {

// A tutorial video as the game ships it: 640x360, 30 pictures a second.
const std::string kVideo = std::string(QUENZA_CONTENT_DIR) + "/videos/tutorial_bump.mp4";

TEST(VideoFile, DecodesEveryPictureInOrderAtItsSize) {
  VideoFile file;
  std::string error;
  ASSERT_TRUE(file.Open(kVideo, &error)) << error;
  EXPECT_EQ(file.width(), 640);
  EXPECT_EQ(file.height(), 360);
  EXPECT_NEAR(file.duration(), 7.0, 0.2);
  std::vector<std::uint8_t> rgba;
  double t = 0.0, last = -1.0;
  int frames = 0;
  while (file.NextFrame(rgba, t)) {
    ASSERT_EQ(rgba.size(), 640u * 360u * 4u);
    // Times must rise strictly, so a repeated picture fails too. Starting last at -1 lets the
    // first picture, at time 0, pass.
    EXPECT_GT(t, last);
    last = t;
    ++frames;
  }
  // The loop ends on any false from NextFrame, so the error text is what tells a normal end from a
  // failed decode. 7 seconds at 30 pictures a second give the 210 expected next.
  EXPECT_TRUE(file.error().empty()) << file.error();
  EXPECT_NEAR(frames, 210, 2);
  // A real picture, not one colour: the court and the stands.
  ASSERT_TRUE(file.Rewind());
  ASSERT_TRUE(file.NextFrame(rgba, t));
  EXPECT_NEAR(t, 0.0, 1e-6);
  const auto [lo, hi] = std::minmax_element(rgba.begin(), rgba.end());
  EXPECT_GT(*hi - *lo, 100);
  EXPECT_EQ(rgba[3], 255);
}

TEST(VideoFile, AFileThatIsNoVideoIsRefusedWithItsName) {
  testkit::TempFolder dir;
  ASSERT_TRUE(dir.made());
  const std::string text = (dir / "notes.mp4").string();
  testkit::WriteText(text, "<html>404 not found</html>");
  // A download cut at a third: the container's index is missing.
  const std::string cut = (dir / "cut.mp4").string();
  {
    std::ifstream in(kVideo, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The unnamed stream closes at the end of this statement, so the cut file is fully written
    // before Open reads it.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 3));
  }
  for (const std::string& path : {text, (dir / "none.mp4").string()}) {
    VideoFile file;
    std::string error;
    EXPECT_FALSE(file.Open(path, &error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(file.isOpen());
  }
  VideoFile file;
  std::string error;
  // Either outcome is accepted: a refusal, or an opening whose pictures run out. The cap of 1000,
  // well over the 210 of the whole video, keeps an endless decode from hanging the test.
  if (file.Open(cut, &error)) {
    std::vector<std::uint8_t> rgba;
    double t = 0.0;
    int frames = 0;
    while (file.NextFrame(rgba, t) && frames < 1000) ++frames;
    EXPECT_LT(frames, 1000);
  }
}

// The world member is constructed before the constructor body creates the object. The rig never
// deletes player itself.
struct PlayerRig {
  PlayerRig() {
    player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    player->SetUrl("file://" + kVideo);
  }
  World world;
  VideoPlayer* player = nullptr;
};

TEST(VideoPlayer, PlaysOnTheClockItIsGivenAndPauses) {
  PlayerRig rig;
  VideoPlayer& p = *rig.player;
  ASSERT_TRUE(p.Play()) << p.error();
  EXPECT_EQ(p.texture()->width(), 640);
  EXPECT_EQ(p.texture()->pixels().size(), 640u * 360u * 4u);
  // Play has already put a picture in the texture. The version tells whether a later call changed
  // it, without comparing pixels.
  const unsigned first = p.texture()->version();
  p.Advance(1.0);
  EXPECT_NEAR(p.time(), 1.0, 1e-9);
  EXPECT_GT(p.texture()->version(), first);
  p.Pause();
  const unsigned paused = p.texture()->version();
  p.Advance(1.0);
  EXPECT_EQ(p.texture()->version(), paused);
  EXPECT_NEAR(p.time(), 1.0, 1e-9);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.time(), 0.0);
}

TEST(VideoPlayer, LoopsOrStopsAtTheEnd) {
  for (const bool loop : {true, false}) {
    PlayerRig rig;
    VideoPlayer& p = *rig.player;
    p.isLooping = loop;
    ASSERT_TRUE(p.Play());
    // 270 steps of 1/30 make 9 seconds against a video of about 7. A looping player has wrapped
    // once and stands near 2, hence the bound of 2.5.
    for (int i = 0; i < 9 * 30; ++i) p.Advance(1.0 / 30.0);
    EXPECT_EQ(p.isPlaying(), loop) << "looping " << loop;
    if (loop) {
      EXPECT_LT(p.time(), 2.5);
    }
    EXPECT_TRUE(p.error().empty()) << p.error();
  }
}

TEST(VideoPlayer, AMissingFileIsToldNotPlayed) {
  PlayerRig rig;
  rig.player->SetUrl("/nowhere/Video_9.mp4");
  EXPECT_FALSE(rig.player->Play());
  EXPECT_FALSE(rig.player->isPlaying());
  EXPECT_NE(rig.player->error().find("Video_9.mp4"), std::string::npos);
}

}  // namespace
}  // namespace engine
