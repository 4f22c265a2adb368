#pragma once
// One video file read frame by frame: opened, decoded and turned into RGBA8
// rows, top row first, the way a Texture holds its pixels. Only the picture;
// a video's sound is not read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class VideoFile {
 public:
  VideoFile();
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  // False, with the reason in `error`, when the file is missing or holds no
  // picture a decoder here can read.
  bool Open(const std::string& path, std::string* error = nullptr);
  void Close();
  bool isOpen() const;

  int width() const;
  int height() const;
  // Length in seconds; 0 when the file does not say.
  double duration() const;

  // Decodes the next picture into `rgba` (width x height x 4) and its time
  // in seconds from the start. False at the end of the file or on a broken
  // stream (see error()).
  bool NextFrame(std::vector<std::uint8_t>& rgba, double& seconds);
  // Back to the first picture.
  bool Rewind();
  const std::string& error() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
