#pragma once
// A folder of a test's own under the system's temporary folder. mkdtemp
// names it: ctest runs every case as its own process, side by side, and a
// name made from a pid or from GoogleTest's time-based seed has been shared
// by two of them, one removing what the other still read.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace testkit {

// Makes a fresh folder "<tag>-XXXXXX" and leaves it to the caller; empty
// when none could be made.
inline std::filesystem::path NewTempFolder(const std::string& tag) {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / (tag + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

// A fresh folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag = "quenza-test") : path_(NewTempFolder(tag).string()) {}
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty() && !keep_) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // False when the folder could not be made; a test asserts it first.
  bool made() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return std::filesystem::path(path_) / relative;
  }
  // Left in place, for a person to look at what a failed test wrote.
  void Keep() { keep_ = true; }

 private:
  std::string path_;
  bool keep_ = false;
};

}  // namespace testkit
