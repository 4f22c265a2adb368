#pragma once
// A shell command run to its end, for a test that runs the real program:
// what it printed and how it exited.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testkit {

// What `command` printed; its exit status in `status`, -1 when it did not
// exit by itself or could not start.
inline std::string Execute(const std::string& command, int* status) {
  std::string output;
  *status = -1;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  const int raw = ::pclose(pipe);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

}  // namespace testkit
