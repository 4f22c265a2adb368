#pragma once
// The human side's time-out, called from the serve panel between rallies: it
// costs points and one of the side's two time-outs per set, restores that
// side's stamina and ends with a skip button that sets the rally up again.
// The same panel switches the side's block between two and three players.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BallEvent;

class TimeOut_Manager : public engine::Component {
 public:
  static constexpr int kTimeOutPrice = 50;
  static constexpr float kMessageTime = 3.0f;

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::Text> Points;
  engine::Ref<engine::Text> TimeOut_Txt;
  engine::Ref<engine::Text> Recover_Txt;
  engine::Ref<engine::Slider> RecoverRing;
  engine::Ref<engine::GameObject> Skip_Button;
  engine::Ref<engine::GameObject> ServePanel;
  engine::Ref<engine::GameObject> TimeOutPanel;
  engine::Ref<engine::Image> Blockers_2_Image;
  engine::Ref<engine::Image> Blockers_3_Image;
  bool P1 = true;

  void Click_TimeOut();
  void Click_Skip_TimeOut();
  void Click_Blockers();

  // The panel side's time-outs left in this set.
  int TimeOutsLeft() const;
  // A time-out can be called: the rally is set up and waits for its serve,
  // and no time-out is running.
  bool CanCallNow() const;
  // The time-out screen is up and its ring still filling.
  bool timeOutRunning() const { return running_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int* SideTimeOuts() const;
  bool* SideThreeBlockers() const;
  void ShowBalance();
  void ShowTimeOuts();
  void ShowBlockers();
  void ShowPanelValues();
  engine::Coroutine TimeOutSequence();

  bool running_ = false;
  engine::Subscription gameStartSub_;
};

}  // namespace game
