/*
 * Keeps named decibel levels, fades them towards a snapshot and turns them into a group's linear
 * gain. A fade copies the current levels; Advance then writes blends of that copy and the snapshot
 * back into the live levels, which GroupGain reads. A value given to SetFloat during a fade is
 * overwritten by the next Advance if the snapshot names that level.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Expose(std::string name, float db) {
  levels_[std::move(name)] = std::clamp(db, kSilentDb, kMaxDb);
}

int AudioMixer::AddGroup(std::string name, std::string level, int parent) {
  groups_.push_back({std::move(name), std::move(level), parent});
  return static_cast<int>(groups_.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = levels_.find(name);
  if (it == levels_.end()) return false;
  value = it->second;
  return true;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = levels_.find(name);
  if (it == levels_.end()) return false;
  it->second = std::clamp(value, kSilentDb, kMaxDb);
  return true;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  if (target_ && target_->name == snapshot.name) return;
  target_ = snapshot;
  // The start is wherever the levels stand now, so a new snapshot in mid-fade goes on without a
  // jump.
  from_ = levels_;
  elapsed_ = 0.0f;
  length_ = std::max(seconds, 0.0f);
  if (length_ == 0.0f) Advance(0.0f);
}

void AudioMixer::Advance(float seconds) {
  if (!target_) return;
  elapsed_ += seconds;
  const float t = length_ > 0.0f ? std::min(elapsed_ / length_, 1.0f) : 1.0f;
  for (const auto& [name, to] : target_->levels) {
    auto level = levels_.find(name);
    auto start = from_.find(name);
    if (level == levels_.end() || start == from_.end()) continue;
    // Linear in decibels: from 0 to -80 over 2 s, 0.5 s gives t = 0.25 and -20 dB.
    level->second = start->second + t * (to - start->second);
  }
  if (t >= 1.0f) target_.reset();
}

float AudioMixer::DbToGain(float db) {
  // The floor is true silence; the formula would still give 0.0001 at -80 dB.
  if (db <= kSilentDb) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::GroupGain(int group) const {
  float gain = 1.0f;
  // Parents come first, so a walk up always ends.
  for (int g = group, hops = 0; g >= 0 && g < static_cast<int>(groups_.size()) && hops < 16; ++hops) {
    const Group& entry = groups_[static_cast<std::size_t>(g)];
    float db = 0.0f;
    if (!entry.level.empty()) GetFloat(entry.level, db);
    // Multiplying gains adds decibels: -20 under a parent at -20 is 0.1 * 0.1 = 0.01, or -40 dB.
    gain *= DbToGain(db);
    g = entry.parent;
  }
  return gain;
}

}  // namespace engine
