#pragma once
// One run of the game's long-lived save managers as the start-up scene makes
// them: the content holder, the save manager, and the first frame, at which
// they load the content, the settings and the progress.
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "save/SaveManager.h"
#include "support/RunFrames.h"

namespace testkit {

struct SaveSession {
  engine::World world;
  game::DataList* data = nullptr;
  game::SaveManager* save = nullptr;

  // Without `start` the first frame is the test's to run.
  explicit SaveSession(bool start = true) {
    data = engine::GameObject::Create("DataList")->AddComponent<game::DataList>();
    save = engine::GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
    if (start) RunFrames(world, 1);
  }

  // The player's squad by player ID, in squad order.
  std::vector<int> Squad() const {
    std::vector<int> ids;
    for (const auto& p : save->State().MyTeam) ids.push_back(p->ID);
    return ids;
  }
  // Whether a notice for the player holds `piece`.
  bool Told(const std::string& piece) const {
    for (const std::string& notice : save->playerNotices)
      if (notice.find(piece) != std::string::npos) return true;
    return false;
  }
  std::string Notices() const {
    std::string all;
    for (const std::string& notice : save->playerNotices) all += notice + "\n";
    return all;
  }
};

}  // namespace testkit
