/*
 * Reads a text script into timed commands and plays them into Input as touches and typed text.
 * Parse fills commands_ in time order and Step walks it with next_, starting whatever is due.
 * Taps, holds, drags and pinches stay in active_ until their time is up, and Advance moves and
 * releases them; finger and type commands are fed once and forgotten. Entries of active_ point
 * into commands_, so commands_ must not change while they live. Step has to run before
 * Input::BeginFrame for its events to count in the same frame.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// A court point is a single word, so it takes no spaces: "@0,0,-45" becomes "@0 0 -45" and is read
// from its second character. A pixel point takes two words, the second straight from the line's
// stream.
bool ReadPoint(std::istringstream& in, ScriptedInput::Point& p) {
  std::string first;
  if (!(in >> first)) return false;
  if (first[0] == '@') {
    std::replace(first.begin(), first.end(), ',', ' ');
    std::istringstream xyz(first.substr(1));
    p.court = true;
    return static_cast<bool>(xyz >> p.value.x >> p.value.y >> p.value.z);
  }
  std::istringstream x(first);
  p.court = false;
  return static_cast<bool>(x >> p.value.x) && static_cast<bool>(in >> p.value.y);
}

// A bad line quoted by its start: a script can hold a line of megabytes.
std::string QuoteStart(const std::string& line) {
  constexpr std::size_t kShown = 60;
  if (line.size() <= kShown) return "\"" + line + "\"";
  // If byte 60 is the last of a three-byte character, cut steps back from 60 to 58, its lead byte,
  // and the whole character is left out.
  std::size_t cut = kShown;
  // Not inside a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + line.substr(0, cut) + "...\"";
}

// A hand finger's id, 0 to kHandFingers - 1; anything else (a sign, a
// fraction, a number past an int) is refused rather than wrapped.
bool ReadFinger(std::istringstream& in, int& finger) {
  std::string word;
  if (!(in >> word)) return false;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, finger);
  // The end check refuses "1.5", where from_chars stops at the dot, and the error code refuses a
  // number too big for an int.
  return ec == std::errc() && ptr == end && finger >= 0 && finger < ScriptedInput::kHandFingers;
}

}  // namespace

bool ScriptedInput::Parse(const std::string& text, std::string* error) {
  commands_.clear();
  next_ = 0;
  nextTap_ = 0;
  // These entries point into the commands just cleared, so they must go too. No release is sent
  // for them.
  active_.clear();
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // The cut comes before the verb is known, so typed text cannot hold a '#' either.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    Command c;
    std::string verb;
    if (!(in >> c.time)) {
      std::istringstream blank(line);
      std::string any;
      if (!(blank >> any)) continue;  // empty or comment
      if (error) *error = "line " + std::to_string(number) + ": expected a time";
      return false;
    }
    bool ok = static_cast<bool>(in >> verb);
    if (ok && verb == "tap") {
      // With no length of its own, a tap keeps the default 0.05 seconds of Command.
      c.kind = Command::Tap;
      ok = ReadPoint(in, c.a);
    } else if (ok && verb == "hold") {
      c.kind = Command::Hold;
      ok = ReadPoint(in, c.a) && static_cast<bool>(in >> c.seconds);
    } else if (ok && verb == "drag") {
      c.kind = Command::Drag;
      ok = ReadPoint(in, c.a) && ReadPoint(in, c.b) && static_cast<bool>(in >> c.seconds);
    } else if (ok && verb == "pinch") {
      c.kind = Command::Pinch;
      ok = ReadPoint(in, c.a) && static_cast<bool>(in >> c.r1 >> c.r2 >> c.seconds);
    } else if (ok && verb == "type") {
      c.kind = Command::Type;
      std::string rest;
      std::getline(in, rest);
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
      // Each escape shrinks to one character in place, and the search goes on from there: the four
      // characters a\nb become three.
      for (const auto& [escape, key] : {std::pair{"\\n", "\n"}, std::pair{"\\b", "\b"}})
        for (std::size_t at = rest.find(escape); at != std::string::npos; at = rest.find(escape, at))
          rest.replace(at, 2, key);
      c.text = rest;
    } else if (ok && verb == "finger") {
      c.kind = Command::Finger;
      std::string action;
      if (!ReadFinger(in, c.finger)) {
        if (error)
          *error = "line " + std::to_string(number) + ": finger ids are 0 to " +
                   std::to_string(kHandFingers - 1) + ", in " + QuoteStart(line);
        return false;
      }
      ok = static_cast<bool>(in >> action) && ReadPoint(in, c.a);
      // An unknown action becomes -1, which the next line refuses.
      c.fingerAction = action == "down" ? 0 : action == "move" ? 1 : action == "up" ? 2 : -1;
      ok = ok && c.fingerAction >= 0;
    } else {
      ok = false;
    }
    if (!ok || c.time < 0.0 || c.seconds < 0.0f) {
      if (error) *error = "line " + std::to_string(number) + ": cannot read " + QuoteStart(line);
      return false;
    }
    commands_.push_back(c);
  }
  // Step stops at the first command not yet due, so the list must be in time order. The sort is
  // stable so that commands with equal times, such as a finger's down and up, run as written.
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const Command& x, const Command& y) { return x.time < y.time; });
  return true;
}

bool ScriptedInput::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path);
  // A file that cannot be opened leaves the commands already loaded as they were, since Parse has
  // not run.
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string why;
  if (!Parse(ss.str(), &why)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  return true;
}

glm::vec2 ScriptedInput::ToScreen(const Point& p, glm::vec2 screen) const {
  // Scripts count y down from the top and Input counts up from the bottom: y 100 on a screen 1280
  // high becomes 1180.
  if (!p.court) return {p.value.x, screen.y - p.value.y};
  QUENZA_ASSERT(project_, "a court point needs a projection: SetCourtProjection on the script first");
  if (!project_) return screen * 0.5f;
  return project_(p.value, screen);
}

bool ScriptedInput::finished() const { return next_ >= commands_.size() && active_.empty(); }

void ScriptedInput::Advance(Active& a, double now, glm::vec2 screen) {
  const Command& c = *a.command;
  // The share of the command's time gone by: a drag at 3.0 lasting 2 seconds is at 0.25 when now
  // is 3.5. The floor keeps a zero length from dividing by zero, and the clamp stops a late frame
  // from overshooting the end point.
  const double t = std::clamp((now - c.time) / std::max(1e-6, static_cast<double>(c.seconds)), 0.0, 1.0);
  const bool done = now >= c.time + c.seconds;
  switch (c.kind) {
    case Command::Tap:
    case Command::Hold:
      if (done) Input::Release(a.ids[0], ToScreen(c.a, screen));
      break;
    case Command::Drag: {
      const glm::vec2 p = glm::mix(ToScreen(c.a, screen), ToScreen(c.b, screen), static_cast<float>(t));
      Input::Move(a.ids[0], p);
      if (done) Input::Release(a.ids[0], p);
      break;
    }
    case Command::Pinch: {
      const glm::vec2 centre = ToScreen(c.a, screen);
      // Half the gap between the fingers: from 100 to 200 at t 0.25 gives 125, so they stand 250
      // pixels apart, level with each other.
      const float r = c.r1 + (c.r2 - c.r1) * static_cast<float>(t);
      Input::Move(a.ids[0], centre - glm::vec2(r, 0.0f));
      Input::Move(a.ids[1], centre + glm::vec2(r, 0.0f));
      if (done) {
        Input::Release(a.ids[0], centre - glm::vec2(r, 0.0f));
        Input::Release(a.ids[1], centre + glm::vec2(r, 0.0f));
      }
      break;
    }
    // Step feeds these at once and never puts them in active_.
    case Command::Finger:
    case Command::Type:
      break;
  }
  a.ended = done;
}

int ScriptedInput::NextTapId() {
  // Round the range, past any id a command still holds down.
  for (;;) {
    const int id = kTapFingerBase + nextTap_;
    // Ids run from 1500 to 1050075 and then start over. The counter moves on before the held
    // check, so two calls in a row differ even though the first id is not in active_ yet.
    nextTap_ = (nextTap_ + 1) % kTapFingers;
    const bool held = std::any_of(active_.begin(), active_.end(),
                                  [id](const Active& a) { return a.ids[0] == id || a.ids[1] == id; });
    if (!held) return id;
  }
}

void ScriptedInput::Step(double now, glm::vec2 screen) {
  // Running commands go first, so one started below waits for the next Step before it is advanced
  // or released.
  for (Active& a : active_) Advance(a, now, screen);
  std::erase_if(active_, [](const Active& a) { return a.ended; });
  // After a long frame several commands may be due; all of them start in this Step, in order.
  while (next_ < commands_.size() && commands_[next_].time <= now) {
    const Command& c = commands_[next_++];
    if (c.kind == Command::Type) {
      Input::TypeText(c.text);
      continue;
    }
    if (c.kind == Command::Finger) {
      const int id = kHandFingerBase + c.finger;  // stable per script finger
      const glm::vec2 p = ToScreen(c.a, screen);
      if (c.fingerAction == 0)
        Input::Press(id, p);
      else if (c.fingerAction == 1)
        Input::Move(id, p);
      else
        Input::Release(id, p);
      continue;
    }
    const int first = NextTapId();
    // Both ids are taken for each command, though only a pinch presses the second.
    Active a{&c, {first, NextTapId()}, false};
    if (c.kind == Command::Pinch) {
      const glm::vec2 centre = ToScreen(c.a, screen);
      Input::Press(a.ids[0], centre - glm::vec2(c.r1, 0.0f));
      Input::Press(a.ids[1], centre + glm::vec2(c.r1, 0.0f));
    } else {
      Input::Press(a.ids[0], ToScreen(c.a, screen));
    }
    // Even a zero-length command ends on a later frame than it began.
    active_.push_back(a);
  }
}

}  // namespace engine
