#pragma once
// Plays a video file into a texture that an Image or a material shows. It
// runs on the real clock, so a video plays on under a paused or slowed game.
// One decoded picture is kept ahead; the texture changes only when the next
// picture is due.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class VideoFile;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // A file path, or a "file://" address. Stops what was playing.
  void SetUrl(const std::string& url);
  const std::string& url() const { return url_; }
  bool isLooping = true;

  // Opens the file when needed and plays from where it stood. False, with
  // error() set, when the file cannot be played.
  bool Play();
  void Pause();
  // Back to the start, not playing.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds played since the start (or the last loop).
  double time() const { return time_; }
  double length() const;
  const std::string& error() const { return error_; }

  // The picture, sized to the video once a file is open.
  const TexturePtr& texture() const { return texture_; }
  // Advances by `seconds` of real time; Update calls it each frame.
  void Advance(double seconds);
  void Update() override;

 private:
  bool Open();
  bool ShowNext();  // the held picture into the texture, and the next one read
  std::unique_ptr<VideoFile> file_;
  std::string url_;
  std::string error_;
  TexturePtr texture_;
  std::vector<std::uint8_t> next_;
  double nextTime_ = 0.0;
  bool hasNext_ = false;
  double time_ = 0.0;
  bool playing_ = false;
};

}  // namespace engine
