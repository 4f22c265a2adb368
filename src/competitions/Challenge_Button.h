#pragma once
// The challenge ladder: one button a stage, stage s against team N - s
// (stage 1 against the last team, the last stage against team 1). A stage
// is open once the stage before it is won; a locked stage shows its lock
// and cannot be started. The list opens scrolled to the latest open stage.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Versus_page_Manager;

// The pieces of one stage button, as its template makes them.
struct StageButtonParts {
  engine::Button* button = nullptr;
  engine::Text *title = nullptr, *rank = nullptr, *teamName = nullptr, *status = nullptr, *strength = nullptr;
  engine::Image* flag = nullptr;
  engine::GameObject* lock = nullptr;
  engine::Slider* gauge = nullptr;
};

class Challenge_Button : public engine::Component {
 public:
  static constexpr const char* kCompleted = "COMPLETED";
  static constexpr const char* kNew = "NEW";
  static constexpr const char* kLocked = "LOCKED";

  std::function<StageButtonParts(engine::Transform*)> loadlevelButton;
  engine::Ref<engine::GameObject> stageContent;  // the scrolled list the buttons go in
  engine::Ref<Versus_page_Manager> Versus_Page;
  engine::Ref<engine::ScrollRect> scroll;
  std::vector<StageButtonParts> stagebuttons;  // stage s at s - 1
  int lastgame = 0;                            // the latest open stage's place

  void OnEnable() override;
  void SpawnButton();
  // Starts stage `stageNo` against `TeamID` through the versus page; false
  // (and nothing changed) for a stage that is not open.
  bool Match_OnClick(int stageNo, int TeamID);

  // The opponent of stage `stage` among `teamCount` teams.
  static int StageOpponent(int stage, int teamCount) { return teamCount - stage; }
  static int StageCount(int teamCount) { return teamCount > 1 ? teamCount - 1 : 0; }
  static bool StageOpen(int stage, int nextStage) { return stage >= 1 && nextStage >= stage; }

 private:
  void ScrollToLatest();
  void Fill(StageButtonParts& b, int stage, int team, int nextStage);
};

}  // namespace game
