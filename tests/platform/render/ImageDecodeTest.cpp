/*
 * Builds PNG and JPEG files in memory, damages some of them, and checks what the decoder returns
 * or reports. The helpers encode an image with libjpeg or cairo, then find markers in the JPEG
 * bytes to rewrite its size, cut it short or repeat a scan. Tests pass the bytes to decodeImage,
 * or to decodeImageFile where the size on disk matters. Refusals arrive as ContentFileError, and
 * the tests compare the message because it has to name the image and the reason.
 */
#include "platform/image/ImageDecode.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Trace.h"
#include "support/ScratchDir.h"

#include <cairo.h>
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A JPEG of w x h pixels, red over the left half and blue over the right.
Bytes makeJpeg(int w, int h, bool progressive) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager is set before jpeg_create_compress, which may already report through it.
    // The struct keeps a pointer to err, so both must live equally long.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself. The pointer and size are final only
    // after jpeg_finish_compress, and the buffer is the caller's to free.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also overwrite other
    // settings, so quality and progression come after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // One row serves for every scanline, as the picture only varies from left to right. Green
    // stays at the zero the vector starts with.
    std::vector<unsigned char> row(size_t(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = x < w / 2 ? 255 : 0;
        row[x * 3 + 2] = x < w / 2 ? 0 : 255;
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (c.next_scanline < c.image_height) {
        unsigned char* rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Takes a colour that is not premultiplied, which is the form cairo_set_source_rgba expects.
Bytes makePng(int w, int h, std::uint32_t argb) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0, (argb & 0xff) / 255.0,
                          (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    Bytes bytes;
    cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo hands over the file in pieces, so each call appends. The lambda captures
            // nothing, as a C callback cannot, and reaches the vector through the closure pointer.
            auto* b = static_cast<Bytes*>(closure);
            b->insert(b->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

// The offset of the JPEG marker 0xFF `code` (the first, or the last).
size_t marker(const Bytes& b, std::uint8_t code, bool last = false) {
    // Stays npos when the marker is absent. The callers use the result as an index without a
    // check, so they must ask only for markers the file has.
    size_t found = std::string::npos;
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code) {
            found = i;
            if (!last) break;
        }
    return found;
}

// The JPEG with its frame header saying w x h.
Bytes withJpegSize(Bytes b, std::uint8_t frameMarker, int w, int h) {
    size_t sof = marker(b, frameMarker);
    // After the two marker bytes come a two-byte length and one byte of precision, so the height
    // is at offset 5 and the width at 7, high byte first. 16384 is 0x4000 and is written as 0x40,
    // 0x00. The argument is a copy, so the caller's bytes are untouched.
    b[sof + 5] = std::uint8_t(h >> 8);
    b[sof + 6] = std::uint8_t(h);
    b[sof + 7] = std::uint8_t(w >> 8);
    b[sof + 8] = std::uint8_t(w);
    return b;
}

Bytes fixture(const std::string& path) {
    const std::string bytes = testsupport::readBytes(path);
    return Bytes(bytes.begin(), bytes.end());
}

std::string decodeError(const Bytes& bytes, const std::string& name) {
    try {
        decodeImage(bytes, name);
    } catch (const ContentFileError& e) {
        return e.what();
    }
    // A successful decode returns text that matches no expected message, so it fails the
    // comparison visibly.
    return "decoded";
}

} // namespace

TEST(ImageDecode, PngAndJpegBecomeTheirPixels) {
    auto png = decodeImage(makePng(5, 4, 0x8000FF00), "a.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 5);
    EXPECT_EQ(png->height(), 4);
    EXPECT_TRUE(png->transparent());
    EXPECT_EQ(png->getPixel32(2, 2) >> 24, 0x80u);

    for (bool progressive : {false, true}) {
        auto jpeg = decodeImage(makeJpeg(32, 16, progressive), "a.jpg");
        ASSERT_TRUE(jpeg);
        EXPECT_EQ(jpeg->width(), 32);
        EXPECT_EQ(jpeg->height(), 16);
        EXPECT_FALSE(jpeg->transparent());
        // Both samples lie well away from the colour border at x = 16, where JPEG blends the
        // halves. Compression is lossy, so the channels are held to a threshold, not to an exact
        // value.
        std::uint32_t left = jpeg->getPixel32(4, 8), right = jpeg->getPixel32(28, 8);
        EXPECT_GT((left >> 16) & 0xff, 0xF0u) << std::hex << left;
        EXPECT_GT(right & 0xff, 0xF0u) << std::hex << right;
    }
}

// Each used to be decoded, or to have its buffers allocated, before its size
// was looked at: a gigabyte for the 32 KB PNG, more for a progressive JPEG.
TEST(ImageDecode, OversizedImagesAreRefusedFromTheirHeaderNamingTheFile) {
    struct Case {
        Bytes bytes;
        const char* size;
    };
    // 0xC0 marks a baseline frame and 0xC2 a progressive one. The 8193 x 16 case has few pixels,
    // so it is refused for the length of one side. The last case is a bare PNG signature; its null
    // size selects the "no image header" message below.
    const Case cases[] = {
        {fixture(FIXTURES_DIR "/movies/images/huge-16384.png"), "16384 x 16384"},
        {withJpegSize(makeJpeg(16, 16, false), 0xC0, 16384, 16384), "16384 x 16384"},
        {withJpegSize(makeJpeg(16, 16, true), 0xC2, 16384, 16384), "16384 x 16384"},
        {withJpegSize(makeJpeg(16, 16, true), 0xC2, 8193, 16), "8193 x 16"},
        {Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, nullptr},
    };
    for (const auto& c : cases) {
        std::string message = decodeError(c.bytes, "big.img");
        SCOPED_TRACE(message);
        // rfind with position 0 only matches at the start, so this is a prefix check.
        EXPECT_EQ(message.rfind("cannot decode ", 0), 0u);
        EXPECT_NE(message.find("\"big.img\""), std::string::npos);
        EXPECT_NE(message.find(c.size ? std::string("it is ") + c.size + " pixels" : "no image header"),
                  std::string::npos);
    }
}

TEST(ImageDecode, AnOversizedFileIsRefusedBeforeItIsRead) {
    const testsupport::ScratchDir dir;
    // Sparse: 200 MB that take no room.
    testsupport::writeBytes(dir.path() / "big.png", "\x89PNG");
    // 200 << 20 is 209715200 bytes, above the limit of 134217728.
    std::filesystem::resize_file(dir.path() / "big.png", 200u << 20);
    ContentFiles files(dir.path());
    try {
        decodeImageFile(files, "big.png");
        ADD_FAILURE() << "decoded";
    } catch (const ContentFileError& e) {
        EXPECT_STREQ(e.what(), "cannot read \"big.png\": the file is 209715200 bytes, more than 134217728");
    }
}

TEST(ImageDecode, JpegWarningsGoToTheTraceNotToStderr) {
    // Cut short in its scan: readable, with a warning.
    Bytes b = makeJpeg(64, 64, false);
    // Finds the last start-of-scan marker and keeps half of what follows, so the headers are whole
    // and only pixel data is missing.
    size_t scan = marker(b, 0xDA, true);
    b.resize(scan + (b.size() - scan) / 2);
    TraceCapture trace;
    // libjpeg's stock handler prints warnings to stderr, so an empty capture shows that they were
    // redirected.
    testing::internal::CaptureStderr();
    auto image = decodeImage(b, "cut.jpg");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"JPEG image \"cut.jpg\": Premature end of JPEG file"});
}

// A scan repeated over and over is only warned about by libjpeg, and each is
// a pass over the whole image.
TEST(ImageDecode, AProgressiveJpegWithEndlessScansIsRefused) {
    Bytes b = makeJpeg(16, 16, true);
    size_t lastScan = marker(b, 0xDA, true), end = marker(b, 0xD9, true);
    // The scan is copied out first, because a vector must not insert a range of its own elements.
    // Positions are kept as offsets since each insert may reallocate. Every copy goes in at the
    // same place and pushes the end marker back, so the file still ends with it.
    Bytes scan(b.begin() + long(lastScan), b.begin() + long(end));
    for (int k = 0; k < 200; ++k) b.insert(b.begin() + long(end), scan.begin(), scan.end());
    TraceCapture quiet;
    std::string message = decodeError(b, "scans.jpg");
    EXPECT_EQ(message, "cannot decode JPEG image \"scans.jpg\": it has more than 100 scans");
}
