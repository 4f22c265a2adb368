#pragma once
// Who steers which side. In a one-player game one selector of three
// places: 0 the user steers side 1, 1 the computer steers both, 2 the user
// steers side 2. In a two-player game each player has a selector of their
// own: 0 a person, 1 the computer for the side; both start on a person, and
// the last person cannot hand their side over (a match with nobody playing
// is the one-player WATCH). ControllerPanelSetting names the sides.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class Controller_Slider : public engine::Component {
 public:
  // The one-player selector: its row and its three places.
  engine::Ref<engine::GameObject> Play1_slider;
  std::array<engine::Ref<engine::Toggle>, 3> Play1_places;
  // The two-player selectors (optional): one button a player, its caption
  // saying who steers.
  engine::Ref<engine::GameObject> Play2_P1_slider, Play2_P2_slider;
  std::array<engine::Ref<engine::Text>, 2> Play2_captions;
  int Play2_P1_value = 0, Play2_P2_value = 1;
  static constexpr const char* kOnePlayerAtLeast = "One side needs a player";
  // After every change of who steers.
  engine::Event<> Changed;

  void OnEnable() override;
  void Control_Value(int value);
  void PLay2_Game_control_P1(int value);
  void PLay2_Game_control_P2(int value);
  // A tap on a player's button: person to computer and back.
  void Switch_P1();
  void Switch_P2();
  // Where the one-player selector starts for the match set up now.
  static int StartValue();

 private:
  void ShowPlace(int value);
  void ShowPlay2();
  std::array<engine::Subscription, 3> subs_;
  bool bound_ = false;
};

class ControllerPanelSetting : public engine::Component {
 public:
  engine::Ref<engine::Image> P1_Flag, P2_Flag;
  engine::Ref<engine::Text> P1_name, P2_name;
  void OnEnable() override;
};

}  // namespace game
