#pragma once
// Reading a skeletal clip at a time, and mixing poses. Sampling writes only
// the bones and properties the clip animates, so sample onto the rest pose
// (or another pose) that should show through where the clip says nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// `time` in seconds: wrapped into [0, length) when looping, held in
// [0, length] when not.
float ClipTime(float time, float length, bool loop);

void SampleClip(const SkeletalClip& clip, float time, bool loop, Pose& pose);

// Quaternion mixes along the shorter arc: q and -q are the same turn, and
// mixing toward the far one spins the bone the long way round.
glm::quat SlerpShortest(const glm::quat& a, const glm::quat& b, float t);
glm::quat NlerpShortest(const glm::quat& a, const glm::quat& b, float t);

// out = a mixed toward b by w (0: a, 1: b); out may be a or b.
void BlendPoses(const Pose& a, const Pose& b, float w, Pose& out);

// A weighted mix of several poses, built up one at a time: Begin, Add each
// pose with its weight, then Finish. Weights need not sum to one.
class PoseMixer {
 public:
  void Begin(std::size_t bones);
  void Add(const Pose& pose, float weight);
  // Leaves `out` alone when no weight was added.
  void Finish(Pose& out) const;

 private:
  std::vector<glm::vec3> translation_;
  std::vector<glm::vec4> rotation_;
  std::vector<glm::vec3> scale_;
  std::vector<glm::quat> first_;  // the first pose's rotations: the hemisphere the rest are brought to
  float total_ = 0.0f;
};

}  // namespace engine
