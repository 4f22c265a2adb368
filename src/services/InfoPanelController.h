#pragma once
// The one place where the game shows short messages: rule refusals, "Not
// Enough Points" and the like, and the count-down that ends the application
// after a save reset.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class InfoPanelController : public engine::Component {
 public:
  // The first one made registers itself; later ones leave it alone.
  static inline InfoPanelController* Ins = nullptr;
  engine::SingleInstance<InfoPanelController> instance_{Ins, this};

  engine::Ref<engine::GameObject> panel;  // its first child
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::GameObject> ButtonBack;

  // Shows the message for `waittime` real seconds, so a stopped clock (a
  // pause, a tip) never keeps it up for good. A later message keeps the
  // panel for its own time: an earlier one's end no longer hides it.
  void InfoPanelOn(const std::string& text, float waittime);
  // Shows `text` with the seconds left, then ends the application.
  void GameResetInfo(const std::string& text, float waittime);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine HideAfter(std::string text, float waittime, int shown);
  int shown_ = 0;  // messages shown so far; the latest one owns the panel
  engine::Coroutine CountDownAndQuit(std::string text, float waittime);
};

}  // namespace game
