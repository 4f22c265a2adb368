#pragma once
// The menu's contact links, and the promotion icon of another game that
// fades in, stays ten seconds and fades out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The publisher's addresses: settings of the build, set where the menu is made.
struct ContactAddresses {
  std::string mail = "mailto:support@quenza-volleyball.example";
  std::string supporter = "https://quenza-volleyball.example/support";
  std::string social = "https://social.example/quenzavolleyball";
  std::string videos = "https://video.example/@quenzavolleyball";
  std::string newGameStore = "https://store.example/apps/quenza-beach";
};

class Contact_Click : public engine::Component {
 public:
  ContactAddresses addresses;

  void Mail_OnClick();
  void Supporter_OnClick();
  void Social_OnClick();
  void Videos_OnClick();
  // The address last asked for, for what the player sees when it fails.
  const std::string& lastAddress() const { return last_; }

 private:
  void Open(const std::string& url);
  std::string last_;
};

class ShowNewGame : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> NewGameIcon;
  std::string storeAddress = ContactAddresses{}.newGameStore;

  void Start() override;
  void Click();

 private:
  engine::Coroutine IconSequence();
};

}  // namespace game
