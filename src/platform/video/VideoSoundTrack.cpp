/*
 * Decodes the audio stream of a video file in one go and hands it to a SoundConverter as
 * interleaved float. Packets go to the codec, its frames through toFloat to one reused sample
 * buffer, and from there into the converter, whose finish() gives the result. The FFmpeg objects
 * and buffers are local to the call, so calls share none of them.
 */
#include "platform/video/VideoSoundTrack.h"

#include "platform/audio/SoundConverter.h"
#include "platform/video/FfmpegSupport.h"
#include "platform/video/VideoInput.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr const char* kWhat = "sound track";
// As for sound files: a file announcing more frames than this a byte
// reserves nothing for them.
constexpr std::int64_t kMaxFramesPerByte = 16;

// Planar frames keep each channel in its own plane; packed ones keep all in plane 0, a channel's
// samples `channels` apart. For packed stereo, frame 2 of channel 1 is read at 1 + 2 * 2 = 5 and
// written to out[5]. The planes come from extended_data, because `data` has room for only eight.
template <class Sample, class ToFloat>
void interleave(const AVFrame& f, std::size_t channels, bool planar, ToFloat toFloat, std::vector<float>& out) {
    const auto frames = static_cast<std::size_t>(f.nb_samples);
    out.resize(frames * channels);
    for (std::size_t c = 0; c < channels; ++c) {
        const Sample* in = reinterpret_cast<const Sample*>(f.extended_data[planar ? c : 0]) + (planar ? 0 : c);
        const std::size_t step = planar ? 1 : channels;
        for (std::size_t i = 0; i < frames; ++i) out[i * channels + c] = toFloat(in[i * step]);
    }
}

// A decoded frame as interleaved float, whatever FFmpeg's sample format.
void toFloat(const AVFrame& f, const std::string& name, std::vector<float>& out) {
    const auto channels = static_cast<std::size_t>(f.ch_layout.nb_channels);
    const auto format = static_cast<AVSampleFormat>(f.format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    // The planar formats fold into their packed twins, so one case serves both layouts. Integers
    // are divided by half their range: 8-bit 0, 128 and 255 become -1, 0 and about 0.992.
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8:
        return interleave<std::uint8_t>(f, channels, planar, [](std::uint8_t s) { return (s - 128) / 128.0f; }, out);
    case AV_SAMPLE_FMT_S16:
        return interleave<std::int16_t>(f, channels, planar, [](std::int16_t s) { return s / 32768.0f; }, out);
    case AV_SAMPLE_FMT_S32:
        return interleave<std::int32_t>(f, channels, planar, [](std::int32_t s) { return float(s / 2147483648.0); }, out);
    case AV_SAMPLE_FMT_S64:
        return interleave<std::int64_t>(f, channels, planar,
                                        [](std::int64_t s) { return float(double(s) / 9223372036854775808.0); }, out);
    case AV_SAMPLE_FMT_FLT: return interleave<float>(f, channels, planar, [](float s) { return s; }, out);
    case AV_SAMPLE_FMT_DBL: return interleave<double>(f, channels, planar, [](double s) { return float(s); }, out);
    default: throw SoundDecodeError(name + ": the sound track's samples are of an unknown kind");
    }
}

} // namespace

DecodedSound decodeVideoSound(const ContentFiles& files, const std::string& contentPath) {
    const std::string name = "\"" + contentPath + "\"";
    VideoInput input(files, contentPath);
    AVFormatContext* format = input.format();
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // No audio stream is not an error: the empty result tells takeSound that there is nothing to
    // play.
    if (stream < 0) return {};
    const AVCodecParameters* declared = format->streams[stream]->codecpar;
    // What the track declares is bounded before anything is decoded.
    std::optional<SoundConverter> converter;
    converter.emplace(declared->sample_rate, declared->ch_layout.nb_channels, kMaxVideoSoundSeconds, name, kWhat);
    const double seconds = format->duration == AV_NOPTS_VALUE ? 0 : double(format->duration) / AV_TIME_BASE;
    if (seconds > kMaxVideoSoundSeconds) throw SoundDecodeError(converter->tooLong());
    // A negative size means it is unknown; then nothing is reserved and the result reports 0
    // bytes.
    const std::int64_t fileBytes = avio_size(format->pb);
    const auto announced = static_cast<std::int64_t>(seconds * declared->sample_rate);
    // One minute at 44100 Hz announces 2646000 frames, which are reserved only if the file has at
    // least 165375 bytes. Otherwise the converter starts without a reservation and the decoding
    // goes on just the same.
    if (announced > 0 && fileBytes > 0 && announced <= fileBytes * kMaxFramesPerByte)
        converter->reserve(static_cast<std::size_t>(announced));

    ffmpeg::CodecPtr codec = ffmpeg::openCodec(format, stream, contentPath);
    ffmpeg::FramePtr frame(av_frame_alloc());
    ffmpeg::PacketPtr packet(av_packet_alloc());
    if (!frame || !packet) throw std::bad_alloc();
    std::vector<float> samples;
    auto take = [&](const AVFrame& f) {
        // The converter can be replaced only while it has taken no frames, as samples already
        // pushed were converted from the former rate and channels.
        if (f.sample_rate != converter->rate() || f.ch_layout.nb_channels != converter->channels()) {
            // Some codecs say their true rate only in their first frame
            // (AAC with spectral band replication doubles it).
            if (converter->framesIn() > 0)
                throw SoundDecodeError(name + ": the sound track changes its sample rate or channels");
            converter.emplace(f.sample_rate, f.ch_layout.nb_channels, kMaxVideoSoundSeconds, name, kWhat);
        }
        toFloat(f, name, samples);
        converter->push(samples.data(), static_cast<std::size_t>(f.nb_samples));
    };
    // Empties the decoder after each packet, so that it has room for the next one. Any result but
    // 0 ends the loop, be it a wish for more input, the end or an error.
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            take(*frame);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format, packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream;
        // Packets of other streams are dropped. One that the codec refuses is skipped, and
        // decoding goes on with the next. The packet is released either way before av_read_frame
        // fills it again.
        const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
        av_packet_unref(packet.get());
        if (ours && sent == 0) drain();
    }
    // The null packet marks the end, and the last drain collects the frames the codec was still
    // holding back.
    avcodec_send_packet(codec.get(), nullptr);
    drain();

    DecodedSound result;
    result.data = converter->finish();
    result.fileBytes = fileBytes > 0 ? static_cast<std::size_t>(fileBytes) : 0;
    return result;
}

} // namespace platform
