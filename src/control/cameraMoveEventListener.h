#pragma once
// The match camera's part in the flow of a match: the end of the break
// between sets resumes play, and a win switches to the winners' view. The
// camera moves themselves come with the renderer.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class BallEvent;

class cameraMoveEventListener : public engine::Component {
 public:
  BallEvent* ballEvent = nullptr;
  bool isScreen2 = false;  // the second screen of a two-player game
  bool winCamOn = false;
  bool winCamP1 = false;

  void OnEnable() override;
  void OnDisable() override;

  void Report_LIVE_Cam();
  void Setbreak_End_Ads();
  void P1win_CamOn(bool p1);

 private:
  engine::Subscription setEnd_;
  engine::Subscription win_;
};

}  // namespace game
