#include <string>

#include "control/InputTouchManager.h"
#include "control/Setter_Ring_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "match/BallEvent.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {
namespace {

// One setter option: a panel standing at the net on the own side, facing
// the camera behind the own end line.
engine::GameObject* SetterPanel(const ControlsRoot& controls, engine::GameObject* setterRing,
                                const char* name, glm::vec3 at, glm::vec2 size, const glm::vec4& color) {
  engine::GameObject* o = engine::GameObject::Create(name, &setterRing->transform());
  o->transform().SetLocalPosition(at);
  controls.Target(o, InputTouchManager::kTargetLayer, glm::vec3(size.x, size.y, 1.0f));
  Visual(o, "Face", PanelMesh(std::string("setter_") + name, size, color));
  return o;
}

}  // namespace

// The count-down on the screen, big and high, shown while the panels are open.
engine::Text* BuildSetterCountDown(engine::Transform* canvas) {
  namespace ui = engine::ui;
  // Read, not touched: a text takes no touches.
  engine::Text* text = ui::CreateLabel(
      canvas, "SetterCountDown", ui::Place::Centre({0.0f, 420.0f}, {300.0f, 110.0f}), "03:00", {.size = 72});
  text->gameObject()->SetActive(false);
  return text;
}

// Five panels at the net, each at least 96 reference pixels tall from the
// normal viewpoint.
SetterPanelParts BuildSetterPanels(const ControlsRoot& controls, engine::GameObject* owner, BallEvent* ball,
                                   engine::Transform* canvas) {
  engine::GameObject* ring = engine::GameObject::Create("SetterRing", &owner->transform());
  auto* options = ring->AddComponent<Setter_Ring_Manager>();
  options->ballEvent = ball;
  const glm::vec2 wide{80.0f, 18.0f}, quick{22.0f, 18.0f};
  options->SetterRing_Dump = SetterPanel(controls, ring, "Dump", {0.0f, 68.0f, -4.0f}, wide, kDumpPanel);
  options->SetterRing_FrontPass = SetterPanel(controls, ring, "FrontRow", {0.0f, 48.0f, -4.0f}, wide, kPanel);
  options->SetterRing_QuickSpike =
      SetterPanel(controls, ring, "QuickSpike", {0.0f, 28.0f, -4.0f}, quick, kQuickPanel);
  engine::GameObject* backRow = SetterPanel(controls, ring, "BackRow", {0.0f, 8.0f, -40.0f}, wide, kPanel);
  options->SetterRing_BackPass = backRow;
  // In front of the back-row panel, over the part of it where the setter stands.
  options->SetterRing_QuickSpike_BackRow =
      SetterPanel(controls, backRow, "QuickSpike_BackRow", {0.0f, 0.0f, -1.0f}, quick, kQuickPanel);
  // The first screen's; a split screen's second half gets its own.
  options->TimeText = BuildSetterCountDown(canvas);
  return {ring, options};
}

}  // namespace game::stage1
