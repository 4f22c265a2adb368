// The menu's player and camera by fingers in a real window: a pinch widens
// the view, a sideways drag turns her, and a drag that starts on a button
// does neither (nor clicks it).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuGestures, APinchWidensTheViewAndADragTurnsThePlayerButNotFromAButton) {
  const testkit::TempFolder dir("quenza-e2e-menu-gestures-shot");
  ASSERT_TRUE(dir.made());
  const std::filesystem::path shot = dir / "shot.png";
  const e2e::Run run =
      e2e::Quenza("--fixed-frames --mute --script " + std::string(QUENZA_SOURCE_DIR) +
                      "/tests/e2e/menu_gestures.script --screenshot " + shot.string() + " --after 9.8",
                  "menu-gestures");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  // The picture is taken through the widened view.
  EXPECT_EQ(e2e::Count(log, "view 18.0 degrees"), 1) << log;
  const std::optional<e2e::Picture> picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture);
  // She stands whole in the band between the top bar and the buttons: the
  // gap between PLAY and SETTINGS below it shows only the background.
  const glm::u8vec4 background = picture->At(360, 1000);
  int inBand = 0, inGap = 0;
  for (int y = 200; y < 420; ++y)
    for (int x = 300; x < 460; ++x) inBand += picture->At(x, y) != background;
  for (int y = 440; y < 520; ++y)
    for (int x = 352; x < 368; ++x) inGap += picture->At(x, y) != background;
  EXPECT_GT(inBand, 2000);
  EXPECT_EQ(inGap, 0);
  // Fingers 12 px closer at 0.5 degrees a pixel: from 12 to 18 degrees.
  EXPECT_EQ(e2e::Count(log, "camera zoom: field of view 18.00"), 1) << log;
  // 12 px right at 10 degrees a pixel, once: the drag from PLAY turned nothing.
  EXPECT_EQ(e2e::Count(log, "touch rotation: turned"), 1) << log;
  EXPECT_EQ(e2e::Count(log, "touch rotation: turned -120.0 degrees"), 1) << log;
  EXPECT_EQ(e2e::Count(log, "button clicked"), 0) << log;
  std::filesystem::remove_all(run.dataDir);
}

}  // namespace
