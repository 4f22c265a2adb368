#pragma once
// Desktop diagnostic overlay: who each side has sent for the ball, the two
// sides' states, and at each rally start the rotations and court indexes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ActionBase;
class BallEvent;

class checkplayerGO : public engine::Component {
 public:
  static constexpr float kTakeListsDelay = 2.0f;

  engine::Ref<BallEvent> ballEvent;
  bool CheckPos = false;
  engine::Ref<engine::Text> P1_GoText;
  engine::Ref<engine::Text> P2_GoText;
  engine::Ref<engine::Text> P1_StateText;
  engine::Ref<engine::Text> P2_StateText;
  engine::Ref<engine::Text> PosText;
  std::vector<engine::Ref<engine::GameObject>> P1;
  std::vector<engine::Ref<engine::GameObject>> P2;
  std::vector<engine::Ref<ActionBase>> P1Move;
  std::vector<engine::Ref<ActionBase>> P2Move;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

  // At each rally start: rotations and every player's court index.
  void PLayer_LineUPs_UpdatedList();
  // "NULL" or the acting player's name followed by " goset".
  std::string GoLine(bool p1) const;
  std::string PositionsReport() const;

 private:
  engine::Coroutine TakeLists();
  const ActionBase* GoPlayer(bool p1) const;
  engine::Subscription gameStartSub_;
  // What the texts show now, so they are rebuilt only when it changes.
  const ActionBase* shownGo_[2] = {nullptr, nullptr};
  int shownState_[2] = {-1, -1};
  bool shownOnce_ = false;
};

}  // namespace game
