#pragma once
// Touches and the pointer as the game reads them: each finger a slot keyed by
// its id with position, delta and phase; the mouse is the primary pointer and
// reads as a touch too, so the game has one path. Positions are screen pixels
// with the origin at the bottom left, as cameras take them for rays.
//
// Fingers, the mouse and scripted input all enter through Press/Move/Release,
// which queue; InputSystem applies the queue at the start of the frame.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys a text field needs from a keyboard, real or on the screen.
enum class Key { Backspace, Return, Escape };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouseId = -1;  // the mouse's pointer id

  static int touchCount() { return count_; }
  static const Touch& GetTouch(int index) { return touches_[static_cast<std::size_t>(index)]; }
  // The primary pointer: the first finger down, or the mouse.
  static bool GetMouseButton() { return count_ > 0 && touches_[0].phase != TouchPhase::Ended; }
  static bool GetMouseButtonDown() { return count_ > 0 && touches_[0].phase == TouchPhase::Began; }
  static bool GetMouseButtonUp() { return count_ > 0 && touches_[0].phase == TouchPhase::Ended; }
  static glm::vec2 mousePosition() { return count_ > 0 ? touches_[0].position : lastPosition_; }

  // Feeding, from platform events or a script.
  static void Press(int id, glm::vec2 position);
  static void Move(int id, glm::vec2 position);
  static void Release(int id, glm::vec2 position);
  // Drops every finger, as when the window loses focus.
  static void CancelAll();

  // Typing: the frame's text as typed (UTF-8), with '\b' for each
  // backspace and '\n' for each return, in the order they came.
  static const std::string& inputString() { return inputString_; }
  static bool GetKeyDown(Key key) { return (keysDown_ & (1u << static_cast<unsigned>(key))) != 0; }
  static void TypeText(std::string_view utf8);
  static void PressKey(Key key);
  // Whether a text field wants typing; the input system opens the
  // on-screen keyboard (and SDL's text input) while it does.
  static void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
  static bool textInputWanted() { return textInputWanted_; }

  // The frame's step: ended touches leave, moved ones settle, then the
  // queued events apply in the order they came.
  static void BeginFrame();
  static void Reset();

 private:
  struct Event {
    enum Kind { Down, Motion, Up, Cancel, Typed, KeyDown } kind;
    int id;  // a finger, or a Key
    glm::vec2 position;
    std::string text;
  };
  static int Find(int id);

  static inline std::array<Touch, kMaxTouches> touches_{};
  static inline int count_ = 0;
  static inline std::vector<Event> queue_;
  static inline std::vector<Event> deferred_;  // releases of touches that began this frame
  static inline glm::vec2 lastPosition_{0.0f};
  static inline std::string inputString_;
  static inline unsigned keysDown_ = 0;
  static inline bool textInputWanted_ = false;
};

}  // namespace engine
