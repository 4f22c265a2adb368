#pragma once
// Touches from a script, entering exactly where a finger's do (Input::Press,
// Move, Release), for end-to-end tests and demos. One command a line; '#'
// starts a comment. Times are seconds of frame time since the run began.
// A point is screen pixels from the top left ("360 640"), or a court point
// ("@0,0,-45") placed on the screen by the court projection its owner gives
// (the render layer's ProjectThroughMainCamera in the game); a court point
// with none is a wiring mistake (the screen's centre where asserts are off).
//
//   1.5 tap X Y                      down, then up 0.05 s later
//   2.0 hold X Y SECONDS             down, up after SECONDS
//   3.0 drag X1 Y1 X2 Y2 SECONDS     down, moved each frame, up at the end
//   4.0 pinch X Y R1 R2 SECONDS      two fingers R1 either side of X Y, to R2
//   5.0 finger ID down|move|up X Y   one finger by hand, for gestures in parallel
//   6.0 type TEXT                    TEXT typed as a keyboard would (the rest of
//                                    the line after one space; \n is the return
//                                    key, \b the backspace)
//
// A hand finger's ID is 0 to kHandFingers - 1; its touches and those of the
// taps, holds, drags and pinches have ids of their own ranges, clear of each
// other's and of real fingers' and the mouse's.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ScriptedInput {
 public:
  // False with `error` naming the line that cannot be read.
  bool Parse(const std::string& text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);

  // Feeds whatever is due at `now` seconds into Input. `screen` is the
  // drawable size in pixels.
  void Step(double now, glm::vec2 screen);
  bool finished() const;

  // Where a world point lies on a `screen`-sized drawable, in pixels as
  // Input counts them (y up from the bottom).
  using CourtProjection = std::function<glm::vec2(const glm::vec3& world, glm::vec2 screen)>;
  void SetCourtProjection(CourtProjection projection) { project_ = std::move(projection); }
  std::size_t commandCount() const { return commands_.size(); }

  static constexpr int kHandFingers = 1000;

  struct Point {
    bool court = false;
    glm::vec3 value{0.0f};  // pixels from the top left (x, y), or a court point
  };
  struct Command {
    enum Kind { Tap, Hold, Drag, Pinch, Finger, Type } kind = Tap;
    double time = 0.0;
    Point a, b;
    float seconds = 0.05f;
    float r1 = 0.0f, r2 = 0.0f;
    int finger = 0;
    int fingerAction = 0;  // 0 down, 1 move, 2 up
    std::string text;      // typed
  };

 private:
  struct Active {
    const Command* command;
    int ids[2];
    bool ended = false;
  };
  glm::vec2 ToScreen(const Point& p, glm::vec2 screen) const;
  void Advance(Active& a, double now, glm::vec2 screen);

  std::vector<Command> commands_;
  CourtProjection project_;
  std::size_t next_ = 0;
  std::vector<Active> active_;
  int NextTapId();

  static constexpr int kHandFingerBase = 500;  // clear of real finger ids
  static constexpr int kTapFingerBase = kHandFingerBase + kHandFingers;
  static constexpr int kTapFingers = 1 << 20;  // ids a long script reuses, never wraps past int
  int nextTap_ = 0;
};

}  // namespace engine
