/*
 * Reads the pose settings from JSON and answers two questions with them: which clip a state plays,
 * and how strongly each walk direction counts at a given speed. Loading is all or nothing:
 * FromJson fills a local PoseSettings through the small readers, checks it section by section, and
 * moves it to the caller only at the end. Absent keys keep their defaults, while a wrong type ends
 * the load with a message.
 */
#include "engine/anim/PoseSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"

namespace engine {

bool WalkBlend::Contains(const std::string& state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// Splits a velocity into direction weights, with idle taking what is left up to one. At fullSpeed
// 4, a velocity of (1, 0) gives right 0.25 and idle 0.75; (4, 4) clamps to (1, 1) and is scaled by
// a half to right 0.5, forward 0.5 and idle 0.
WalkWeights ComputeWalkWeights(float horizontal, float vertical, float fullSpeed) {
  WalkWeights w;
  if (!(fullSpeed > 0.0f)) return w;
  const float x = std::clamp(horizontal / fullSpeed, -1.0f, 1.0f);
  const float y = std::clamp(vertical / fullSpeed, -1.0f, 1.0f);
  const float moving = std::abs(x) + std::abs(y);
  const float scale = moving > 1.0f ? 1.0f / moving : 1.0f;
  w.right = std::max(x, 0.0f) * scale;
  w.left = std::max(-x, 0.0f) * scale;
  w.forward = std::max(y, 0.0f) * scale;
  w.back = std::max(-y, 0.0f) * scale;
  // Rounding can take the sum slightly above one, which must not turn into a negative weight.
  w.idle = std::max(0.0f, 1.0f - (w.right + w.left + w.forward + w.back));
  return w;
}

// The matching entry with the most `when` parameters wins, and the earlier one on a tie. Without
// an animator, only entries with no `when` can match. The result may refer to `state` itself, so
// the caller must keep that string alive while using it.
const std::string& PoseSettings::ClipFor(const std::string& state, const Animator* animator) const {
  const StateClip* best = nullptr;
  for (const StateClip& c : clips) {
    if (c.state != state || (best && best->when.size() >= c.when.size())) continue;
    bool holds = true;
    for (const auto& [parameter, value] : c.when)
      if (!animator || animator->GetInteger(parameter) != value) holds = false;
    if (holds) best = &c;
  }
  return best ? best->clip : state;
}

namespace {

using Json = nlohmann::json;

// Numbers ahead of a bad element are already written when this returns false, so `out` should be a
// scratch value, as it is in FromJson.
bool ReadVec3(const Json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) return false;
    out[i] = j[static_cast<std::size_t>(i)].get<float>();
  }
  return true;
}

bool ReadString(const Json& o, const char* key, std::string& out) {
  // An absent key counts as success and leaves the default in `out`. The check must also come
  // first, because operator[] on a const object requires the key to exist.
  if (!o.contains(key)) return true;
  if (!o[key].is_string()) return false;
  out = o[key].get<std::string>();
  return true;
}

bool ReadFloat(const Json& o, const char* key, float& out) {
  if (!o.contains(key)) return true;
  if (!o[key].is_number()) return false;
  out = o[key].get<float>();
  return true;
}

bool ReadArm(const Json& o, const char* key, ArmBones& arm) {
  if (!o.contains(key)) return true;
  const Json& a = o[key];
  return a.is_object() && ReadString(a, "upper", arm.upper) && ReadString(a, "lower", arm.lower) &&
         ReadString(a, "hand", arm.hand) && (!a.contains("pole") || ReadVec3(a["pole"], arm.pole));
}

}  // namespace

bool PoseSettings::FromJson(std::string_view json, PoseSettings& out, std::string& error) {
  // With exceptions turned off by the last argument, malformed text comes back as a discarded
  // value.
  const Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  PoseSettings s;
  // Valid JSON without a pose section succeeds and resets `out` to the defaults.
  if (!doc.contains("pose")) {
    out = std::move(s);
    return true;
  }
  const Json& p = doc["pose"];
  if (!p.is_object() || !ReadString(p, "idle", s.idle) || !ReadFloat(p, "fade", s.fade)) {
    error = "pose: idle must be a name and fade a number";
    return false;
  }
  if (p.contains("clips")) {
    if (!p["clips"].is_array()) {
      error = "pose: clips must be a list";
      return false;
    }
    for (const Json& c : p["clips"]) {
      StateClip sc;
      bool ok = c.is_object() && ReadString(c, "state", sc.state) && ReadString(c, "clip", sc.clip) &&
                !sc.state.empty() && !sc.clip.empty() && (!c.contains("when") || c["when"].is_object());
      if (ok && c.contains("when")) {
        // A boolean is kept as 0 or 1, which is how GetInteger reads a bool parameter, so ClipFor
        // can compare both kinds as integers.
        for (const auto& [parameter, value] : c["when"].items()) {
          if (!value.is_number_integer() && !value.is_boolean())
            ok = false;
          else
            sc.when.emplace_back(parameter, value.is_boolean() ? int{value.get<bool>()} : value.get<int>());
        }
      }
      if (!ok) {
        error = "pose: a clip entry needs a state, a clip, and integer values for the parameters in when";
        return false;
      }
      s.clips.push_back(std::move(sc));
    }
  }
  if (p.contains("walk")) {
    const Json& w = p["walk"];
    WalkBlend& wb = s.walk;
    bool ok = w.is_object() && ReadString(w, "horizontal", wb.horizontal) &&
              ReadString(w, "vertical", wb.vertical) && ReadString(w, "idle", wb.idle) &&
              ReadString(w, "forward", wb.forward) && ReadString(w, "back", wb.back) &&
              ReadString(w, "left", wb.left) && ReadString(w, "right", wb.right) &&
              ReadFloat(w, "fullSpeed", wb.fullSpeed) && ReadFloat(w, "cycle", wb.cycle) &&
              ReadFloat(w, "minSpeed", wb.minSpeed) && ReadFloat(w, "maxSpeed", wb.maxSpeed);
    if (ok && w.contains("states")) {
      ok = w["states"].is_array();
      // When states is not a list, the loop gets an empty array and `ok` stays false for the check
      // below.
      for (const Json& n : ok ? w["states"] : Json::array()) {
        if (!n.is_string())
          ok = false;
        else
          wb.states.push_back(n.get<std::string>());
      }
    }
    // Values left at their defaults are checked here along with those that were read.
    if (!ok || !(wb.fullSpeed > 0.0f) || !(wb.cycle > 0.0f) || !(wb.minSpeed > 0.0f) ||
        !(wb.maxSpeed >= wb.minSpeed)) {
      error = "pose: walk needs names, a list of states, positive fullSpeed, cycle and speeds (min <= max)";
      return false;
    }
  }
  if (p.contains("head")) {
    const Json& h = p["head"];
    // The length test refuses a zero forward, which could not be normalized below.
    if (!h.is_object() || !ReadString(h, "head", s.head) || !ReadString(h, "neck", s.neck) ||
        !ReadFloat(h, "maxAngle", s.lookAtMaxAngle) || !ReadFloat(h, "neckShare", s.neckShare) ||
        (h.contains("forward") && !ReadVec3(h["forward"], s.headForward)) ||
        glm::length(s.headForward) <= 0.0f) {
      error = "pose: head needs bone names, numbers and a forward of three numbers";
      return false;
    }
    s.headForward = glm::normalize(s.headForward);
  }
  if (!ReadArm(p, "leftArm", s.leftArm) || !ReadArm(p, "rightArm", s.rightArm)) {
    error = "pose: an arm needs bone names and a pole of three numbers";
    return false;
  }
  // Reached only when every section passed, so a failed load leaves the caller's settings as they
  // were.
  out = std::move(s);
  return true;
}

}  // namespace engine
