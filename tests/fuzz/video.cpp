// Video files: the opening (container, streams, size and length checks), a
// few pictures, and the sound track through the sound conversion. The input
// is the one video file of a scratch content root, read as VideoStream reads
// it: through the content file layer.
#include "FuzzSupport.h"

#include "platform/audio/SoundDecoder.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoInput.h"
#include "platform/video/VideoSoundTrack.h"

namespace {

struct Root {
    testsupport::ScratchDir tree;
    std::filesystem::path file = tree.path() / "video" / "fuzz.mkv";
    Root() { std::filesystem::create_directories(file.parent_path()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Root root;
    testsupport::writeBytes(root.file, std::string(fuzz::text(data, size)));
    const platform::ContentFiles files(root.tree.path());
    try {
        platform::VideoDecoder decoder(files, "video/fuzz.mkv");
        const platform::VideoInfo& info = decoder.info();
        if (info.width <= 0 || info.height <= 0 || info.width > 4096 || info.height > 4096) std::abort();
        // A small picture: the scaling is the renderer's cost, not the reader's.
        platform::BitmapData picture(64, 48, false);
        for (double at : {0.0, 0.5, 2.0}) decoder.pictureAt(at, picture);
        decoder.seek(1);
        decoder.pictureAt(1, picture);
    } catch (const platform::VideoError&) {
    } catch (const platform::ContentFileError&) {
    }
    try {
        const platform::DecodedSound track = platform::decodeVideoSound(files, "video/fuzz.mkv");
        // A decoded track holds at least one frame, within its cap.
        if (track.data && (track.data->frames() == 0 ||
                           track.data->frames() > std::size_t(platform::kMaxVideoSoundSeconds + 1) * platform::kMixRate))
            std::abort();
    } catch (const platform::VideoError&) {
    } catch (const platform::SoundDecodeError&) {
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
