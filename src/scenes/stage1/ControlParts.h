#pragma once
// One builder per touch control of a screen, called in this order by
// BuildStage1Controls; each hands back what the touch input reads. Every
// court target is a trigger on a layer of its own that meets nothing, so
// the ball and the players pass through.
namespace engine {
class Text;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BallEvent;
class Setter_Ring_Manager;
class Tutorial_Manager;

namespace stage1 {

struct ControlsRoot;

// Power ring: the gauge on the ball (`meter`), ringed, tapped off centre to aim.
struct PowerRingParts {
  engine::GameObject* ring = nullptr;
  float radius = 0.0f;  // of its touch face
};
PowerRingParts BuildPowerRing(const ControlsRoot& controls, engine::GameObject* meter);

// The target ring with its good-save window, the defence assists and the
// ring where a human set will go.
struct TargetRingParts {
  engine::GameObject* lightRing = nullptr;
  engine::GameObject* tossRing = nullptr;
};
TargetRingParts BuildTargetRings(const ControlsRoot& controls, BallEvent* ball);

// The spike panel over the opponent's half, with its power gauge.
engine::GameObject* BuildSpikePanel(const ControlsRoot& controls, BallEvent* ball);

// The block band along the net top; hands back its holder.
engine::GameObject* BuildBlockBand(const ControlsRoot& controls, BallEvent* ball);

// The floor as a touch target, and the marks a tap leaves.
struct HitMarkParts {
  engine::GameObject* hitStar = nullptr;
  engine::GameObject* errorRing = nullptr;
};
HitMarkParts BuildHitMarks(const ControlsRoot& controls);

// The setter's five panels at the net, under `owner`, and their count-down
// on `canvas` (the first screen's; a split screen's second half gets its
// own from BuildSetterCountDown).
struct SetterPanelParts {
  engine::GameObject* ring = nullptr;
  Setter_Ring_Manager* manager = nullptr;
};
SetterPanelParts BuildSetterPanels(const ControlsRoot& controls, engine::GameObject* owner, BallEvent* ball,
                                   engine::Transform* canvas);
engine::Text* BuildSetterCountDown(engine::Transform* canvas);

// The in-match tips: a panel across the middle of the screen.
Tutorial_Manager* BuildTips(const ControlsRoot& controls, engine::Transform* canvas);

}  // namespace stage1
}  // namespace game
