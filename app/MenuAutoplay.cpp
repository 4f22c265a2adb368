#include "MenuAutoplay.h"

#include "control/AutoTouchPlayer.h"
#include "control/Stage1Handles.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "team/Select_go.h"
#include "team/SubsBoard.h"

namespace app {
namespace {

// Watches for each match scene; once its teams stand ready, presses the
// line-up board's start and puts a player on side 1 for that match only.
class MenuAutoplay : public engine::Component {
 public:
  void Update() override {
    game::Stage1Handles* stage = game::Stage1Handles::Instance;
    if (!stage) {
      seen_ = nullptr;
      return;
    }
    if (stage == seen_ || !stage->select || !stage->select->teamsReady()) return;
    seen_ = stage;
    if (stage->board) stage->board->Start_On_Click();
    // A child of the match scene's handles, so it goes with the match.
    engine::GameObject* person = engine::GameObject::Create("AutoTouchPlayer");
    person->transform().SetParent(&stage->gameObject()->transform());
    auto* player = person->AddComponent<game::AutoTouchPlayer>();
    player->ui = engine::UiSystem::Instance();
    player->logShowings = true;
    engine::Log::Info("autoplay: side 1 of this match is played by the game");
  }

 private:
  const game::Stage1Handles* seen_ = nullptr;
};

}  // namespace

void StartMenuAutoplay(engine::Application&) {
  engine::GameObject* watcher = engine::GameObject::Create("MenuAutoplay");
  watcher->AddComponent<MenuAutoplay>();
  engine::World::Current().scenes().DontDestroyOnLoad(watcher);
}

}  // namespace app
