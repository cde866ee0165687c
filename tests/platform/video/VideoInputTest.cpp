// Videos are read through the content file layer only: FFmpeg reads the one
// file the layer resolved, opens no other file, and reads only the allowed
// containers.
#include "platform/core/runtime/ContentFiles.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoInput.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace platform;
namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::writeBytes;

const fs::path kFixtures = FIXTURES_DIR;

// The message of what opening `contentPath` under `root` throws ("" when it opens).
std::string openingError(const fs::path& root, const std::string& contentPath) {
    try {
        // The constructor alone has to refuse the file, since no picture is asked for here.
        VideoDecoder decoder(ContentFiles(root), contentPath);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A well-formed HLS playlist with one 14 s segment. `segment` goes in as it stands, so a caller
// can name a path or a URL of any form.
std::string playlistNaming(const std::string& segment) {
    return "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:14\n#EXTINF:14.0,\n" + segment + "\n#EXT-X-ENDLIST\n";
}

TEST(VideoInput, EachAllowedContainerOpensThroughTheContentFiles) {
    struct Case {
        const char* path;
        int width;
        double duration;
    };
    const Case cases[] = {{"video/cues.mkv", 160, 14}, {"video/small.webm", 32, 1}, {"video/small.mp4", 32, 1},
                          {"video/small.flv", 32, 1}};
    for (const Case& c : cases) {
        VideoDecoder decoder(ContentFiles(kFixtures), c.path);
        EXPECT_EQ(decoder.info().width, c.width) << c.path;
        EXPECT_NEAR(decoder.info().duration, c.duration, 0.15) << c.path;
        // The bitmap starts opaque black, so a pixel of another colour shows that pictureAt drew
        // into it. The time 0.5 lies inside even the 1 s videos. The pixel is taken a quarter of
        // the width in and down, (40, 40) for the 160 wide video and (8, 8) for the 32 wide ones.
        BitmapData picture(decoder.info().width, decoder.info().height, false, 0xFF000000);
        decoder.pictureAt(0.5, picture);
        EXPECT_NE(picture.getPixel32(c.width / 4, c.width / 4), 0xFF000000u) << c.path << ": the test picture, not the black of none";
    }
}

TEST(VideoInput, APlaylistIsRefusedWhateverItNames) {
    // A root whose playlist names a video outside it, in every form a
    // playlist may name a file; and the committed playlist naming a video
    // beside itself, inside the root.
    ScratchDir scratch;
    const fs::path root = scratch.path() / "content", outside = scratch.path() / "outside.mkv";
    fs::create_directories(root / "video");
    // A real, playable video, so the names built from `outside` do not fail merely because nothing
    // is there.
    fs::copy_file(kFixtures / "video/cues.mkv", outside);
    const std::string names[] = {"../outside.mkv", outside.string(), "file:" + outside.string(),
                                 "file://" + outside.string(), "concat:" + outside.string()};
    // The files are numbered because the names hold slashes. They end in .flv, so the extension
    // looks allowed and only the content can give the playlist away.
    for (std::size_t i = 0; i < std::size(names); ++i)
        writeBytes(root / "video" / ("escape" + std::to_string(i) + ".flv"), playlistNaming(names[i]));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const std::string path = "video/escape" + std::to_string(i) + ".flv";
        // The whole message is compared: it must name the playlist and the format found in it, and
        // be the same whichever segment is named.
        EXPECT_EQ(openingError(root, path), "the video \"" + path +
                                                "\" is not an FLV, Matroska, WebM or MP4 file (it reads as Apple HTTP "
                                                "Live Streaming)")
            << names[i];
    }
    EXPECT_EQ(openingError(kFixtures, "video/hls-playlist.flv"),
              "the video \"video/hls-playlist.flv\" is not an FLV, Matroska, WebM or MP4 file (it reads as Apple HTTP "
              "Live Streaming)");
}

TEST(VideoInput, WhatIsNoVideoOfTheRootIsRefusedNamingIt) {
    ScratchDir scratch;
    // Makes a directory with a video's name, and on the way the "video" folder that the next files
    // are written into.
    fs::create_directories(scratch.path() / "video/folder.mkv");
    writeBytes(scratch.path() / "video/empty.mkv", "");
    writeBytes(scratch.path() / "video/text.mkv", "plain words, no video at all\n");
    // Readable media under a wrong extension: it gets as far as being recognised as WAV, unlike
    // the empty file and the text, which cannot be read at all.
    fs::copy_file(kFixtures / "video/pcm-tone.wav", scratch.path() / "video/sound.mkv");
    // The link's target is a good video, so the only ground for refusing it is that it lies
    // outside the root.
    fs::create_symlink(kFixtures / "video/cues.mkv", scratch.path() / "video/link.mkv");
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"video/absent.mkv", "cannot open the video \"video/absent.mkv\": no such file"},
        {"video/folder.mkv", "cannot open the video \"video/folder.mkv\": not a file"},
        {"video/empty.mkv", "cannot read the video \"video/empty.mkv\""},
        {"video/text.mkv", "cannot read the video \"video/text.mkv\""},
        {"video/sound.mkv", "the video \"video/sound.mkv\" is not an FLV, Matroska, WebM or MP4 file (it reads as WAV"},
        {"video/link.mkv", "refused content path \"video/link.mkv\": it leads outside the content root"},
        {"../video/cues.mkv", "refused content path \"../video/cues.mkv\": it goes up with \"..\""},
    };
    for (const Case& c : cases) {
        const std::string error = openingError(scratch.path(), c.path);
        // rfind from position 0 can match only at the start, so `error` is a prefix and the rest
        // of the message is left free. A file that opens gives "", which does not match and fails
        // the case.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.path << ": " << error;
    }
}

} // namespace
