#pragma once
// The pose of one skinned body, made from its Animator: the clip of the
// current state (a walk blend for the walking states), cross-faded from the
// previous state's clip after a change, then the head turned toward the
// look-at point and the hands put on their goals as OnAnimatorIK left them.
//
// Nothing is done per frame: the pose is worked out when a renderer asks for
// skinMatrices() while drawing, at most once a frame, so a body nobody draws
// (and a headless run) costs nothing.
//
//   auto* pose = body->AddComponent<SkeletalPose>();
//   pose->SetModel(skeleton, clips);
//   pose->SetSettings(settings);        // from the animator's content file
//   ... in the render step: upload(pose->skinMatrices());
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipSampler.h"
#include "engine/anim/InverseKinematics.h"
#include "engine/anim/PoseSettings.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

class SkeletalPose : public Component {
 public:
  void SetModel(std::shared_ptr<const SkeletonData> skeleton,
                std::shared_ptr<const std::vector<SkeletalClip>> clips);
  void SetSettings(PoseSettings settings);
  const PoseSettings& settings() const { return settings_; }
  // The animator driving the pose; the one on this object when not set.
  void SetAnimator(Animator* animator) { animator_ = animator; }
  Animator* animator();
  // The frame the skin matrices are in (the skinned mesh's); this object's
  // own transform when not set. Look-at and hand goals are world points
  // brought into it.
  void SetSpace(Transform* space);

  // Skin matrices (model * inverse bind) for this frame, one a bone,
  // evaluated on the first call of a frame; empty without a model.
  const std::vector<glm::mat4>& skinMatrices();
  // Each bone's model-space matrix, as of the last evaluation.
  const std::vector<glm::mat4>& modelMatrices() const { return model_; }
  const Pose& localPose() const { return pose_; }
  const Skeleton& skeleton() const { return skeleton_; }

  // Works the pose out for game time `now` (seconds), whatever frame it is.
  void Evaluate(double now);
  int evaluationCount() const { return evaluations_; }

  void OnEnable() override;
  void OnDisable() override;
  // The clip shown for the current state, after the idle fallback; empty
  // for the walk blend.
  const std::string& currentClipName() const;
  bool fading() const { return fading_; }

 private:
  struct Shown {
    int state = -1;  // place in the animator's states
    int clip = -1;   // the state's clip; -1 for the walk blend or the rest pose
    float normalized = 0.0f;
  };
  // The clip for a state, or -1 (rest pose) when even the idle clip is missing.
  int ClipIndex(const std::string& state, const Animator* animator);
  bool IsWalk(const Animator* a, int state) const;
  // The clip a state shows as the parameters stand; -1 for the walk blend.
  int StateClipIndex(const Animator* a, int state);
  // The pose shown at `normalized` of the state's length.
  void ShownPose(const Animator* a, const Shown& shown, double now, Pose& out);
  void ResolveBones();
  // Moves the walk clips on through their stride at the pace of the walking floats.
  void AdvanceStride(const Animator* a, double now);
  glm::vec3 ToModel(const glm::vec3& world) const;

  Skeleton skeleton_;
  std::shared_ptr<const std::vector<SkeletalClip>> clips_;
  std::unordered_map<std::string, int> clipIndex_;
  std::unordered_set<std::string> warned_;
  PoseSettings settings_;
  Ref<Animator> animator_;
  Ref<GameObject> space_;  // the object whose transform is the skin's frame

  LookAtChain look_;
  TwoBoneChain leftArm_, rightArm_;

  Shown current_;
  Shown previous_;  // the state (or clip) faded from
  double fadeStart_ = 0.0;
  bool fading_ = false;
  double lastEvaluated_ = -1.0;
  float walkPhase_ = 0.0f;  // how far through a stride the walk clips are, 0 to 1
  std::int64_t evaluatedFrame_ = -1;
  int evaluations_ = 0;

  Pose pose_, scratch_, walkPose_;
  PoseMixer mixer_;
  std::vector<glm::mat4> model_, skin_;
};

}  // namespace engine
