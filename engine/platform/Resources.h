#pragma once
// Read-only content resources loaded by path ("TeamData/Team_3"). A text
// resource is the file <content>/<path>.json (or .txt); pictures and sounds
// keep their own extensions.
#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  // The text of the resource, or nothing if it does not exist or cannot be read.
  static std::optional<std::string> LoadText(const std::string& path);
  // The file the resource resolves to, or empty.
  static std::string Resolve(const std::string& path);
  static bool Exists(const std::string& path);
  // Number of resources directly in a folder ("TeamData").
  static int CountInFolder(const std::string& folder);
  // Number of numbered text resources in a folder: files named `prefix`
  // followed by a decimal number without leading zeros, ending in .json,
  // .txt or nothing ("Team_3.json"). Anything else there (a README, an
  // editor's backup "Team_3.json~") is not counted.
  static int CountNumbered(const std::string& folder, const std::string& prefix);
};

}  // namespace engine
