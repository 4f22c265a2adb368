/*
 * Builds a stadium with floor, net and stands at a chosen graphics level, then checks whether the
 * stands survive Graphic_adjust. The level goes into a DataList before the stadium is activated,
 * and the test looks for a child named "Stands" once the world has flushed its destroyed objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "shell/Arena.h"
#include "shell/GameSettingManager.h"
#include "shell/Graphic_adjust.h"

namespace game {
namespace {

// A match hall made the way the match scene makes it, at a graphics level.
struct HallAt {
  explicit HallAt(int graphicDetail) {
    data = engine::GameObject::Create("DataList")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    data->gameData->graphic_detail = graphicDetail;
    stadium = engine::GameObject::Create("Stadium");
    // Stays inactive until the stands are in the component's list, so waking it cannot find that
    // list still empty.
    stadium->SetActive(false);
    const ArenaParts parts =
        BuildArena(engine::GameObject::Create("Floor"), engine::GameObject::Create("Net"), stadium);
    stadium->AddComponent<Graphic_adjust>()->destroyObj_ForLOWGraphic.emplace_back(parts.stands);
    stadium->SetActive(true);
    world.FlushDestroyed();
  }
  bool HasStands() const { return stadium->transform().Find("Stands") != nullptr; }
  engine::World world;
  DataList* data = nullptr;
  engine::GameObject* stadium = nullptr;
};

TEST(GraphicAdjust, OnlyTheLowLevelLeavesTheStandsOut) {
  struct Case {
    int level;
    bool stands;
  };
  // A level of -5 must behave like the low one.
  for (const Case c : {Case{GraphicLevel::kLow, false}, Case{-5, false}, Case{GraphicLevel::kNormal, true},
                       Case{GraphicLevel::kHigh, true}}) {
    HallAt hall(c.level);
    EXPECT_EQ(hall.HasStands(), c.stands) << "graphics level " << c.level;
  }
}

}  // namespace
}  // namespace game
