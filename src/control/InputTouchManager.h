#pragma once
// The touch input of one screen. For now it holds the serve control: at each
// rally start it shows the serve prompt to a human server, the tap control to
// a human receiver while the computer serves, or starts the serve by itself
// after 2 s when the computer plays both sides; pressing a serve control
// starts the serve, sets the toss and, for a human server, brings up the
// power ring after the toss.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;
class DataList;
class SoundMger;

class InputTouchManager : public engine::Component {
 public:
  // Serve types with a toss of their own.
  static constexpr int kServeFloat = 2;
  static constexpr int kServeJump = 3;
  static constexpr float kAutoServeWait = 2.0f;  // game time

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::GameObject> clickTServe;
  engine::Ref<engine::GameObject> Serve_button;
  engine::Ref<engine::GameObject> Tap_button;
  engine::Ref<engine::GameObject> Subs_button;
  engine::Ref<engine::GameObject> scoreboard;
  int serveType = 0;
  engine::Ref<SoundMger> soundManager;
  engine::Ref<DataList> data;
  bool P1input = true;

  // The touch controls' power ring and the tutorial's serve tip. Both belong
  // to other pieces of the control layer; the scene builder wires them, and
  // while one is empty the serve goes on without it.
  std::function<void(bool)> PowerRingOnLink;
  std::function<void(int)> Tutorial_GameStart_ClickLink;
  std::function<bool()> TutorialAnimPlayingLink;

  // At every rally start: prepares the serve prompt.
  void ServePanel_On();
  // Starts the serve; 0 picks type 2 or 3 at random.
  void ServeNow(int _serveType);
  void ScoreboardOn();
  // After the serve has started: the toss, then the power ring for a human.
  engine::Coroutine ServeHit(bool P1);
  // Both sides computer-steered: serve by itself after 2 s of game time.
  engine::Coroutine Click_To_Start_Auto_ON();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription gameStartSub_;
};

}  // namespace game
