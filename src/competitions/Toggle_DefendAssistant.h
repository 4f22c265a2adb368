#pragma once
// The assist switches of one side before a match: the defence assist, the
// block assist and the spike panel, each with its price in points. An
// assist that the points cannot pay for, together with what is already on
// (and, in a two-player game, what the other player spends from the same
// balance), cannot be switched on: the player is told "Not Enough Points".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

struct GameData;

class Toggle_DefendAssistant : public engine::Component {
 public:
  static constexpr int kDefendPrice = 50;
  static constexpr int kBlockPrice = 50;
  static constexpr int kSpikePanelPrice = 100;
  static constexpr const char* kNotEnoughPoints = "Not Enough Points";
  static constexpr float kMessageSeconds = 3.0f;

  bool p1 = true;  // the side whose settings these switches edit
  engine::Ref<engine::Toggle> toggle_BlockAssist, toggle_DefendAssist, toggle_SpikePanel;
  int Point = 0;
  // After every change of the side's settings: the page's charge line follows.
  engine::Event<> Changed;

  void OnEnable() override;
  // The switches as shown: the points read again and the settings trimmed
  // to what they can pay for.
  void Refresh();
  void Toggle_DefendAssist(bool on);
  void Toggle_BlockAssist(bool on);
  void Toggle_SpikePanel(bool on);
  void SwitchOff_AllAssist();
  // In a two-player game a side handed to the computer aims nothing: its
  // switches go off and stay off until a person takes the side back.
  void FollowControl();
  // In a two-player game, what the other player's switches cost.
  int OppSpent() const;

  // What side `p1`'s switched-on assists cost.
  static int Spending(const GameData& gd, bool p1);

 private:
  enum class Item { Defend, Block, SpikePanel };
  void SwitchOn(Item item);
  void Show();
  engine::Subscription subs_[3];
  bool bound_ = false;
};

}  // namespace game
