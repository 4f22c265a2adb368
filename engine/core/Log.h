#pragma once
// Diagnostic log: a file in the data folder, never shown to the player.
#include <spdlog/spdlog.h>

#include <string>

namespace engine {

class Log {
 public:
  // Opens (appends to) the log file. Until then lines go nowhere.
  static void Open(const std::string& path);
  static void Close();
  static spdlog::logger& Get();
  static const std::string& Path();

  template <typename... A>
  static void Info(spdlog::format_string_t<A...> fmt, A&&... args) {
    Get().info(fmt, std::forward<A>(args)...);
  }
  template <typename... A>
  static void Warn(spdlog::format_string_t<A...> fmt, A&&... args) {
    Get().warn(fmt, std::forward<A>(args)...);
  }
  template <typename... A>
  static void Error(spdlog::format_string_t<A...> fmt, A&&... args) {
    Get().error(fmt, std::forward<A>(args)...);
  }
};

}  // namespace engine
