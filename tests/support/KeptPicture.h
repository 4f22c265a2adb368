#pragma once
// An interface drawn on the CPU (tests/engine/ui's rasteriser) and kept as a
// PNG in the temporary folder's quenza-hud/, where docs/match-hud.md sends a
// person to look at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/UiDrawList.h"
#include "engine/ui/UiRaster.h"

namespace testkit {

struct KeptPicture {
  uitest::Picture picture;
  std::string file;
};

inline KeptPicture DrawAndKeep(const engine::UiDrawList& list, glm::vec2 screen, glm::vec4 background,
                               const std::string& name) {
  KeptPicture kept{
      uitest::Rasterise(list, static_cast<int>(screen.x), static_cast<int>(screen.y), background), {}};
  const auto dir = std::filesystem::temp_directory_path() / "quenza-hud";
  std::filesystem::create_directories(dir);
  kept.file = (dir / name).string();
  EXPECT_TRUE(uitest::WritePng(kept.picture, kept.file));
  return kept;
}

}  // namespace testkit
