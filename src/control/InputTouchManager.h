#pragma once
// The touch input of one screen. For now it holds the serve control and the
// setter options. Serve: at each rally start it shows the serve prompt to a
// human server, the tap control to a human receiver while the computer
// serves, or starts the serve by itself after 2 s when the computer plays
// both sides; pressing a serve control starts the serve, sets the toss and,
// for a human server, brings up the power ring after the toss. Setter
// options: when a side's setter is picked for the second ball, a human gets
// the options panel and the computer draws one of them after a short pause;
// each option writes the aim of the setter's ball and sends the setter.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include "match/ActionState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BallEvent;
class DataList;
class Setter_Ring_Manager;
class SoundMger;

class InputTouchManager : public engine::Component {
 public:
  // Serve types with a toss of their own.
  static constexpr int kServeFloat = 2;
  static constexpr int kServeJump = 3;
  static constexpr float kAutoServeWait = 2.0f;  // game time

  engine::Ref<BallEvent> ballEvent;
  engine::Ref<engine::GameObject> lightRing;
  engine::Ref<engine::GameObject> TossPosRing;
  engine::Ref<engine::GameObject> SetterRing;
  engine::Ref<Setter_Ring_Manager> setterRingManager;  // the component on SetterRing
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

  // The setter of side P1 is to play the second ball.
  void SetterRingOn(bool P1, ActionState state);
  // The computer's pick: dump, front-row set, quick spike (a second later)
  // or back-row set, half a second after the setter was picked.
  engine::Coroutine AI_choose_SetterRing();
  // The options. outhitObject is the tapped panel (none for the computer);
  // posX the touch's x on it, 0 for a computer choice (x is then drawn).
  void SetterRing_Dump_OnClick(engine::GameObject* outhitObject, float posX);
  void Setter_FrontRowPass_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_BackRowPass_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_QuickSpike_Onclick(engine::GameObject* outhitObject, float posX);
  void Setter_QuickSpike_BackRow_Onclick(engine::GameObject* outhitObject, float posX);
  // Shows where the set goes for 2 s of real time.
  engine::Coroutine TossLight_for_Setter(bool P1);
  // Closes the panel after a tap; the setter options panel owns the timing.
  std::function<void(engine::GameObject*)> Panels_OffLink;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool SideHuman(bool p1) const;
  // The aim's depth for the own half (negative z for side 1).
  static float OwnHalf(bool p1, float depth) { return p1 ? -depth : depth; }
  ActionState& SideState(bool p1) const;
  // What every option does last: the input is in, the toss ring, the panel.
  void FinishSetterChoice(bool p, engine::GameObject* outhitObject, bool tossRing);
  // A set: its aim, the setter sent with setterMove, for a quick set the
  // quick attacker too.
  void SendSetterBall(bool p, glm::vec3 aim, ActionState setterMove, bool quick, engine::GameObject* outhitObject);

  engine::Subscription gameStartSub_;
  engine::Subscription setterRingSub_;
};

}  // namespace game
