/*
 * Adds the Tutorial_Manager object to the controls root and has BuildTipPanel build its panel on
 * the canvas.
 */
#include "control/Tutorial_Manager.h"
#include "scenes/TipPanel.h"
#include "scenes/stage1/ControlLooks.h"
#include "scenes/stage1/ControlParts.h"

namespace game::stage1 {

Tutorial_Manager* BuildTips(const ControlsRoot& controls, engine::Transform* canvas) {
  return BuildTipPanel(controls.Add("Tutorial_Manager"), canvas, false);
}

}  // namespace game::stage1
