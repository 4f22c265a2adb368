/*
 * Sends log lines to one spdlog logger, which writes either to nothing or to a file. Open swaps in
 * a logger that appends to the file and Close puts the silent one back, while the open flag, kept
 * in step with them, decides in the header whether a line is formatted at all.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

// Starts with a null sink, so the pointer is never empty and Flush, Close and Write can use it
// unchecked, even before Open.
std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger =
      std::make_shared<spdlog::logger>("quenza", std::make_shared<spdlog::sinks::null_sink_mt>());
  return logger;
}
std::string& OpenPath() {
  static std::string path;
  return path;
}

}  // namespace

bool Log::Open(const std::string& path) {
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent and needs no folder. A failure here is ignored, since
  // opening the file then fails and Open returns false.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    auto logger = std::make_shared<spdlog::logger>("quenza", sink);
    logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::info);
    // Said once, not at every flush: the game goes on without its log.
    logger->set_error_handler([](const std::string& why) {
      if (!open_) return;
      open_ = false;
      std::fprintf(stderr, "quenza: the log %s can no longer be written (%s); the game goes on without it\n",
                   OpenPath().c_str(), why.c_str());
    });
    // Reached only once the file is open, so a failed Open leaves the former logger, path and flag
    // as they were.
    Logger() = logger;
    OpenPath() = path;
    open_ = true;
    return true;
  } catch (const spdlog::spdlog_ex&) {
    // A log that cannot be opened must not stop the game.
    return false;
  }
}

void Log::Close() {
  Logger()->flush();
  Logger() = std::make_shared<spdlog::logger>("quenza", std::make_shared<spdlog::sinks::null_sink_mt>());
  OpenPath().clear();
  open_ = false;
}

void Log::Flush() { Logger()->flush(); }

void Log::Write(Level level, std::string_view line) {
  // Indexed by Level, so the order must match that enum: Info, Warn, Error.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                          spdlog::level::err};
  Logger()->log(kLevels[static_cast<int>(level)], line);
}
const std::string& Log::Path() { return OpenPath(); }

}  // namespace engine
