/*
 * Decodes the picture stream of a video file with FFmpeg and hands out RGBA frames with their
 * times. Open builds the chain of demuxer, decoder, frame and packet, and a failure at any step
 * tears it all down again. NextFrame has Receive pull packets until the decoder yields a picture,
 * then converts it into the caller's buffer. Rewind seeks back and clears the decoder so the same
 * chain can run again. All the FFmpeg objects belong to Impl and are freed by its Reset.
 */
#include "engine/media/VideoFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <mutex>

namespace engine {

struct VideoFile::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scale = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  bool draining = false;  // the file is read to its end; the decoder gives what it holds
  std::string error;

  ~Impl() { Reset(); }

  // Can run on a half-built or empty Impl, as these calls accept null. All but sws_freeContext
  // null the pointer themselves. The error text is left alone, so Open can still pass it on after
  // the teardown.
  void Reset() {
    sws_freeContext(scale);
    scale = nullptr;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    stream = -1;
    draining = false;
  }

  bool Fail(const std::string& what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    error = what + ": " + text;
    return false;
  }

  // The decoder's next picture, feeding it packets of our stream as it asks.
  bool Receive() {
    // The decoder is asked first and fed only when it answers EAGAIN, since one packet may give no
    // picture or several. False means the end or a failure, and only a failure writes error.
    for (;;) {
      const int got = avcodec_receive_frame(codec, frame);
      if (got == 0) return true;
      if (got == AVERROR_EOF) return false;
      if (got != AVERROR(EAGAIN)) return Fail("cannot decode the video", got);
      if (draining) return false;
      const int read = av_read_frame(format, packet);
      if (read == AVERROR_EOF) {
        draining = true;
        // A null packet tells the decoder no more input is coming, so it gives out the pictures it
        // still holds and then AVERROR_EOF.
        avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (read < 0) return Fail("cannot read the video", read);
      if (packet->stream_index == stream) {
        const int sent = avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return Fail("cannot decode the video", sent);
      } else {
        // Packets of other streams, such as sound, are dropped, but each still holds a reference
        // that must be released.
        av_packet_unref(packet);
      }
    }
  }
};

VideoFile::VideoFile() : impl_(std::make_unique<Impl>()) {}
VideoFile::~VideoFile() = default;

bool VideoFile::Open(const std::string& path, std::string* error) {
  // FFmpeg's own lines would go to the player's terminal; the reasons we
  // need come back from its calls and go to our log.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });
  Impl& v = *impl_;
  // A file already open is closed here, even if the new one then fails to open.
  v.Reset();
  v.error.clear();
  auto fail = [&](const std::string& what, int code) {
    v.Fail(path + ": " + what, code);
    v.Reset();
    if (error) *error = v.error;
    return false;
  };
  int code = avformat_open_input(&v.format, path.c_str(), nullptr, nullptr);
  if (code < 0) return fail("cannot open", code);
  if ((code = avformat_find_stream_info(v.format, nullptr)) < 0) return fail("cannot read", code);
  const AVCodec* decoder = nullptr;
  v.stream = av_find_best_stream(v.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (v.stream < 0 || !decoder) return fail("holds no picture to decode", v.stream < 0 ? v.stream : -1);
  const AVStream* s = v.format->streams[v.stream];
  v.timeBase = av_q2d(s->time_base);
  v.codec = avcodec_alloc_context3(decoder);
  if (!v.codec) return fail("out of memory", AVERROR(ENOMEM));
  // The size and setup data of the stream lie in the container, and the decoder needs them before
  // it is opened.
  if ((code = avcodec_parameters_to_context(v.codec, s->codecpar)) < 0) return fail("bad stream", code);
  if ((code = avcodec_open2(v.codec, decoder, nullptr)) < 0) return fail("cannot start the decoder", code);
  if (v.codec->width <= 0 || v.codec->height <= 0) return fail("has no picture size", AVERROR_INVALIDDATA);
  v.frame = av_frame_alloc();
  v.packet = av_packet_alloc();
  if (!v.frame || !v.packet) return fail("out of memory", AVERROR(ENOMEM));
  return true;
}

void VideoFile::Close() { impl_->Reset(); }
// Open resets everything when it fails, so a codec that is set means the whole chain is ready.
// NextFrame and Rewind rely on the same test.
bool VideoFile::isOpen() const { return impl_->codec != nullptr; }
int VideoFile::width() const { return impl_->codec ? impl_->codec->width : 0; }
int VideoFile::height() const { return impl_->codec ? impl_->codec->height : 0; }
const std::string& VideoFile::error() const { return impl_->error; }

double VideoFile::duration() const {
  const Impl& v = *impl_;
  if (!v.format) return 0.0;
  const AVStream* s = v.format->streams[v.stream];
  // The stream counts in its own time base: 900000 ticks of 1/90000 make 10 seconds. The
  // container's length, the fallback, counts in microseconds. An unknown length is negative in
  // FFmpeg and fails both tests.
  if (s->duration > 0) return static_cast<double>(s->duration) * v.timeBase;
  if (v.format->duration > 0) return static_cast<double>(v.format->duration) / AV_TIME_BASE;
  return 0.0;
}

bool VideoFile::NextFrame(std::vector<std::uint8_t>& rgba, double& seconds) {
  Impl& v = *impl_;
  if (!v.codec || !v.Receive()) return false;
  const int w = v.codec->width, h = v.codec->height;
  // The converter is reused while sizes and pixel format stay the same, and rebuilt if the stream
  // changes them midway.
  v.scale = sws_getCachedContext(v.scale, v.frame->width, v.frame->height,
                                 static_cast<AVPixelFormat>(v.frame->format), w, h, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!v.scale) {
    av_frame_unref(v.frame);
    return v.Fail("cannot convert the picture", AVERROR(EINVAL));
  }
  rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  std::uint8_t* rows[4] = {rgba.data(), nullptr, nullptr, nullptr};
  // RGBA is packed in one plane with no padding between rows: a width of 1920 gives 7680 bytes a
  // row.
  const int pitch[4] = {w * 4, 0, 0, 0};
  sws_scale(v.scale, v.frame->data, v.frame->linesize, 0, v.frame->height, rows, pitch);
  const std::int64_t stamp = v.frame->best_effort_timestamp;
  seconds = stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp) * v.timeBase;
  // Streams need not start at zero. With a time base of 1/90000, a start of 9000 and a stamp of
  // 12000 leave 3000 ticks, about 0.033 seconds.
  if (v.format->streams[v.stream]->start_time != AV_NOPTS_VALUE)
    seconds -= static_cast<double>(v.format->streams[v.stream]->start_time) * v.timeBase;
  av_frame_unref(v.frame);
  return true;
}

bool VideoFile::Rewind() {
  Impl& v = *impl_;
  if (!v.codec) return false;
  const int code = av_seek_frame(v.format, v.stream, 0, AVSEEK_FLAG_BACKWARD);
  if (code < 0) return v.Fail("cannot go back to the start", code);
  // The decoder still holds pictures from before the seek, or sits at its end after draining.
  // Without the flush it would give those out, or go on reporting the end.
  avcodec_flush_buffers(v.codec);
  v.draining = false;
  return true;
}

}  // namespace engine
