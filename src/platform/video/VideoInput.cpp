#include "platform/video/VideoInput.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/video/FfmpegSupport.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

constexpr int kIoBufferBytes = 64 * 1024;

// What a demuxer gets when it asks for any file beside the one opened.
int refuseOtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

bool allowedContainer(const AVInputFormat* format) {
    return std::any_of(std::begin(kVideoContainers), std::end(kVideoContainers),
                       [&](const char* name) { return std::strcmp(format->name, name) == 0; });
}

std::string containerList() {
    std::string list;
    for (const char* name : kVideoContainers) list += (list.empty() ? "" : ",") + std::string(name);
    return list;
}

// FFmpeg's own log lines name no file and would reach stderr beside ours,
// which do: it is kept quiet, once for the process.
void quietFfmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

// The opened file and FFmpeg's I/O context on it.
struct VideoInput::File {
    int fd = -1;
    AVIOContext* io = nullptr;

    ~File() {
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
        if (fd >= 0) ::close(fd);
    }

    static int read(void* opaque, uint8_t* buffer, int size) {
        auto* file = static_cast<File*>(opaque);
        while (true) {
            const ssize_t got = ::read(file->fd, buffer, static_cast<size_t>(size));
            if (got > 0) return static_cast<int>(got);
            if (got == 0) return AVERROR_EOF;
            if (errno != EINTR) return AVERROR(errno);
        }
    }

    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto* file = static_cast<File*>(opaque);
        if (whence & AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(file->fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : AVERROR(errno);
        }
        const off_t at = ::lseek(file->fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : static_cast<int64_t>(at);
    }
};

VideoInput::VideoInput(const ContentFiles& files, const std::string& contentPath)
    : _file(std::make_unique<File>()), _name(contentPath) {
    quietFfmpeg();
    const std::string quoted = "\"" + _name + "\"";
    auto fail = [&](const std::string& why) { return VideoError("cannot open the video " + quoted + ": " + why); };
    // The path the layer checked, with its links resolved, is the one opened.
    const std::filesystem::path path = files.resolve(contentPath);
    _file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (_file->fd < 0) throw fail(errno == ENOENT ? "no such file" : std::strerror(errno));
    struct stat st {};
    if (::fstat(_file->fd, &st) != 0 || !S_ISREG(st.st_mode)) throw fail("not a file");

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
    if (!buffer) throw std::bad_alloc();
    _file->io = avio_alloc_context(buffer, kIoBufferBytes, 0, _file.get(), &File::read, nullptr, &File::seek);
    if (!_file->io) {
        av_free(buffer);
        throw std::bad_alloc();
    }

    // The container is recognised from the content (not from the name), then
    // checked before any demuxer runs on it.
    const AVInputFormat* container = nullptr;
    if (const int probed = av_probe_input_buffer2(_file->io, &container, "", nullptr, 0, 0); probed < 0)
        throw VideoError("cannot read the video " + quoted + ": " + ffmpeg::errorText(probed));
    if (!allowedContainer(container))
        throw VideoError("the video " + quoted + " is not an " + kVideoContainersShown + " file (it reads as " +
                         (container->long_name ? container->long_name : container->name) + ")");

    AVFormatContext* format = avformat_alloc_context();
    if (!format) throw std::bad_alloc();
    format->pb = _file->io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = refuseOtherFiles;
    AVDictionary* options = nullptr;
    // No protocol at all, and the same containers for anything nested.
    av_dict_set(&options, "protocol_whitelist", "", 0);
    av_dict_set(&options, "format_whitelist", containerList().c_str(), 0);
    const int opened = avformat_open_input(&format, _name.c_str(), container, &options);
    av_dict_free(&options);
    // A context that fails to open has been freed.
    if (opened < 0) throw VideoError("cannot open the video " + quoted + ": " + ffmpeg::errorText(opened));
    _format = format;
    if (const int found = avformat_find_stream_info(_format, nullptr); found < 0) {
        avformat_close_input(&_format);
        throw VideoError("cannot read the video " + quoted + ": " + ffmpeg::errorText(found));
    }
}

VideoInput::~VideoInput() {
    // The demuxer first: it reads through the file's I/O context.
    avformat_close_input(&_format);
}

namespace ffmpeg {

CodecPtr openCodec(AVFormatContext* format, int stream, const std::string& name) {
    const AVCodecParameters* parameters = format->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) throw VideoError("no decoder for the video \"" + name + "\"");
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), parameters) < 0)
        throw VideoError("cannot decode the video \"" + name + "\"");
    // One thread a decoder: the pictures decode on the frame loop, the sound
    // track on a sound decoding worker beside others.
    context->thread_count = 1;
    if (avcodec_open2(context.get(), codec, nullptr) < 0) throw VideoError("cannot decode the video \"" + name + "\"");
    return context;
}

} // namespace ffmpeg

} // namespace platform
