/*
 * Turns the video stream of one file into BGRA pictures on demand. The constructor opens the
 * input, checks size and length before it opens a codec, and gathers the cue points. From then on
 * pictureAt pulls packets through State::decodeNext, one picture ahead of the time asked for, and
 * scales the latest due one into the caller's bitmap. Calls are meant to come with rising times;
 * going back needs seek, which drops what was decoded ahead.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/video/FfmpegSupport.h"
#include "platform/video/VideoInput.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kMaxSide = 4096;
constexpr double kMaxDuration = 3 * 3600;
// Packets read by one pictureAt at most: a few seconds of a dense file.
constexpr int kMaxPacketsPerCall = 2000;

struct ScaleDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using ffmpeg::CodecPtr;
using ffmpeg::FramePtr;
using ffmpeg::PacketPtr;

} // namespace

// Decoding position between calls: `frame` holds the last picture that came due, `pending` the one
// after it, valid only while hasPending is set. The format context is borrowed and lives as long
// as `input`.
struct VideoDecoder::State {
    std::unique_ptr<VideoInput> input;
    AVFormatContext* format = nullptr; // the input's
    CodecPtr codec;
    int stream = -1;
    AVRational timeBase{1, 1000};
    FramePtr frame{av_frame_alloc()};
    FramePtr pending{av_frame_alloc()}; // a decoded picture not yet due
    bool hasPending = false;
    // Whether a picture has been shown since the opening or the last seek:
    // until then the first one decoded shows, even a little ahead of time.
    bool hasPicture = false;
    // Set once the decoder is fully drained; only a seek clears it.
    bool ended = false;
    PacketPtr packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleDeleter> scale;

    double secondsOf(const AVFrame& f) const {
        // FFmpeg's estimate is preferred to the raw timestamp; a picture with neither counts as
        // time 0 and is due at once.
        const int64_t pts = f.best_effort_timestamp == AV_NOPTS_VALUE ? f.pts : f.best_effort_timestamp;
        return pts == AV_NOPTS_VALUE ? 0 : double(pts) * av_q2d(timeBase);
    }
    // The next decoded picture into `pending`; false at the end.
    bool decodeNext(int& budget) {
        while (budget-- > 0) {
            // Receiving comes before reading, since one packet may yield several pictures. EAGAIN
            // alone means that more input is needed.
            const int received = avcodec_receive_frame(codec.get(), pending.get());
            if (received == 0) return true;
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return false;
            const int read = av_read_frame(format, packet.get());
            if (read < 0) {
                // Any read failure counts as the end of the file. The null packet makes the
                // decoder give out its delayed pictures, then AVERROR_EOF on a later turn.
                avcodec_send_packet(codec.get(), nullptr); // drain what the decoder holds
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
        return false;
    }
};

VideoDecoder::VideoDecoder(const ContentFiles& files, const std::string& contentPath)
    : _state(std::make_unique<State>()), _name(contentPath) {
    auto& s = *_state;
    s.input = std::make_unique<VideoInput>(files, contentPath);
    s.format = s.input->format();
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.stream < 0) throw VideoError("no picture in the video \"" + _name + "\"");
    const AVCodecParameters* parameters = s.format->streams[s.stream]->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > kMaxSide ||
        parameters->height > kMaxSide)
        throw VideoError("the video \"" + _name + "\" is " + std::to_string(parameters->width) + " by " +
                                 std::to_string(parameters->height) + " pixels (at most " +
                                 std::to_string(kMaxSide) + " by " + std::to_string(kMaxSide) + ")");
    const double duration = s.format->duration == AV_NOPTS_VALUE ? 0 : double(s.format->duration) / AV_TIME_BASE;
    if (!(duration <= kMaxDuration))
        throw VideoError("the video \"" + _name + "\" lasts more than three hours");
    s.codec = ffmpeg::openCodec(s.format, s.stream, _name);
    s.timeBase = s.format->streams[s.stream]->time_base;
    if (!s.frame || !s.pending || !s.packet) throw std::bad_alloc();

    _info.width = parameters->width;
    _info.height = parameters->height;
    _info.duration = duration;
    // At most 1000 chapters are looked at, and untitled ones give no cue point. A start of 1500 in
    // a time base of 1/1000 becomes 1.5 seconds.
    for (unsigned i = 0; i < s.format->nb_chapters && i < 1000; ++i) {
        const AVChapter* chapter = s.format->chapters[i];
        const AVDictionaryEntry* title = av_dict_get(chapter->metadata, "title", nullptr, 0);
        if (!title) continue;
        _info.cuePoints.push_back({title->value, double(chapter->start) * av_q2d(chapter->time_base)});
    }
    std::stable_sort(_info.cuePoints.begin(), _info.cuePoints.end(),
                     [](const CuePoint& a, const CuePoint& b) { return a.time < b.time; });
}

// Defined here because State is complete only in this file.
VideoDecoder::~VideoDecoder() = default;

// With pictures at 0, 0.04 and 0.08, asking for 0.05 decodes all three, draws the one of 0.04 and
// keeps that of 0.08 pending. If nothing new is due, `out` keeps its pixels.
bool VideoDecoder::pictureAt(double seconds, BitmapData& out) {
    auto& s = *_state;
    int budget = kMaxPacketsPerCall;
    bool shown = false;
    while (true) {
        if (!s.hasPending) {
            if (s.ended || !s.decodeNext(budget)) {
                // Leftover budget means the decoder itself had no more. A spent budget only
                // interrupts the work, and the next call goes on from there.
                s.ended = s.ended || budget > 0;
                break;
            }
            s.hasPending = true;
        }
        if (s.hasPicture && s.secondsOf(*s.pending) > seconds + 1e-6) break;
        std::swap(s.frame, s.pending);
        s.hasPending = false;
        s.hasPicture = true;
        shown = true;
    }
    if (shown) {
        const AVFrame& f = *s.frame;
        // sws_getCachedContext takes over the old context, and frees it if the sizes or format
        // changed, hence the release before the reset.
        s.scale.reset(sws_getCachedContext(s.scale.release(), f.width, f.height, AVPixelFormat(f.format), out.width(),
                                           out.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (s.scale) {
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
            const int strides[1] = {out.stride()};
            sws_scale(s.scale.get(), f.data, f.linesize, 0, f.height, planes, strides);
        }
    }
    return !(s.ended && !s.hasPending);
}

void VideoDecoder::seek(double seconds) {
    auto& s = *_state;
    // Seconds become stream ticks: 2.5 with a time base of 1/1000 is 2500.
    const int64_t target = int64_t(std::max(0.0, seconds) / av_q2d(s.timeBase));
    av_seek_frame(s.format, s.stream, target, AVSEEK_FLAG_BACKWARD);
    // Without the flush the decoder would still hold pictures from the old place, and once drained
    // it would accept no more packets.
    avcodec_flush_buffers(s.codec.get());
    s.hasPending = false;
    s.hasPicture = false;
    s.ended = false;
}

} // namespace platform
