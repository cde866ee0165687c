/*
 * Decodes PNG and JPEG bytes into a BitmapData, choosing the decoder by the first bytes and not by
 * the file's name. Each decoder checks the size in the header before the pixels are decoded, then
 * fills the bitmap: cairo paints a PNG straight into its memory, while libjpeg gives a JPEG row by
 * row. Failures of either library come out as a ContentFileError naming the image. libjpeg reports
 * errors through C callbacks that jump back into decodeJpeg, and the exception is thrown from
 * there.
 */
#include "platform/image/ImageDecode.h"

#include "platform/core/display/PixelBounds.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Trace.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// Larger than any screen; checked on the file's header, before a pixel is
// decoded or a buffer allocated.
constexpr std::uint32_t kMaxSide = kMaxPixelSide;
// Far more than an image of the largest size needs, compressed.
constexpr std::uintmax_t kMaxFileBytes = 128ull << 20;
// A progressive JPEG may repeat its scans without end, each a pass over the
// whole image; real files have about ten. At most 100 scans, and at most 16
// passes' worth over the largest image (about a second).
constexpr std::uint64_t kMaxJpegScans = 100;
// 16ull keeps the product in 64 bits; kMaxSide alone is a 32-bit value.
constexpr std::uint64_t kMaxJpegScanPixels = 16ull * kMaxSide * kMaxSide;

// Refusing 0 also protects decodeJpeg, which divides by the pixel count.
bool allowedSize(std::uint32_t w, std::uint32_t h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

ContentFileError sizeError(const char* kind, std::uint32_t w, std::uint32_t h, const std::string& name) {
    return ContentFileError(std::string("cannot decode ") + kind + " image \"" + name + "\": it is " +
                            std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                            std::to_string(kMaxSide) + " on a side or empty");
}

bool isPng(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}
bool isJpeg(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

struct PngReader {
    const std::vector<std::uint8_t>* bytes;
    size_t pos = 0;
};

// cairo's read callback fills all of `length` or fails. At position 96 of 100 bytes a request for
// 8 copies nothing and returns an error, which decodePng then finds as the surface's status.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->pos + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// The size in the PNG's first chunk, which must be its header.
void checkPngHeader(const std::vector<std::uint8_t>& b, const std::string& name) {
    // 24 bytes reach just past the two sizes: signature 0-7, chunk length 8-11, type 12-15, width
    // 16-19, height 20-23.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        throw ContentFileError("cannot decode PNG image \"" + name + "\": it has no image header");
    // Big-endian: 00 00 02 80 is 640. The casts come before the shifts so that a high first byte
    // does not overflow an int.
    auto word = [&](size_t at) {
        return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    if (!allowedSize(word(16), word(20))) throw sizeError("PNG", word(16), word(20), name);
}

BitmapDataPtr decodePng(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    checkPngHeader(bytes, name);
    PngReader reader{&bytes};
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_from_png_stream(readPng, &reader), cairo_surface_destroy);
    // cairo returns a surface even on failure, one in an error state, so the status is tested and
    // not the pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw ContentFileError("cannot decode PNG image \"" + name + "\": " +
                               cairo_status_to_string(cairo_surface_status(surface.get())));
    // Bring any format cairo chose to ARGB32.
    int w = cairo_image_surface_get_width(surface.get()), h = cairo_image_surface_get_height(surface.get());
    // The target surface below borrows this bitmap's memory, so the bitmap is made first and must
    // outlive it.
    auto out = std::make_shared<BitmapData>(w, h, true, 0);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> target(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out->data()), CAIRO_FORMAT_ARGB32, w,
                                            h, out->stride()),
        cairo_surface_destroy);
    cairo_t* cr = cairo_create(target.get());
    // SOURCE copies colour and alpha as they are instead of blending them over the target.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target.get());
    return out;
}

// mgr must stay the first member: libjpeg hands back a jpeg_error_mgr pointer, and the callbacks
// cast it to the whole JpegError.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    const std::string* name;
    int maxScans;
};

// libjpeg requires that this does not return. The message is written first, since decodeJpeg reads
// it after the jump.
void jpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// libjpeg's warnings (a damaged but readable file) go to the trace rather
// than to stderr. Nothing may be thrown through libjpeg's frames.
void jpegWarning(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    try {
        trace("JPEG image \"" + *err->name + "\":", text);
    } catch (...) {
    }
}

void jpegProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    // A file with exactly maxScans scans still passes.
    if (d->input_scan_number <= err->maxScans) return;
    std::snprintf(err->message, sizeof err->message, "it has more than %d scans", err->maxScans);
    std::longjmp(err->jump, 1);
}

BitmapDataPtr decodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegWarning;
    err.message[0] = 0;
    err.name = &name;
    err.maxScans = int(kMaxJpegScans);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    // Everything that must be released on error lives outside the jump.
    std::vector<std::uint8_t> row;
    BitmapDataPtr out;
    // setjmp returns 0 here the first time and 1 after a jump from a callback. It stands before
    // the first libjpeg call that can fail, as a jump needs a filled jmp_buf.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        throw ContentFileError("cannot decode JPEG image \"" + name + "\": " + err.message);
    }
    jpeg_create_decompress(&cinfo);
    // Set after jpeg_create_decompress, which clears the structure apart from a few fields such as
    // err.
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Before decoding starts: a progressive file allocates its whole image then.
    if (std::uint32_t hw = cinfo.image_width, hh = cinfo.image_height; !allowedSize(hw, hh)) {
        jpeg_destroy_decompress(&cinfo);
        throw sizeError("JPEG", hw, hh, name);
    }
    std::uint64_t pixels = std::uint64_t(cinfo.image_width) * cinfo.image_height;
    // An image of the largest size gets 16 scans, one with a quarter of its pixels 64, and one
    // with a tenth is held at 100 rather than 160.
    err.maxScans = int(std::min(kMaxJpegScans, kMaxJpegScanPixels / pixels));
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    out = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    row.resize(static_cast<size_t>(w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        unsigned char* rows[1] = {row.data()};
        // Read before jpeg_read_scanlines, which advances output_scanline.
        int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, rows, 1);
        std::uint32_t* dst = out->data() + static_cast<size_t>(y) * w;
        // The bytes 10 20 30 (hex) become 0xFF102030, opaque.
        for (int x = 0; x < w; ++x)
            dst[x] = 0xFF000000u | (std::uint32_t(row[x * 3]) << 16) | (std::uint32_t(row[x * 3 + 1]) << 8) |
                     row[x * 3 + 2];
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out;
}

} // namespace

BitmapDataPtr decodeImage(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (isPng(bytes)) return decodePng(bytes, name);
    if (isJpeg(bytes)) return decodeJpeg(bytes, name);
    throw ContentFileError("cannot decode image \"" + name + "\": not a PNG or JPEG file");
}

BitmapDataPtr decodeImageFile(const ContentFiles& files, const std::string& contentPath) {
    return decodeImage(files.readBytes(contentPath, kMaxFileBytes), contentPath);
}

} // namespace platform
