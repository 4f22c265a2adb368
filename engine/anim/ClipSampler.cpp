/*
 * Turns keyframed channels into bone poses and mixes finished poses together. SampleClip fits the
 * time to the clip, finds the two keys around it in each usable channel and writes the mixed value
 * over the pose passed in. BlendPoses joins two poses by one weight in a single pass. PoseMixer
 * keeps running weighted sums between Begin and Finish, so the poses it is given need not be kept.
 */
#include "engine/anim/ClipSampler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

glm::vec3 Vec3At(const std::vector<float>& v, std::size_t key) {
  return glm::vec3(v[key * 3], v[key * 3 + 1], v[key * 3 + 2]);
}

// glTF keeps x, y, z, w; glm's constructor takes w first.
glm::quat QuatAt(const std::vector<float>& v, std::size_t key) {
  return glm::quat(v[key * 4 + 3], v[key * 4], v[key * 4 + 1], v[key * 4 + 2]);
}

}  // namespace

float ClipTime(float time, float length, bool loop) {
  if (length <= 0.0f) return 0.0f;
  if (!loop) return std::clamp(time, 0.0f, length);
  float t = std::fmod(time, length);
  if (t < 0.0f) t += length;
  // Time -0.5 in a clip of 2 s became 1.5 above. A tiny negative remainder can round up to exactly
  // length when length is added, and must then read as 0 to stay in the half-open range.
  return t >= length ? 0.0f : t;
}

glm::quat SlerpShortest(const glm::quat& a, const glm::quat& b, float t) {
  const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::slerp(a, bb, t));
}

glm::quat NlerpShortest(const glm::quat& a, const glm::quat& b, float t) {
  const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                  a.z + (bb.z - a.z) * t));
}

void SampleClip(const SkeletalClip& clip, float time, bool loop, Pose& pose) {
  const float t = ClipTime(time, clip.length, loop);
  for (const ClipChannel& ch : clip.channels) {
    if (ch.bone < 0 || static_cast<std::size_t>(ch.bone) >= pose.size() || ch.times.empty()) continue;
    const std::size_t width = ch.path == ChannelPath::Rotation ? 4 : 3;
    // Counts the keys that have both a time and a full value: 5 times with 14 floats of
    // translation give 4, so the readers stay inside values.
    const std::size_t keys = std::min(ch.times.size(), ch.values.size() / width);
    if (keys == 0) continue;
    // The key at or before t, and the one after it.
    const auto after = std::upper_bound(ch.times.begin(), ch.times.begin() + static_cast<long>(keys), t);
    // With linear keys at 0, 1 and 2 s, t = 1.5 gives k1 = 2, k0 = 1 and u = 0.5. Before the first
    // key or past the last, both indices meet and that key is held.
    std::size_t k1 = static_cast<std::size_t>(after - ch.times.begin());
    std::size_t k0 = k1 == 0 ? 0 : k1 - 1;
    if (k1 >= keys) k1 = keys - 1;
    // Stays 0 for other interpolation modes, which hold k0 until the next key.
    float u = 0.0f;
    if (ch.interpolation == Interpolation::Linear && k1 != k0) {
      const float span = ch.times[k1] - ch.times[k0];
      u = span > 0.0f ? std::clamp((t - ch.times[k0]) / span, 0.0f, 1.0f) : 1.0f;
    }
    BonePose& b = pose[static_cast<std::size_t>(ch.bone)];
    switch (ch.path) {
      case ChannelPath::Translation:
        b.translation = glm::mix(Vec3At(ch.values, k0), Vec3At(ch.values, k1), u);
        break;
      case ChannelPath::Scale:
        b.scale = glm::mix(Vec3At(ch.values, k0), Vec3At(ch.values, k1), u);
        break;
      case ChannelPath::Rotation:
        b.rotation = SlerpShortest(QuatAt(ch.values, k0), QuatAt(ch.values, k1), u);
        break;
    }
  }
}

void BlendPoses(const Pose& a, const Pose& b, float w, Pose& out) {
  const std::size_t n = std::min(a.size(), b.size());
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    out[i].translation = glm::mix(a[i].translation, b[i].translation, w);
    out[i].rotation = SlerpShortest(a[i].rotation, b[i].rotation, w);
    out[i].scale = glm::mix(a[i].scale, b[i].scale, w);
  }
}

void PoseMixer::Begin(std::size_t bones) {
  translation_.assign(bones, glm::vec3(0.0f));
  rotation_.assign(bones, glm::vec4(0.0f));
  scale_.assign(bones, glm::vec3(0.0f));
  first_.clear();
  total_ = 0.0f;
}

void PoseMixer::Add(const Pose& pose, float weight) {
  if (weight <= 0.0f) return;
  const std::size_t n = std::min(pose.size(), translation_.size());
  if (first_.empty()) {
    first_.resize(translation_.size(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 0; i < n; ++i) first_[i] = pose[i].rotation;
  }
  for (std::size_t i = 0; i < n; ++i) {
    translation_[i] += pose[i].translation * weight;
    scale_[i] += pose[i].scale * weight;
    const glm::quat& q = pose[i].rotation;
    // A sum of q and -q at equal weights would vanish, so each rotation is flipped to the side of
    // the first pose's.
    const float s = glm::dot(first_[i], q) < 0.0f ? -weight : weight;
    rotation_[i] += glm::vec4(q.x, q.y, q.z, q.w) * s;
  }
  total_ += weight;
}

void PoseMixer::Finish(Pose& out) const {
  if (total_ <= 0.0f) return;
  out.resize(translation_.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i].translation = translation_[i] / total_;
    out[i].scale = scale_[i] / total_;
    const glm::vec4& r = rotation_[i];
    const float len = glm::length(r);
    // Dividing by the length, not total_, makes the sum a unit quaternion; rotations that cancel
    // out fall back on the first pose's.
    out[i].rotation = len > 1e-8f ? glm::quat(r.w / len, r.x / len, r.y / len, r.z / len) : first_[i];
  }
}

}  // namespace engine
