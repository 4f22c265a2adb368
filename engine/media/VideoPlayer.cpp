/*
 * Keeps one decoded picture ahead and swaps it into the texture once the play clock reaches its
 * time. Play opens the file on first use, which shows the first picture at once. Update then feeds
 * unscaled frame time to Advance, which moves the clock, shows what is due, and loops or ends the
 * video.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/VideoFile.h"

namespace engine {
namespace {

std::string PathOf(const std::string& url) {
  constexpr const char* kFile = "file://";
  return url.rfind(kFile, 0) == 0 ? url.substr(7) : url;
}

}  // namespace

VideoPlayer::VideoPlayer() : file_(std::make_unique<VideoFile>()), texture_(std::make_shared<Texture>()) {
  texture_->SetName("video");
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(const std::string& url) {
  if (url == url_) return;
  Stop();
  file_->Close();
  url_ = url;
  error_.clear();
}

double VideoPlayer::length() const { return file_->duration(); }

bool VideoPlayer::Open() {
  if (file_->isOpen()) return true;
  if (url_.empty()) {
    error_ = "no video chosen";
    return false;
  }
  if (!file_->Open(PathOf(url_), &error_)) {
    Log::Warn("video: {}", error_);
    return false;
  }
  texture_->Resize(file_->width(), file_->height());
  time_ = 0.0;
  hasNext_ = file_->NextFrame(next_, nextTime_);
  if (!hasNext_) {
    error_ = PathOf(url_) + ": holds no picture";
    // Left open, the file would make the next Open return true with nothing to show.
    file_->Close();
    return false;
  }
  ShowNext();
  return true;
}

bool VideoPlayer::Play() {
  if (!Open()) return false;
  playing_ = true;
  return true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0.0;
  if (file_->isOpen() && file_->Rewind()) {
    hasNext_ = file_->NextFrame(next_, nextTime_);
    if (hasNext_) ShowNext();
  }
}

bool VideoPlayer::ShowNext() {
  // The swap copies no pixels and leaves the texture's old buffer in next_ for the following read.
  texture_->pixels().swap(next_);
  texture_->MarkChanged();
  hasNext_ = file_->NextFrame(next_, nextTime_);
  return hasNext_;
}

void VideoPlayer::Advance(double seconds) {
  if (!playing_) return;
  time_ += seconds;
  // Every picture that is due; only the last one shown counts, so a slow
  // frame skips pictures rather than falling behind.
  while (hasNext_ && nextTime_ <= time_) ShowNext();
  if (hasNext_) return;
  // hasNext_ is false after a read error as well as at the end, so the error text is checked
  // before looping.
  if (!file_->error().empty()) {
    error_ = file_->error();
    playing_ = false;
    return;
  }
  if (!isLooping) {
    playing_ = false;
    return;
  }
  if (!file_->Rewind()) {
    error_ = file_->error();
    playing_ = false;
    return;
  }
  time_ = 0.0;
  hasNext_ = file_->NextFrame(next_, nextTime_);
}

void VideoPlayer::Update() { Advance(Time::unscaledDeltaTime); }

}  // namespace engine
