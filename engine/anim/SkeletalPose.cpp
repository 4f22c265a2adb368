#include "engine/anim/SkeletalPose.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Seconds between two evaluations beyond which the stride starts afresh.
constexpr double kLongestStep = 0.25;
}  // namespace

void SkeletalPose::SetModel(std::shared_ptr<const SkeletonData> skeleton,
                            std::shared_ptr<const std::vector<SkeletalClip>> clips) {
  skeleton_ = Skeleton(std::move(skeleton));
  clips_ = std::move(clips);
  clipIndex_.clear();
  if (clips_)
    for (std::size_t i = 0; i < clips_->size(); ++i)
      clipIndex_.emplace((*clips_)[i].name, static_cast<int>(i));
  warned_.clear();
  current_ = {};
  fading_ = false;
  lastEvaluated_ = -1.0;
  evaluatedFrame_ = -1;
  ResolveBones();
}

void SkeletalPose::SetSettings(PoseSettings settings) {
  settings_ = std::move(settings);
  warned_.clear();
  ResolveBones();
}

void SkeletalPose::ResolveBones() {
  look_.head = skeleton_.Find(settings_.head);
  look_.neck = skeleton_.Find(settings_.neck);
  look_.restForward = settings_.headForward;
  look_.maxAngle = settings_.lookAtMaxAngle;
  look_.neckShare = settings_.neckShare;
  // Which arm answers which hand goal is decided by where it stands, not by
  // its name: the left hand goal is for the arm on the body's left, -x in
  // the body's frame (right is +x in the court frame), whichever way the
  // model file was mirrored on loading. A pole's x is likewise "outward".
  std::vector<glm::mat4> rest;
  if (!skeleton_.empty()) skeleton_.ComputeModel(skeleton_.restPose(), rest);
  const auto side = [&](int bone) {
    return bone >= 0 && static_cast<std::size_t>(bone) < rest.size()
               ? PositionOf(rest[static_cast<std::size_t>(bone)]).x
               : 0.0f;
  };
  const auto arm = [&](const ArmBones& names) {
    TwoBoneChain chain{skeleton_.Find(names.upper), skeleton_.Find(names.lower), skeleton_.Find(names.hand),
                       names.pole};
    if (side(chain.upper) < 0.0f) chain.pole.x = -chain.pole.x;
    return chain;
  };
  leftArm_ = arm(settings_.leftArm);
  rightArm_ = arm(settings_.rightArm);
  if (side(leftArm_.upper) > 0.0f && side(rightArm_.upper) < 0.0f) std::swap(leftArm_, rightArm_);
  // A bone the settings name and the model lacks turns its look or reach off.
  if (skeleton_.empty()) return;
  for (const std::string* bone :
       {&settings_.head, &settings_.leftArm.upper, &settings_.leftArm.lower, &settings_.leftArm.hand,
        &settings_.rightArm.upper, &settings_.rightArm.lower, &settings_.rightArm.hand})
    if (skeleton_.Find(*bone) < 0 && warned_.insert("bone " + *bone).second)
      Log::Warn("pose: the model has no bone \"{}\"; its look-at or reach is off", *bone);
}

void SkeletalPose::SetSpace(Transform* space) { space_ = space ? space->gameObject() : nullptr; }

// Enabled poses are how the animation step knows which animators to run.
void SkeletalPose::OnEnable() { Registry<SkeletalPose>::Add(this); }
void SkeletalPose::OnDisable() { Registry<SkeletalPose>::Remove(this); }

Animator* SkeletalPose::animator() {
  if (!animator_) animator_ = GetComponent<Animator>();
  return animator_.Get();
}

const std::string& SkeletalPose::currentClipName() const {
  static const std::string none;
  return clips_ && current_.clip >= 0 ? (*clips_)[static_cast<std::size_t>(current_.clip)].name : none;
}

int SkeletalPose::ClipIndex(const std::string& state, const Animator* a) {
  const std::string& name = settings_.ClipFor(state, a);
  if (auto it = clipIndex_.find(name); it != clipIndex_.end()) return it->second;
  const auto idle = clipIndex_.find(settings_.idle);
  if (warned_.insert(name).second)
    Log::Warn("pose: no clip \"{}\" for state \"{}\", showing \"{}\"", name, state,
              idle != clipIndex_.end() ? settings_.idle : std::string("the rest pose"));
  return idle != clipIndex_.end() ? idle->second : -1;
}

bool SkeletalPose::IsWalk(const Animator* a, int state) const {
  return a && state >= 0 && static_cast<std::size_t>(state) < a->states().size() &&
         settings_.walk.Contains(a->states()[static_cast<std::size_t>(state)].name);
}

int SkeletalPose::StateClipIndex(const Animator* a, int state) {
  if (!a || state < 0 || static_cast<std::size_t>(state) >= a->states().size() || IsWalk(a, state)) return -1;
  return ClipIndex(a->states()[static_cast<std::size_t>(state)].name, a);
}

void SkeletalPose::ShownPose(const Animator* a, const Shown& shown, double now, Pose& out) {
  out = skeleton_.restPose();
  if (!a || shown.state < 0 || static_cast<std::size_t>(shown.state) >= a->states().size()) return;
  const AnimatorState& s = a->states()[static_cast<std::size_t>(shown.state)];
  if (!IsWalk(a, shown.state)) {
    if (shown.clip < 0) return;
    const SkeletalClip& c = (*clips_)[static_cast<std::size_t>(shown.clip)];
    SampleClip(c, shown.normalized * c.length, s.loop, out);
    return;
  }
  // Every direction clip at the same point of its stride, so feet stay in
  // step as the weights move between them; idle, which has no stride, at
  // its own pace.
  const WalkBlend& wb = settings_.walk;
  const WalkWeights w =
      ComputeWalkWeights(a->GetFloat(wb.horizontal), a->GetFloat(wb.vertical), wb.fullSpeed);
  const float phase = walkPhase_;
  const std::pair<const std::string*, float> parts[] = {{&wb.idle, w.idle},
                                                        {&wb.forward, w.forward},
                                                        {&wb.back, w.back},
                                                        {&wb.left, w.left},
                                                        {&wb.right, w.right}};
  mixer_.Begin(out.size());
  for (const auto& [name, weight] : parts) {
    if (weight <= 0.0f) continue;
    const int clip = ClipIndex(*name, nullptr);
    walkPose_ = skeleton_.restPose();
    if (clip >= 0) {
      const SkeletalClip& c = (*clips_)[static_cast<std::size_t>(clip)];
      const bool idle = name == &wb.idle;
      const float t = idle && c.length > 0.0f
                          ? static_cast<float>(std::fmod(now, static_cast<double>(c.length)))
                          : phase * c.length;
      SampleClip(c, t, true, walkPose_);
    }
    mixer_.Add(walkPose_, weight);
  }
  mixer_.Finish(out);
}

void SkeletalPose::AdvanceStride(const Animator* a, double now) {
  const WalkBlend& wb = settings_.walk;
  // After a pause off screen there is no stride on screen to continue.
  const double dt = lastEvaluated_ >= 0.0 ? now - lastEvaluated_ : 0.0;
  if (dt <= 0.0 || dt > kLongestStep) return;
  const float speed =
      glm::length(glm::vec2(a->GetFloat(wb.horizontal), a->GetFloat(wb.vertical))) / wb.fullSpeed;
  const float pace = std::clamp(speed, wb.minSpeed, wb.maxSpeed);
  walkPhase_ += static_cast<float>(dt) * pace / wb.cycle;
  walkPhase_ -= std::floor(walkPhase_);
}

glm::vec3 SkeletalPose::ToModel(const glm::vec3& world) const {
  const GameObject* owner = space_.Get();
  const Transform* space = owner ? &owner->transform() : transform();
  return space ? space->InverseTransformPoint(world) : world;
}

const std::vector<glm::mat4>& SkeletalPose::skinMatrices() {
  if (evaluatedFrame_ != Time::frameCount) {
    evaluatedFrame_ = Time::frameCount;
    Evaluate(Time::time);
  }
  return skin_;
}

void SkeletalPose::Evaluate(double now) {
  ++evaluations_;
  if (skeleton_.empty()) {
    model_.clear();
    skin_.clear();
    return;
  }
  Animator* a = animator();
  const int state = a ? a->currentStateIndex() : -1;
  const std::size_t stateCount = a ? a->states().size() : 0;
  // How far a state's normalized time moves in `seconds`.
  const auto advance = [&](const Shown& shown, double seconds) {
    if (shown.state < 0 || static_cast<std::size_t>(shown.state) >= stateCount) return shown.normalized;
    const AnimatorState& s = a->states()[static_cast<std::size_t>(shown.state)];
    if (s.length <= 0.0f) return shown.normalized;
    const float n = shown.normalized + static_cast<float>(seconds) * a->speed() / s.length;
    return s.loop ? n - std::floor(n) : std::min(n, 1.0f);
  };
  const int clip = StateClipIndex(a, state);
  // A new state, or a new clip for the same state (a parameter value that
  // picks another variant): fade from what was shown.
  if (state != current_.state || clip != current_.clip) {
    // Fade only from a pose that was on screen just now; a body not drawn
    // for longer than the fade shows its new state at once.
    const bool recent = lastEvaluated_ >= 0.0 && now - lastEvaluated_ <= settings_.fade;
    const bool withinWalk = IsWalk(a, state) && IsWalk(a, current_.state);
    fading_ = recent && settings_.fade > 0.0f && current_.state >= 0 && !withinWalk;
    if (fading_) {
      previous_ = current_;
      previous_.normalized = advance(current_, now - lastEvaluated_);
      fadeStart_ = now;
    }
  }
  current_ = Shown{state, clip, a ? a->normalizedTime() : 0.0f};
  if (IsWalk(a, state) || (fading_ && IsWalk(a, previous_.state))) AdvanceStride(a, now);

  ShownPose(a, current_, now, pose_);
  if (fading_) {
    const double elapsed = now - fadeStart_;
    const float w = static_cast<float>(elapsed / settings_.fade);
    if (w >= 1.0f) {
      fading_ = false;
    } else {
      Shown from = previous_;
      from.normalized = advance(previous_, elapsed);
      ShownPose(a, from, now, scratch_);
      BlendPoses(scratch_, pose_, std::max(w, 0.0f), pose_);
    }
  }

  skeleton_.ComputeModel(pose_, model_);
  if (a) {
    if (a->lookAtWeight() > 0.0f)
      ApplyLookAt(skeleton_, pose_, model_, look_, ToModel(a->lookAtPosition()), a->lookAtWeight());
    const std::pair<AvatarIKGoal, const TwoBoneChain*> hands[] = {{AvatarIKGoal::LeftHand, &leftArm_},
                                                                  {AvatarIKGoal::RightHand, &rightArm_}};
    for (const auto& [goal, chain] : hands) {
      const float w = a->GetIKPositionWeight(goal);
      if (w > 0.0f) SolveTwoBone(skeleton_, pose_, model_, *chain, ToModel(a->GetIKPosition(goal)), w);
    }
  }
  skeleton_.ComputeSkin(model_, skin_);
  lastEvaluated_ = now;
}

}  // namespace engine
