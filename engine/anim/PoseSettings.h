#pragma once
// What a skeletal pose needs to know beyond the model: which clip each
// animator state shows (with a clip of its own for some parameter values),
// the idle clip missing clips fall back to, the cross-fade time, the walk
// blend, and the bones that look and reach. Read from the "pose" object of
// an animator's content file:
//
//   "pose": {
//     "idle": "Idle", "fade": 0.2,
//     "clips": [{"state": "Spike", "clip": "Spike"},
//               {"state": "Spike", "when": {"JumpAttack": 2}, "clip": "Spike_2"},
//               {"state": "Spike", "when": {"JumpAttack": 2, "leftHand": 1}, "clip": "Spike_2_LeftHanded"}],
//     "walk": {"states": ["Walk_Forward", ...], "horizontal": "honizontal", "vertical": "vertical",
//              "idle": "Idle", "forward": "Walk_Forward", "back": "Walk_Back",
//              "left": "Walk_Left", "right": "Walk_Right", "fullSpeed": 1.0, "cycle": 1.0,
//              "minSpeed": 0.5, "maxSpeed": 1.5},
//     "head": {"head": "head", "neck": "neck", "forward": [0, 0, 1], "maxAngle": 1.2, "neckShare": 0.4},
//     "leftArm": {"upper": "upperArm_L", "lower": "lowerArm_L", "hand": "hand_L", "pole": [1, -0.5, -1]},
//     "rightArm": {...}
//   }
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;

// A clip for a state, shown while every parameter in `when` has its value
// (bools as 0 and 1); with nothing in `when`, the state's own clip.
struct StateClip {
  std::string state;
  std::string clip;
  std::vector<std::pair<std::string, int>> when;
};

struct WalkBlend {
  std::vector<std::string> states;  // states that show the blend instead of one clip
  std::string horizontal = "honizontal";
  std::string vertical = "vertical";
  std::string idle = "Idle";
  std::string forward = "Walk_Forward";
  std::string back = "Walk_Back";
  std::string left = "Walk_Left";
  std::string right = "Walk_Right";
  float fullSpeed = 1.0f;  // parameter value at which a walk clip shows alone
  float cycle = 1.0f;      // seconds for one stride of every walk clip at full speed
  // Strides quicken and slow with the speed (the length of the two floats
  // over fullSpeed), within these bounds, so the feet keep up with the body.
  float minSpeed = 0.5f;
  float maxSpeed = 1.5f;

  bool Contains(const std::string& state) const;
};

// How much of each walk clip to show for the two walking floats: along each
// axis the clip of that direction by its share of full speed, idle for what
// is left; past full speed the directions share the whole weight.
struct WalkWeights {
  float idle = 1.0f, forward = 0.0f, back = 0.0f, left = 0.0f, right = 0.0f;
};
WalkWeights ComputeWalkWeights(float horizontal, float vertical, float fullSpeed);

// One arm's bones. The pole is where the elbow should point, from the
// shoulder: x outward (away from the body's middle), y up, z forward.
// Which arm takes which hand goal follows from where it stands (the left
// hand goal: the arm at -x in the body's frame), not from the names.
struct ArmBones {
  std::string upper, lower, hand;
  glm::vec3 pole{0.0f};
};

struct PoseSettings {
  std::vector<StateClip> clips;
  std::string idle = "Idle";
  float fade = 0.2f;
  WalkBlend walk;
  std::string head = "head";
  std::string neck = "neck";
  glm::vec3 headForward{0.0f, 0.0f, 1.0f};
  float lookAtMaxAngle = 1.2f;
  float neckShare = 0.4f;
  ArmBones leftArm{"upperArm_L", "lowerArm_L", "hand_L", glm::vec3(0.0f)};
  ArmBones rightArm{"upperArm_R", "lowerArm_R", "hand_R", glm::vec3(0.0f)};

  // The clip name for `state` as the animator's parameters stand: of the
  // entries for the state whose conditions all hold, the one with the most
  // conditions (the first listed among equals); a clip named like the state
  // when none is listed.
  const std::string& ClipFor(const std::string& state, const Animator* animator) const;

  // Reads the "pose" object of `json` (defaults for what it leaves out);
  // false with `error` set when the text or a field is malformed. A document
  // without "pose" keeps every default.
  static bool FromJson(std::string_view json, PoseSettings& out, std::string& error);
};

}  // namespace engine
