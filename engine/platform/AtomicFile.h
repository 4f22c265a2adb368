#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file in
// the same folder, is flushed to disk and then renamed over the target, so a
// reader sees either the old file or the new one, never half of either.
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
};

}  // namespace engine
