#pragma once
// What the match and the team need of the user's progress, apart from where
// it is kept: the save manager implements it and registers itself here, so
// the rally, the spawning and the kits read the own team and the league
// without knowing the save folder, the cipher or the preference store.
// With no keeper registered there is no progress to read and nothing saves.
#include <memory>

#include "data/MYT_PlayerData.h"
#include "data/SaveState.h"
#include "engine/core/Event.h"

namespace game {

class ProgressService {
 public:
  // The keeper in use; set and cleared by the keeper itself.
  static inline ProgressService* Ins = nullptr;

  // Raised by team spawning once the user's team stands in the menu.
  engine::Event<> OnLoaded;
  // Hook for team spawning: it subscribes SpawnPlayer.P1_Respawn_MYTeam here.
  // Raised after the save-source decision and after a reset; with no
  // spawner subscribed nothing happens.
  engine::Event<> RespawnMyTeamRequested;

  virtual ~ProgressService() = default;
  // The live progress.
  virtual SaveState& State() = 0;
  // The own-team entry of player `id`, or none.
  virtual std::shared_ptr<MYT_PlayerData> FetchMYTByID(int id) const = 0;
  // Writes the progress (the league's results); false when it could not be
  // stored.
  virtual bool Save_State() = 0;
  // Writes the settings record (`reset`: the defaults); false when it could
  // not be stored, and the player is told.
  virtual bool Save_GameData(bool reset) = 0;
};

}  // namespace game
