#pragma once
// Diagnostic log: a file in the data folder, never shown to the player.
// Formatting is fmt's, checked at compile time; the logger behind it (spdlog)
// stays inside Log.cpp, so a file that logs does not parse it.
#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  // Opens (appends to) the log file. Until then lines go nowhere and are not
  // even formatted. False when the file cannot be opened; the game goes on
  // without a log. A write that fails later (a full disk) is told once on
  // standard error, and the log stops there.
  static bool Open(const std::string& path);
  static void Close();
  // Writes what is buffered to the file.
  static void Flush();
  static const std::string& Path();
  static bool IsOpen() { return open_; }

  template <typename... A>
  static void Info(fmt::format_string<A...> format, A&&... args) {
    if (open_) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... A>
  static void Warn(fmt::format_string<A...> format, A&&... args) {
    if (open_) Write(Level::Warn, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> format, A&&... args) {
    if (open_) Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

 private:
  enum class Level { Info, Warn, Error };
  static void Write(Level level, std::string_view line);
  static inline bool open_ = false;
};

}  // namespace engine
