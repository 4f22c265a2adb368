#pragma once
// Mixer groups whose volumes are exposed levels in decibels of attenuation
// (0 full, -80 silent), and snapshots: sets of levels to fade to over a time.
// Asking again for the snapshot being faded to keeps the running fade
// (snapshots are told apart by name), so a caller may repeat the request
// every frame.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioMixerSnapshot {
  std::string name;
  std::map<std::string, float, std::less<>> levels;
};

class AudioMixer {
 public:
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  // A new exposed level, starting at `db`.
  void Expose(std::string name, float db = 0.0f);
  // A group whose volume is the exposed level `level` (none: always 0 dB),
  // under `parent` (-1: none). Returns its index.
  int AddGroup(std::string name, std::string level = {}, int parent = -1);
  int FindGroup(std::string_view name) const;

  bool GetFloat(std::string_view name, float& value) const;
  bool SetFloat(std::string_view name, float value);
  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
  // Moves the fade on by real seconds.
  void Advance(float seconds);
  bool transitioning() const { return target_.has_value(); }

  // Linear gain of a group, its parents' included; 1 for an unknown group.
  float GroupGain(int group) const;
  static float DbToGain(float db);

 private:
  struct Group {
    std::string name;
    std::string level;
    int parent = -1;
  };
  std::map<std::string, float, std::less<>> levels_;
  std::map<std::string, float, std::less<>> from_;
  std::vector<Group> groups_;
  std::optional<AudioMixerSnapshot> target_;
  float elapsed_ = 0.0f;
  float length_ = 0.0f;
};

}  // namespace engine
