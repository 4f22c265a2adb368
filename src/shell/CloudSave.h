#pragma once
// The menu's loading page: shown while the save source is decided and the
// user's team is placed in the menu, closed when the save manager reports
// that loading is done. Its messages go to a small board for 5 seconds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CloudSave : public engine::Component {
 public:
  engine::Ref<engine::GameObject> info_board;
  engine::Ref<engine::Text> debugText;
  engine::Ref<engine::Text> alldebugText;
  engine::Ref<engine::GameObject> LoadingPage;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void Load();
  void AfterLoad();
  void Save();
  void Post(const std::string& message);

 private:
  engine::Coroutine HideBoardLater();
  engine::Subscription loaded_, message_;
  engine::CoroutineScheduler::Id boardTimer_;
};

}  // namespace game
