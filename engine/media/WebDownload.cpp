/*
 * Runs one curl transfer per object on its own thread, started by the constructor. Curl calls
 * Write with the data and Progress with the totals; both return a value that can stop the
 * transfer. Run then judges the outcome, renames or removes the partial file, and publishes the
 * result through Finish. The owner's thread polls atomics and a mutex-guarded error text, and the
 * destructor joins the worker.
 */
#include "engine/media/WebDownload.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char may hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

bool WebDownload::IsWebAddress(const std::string& url) {
  const std::string lower = Lower(url.substr(0, 8));
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

WebDownload::WebDownload(std::string url, std::string destination, DownloadLimits limits)
    : url_(std::move(url)),
      destination_(std::move(destination)),
      part_(destination_ + ".part"),
      limits_(limits) {
  // A refused address starts no thread, so the destructor finds nothing to join.
  if (!IsWebAddress(url_)) {
    Finish(State::Failed, "not an http or https address");
    return;
  }
  InitCurlOnce();
  worker_ = std::thread([this] { Run(); });
}

WebDownload::~WebDownload() {
  // The flag goes up before the join, so the wait ends when Progress next sees it rather than when
  // the transfer completes.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

float WebDownload::progress() const {
  const long long total = expected_.load();
  if (total <= 0) return state() == State::Done ? 1.0f : 0.0f;
  return std::min(1.0f, static_cast<float>(received_.load()) / static_cast<float>(total));
}

std::string WebDownload::error() const {
  std::lock_guard lock(errorMutex_);
  return error_;
}

// The text is stored before the state, so a caller that sees Failed can already read the reason.
void WebDownload::Finish(State state, std::string error) {
  if (!error.empty()) {
    std::lock_guard lock(errorMutex_);
    error_ = std::move(error);
  }
  state_ = state;
}

std::size_t WebDownload::Write(char* data, std::size_t size, std::size_t count, void* self) {
  auto* d = static_cast<WebDownload*>(self);
  const std::size_t n = size * count;
  // Checked before writing, so the partial file never grows past maxBytes even when the server
  // announces no size.
  if (d->received_ + n > d->limits_.maxBytes) {
    d->tooBig_ = true;
    return 0;  // curl stops with a write error
  }
  if (std::fwrite(data, 1, n, d->out_) != n) return 0;
  d->received_ += n;
  return n;
}

int WebDownload::Progress(void* self, long long total, long long, long long, long long) {
  auto* d = static_cast<WebDownload*>(self);
  // Curl passes 0 while the size is unknown; expected_ then keeps its value.
  if (total > 0) d->expected_ = total;
  return d->cancel_ ? 1 : 0;
}

void WebDownload::Run() {
  std::error_code ec;
  out_ = std::fopen(part_.c_str(), "wb");
  if (!out_) {
    Finish(State::Failed, "cannot write " + part_);
    return;
  }
  CURL* curl = curl_easy_init();
  char message[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
  // Only the web, also after a redirect: no file://, no other scheme.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits_.connectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits_.totalSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits_.stallSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
  // Keeps curl from using signals for timeouts, which is unsuitable in a multithreaded program.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebDownload::Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  // Curl calls Progress only with this at 0; without it Cancel would have no effect during the
  // transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WebDownload::Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Buffered bytes may fail to reach the disk only here, so both results count towards success.
  const bool flushed = std::fflush(out_) == 0;
  const bool closed = std::fclose(out_) == 0;
  out_ = nullptr;

  std::string why;
  // Cancelling and the size limit also surface as curl errors, so they are tested first to give
  // the real reason.
  if (cancel_) {
    why = "cancelled";
  } else if (tooBig_ || code == CURLE_FILESIZE_EXCEEDED) {
    // A shift by 20 divides by 1048576, so the default limit reads as 64 MB.
    why = "larger than " + std::to_string(limits_.maxBytes >> 20) + " MB";
  } else if (code != CURLE_OK) {
    why = message[0] ? message : curl_easy_strerror(code);
  } else if (status != 200) {
    // An HTTP error such as 404 still ends with CURLE_OK, its error page saved as the body.
    why = "the server answered " + std::to_string(status);
  } else if (expected_ > 0 && static_cast<long long>(received_) != expected_) {
    why = "cut short at " + std::to_string(received_.load()) + " of " + std::to_string(expected_.load()) +
          " bytes";
  } else if (!flushed || !closed) {
    why = "cannot write " + part_;
  }
  if (why.empty()) {
    std::filesystem::rename(part_, destination_, ec);
    if (ec) why = "cannot move the download into place: " + ec.message();
  }
  if (!why.empty()) {
    // Removed before Finish, so the cleanup has been attempted by the time Failed is visible.
    std::filesystem::remove(part_, ec);
    Log::Warn("download of {} failed: {}", url_, why);
    Finish(State::Failed, why);
    return;
  }
  Log::Info("downloaded {} ({} bytes) to {}", url_, received_.load(), destination_);
  Finish(State::Done, {});
}

}  // namespace engine
