#include "engine/platform/DataFolder.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {
std::string& DataOverride() {
  static std::string path;
  return path;
}
std::string& ApplicationFolder() {
  static std::string name = "engine-app";
  return name;
}
std::string& ContentOverride() {
  static std::string path;
  return path;
}
}  // namespace

std::string DataFolder::persistentDataPath() {
  if (!DataOverride().empty()) return DataOverride();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/" + ApplicationFolder();
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/" + ApplicationFolder();
  return "./" + ApplicationFolder();
}

void DataFolder::SetApplicationFolder(const std::string& name) {
  if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..")
    ApplicationFolder() = name;
}

void DataFolder::SetPersistentDataPath(const std::string& path) {
  // Trailing slashes go, so /tmp/data/ and /tmp/data give the same path to code that compares
  // paths as text; a lone / stays.
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  DataOverride() = p;
}

std::string DataFolder::contentPath() {
  if (!ContentOverride().empty()) return ContentOverride();
  if (const char* env = std::getenv("QUENZA_CONTENT_DIR"); env && *env) return env;
  static const std::string found = ContentBesideProgram();
  return found;
}

std::string DataFolder::ContentBesideProgram() {
  // Found from where the program lies, never from where it was built: an
  // installed game runs from any folder and a moved build tree still finds
  // the content it carries (the build folder links it in as "content").
  std::string base = ".";
  if (char* sdl = SDL_GetBasePath()) {
    base = sdl;
    SDL_free(sdl);
  }
  const std::filesystem::path program(base);
  std::error_code ec;
  const std::filesystem::path beside = program / "content";
  if (std::filesystem::is_directory(beside, ec)) return beside.lexically_normal().string();
  const std::filesystem::path installed = program / QUENZA_INSTALLED_CONTENT;
  if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string();
  // Neither: the first place is what a broken-content message names.
  return beside.lexically_normal().string();
}

void DataFolder::SetContentPath(const std::string& path) { ContentOverride() = path; }

bool DataFolder::EnsureExists(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Asks for the result itself, because create_directories also returns false when the folder was
  // already there.
  return std::filesystem::is_directory(path, ec);
}

bool DataFolder::IsWritable(const std::string& path, std::string* why) {
  // One fixed name: a probe left by a crash is replaced by the next one.
  const std::string probe = path + "/.write-probe";
  if (!AtomicFile::Write(probe, "probe", why)) return false;
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  return true;
}

}  // namespace engine
