#pragma once
// The single holder of the game's data: the fixed content (teams, players,
// items) and the live settings record. The save manager fills the lists once
// at start-up; the records in them are shared, never copied.
#include <memory>
#include <vector>

#include "data/GameData.h"
#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace game {

class DataList : public engine::Component {
 public:
  // The first holder created registers itself; later ones leave it alone.
  static inline DataList* Instance = nullptr;
  engine::SingleInstance<DataList> instance_{Instance, this};

  DataList();
  void OnDestroy() override;

  // The live settings record (which object that is belongs to the save manager).
  std::shared_ptr<game::GameData> gameData;
  // Indexed by ID. An entry that failed to load is empty.
  std::vector<std::shared_ptr<game::TeamData>> TeamData;
  std::vector<std::shared_ptr<game::PlayerData>> PlayerData;
  std::vector<std::shared_ptr<game::ItemData>> itemData;
};

// The live settings record, or null before the save manager has loaded one.
inline GameData* CurrentSettings() {
  return DataList::Instance ? DataList::Instance->gameData.get() : nullptr;
}

}  // namespace game
