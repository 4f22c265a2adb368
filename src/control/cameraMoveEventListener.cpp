#include "control/cameraMoveEventListener.h"

#include "match/BallEvent.h"

namespace game {

void cameraMoveEventListener::OnEnable() {
  if (!ballEvent) return;
  setEnd_ = ballEvent->GameSet_End_Event.Subscribe([this] { Report_LIVE_Cam(); });
  win_ = ballEvent->WinEvent.Subscribe([this](bool p1) { P1win_CamOn(p1); });
}

void cameraMoveEventListener::OnDisable() {
  setEnd_.Reset();
  win_.Reset();
}

void cameraMoveEventListener::Report_LIVE_Cam() {
  // Screen 2 of a two-player game stays put, so play resumes once.
  if (!isScreen2) Setbreak_End_Ads();
}

void cameraMoveEventListener::Setbreak_End_Ads() {
  if (ballEvent) ballEvent->GameStartEventCaller();
}

void cameraMoveEventListener::P1win_CamOn(bool p1) {
  winCamOn = true;
  winCamP1 = p1;
}

}  // namespace game
