// The computer's match in a real window, judged from its screenshot as a
// player would: something is drawn, the court is orange where it should be,
// the net's tape runs where the camera's viewpoint puts it, the ball shows
// where it flies, and the score board has something to read.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "e2e/E2eSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "support/PictureCamera.h"
#include "support/TempFolder.h"

namespace {

bool Orange(glm::u8vec4 c) { return c.r > 170 && c.g > 70 && c.g < 175 && c.b < 90; }
bool Bright(glm::u8vec4 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool BallColour(glm::u8vec4 c) {
  const bool yellow = c.r > 170 && c.g > 140 && c.b < 110;
  const bool blue = c.b > 120 && c.r < 90;
  return yellow || blue;
}

class MatchScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shotFile = testkit::NewTempFolder("quenza-e2e-rally") / "rally.png";
    // A rally of teams 1 and 2, seed 3: six seconds in, the ball is in the air.
    run = e2e::Quenza(
        "--match 1,2 --cpu --seed 3 --fixed-frames --mute --screenshot " + shotFile.string() + " --after 6",
        "rally");
    shot = e2e::LoadPng(shotFile);
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(shotFile.parent_path());
    std::filesystem::remove_all(run.dataDir);
  }

  // The camera the screenshot was taken with, from the program's log.
  static engine::Camera* Camera(engine::World&) {
    const std::string log = run.Log();
    const std::vector<float> at = e2e::LogNumbers(log, "screenshot camera at");
    if (at.size() < 7) return nullptr;
    const glm::vec3 p(at[0], at[1], at[2]), f(at[3], at[4], at[5]);
    engine::Camera* cam = testkit::CameraLookingAt("cam", p, p + f);
    cam->SetFieldOfView(at[6]);
    return cam;
  }
  static glm::ivec2 OnScreen(const engine::Camera& cam, glm::vec3 world) {
    const glm::vec3 s = cam.WorldToScreenPoint(world, 720.0f, 1280.0f);
    return {static_cast<int>(std::lround(s.x)), 1280 - static_cast<int>(std::lround(s.y))};
  }

  void APictureOfTheMatch();
  void TheCameraStandsWhereTheViewpointTablePutsIt();
  void TheCourtIsOrangeAndTheNetTapeWhereTheCameraPutsThem();
  void TheBallShowsWhereItFlies();
  void TheScoreBoardHasSomethingToRead();

  static inline e2e::Run run;
  static inline std::optional<e2e::Picture> shot;
  static inline std::filesystem::path shotFile;
};

// One run of the program serves every check: a windowed match is the slow part.
TEST_F(MatchScreen, ARallyFrameLooksLikeAMatch) {
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(shot) << "no screenshot; output:\n" << run.output;
  {
    SCOPED_TRACE("a picture");
    APictureOfTheMatch();
  }
  {
    SCOPED_TRACE("the camera");
    TheCameraStandsWhereTheViewpointTablePutsIt();
  }
  {
    SCOPED_TRACE("the court and the net");
    TheCourtIsOrangeAndTheNetTapeWhereTheCameraPutsThem();
  }
  {
    SCOPED_TRACE("the ball");
    TheBallShowsWhereItFlies();
  }
  {
    SCOPED_TRACE("the score board");
    TheScoreBoardHasSomethingToRead();
  }
}

void MatchScreen::APictureOfTheMatch() {
  EXPECT_EQ(shot->width, 720);
  EXPECT_EQ(shot->height, 1280);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < shot->height; y += 3)
    for (int x = 0; x < shot->width; x += 3) {
      const glm::u8vec4 c = shot->At(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 500u) << "the picture is nearly uniform";
}

void MatchScreen::TheCameraStandsWhereTheViewpointTablePutsIt() {
  const std::vector<float> at = e2e::LogNumbers(run.Log(), "screenshot camera at");
  ASSERT_GE(at.size(), 7u);
  // Side 1's camera during a rally: 160 up, 235 behind its end, looking along +z.
  EXPECT_NEAR(at[1], 160.0f, 1.0f);
  EXPECT_NEAR(at[2], -235.0f, 1.0f);
  EXPECT_LE(std::abs(at[0]), 35.0f);
  EXPECT_GT(at[5], 0.5f);
  EXPECT_NEAR(at[6], 42.0f, 1.0f);
}

void MatchScreen::TheCourtIsOrangeAndTheNetTapeWhereTheCameraPutsThem() {
  engine::World world;
  engine::Camera* cam = Camera(world);
  ASSERT_NE(cam, nullptr) << run.Log();
  // Points of side 1's court between the players: most show the floor.
  int orange = 0, looked = 0;
  for (float x : {-38.0f, -20.0f, 0.0f, 20.0f, 38.0f})
    for (float z : {-85.0f, -55.0f, -35.0f}) {
      const glm::ivec2 p = OnScreen(*cam, {x, 0.0f, z});
      if (!shot->Inside(p.x, p.y)) continue;
      ++looked;
      orange += Orange(shot->At(p.x, p.y));
    }
  ASSERT_GE(looked, 10);
  EXPECT_GE(orange, looked * 2 / 3) << orange << " of " << looked << " court points are orange";
  // The white tape along the top of the net, 2.24 m up.
  int tape = 0, columns = 0;
  for (float x = -40.0f; x <= 40.0f; x += 10.0f) {
    const glm::ivec2 p = OnScreen(*cam, {x, 22.4f - 0.35f, 0.0f});
    if (!shot->Inside(p.x, p.y)) continue;
    ++columns;
    bool found = false;
    for (int dy = -4; dy <= 4 && !found; ++dy)
      if (shot->Inside(p.x, p.y + dy)) found = Bright(shot->At(p.x, p.y + dy));
    tape += found;
  }
  ASSERT_GE(columns, 5);
  EXPECT_GE(tape, columns * 2 / 3) << tape << " of " << columns << " columns show the tape";
}

void MatchScreen::TheBallShowsWhereItFlies() {
  const std::vector<float> ball = e2e::LogNumbers(run.Log(), "screenshot ball at");
  ASSERT_GE(ball.size(), 6u) << run.Log();
  EXPECT_GT(ball[1], 10.0f) << "the ball should be in the air six seconds in";
  const int bx = static_cast<int>(ball[3]), by = static_cast<int>(ball[4]);
  ASSERT_TRUE(shot->Inside(bx, by)) << bx << ", " << by;
  int pixels = 0;
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -8; dx <= 8; ++dx)
      if (shot->Inside(bx + dx, by + dy) && BallColour(shot->At(bx + dx, by + dy))) ++pixels;
  EXPECT_GE(pixels, 12) << "ball colours near (" << bx << ", " << by << ")";
}

void MatchScreen::TheScoreBoardHasSomethingToRead() {
  // The board hangs at the top centre in portrait.
  int bright = 0, dark = 0;
  for (int y = 100; y < 260; ++y)
    for (int x = 160; x < 560; ++x) {
      const glm::u8vec4 c = shot->At(x, y);
      bright += Bright(c);
      dark += c.r < 70 && c.g < 70 && c.b < 90;
    }
  EXPECT_GT(bright, 300) << "no figures on the board";
  EXPECT_GT(dark, 3000) << "no board behind them";
}

TEST(NoDisplay, AWindowWithoutGlSaysSoAndHeadlessStillRuns) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const e2e::Run windowed = e2e::Quenza("--seconds 1", "nogl");
  EXPECT_EQ(windowed.status, 1) << windowed.output;
  EXPECT_NE(windowed.output.find("--headless"), std::string::npos) << windowed.output;
  const e2e::Run headless = e2e::Quenza("--headless --seconds 1", "nogl-headless");
  EXPECT_EQ(headless.status, 0) << headless.output;
  std::filesystem::remove_all(windowed.dataDir);
  std::filesystem::remove_all(headless.dataDir);
}

}  // namespace

namespace {

// A copy of the content with one file damaged or gone.
class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.made());
    std::filesystem::copy(std::string(QUENZA_SOURCE_DIR) + "/content", dir.path(),
                          std::filesystem::copy_options::recursive);
    setenv("QUENZA_CONTENT_DIR", dir.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("QUENZA_CONTENT_DIR"); }
  testkit::TempFolder dir{"quenza-e2e-content"};
};

TEST_F(BrokenContent, AMissingOrBrokenFileStopsStartUpNamingIt) {
  struct Case {
    const char* file;
    bool remove;
  };
  for (const Case& c : {Case{"models/player.glb", false}, Case{"models/hair_bun.glb", true},
                        Case{"models/ball_bands.glb", false}, Case{"sounds/whistle.ogg", true},
                        Case{"music/menu.ogg", false}, Case{"fonts/DejaVuSans.ttf", true}}) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = dir / c.file;
    const std::filesystem::path keep = dir / "kept.file";
    std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
    if (c.remove)
      std::filesystem::remove(file);
    else
      std::ofstream(file, std::ios::binary | std::ios::trunc) << "glTF but not really";
    const e2e::Run run = e2e::Quenza("--match 1,2 --cpu --frames 5 --mute", "broken");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.file), std::string::npos) << run.output;
    std::filesystem::rename(keep, file);
    std::filesystem::remove_all(run.dataDir);
  }
}

}  // namespace

namespace {

// Drawing one frame in seven leaves the game as it was: the picture taken
// at six seconds is of the same moment, the ball in the same place.
TEST(MatchScreenDrawEvery, ASparselyDrawnRunPicturesTheSameMoment) {
  const testkit::TempFolder dir("quenza-e2e-draw-every");
  ASSERT_TRUE(dir.made());
  std::vector<float> ball[2];
  for (int i = 0; i < 2; ++i) {
    const std::string shot = (dir / ("shot" + std::to_string(i) + ".png")).string();
    const e2e::Run run =
        e2e::Quenza(std::string("--match 1,2 --cpu --seed 3 --fixed-frames --mute ") +
                        (i == 1 ? "--draw-every 7 " : "") + "--screenshot " + shot + " --after 6",
                    "draw-every");
    ASSERT_EQ(run.status, 0) << run.output;
    ball[i] = e2e::LogNumbers(run.Log(), "screenshot ball at");
    std::filesystem::remove_all(run.dataDir);
    ASSERT_TRUE(e2e::LoadPng(shot)) << "no picture with --draw-every";
  }
  ASSERT_GE(ball[0].size(), 3u);
  EXPECT_EQ(ball[0], ball[1]);
}

}  // namespace
