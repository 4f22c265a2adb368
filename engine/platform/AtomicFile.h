#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file in
// the same folder, is flushed to disk and then renamed over the target, so a
// reader sees either the old file or the new one, never half of either.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // Replaces (or creates) `path` with `bytes`. The folder must exist. On
  // failure the old file is untouched, no temporary is left behind and
  // `error` (if given) says what went wrong.
  static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  // The whole file, or nothing when it is missing or cannot be read.
  static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
  // Renames `from` to `to` (which must not exist yet) and flushes the folder,
  // so the file is safely under its new name before anything replaces the old one.
  static bool MoveAside(const std::string& from, const std::string& to, std::string* error = nullptr);
  // Removes the temporaries that writes of an earlier, interrupted run left
  // in `folder` (those of a process still running are left alone). Returns
  // how many were removed.
  static int RemoveStaleTemporaries(const std::string& folder);

  // Test seam: while set, a Write or MoveAside whose target the predicate
  // accepts fails as on a full disk (after creating, and removing, its
  // temporary). Pass an empty function to clear it.
  static void SetFaultForTesting(std::function<bool(const std::string& target)> fault);
};

// "20240501-180409" in local time: a name part for what is kept aside,
// sorting by time and fit for file names and keys.
std::string CompactLocalStamp();

}  // namespace engine
