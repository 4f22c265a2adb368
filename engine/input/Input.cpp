/*
 * Collects pointer, key and text events in a queue and turns them into the touch state of one
 * frame. The feeding calls only append, so an event shows to the game after the next BeginFrame.
 * That call first ages the touches of the last frame, then applies the queue in order. Live
 * touches fill the first count_ slots, oldest first, which is what makes slot 0 the primary
 * pointer.
 */
#include "engine/input/Input.h"

namespace engine {

int Input::Find(int id) {
  for (int i = 0; i < count_; ++i)
    if (touches_[static_cast<std::size_t>(i)].fingerId == id) return i;
  return -1;
}

void Input::Press(int id, glm::vec2 position) { queue_.push_back({Event::Down, id, position, {}}); }
void Input::Move(int id, glm::vec2 position) { queue_.push_back({Event::Motion, id, position, {}}); }
void Input::Release(int id, glm::vec2 position) { queue_.push_back({Event::Up, id, position, {}}); }
void Input::CancelAll() { queue_.push_back({Event::Cancel, 0, {}, {}}); }
void Input::TypeText(std::string_view utf8) {
  if (!utf8.empty()) queue_.push_back({Event::Typed, 0, {}, std::string(utf8)});
}
void Input::PressKey(Key key) { queue_.push_back({Event::KeyDown, static_cast<int>(key), {}, {}}); }

void Input::Reset() {
  count_ = 0;
  queue_.clear();
  deferred_.clear();
  lastPosition_ = glm::vec2(0.0f);
  inputString_.clear();
  keysDown_ = 0;
  textInputWanted_ = false;
}

void Input::BeginFrame() {
  // Last frame's ended touches go; the rest stand still until they move.
  int kept = 0;
  for (int i = 0; i < count_; ++i) {
    Touch t = touches_[static_cast<std::size_t>(i)];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
    // kept never passes i, so the copy lands on a slot already read, and the touches keep their
    // order.
    touches_[static_cast<std::size_t>(kept++)] = t;
  }
  count_ = kept;
  inputString_.clear();
  keysDown_ = 0;
  // A tap that went down and up within one frame is seen down first.
  queue_.insert(queue_.begin(), deferred_.begin(), deferred_.end());
  deferred_.clear();
  for (const Event& e : queue_) {
    if (e.kind == Event::Typed) {
      inputString_ += e.text;
      continue;
    }
    if (e.kind == Event::KeyDown) {
      // One bit per Key by its enumerator: Backspace is 0 and sets 1, Escape is 2 and sets 4.
      keysDown_ |= 1u << static_cast<unsigned>(e.id);
      if (e.id == static_cast<int>(Key::Backspace)) inputString_ += '\b';
      if (e.id == static_cast<int>(Key::Return)) inputString_ += '\n';
      continue;
    }
    const int at = Find(e.id);
    switch (e.kind) {
      case Event::Down: {
        // An eleventh finger gets no slot, so Find gives -1 for its release and that does nothing.
        if (at >= 0 || count_ >= kMaxTouches) break;
        touches_[static_cast<std::size_t>(count_++)] =
            Touch{e.id, e.position, glm::vec2(0.0f), TouchPhase::Began};
        break;
      }
      case Event::Motion: {
        if (at < 0) {
          if (e.id == kMouseId) lastPosition_ = e.position;  // hovering
          break;
        }
        Touch& t = touches_[static_cast<std::size_t>(at)];
        if (t.phase == TouchPhase::Ended) break;
        // Deltas add up over the frame: x from 100 to 110 and then 125 gives 10 + 15 = 25.
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        // A finger that began this frame keeps saying so.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        break;
      }
      case Event::Up: {
        if (at < 0) break;
        Touch& t = touches_[static_cast<std::size_t>(at)];
        if (t.phase == TouchPhase::Began) {
          // Held over to the next BeginFrame, where the touch has turned Stationary and this
          // release can end it.
          deferred_.push_back(e);
          break;
        }
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        t.phase = TouchPhase::Ended;
        break;
      }
      case Event::Cancel:
        for (int i = 0; i < count_; ++i) touches_[static_cast<std::size_t>(i)].phase = TouchPhase::Canceled;
        break;
      case Event::Typed:
      case Event::KeyDown:
        break;
    }
  }
  queue_.clear();
  // Remembered so mousePosition still has an answer once the last touch has left.
  if (count_ > 0) lastPosition_ = touches_[0].position;
}

}  // namespace engine
