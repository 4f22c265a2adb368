#pragma once
// The app's persistent, writable folder and its content folder.
#include <string>

namespace engine {

class DataFolder {
 public:
  // $XDG_DATA_HOME/quenza-volleyball, else ~/.local/share/quenza-volleyball,
  // unless an override was set (--data-dir).
  static std::string persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  // Where read-only content resources live; QUENZA_CONTENT_DIR overrides
  // the built-in location.
  static std::string contentPath();
  static void SetContentPath(const std::string& path);
  static bool EnsureExists(const std::string& path);
  // True when a file can be written in `path`; `why` (if given) says what failed.
  static bool IsWritable(const std::string& path, std::string* why = nullptr);
};

}  // namespace engine
