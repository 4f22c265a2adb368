/*
 * Finds content files by extensionless paths below the content folder, loads their text and counts
 * them. Exists and LoadText rely on Resolve, so they agree on which file a path means. Paths that
 * could leave the folder are treated like missing ones: empty, absent or zero.
 */
#include "engine/platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/DataFolder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
bool SafeRelative(const std::string& path) {
  // Resource paths come from content records: never let one leave the folder.
  if (path.empty() || path.front() == '/') return false;
  // Compares whole path parts, so a/../b is refused although it stays inside, while a..b is an
  // ordinary name.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

std::string Resources::Resolve(const std::string& path) {
  if (!SafeRelative(path)) return {};
  const fs::path base = fs::path(DataFolder::contentPath()) / path;
  std::error_code ec;
  // The order decides when several files match: Ball.json wins over Ball.png. The empty extension
  // lets a path that already names its extension match as written.
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path candidate = base;
    // Appends instead of replacing an extension, so v1.2 becomes v1.2.json, not v1.json.
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  for (const char* ext : {".png", ".ogg", ".wav", ".mp4"}) {
    fs::path candidate = base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

bool Resources::Exists(const std::string& path) { return !Resolve(path).empty(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const std::string file = Resolve(path);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file gives an empty text, not nothing: the failure this sets is on ss, and only in is
  // checked.
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

int Resources::CountInFolder(const std::string& folder) {
  if (!SafeRelative(folder)) return 0;
  const fs::path dir = fs::path(DataFolder::contentPath()) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return 0;
  int n = 0;
  // Counts files, not distinct names: Team_3.json and Team_3.txt make two here but one in
  // CountNumbered.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec)) ++n;
  return n;
}

int Resources::CountNumbered(const std::string& folder, const std::string& prefix) {
  if (!SafeRelative(folder)) return 0;
  const fs::path dir = fs::path(DataFolder::contentPath()) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return 0;
  std::set<std::string> numbers;  // Team_3.json and Team_3.txt are one resource
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    name.erase(0, prefix.size());
    // Takes off one extension at most: with prefix Team_, Team_12.json becomes 12, while
    // Team_3.txt.json leaves 3.txt and is dropped below.
    for (const char* ext : {".json", ".txt"}) {
      const std::string e = ext;
      if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
        name.erase(name.size() - e.size());
        break;
      }
    }
    // Nine digits at most, so each accepted number fits an int.
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    // 0 itself is accepted but 03 is not, so each number has one spelling in the set.
    if (name.size() > 1 && name.front() == '0') continue;
    numbers.insert(name);
  }
  // How many numbers there are, not the highest: Team_1 and Team_5 alone give 2.
  return static_cast<int>(numbers.size());
}

}  // namespace engine
