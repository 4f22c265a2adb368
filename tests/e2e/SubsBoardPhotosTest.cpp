// The substitution board in a real window: SUBS between the first two
// rallies opens it, and the cards show their players' portraits.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "e2e/E2eSupport.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

namespace {

TEST(SubsBoardE2E, TheBoardsCardsShowThePlayersPortraits) {
  const testkit::TempFolder dir("quenza-e2e-board-photos");
  const std::string shot = dir.path() + "/board.png";
  // Every frame drawn: a portrait is taken on a drawn frame.
  const std::string command = std::string(QUENZA_BINARY) +
                              " --mute --fixed-frames --match 9,10 --seed 2 --autoplay --data-dir " +
                              dir.path() + " --script " + QUENZA_SOURCE_DIR +
                              "/tests/e2e/subs_board_photos.script --screenshot " + shot + " --after 32.5";
  int status = -1;
  const std::string output = testkit::Execute(command + " 2>&1", &status);
  ASSERT_EQ(status, 0) << output;
  const auto picture = e2e::LoadPng(shot);
  ASSERT_TRUE(picture);
  // The photos of the front row's left card and of the first bench card
  // (portrait 720x1280), whole but for their rounded edges.
  for (const glm::ivec4& photo : {glm::ivec4(66, 274, 102, 320), glm::ivec4(26, 640, 62, 686)}) {
    const e2e::PhotoLook look = e2e::LookAtPhoto(*picture, photo);
    EXPECT_TRUE(look.ShowsAPlayer()) << "at " << photo.x << "," << photo.y << ": " << look.shades
                                     << " shades, " << look.backdrop << " of " << look.pixels << " backdrop";
  }
}

}  // namespace
