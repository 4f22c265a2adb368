#pragma once
// The app's persistent, writable folder and its content folder.
#include <string>

namespace engine {

class DataFolder {
 public:
  // $XDG_DATA_HOME/<application>, else ~/.local/share/<application>, unless
  // an override was set (--data-dir). The program names its own folder.
  static std::string persistentDataPath();
  static void SetApplicationFolder(const std::string& name);
  static void SetPersistentDataPath(const std::string& path);
  // Where read-only content resources live: QUENZA_CONTENT_DIR when set,
  // else the "content" folder beside the program, else the installed data
  // folder relative to it (../share/quenza-volleyball/content).
  static std::string contentPath();
  static std::string ContentBesideProgram();
  static void SetContentPath(const std::string& path);
  static bool EnsureExists(const std::string& path);
  // True when a file can be written in `path`; `why` (if given) says what failed.
  static bool IsWritable(const std::string& path, std::string* why = nullptr);
};

}  // namespace engine
