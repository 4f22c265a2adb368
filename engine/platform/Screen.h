#pragma once
// The size of the picture the game draws into, in pixels, and the
// orientation that follows from it. The window keeps it current; headless
// runs keep the 720x1280 portrait reference.
namespace engine {

enum class ScreenOrientation { Portrait, LandscapeLeft };

// How far in from each edge of the picture nothing is hidden (a notch, rounded
// corners, a system bar), in pixels. A desktop window has none.
struct ScreenInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static bool portrait() { return height_ >= width_; }
  static ScreenOrientation orientation() {
    return portrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
  }
  // True while a window shows the frames; headless runs draw nothing, so
  // scenes may skip what exists only to be seen.
  static bool presented() { return presented_; }
  static void SetPresented(bool on) { presented_ = on; }
  // Called by the window whenever its drawable size changes.
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  static const ScreenInsets& safeInsets() { return safeInsets_; }
  // Keeps the display awake (no dimming, no sleep, no screen saver) while
  // the game runs, or gives it back to the system's timer.
  static void SetNeverSleep(bool on);
  static bool neverSleeps() { return neverSleep_; }
  static void SetSafeInsets(const ScreenInsets& insets) { safeInsets_ = insets; }

 private:
  static inline int width_ = 720;
  static inline int height_ = 1280;
  static inline bool presented_ = false;
  static inline ScreenInsets safeInsets_{};
  static inline bool neverSleep_ = false;
};

}  // namespace engine
