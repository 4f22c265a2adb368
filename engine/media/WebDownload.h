#pragma once
// A file fetched over http or https on a worker thread: its progress can be
// read each frame, and it lands whole or not at all. The bytes go to
// `destination` + ".part" and are renamed to `destination` only when the
// server answered 200 and sent everything it promised; a failed, cut, too
// big or too slow download leaves no file behind and says why.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

struct DownloadLimits {
  long connectSeconds = 15;  // to reach the server
  long stallSeconds = 20;    // with less than 1 byte a second coming
  long totalSeconds = 300;   // for the whole transfer
  std::size_t maxBytes = 64u << 20;
};

class WebDownload {
 public:
  enum class State { Running, Done, Failed };

  // Refuses (Failed at once) any address that is not http:// or https://.
  WebDownload(std::string url, std::string destination, DownloadLimits limits = {});
  ~WebDownload();  // cancels and waits for the worker
  WebDownload(const WebDownload&) = delete;
  WebDownload& operator=(const WebDownload&) = delete;

  State state() const { return state_.load(); }
  // 0..1 of the promised size; 0 while the server has not said.
  float progress() const;
  std::size_t bytesReceived() const { return received_.load(); }
  std::string error() const;
  void Cancel() { cancel_ = true; }
  const std::string& destination() const { return destination_; }

  static bool IsWebAddress(const std::string& url);

 private:
  void Run();
  void Finish(State state, std::string error);
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);
  static int Progress(void* self, long long total, long long now, long long, long long);

  std::string url_, destination_, part_;
  DownloadLimits limits_;
  std::atomic<State> state_{State::Running};
  std::atomic<std::size_t> received_{0};
  std::atomic<long long> expected_{0};
  std::atomic<bool> cancel_{false};
  bool tooBig_ = false;
  std::FILE* out_ = nullptr;
  mutable std::mutex errorMutex_;
  std::string error_;
  std::thread worker_;
};

}  // namespace engine
