/*
 * Starts the game as a child process and turns what it leaves behind into values a test can check.
 * Quenza goes through a shell command and waits, keeping the merged output and a new data folder
 * that the tests delete once they have read the log. Spawn returns at once with a process id, so a
 * caller can watch or kill the game before Wait collects it. The remaining functions only read:
 * log text is searched by position, and pictures are sampled from RGBA bytes.
 */
#include "e2e/E2eSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/render/Assets.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

extern char** environ;

namespace e2e {

int Spawn(const std::vector<std::string>& args, const std::string& errFile) {
  std::vector<std::string> argv = {QUENZA_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argvp;
  // These pointers lead into the strings of argv, so argv must stay unchanged until the spawn; the
  // list has to end in a null.
  for (auto& a : argv) argvp.push_back(a.data());
  argvp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // A failed spawn leaves pid unspecified, so it is set back to -1, which Wait passes on as a
  // failure.
  if (posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Wait(int pid) {
  int raw = 0;
  // The negative test comes first because waitpid takes -1 to mean any child.
  if (pid < 0 || waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw)) return -1;
  return WEXITSTATUS(raw);
}

int RunGame(const std::vector<std::string>& args, const std::string& errFile) {
  return Wait(Spawn(args, errFile));
}

::testing::AssertionResult InOrder(const std::string& log, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = log.find(line, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << "no \"" << line << "\" in order in\n" << log;
    // Searching resumes past the match, so a line listed twice must occur twice.
    at = found + line.size();
  }
  return ::testing::AssertionSuccess();
}

std::string Run::Log() const { return testkit::ReadText(dataDir / "quenza.log"); }

Run Quenza(const std::string& args, const std::string& name) {
  Run run;
  run.dataDir = testkit::NewTempFolder("quenza-e2e-" + name);
  run.output = testkit::Execute(
      std::string(QUENZA_BINARY) + " " + args + " --data-dir " + run.dataDir.string() + " 2>&1", &run.status);
  return run;
}

glm::u8vec4 Picture::At(int x, int y) const {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

PhotoLook LookAtPhoto(const Picture& picture, const glm::ivec4& rect) {
  std::set<int> shades;
  PhotoLook look;
  for (int y = rect.y; y < rect.w; ++y)
    for (int x = rect.x; x < rect.z; ++x) {
      const glm::u8vec4 p = picture.At(x, y);
      // Each channel drops to 8 steps, so slight noise adds few shades: (41, 56, 87) gives 1, 1, 2
      // and is stored as 74.
      shades.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
      look.backdrop += std::abs(p.r - 41) < 12 && std::abs(p.g - 56) < 12 && std::abs(p.b - 87) < 12;
      ++look.pixels;
    }
  look.shades = static_cast<int>(shades.size());
  return look;
}

std::optional<Picture> LoadPng(const std::filesystem::path& file) {
  std::string error;
  engine::TexturePtr t = engine::LoadTextureFile(file.string(), &error);
  if (!t || !t->hasPixels()) return std::nullopt;
  Picture p;
  p.width = t->width();
  p.height = t->height();
  p.rgba = t->pixels();
  return p;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::vector<float> LogNumbers(const std::string& log, const std::string& key) {
  const std::size_t at = log.rfind(key);
  std::vector<float> out;
  if (at == std::string::npos) return out;
  const std::size_t end = log.find('\n', at);
  std::string line =
      log.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
  for (char& c : line)
    if (c == '(' || c == ')' || c == ',') c = ' ';
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    try {
      std::size_t used = 0;
      const float v = std::stof(word, &used);
      // Words that are only partly a number, such as "3s", are left out, and so are words stof
      // rejects by throwing.
      if (used == word.size()) out.push_back(v);
    } catch (const std::exception&) {
    }
  }
  return out;
}

}  // namespace e2e
