#include "platform/video/VideoDecoder.h"

#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioFormat.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kMaxSide = 4096;
constexpr double kMaxDuration = 3 * 3600;
// The whole sound track is decoded at the opening, on the frame loop: three
// minutes take a fraction of a second and 32 MB (16-bit stereo).
constexpr double kMaxSoundSeconds = 180;
// Packets read by one pictureAt at most: a few seconds of a dense file.
constexpr int kMaxPacketsPerCall = 2000;

struct FormatDeleter {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleDeleter {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FormatPtr openFile(const std::filesystem::path& file, const std::string& name) {
    AVDictionary* options = nullptr;
    // Only the file itself: no protocol named inside a playlist or a reference is followed.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const int opened = avformat_open_input(&raw, file.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) throw std::runtime_error("cannot open the video \"" + name + "\": " + errorText(opened));
    FormatPtr format(raw);
    if (const int found = avformat_find_stream_info(format.get(), nullptr); found < 0)
        throw std::runtime_error("cannot read the video \"" + name + "\": " + errorText(found));
    return format;
}

CodecPtr openCodec(AVFormatContext* format, int stream, const std::string& name) {
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) throw std::runtime_error("no decoder for the video \"" + name + "\"");
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), parameters) < 0)
        throw std::runtime_error("cannot decode the video \"" + name + "\"");
    // Decoding stays on the frame loop's thread, as everything else does.
    context->thread_count = 1;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        throw std::runtime_error("cannot decode the video \"" + name + "\"");
    return context;
}

} // namespace

struct VideoDecoder::State {
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    AVRational timeBase{1, 1000};
    FramePtr frame{av_frame_alloc()};
    FramePtr pending{av_frame_alloc()}; // a decoded picture not yet due
    bool hasPending = false;
    // Whether a picture has been shown since the opening or the last seek:
    // until then the first one decoded shows, even a little ahead of time.
    bool hasPicture = false;
    bool ended = false;
    PacketPtr packet{av_packet_alloc()};
    std::unique_ptr<SwsContext, ScaleDeleter> scale;
    std::filesystem::path file;

    double secondsOf(const AVFrame& f) const {
        const int64_t pts = f.best_effort_timestamp == AV_NOPTS_VALUE ? f.pts : f.best_effort_timestamp;
        return pts == AV_NOPTS_VALUE ? 0 : double(pts) * av_q2d(timeBase);
    }
    // The next decoded picture into `pending`; false at the end.
    bool decodeNext(int& budget) {
        while (budget-- > 0) {
            const int received = avcodec_receive_frame(codec.get(), pending.get());
            if (received == 0) return true;
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) return false;
            const int read = av_read_frame(format.get(), packet.get());
            if (read < 0) {
                avcodec_send_packet(codec.get(), nullptr); // drain what the decoder holds
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
        return false;
    }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file, std::string name)
    : _state(std::make_unique<State>()), _name(std::move(name)) {
    auto& s = *_state;
    s.file = file;
    s.format = openFile(file, _name);
    s.stream = av_find_best_stream(s.format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.stream < 0) throw std::runtime_error("no picture in the video \"" + _name + "\"");
    const AVCodecParameters* parameters = s.format->streams[s.stream]->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > kMaxSide ||
        parameters->height > kMaxSide)
        throw std::runtime_error("the video \"" + _name + "\" is " + std::to_string(parameters->width) + " by " +
                                 std::to_string(parameters->height) + " pixels (at most " +
                                 std::to_string(kMaxSide) + " by " + std::to_string(kMaxSide) + ")");
    const double duration = s.format->duration == AV_NOPTS_VALUE ? 0 : double(s.format->duration) / AV_TIME_BASE;
    if (!(duration <= kMaxDuration))
        throw std::runtime_error("the video \"" + _name + "\" lasts more than three hours");
    s.codec = openCodec(s.format.get(), s.stream, _name);
    s.timeBase = s.format->streams[s.stream]->time_base;
    if (!s.frame || !s.pending || !s.packet) throw std::bad_alloc();

    _info.width = parameters->width;
    _info.height = parameters->height;
    _info.duration = duration;
    for (unsigned i = 0; i < s.format->nb_chapters && i < 1000; ++i) {
        const AVChapter* chapter = s.format->chapters[i];
        const AVDictionaryEntry* title = av_dict_get(chapter->metadata, "title", nullptr, 0);
        if (!title) continue;
        _info.cuePoints.push_back({title->value, double(chapter->start) * av_q2d(chapter->time_base)});
    }
    std::stable_sort(_info.cuePoints.begin(), _info.cuePoints.end(),
                     [](const CuePoint& a, const CuePoint& b) { return a.time < b.time; });
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::pictureAt(double seconds, BitmapData& out) {
    auto& s = *_state;
    int budget = kMaxPacketsPerCall;
    bool shown = false;
    while (true) {
        if (!s.hasPending) {
            if (s.ended || !s.decodeNext(budget)) {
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
    const int64_t target = int64_t(std::max(0.0, seconds) / av_q2d(s.timeBase));
    av_seek_frame(s.format.get(), s.stream, target, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(s.codec.get());
    s.hasPending = false;
    s.hasPicture = false;
    s.ended = false;
}

SoundDataPtr VideoDecoder::decodeSound() {
    // A second reading of the file, so the pictures keep their place.
    FormatPtr format = openFile(_state->file, _name);
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0) return nullptr;
    if (_info.duration > kMaxSoundSeconds) {
        trace("the video", _name, "plays without its sound: it lasts more than three minutes");
        return nullptr;
    }
    CodecPtr codec = openCodec(format.get(), stream, _name);
    // Converted straight to the mixer's 16-bit samples; a mono track stays one channel.
    const int channels = codec->ch_layout.nb_channels == 1 ? 1 : kMixChannels;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    SwrContext* raw = nullptr;
    if (swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, kMixRate, &codec->ch_layout, codec->sample_fmt,
                            codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(raw) < 0) {
        swr_free(&raw);
        throw std::runtime_error("cannot convert the sound of the video \"" + _name + "\"");
    }
    std::unique_ptr<SwrContext, ResampleDeleter> resample(raw);
    auto data = std::make_shared<SoundData>();
    data->channels = channels;
    std::vector<std::int16_t>& samples = data->samples;
    const size_t limit = size_t(kMaxSoundSeconds * kMixRate) * size_t(channels); // samples
    // Room for the announced length and a second more, so the track grows in place.
    samples.reserve(std::min(limit, size_t((_info.duration + 1) * kMixRate) * size_t(channels)));
    FramePtr frame(av_frame_alloc());
    PacketPtr packet(av_packet_alloc());
    auto take = [&](const AVFrame* f) {
        const int room = swr_get_out_samples(resample.get(), f ? f->nb_samples : 0);
        if (room <= 0) return;
        const size_t at = samples.size();
        samples.resize(at + size_t(room) * size_t(channels));
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data() + at)};
        const int made = swr_convert(resample.get(), out, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr,
                                     f ? f->nb_samples : 0);
        samples.resize(at + size_t(std::max(0, made)) * size_t(channels));
    };
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            take(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (samples.size() < limit && av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    take(nullptr);
    if (samples.size() > limit) samples.resize(limit);
    return data;
}

} // namespace platform
