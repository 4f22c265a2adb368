#pragma once
// The dressing room: one own-team player at a time, turning on the spot, with
// her five powers as the worn items make them, her grade and her super power;
// and the item lists of the six slots, each showing one item at a time.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DataList;

// The grade of the sum of a player's five powers, bonuses included and none capped.
const char* PowerGrade(int sum);

class playerInventorySelection : public engine::Component {
 public:
  static constexpr float kBarTop = 100.0f;  // a bar never shows more
  static constexpr float kPopSeconds = 1.0f;
  // Degrees a second the shown player turns.
  static constexpr float kTurnSpeed = 30.0f;
  static constexpr const char* kHeadings[5] = {"Service", "Bump", "Toss", "Sprike", "Block"};

  engine::Ref<engine::Image> SuperDisplay;
  std::array<engine::Ref<engine::GameObject>, 5> skillBar;
  std::array<engine::Ref<engine::Slider>, 5> currentBar;
  std::array<engine::Ref<engine::Text>, 5> ratioText, headingText, PowerRiseUpText;
  engine::Ref<engine::Text> playerName, gradeText, RoleText;
  engine::Ref<engine::Image> Flag;
  int currentPlayerIndex = 0;
  std::array<int, 5> currentPowerstats{};
  engine::Ref<DataList> dataList;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InventoryUpdatePlayerState();
  void Selected_player_On(int index);
  void Item_OnClick_PowerRiseText(int ID);
  void gradeUpdate();
  void toggleLeft();
  void toggleRight();
  // The own-team player shown: her player ID, or -1.
  int ShownPlayerID() const;

 private:
  engine::Coroutine PowerRise(int ID);
  int PlayerCount() const;
  float yaw_ = 180.0f;
};

// A list that shows one of its children at a time, browsed by arrows.
class ItemSelection : public engine::Component {
 public:
  int index = 0;
  void OnEnable() override { RefreshItem(); }
  void RefreshItem();
  void toggleLeft();
  void toggleRight();
  // The child shown, or none.
  engine::GameObject* Shown() const;

 private:
  void Step(int by);
};

// Shows its picture while its list has no children.
class noItemController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> noItemIcon;
  engine::Ref<engine::GameObject> list;
  void FixedUpdate() override;
};

}  // namespace game
