// Writes the generated seeds of the fuzz targets into <out>/<target>/: small
// valid files of the formats that have no fixture, and one reproducer of
// each hostile case found against the readers (docs/robustness.md). The
// fixtures join them in scripts/fuzz.sh.
#include "platform/audio/WavBytes.h"

#include <jpeglib.h>
#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
fs::path out;

void write(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(out / target);
    std::ofstream(out / target / name, std::ios::binary) << bytes;
}
void write(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    write(target, name, std::string(bytes.begin(), bytes.end()));
}

std::string repeat(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

std::string movie(const std::string& library, const std::string& root) {
    return "<?xml version=\"1.0\"?>\n<movie version=\"1\">\n<library>\n" + library + "</library>\n" + root + "</movie>\n";
}

void movies() {
    // Symbols placing each other four times over eleven levels: 4^11 leaves
    // from a file of about a kilobyte.
    std::string nested = "<shape id=\"S0\"><rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/></shape>\n";
    for (int level = 1; level <= 11; ++level) {
        nested += "<sprite id=\"S" + std::to_string(level) + "\">";
        for (const char* n : {"a", "b", "c", "d"})
            nested += "<place name=\"" + std::string(n) + "\" symbol=\"S" + std::to_string(level - 1) + "\"/>";
        nested += "</sprite>\n";
    }
    const std::string box = "<shape id=\"Box\"><rect x=\"0\" y=\"0\" width=\"4\" height=\"4\" fill=\"#336699\"/></shape>\n";
    std::string placements = box + "<clip id=\"Many\" frames=\"2\">";
    for (int i = 0; i < 4000; ++i) placements += "<place name=\"p" + std::to_string(i) + "\" symbol=\"Box\"/>";
    placements += "</clip>\n";
    std::string labels = "<clip id=\"Labelled\" frames=\"40000\">";
    for (int i = 0; i < 40000; ++i)
        labels += "<label name=\"L" + std::to_string(i) + "\" frame=\"" + std::to_string(i + 1) + "\"/>";
    labels += "</clip>\n";
    std::string points;
    for (int i = 0; i < 50000; ++i) {
        const double a = i * 0.01;
        points += (i ? " " : "") + std::to_string(static_cast<int>(100 + 90 * std::cos(a))) + "," +
                  std::to_string(static_cast<int>(75 + 60 * std::sin(a * 1.7)));
    }
    const std::string vertices = "<shape id=\"Star\"><polygon points=\"" + points + "\" fill=\"#FFD23F\"/></shape>\n";
    const std::string bigFormat =
        "<text id=\"Big\" width=\"200\" height=\"100\" text=\"Hello\"><format size=\"1000000\"/></text>\n";
    const std::string html = "<text id=\"Nested\" width=\"200\" height=\"100\" multiline=\"true\"><htmlText><![CDATA[" +
                             repeat("<b><i>", 8000) + "x" + repeat("</b>", 8000) + "]]></htmlText></text>\n";
    auto rootPlacing = [](const std::string& symbol) {
        return "<root frames=\"2\"><place name=\"it\" symbol=\"" + symbol + "\"/></root>\n";
    };
    // Format values pango would take as ints of 1024ths of a pixel.
    const std::string hugeFormat =
        "<text id=\"Huge\" width=\"200\" height=\"100\" text=\"a b c\" wordWrap=\"true\"><format size=\"12\" "
        "letterSpacing=\"3000000\" indent=\"1e300\" leading=\"-1e300\" leftMargin=\"2500000\"/></text>\n";
    write("movie_render", "hostile-huge-format-values.movie", movie(hugeFormat, rootPlacing("Huge")));
    for (const char* target : {"movie_parse", "movie_render"}) {
        // A valid movie padded with NULs: refused from the first NUL.
        write(target, "hostile-nul-padded.movie", movie(box, rootPlacing("Box")) + std::string(65536, '\0'));
        write(target, "hostile-second-root.movie", movie(box, rootPlacing("Box")) + "<movie/>\n");
        write(target, "hostile-nested-4x11.movie", movie(nested, rootPlacing("S11")));
        write(target, "hostile-4000-placements.movie", movie(placements, rootPlacing("Many")));
        write(target, "hostile-40000-labels.movie", movie(labels, rootPlacing("Labelled")));
        write(target, "hostile-50000-vertices.movie", movie(vertices, rootPlacing("Star")));
        write(target, "hostile-format-size.movie", movie(bigFormat, rootPlacing("Big")));
        write(target, "hostile-html-8000.movie", movie(html, rootPlacing("Nested")));
    }
}

void markup() {
    write("html_markup", "hostile-b-i-8000.html", repeat("<b><i>", 8000) + "x" + repeat("</b>", 8000));
    write("html_markup", "paragraph.html",
          "<p align=\"center\"><font face=\"Arial\" size=\"20\" color=\"#FF0000\">Bonjour</font></p><p>deux</p>");
    write("html_markup", "misnested.html", "<b>a<i>b</b>c</i><u>d<br>e</u>&amp;&lt;&gt;&quot;&#233;&eacute;");
    write("html_markup", "font-size.html", "<font size=\"1000000\">big</font><font size=\"-5\">small</font>");
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    std::string c;
    audiotest::putField(c, static_cast<std::uint32_t>(data.size()), 4, true);
    c += type + data;
    audiotest::putField(c, crc32(type + data), 4, true);
    return c;
}

void images() {
    // A PNG header claiming 16384 x 16384 grey pixels, then a few rows.
    std::string ihdr;
    audiotest::putField(ihdr, 16384, 4, true);
    audiotest::putField(ihdr, 16384, 4, true);
    ihdr += std::string("\x08\x00\x00\x00\x00", 5); // 8 bits, grey, deflate, no filter, no interlace
    // A stored (uncompressed) zlib block of 16 zero bytes: a partial row.
    const std::string idat = std::string("\x78\x01\x01\x10\x00\xef\xff", 7) + std::string(16, '\0');
    write("image", "hostile-16384x16384.png",
          std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", ""));

    // A small JPEG, and the same with its frame header claiming 16384 x 16384.
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = 8;
    c.image_height = 8;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::array<unsigned char, 8 * 3> row{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) row[x * 3] = static_cast<unsigned char>(x * 32), row[x * 3 + 1] = static_cast<unsigned char>(y * 32);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    write("image", "small.jpg", jpeg);
    const std::size_t sof = jpeg.find("\xff\xc0");
    if (sof != std::string::npos) {
        jpeg[sof + 5] = jpeg[sof + 7] = '\x40'; // height and width 0x4000
        jpeg[sof + 6] = jpeg[sof + 8] = '\x00';
        write("image", "hostile-16384x16384.jpg", jpeg);
    }
}

// A tenth of a second of a tone through libsndfile, in one of its formats.
void encodedTone(const std::string& name, int format, int rate, int channels) {
    fs::create_directories(out / "sound");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open((out / "sound" / name).c_str(), SFM_WRITE, &info);
    if (!f) {
        std::cerr << "make_seeds: " << name << ": " << sf_strerror(nullptr) << "\n";
        std::exit(1);
    }
    std::vector<float> samples(static_cast<std::size_t>(rate / 10 * channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(0.4 * std::sin(0.06 * static_cast<double>(i)));
    sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

void sounds() {
    write("sound", "hostile-rate-2147483647.wav", audiotest::wavBytes(0x7FFFFFFF, 1, 8, 8)); // 60 bytes
    write("sound", "hostile-rate-1.wav", audiotest::wavBytes(1, 1, 10000, 10000));
    write("sound", "hostile-one-frame-383999.wav", audiotest::wavBytes(383999, 2, 1, 1)); // no frame at 44.1 kHz
    write("sound", "stereo-8000.wav", audiotest::wavBytes(8000, 2, 64, 64));
    encodedTone("mono-22050.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1);
    encodedTone("stereo-44100.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2);
}

void paths() {
    const char* list[] = {
        "inside.txt", "sub/deep.txt", "link/deep.txt", "sub%2Fdeep.txt", "./sub//deep.txt", "sub\\deep.txt",
        "escape%2Fsecret.txt", "sub/../../outside/secret.txt",
        "%2e%2e/outside/secret.txt", "sub%5C..%5C..%5Coutside%5Csecret.txt", "inside.txt%00.png",
        "/tmp/../etc/passwd", "link/./../escape/secret.txt", "%252e%252e/outside/secret.txt", "link/%2E/deep.txt",
    };
    int n = 0;
    for (const char* p : list) write("content_path", "path-" + std::to_string(n++), std::string(p));
    // The checked path and the opened one must be the same: a link inside
    // the root that leads out of it.
    write("content_path", "hostile-link-out", std::string("escape/secret.txt"));
}

void appData() {
    const std::string profile =
        "<device version=\"IOS 17,0,0,0\" os=\"iPhone OS 17.0\" width=\"1024\" height=\"768\" dpi=\"132\" "
        "resolutionX=\"1024\" resolutionY=\"768\" language=\"fr\" applicationId=\"fr.app\"/>\n";
    // Declared more pixels than the stage's canvas takes: refused as it is read.
    write("device_profile", "hostile-16384-pixels.xml",
          "<device version=\"IOS 1\" os=\"x\" width=\"16384\" height=\"16384\" dpi=\"132\" resolutionX=\"16384\" "
          "resolutionY=\"16384\"/>\n");
    // Bytes after the root element: a second root, text, a NUL and what follows.
    write("device_profile", "hostile-second-root.xml", profile + "<device version=\"x\" os=\"y\"/>\n");
    write("device_profile", "hostile-nul-padded.xml", profile + std::string(4096, '\0'));
    write("device_profile", "hostile-trailing-text.xml", profile + "trailing\n");

    const std::string bundle = "<bundle>\n  <string key=\"a\">Bonjour</string>\n  <integer key=\"k\" value=\"-2\"/>\n</bundle>\n";
    write("string_bundle", "comment-and-cdata.xml",
          "<bundle><string key=\"a\">Bonjour <!-- note --> les <![CDATA[<b>]]> enfants</string></bundle>");
    write("string_bundle", "hostile-nul-padded.xml", bundle + std::string(4096, '\0') + "<bundle/>");
    write("string_bundle", "hostile-trailing-text.xml", bundle + "trailing");
    write("string_bundle", "hostile-2049-entries.xml",
          "<bundle>" + repeat("<integer key=\"k\" value=\"1\"/>", 2049) + "</bundle>");

    // A storage area file, then the value the target stores: the second half
    // of the input. White space alone, CR and CR LF come back as written.
    write("key_value_store", "values.xml",
          "<?xml version=\"1.0\"?><store><value key=\"a\">  </value><value key=\"b\">x\r\ny\rz</value></store>");
    write("key_value_store", "blank-value.xml", "<store><value key=\"a\">   </value></store>    \r\n  \r\n");
    write("key_value_store", "hostile-trailing-root.xml", "<store/><store/>");
    write("key_value_store", "hostile-nul.xml", std::string("<store><value key=\"a\">v</value></store>\0\0\0\0"));
    // A value over the file's bound: refused when it is written, so the next
    // start still reads the area (600 KB of "<", 2.4 MB escaped).
    write("key_value_store", "hostile-value-over-bound.xml", "<store/>" + std::string(600 * 1024, '<'));

    // A host configuration repeating one preloaded sound under one id, one
    // more time than the count of resources allows (refused before any is
    // registered), and 200 ids naming one file (decoded once).
    // bench/hostile-readers.sh runs the cases as found: 20,000 and 1,000.
    auto config = [](const std::string& resources) {
        return "<VerbelWeb><BackOffice><ModuleInfo id=\"KIVOLUNA153\"/></BackOffice><Resources><ResourcesZip>" +
               resources + "</ResourcesZip></Resources><Module><Config/></Module></VerbelWeb>";
    };
    const std::string tick = "src=\"DATA/REC122/REC122_02/B_REC122_02_TICK.wav\" type=\"mp3\" preload=\"true\"/>";
    const std::string data = config("<Resource id=\"A\" src=\"a.movie\" type=\"swf\"/>");
    write("data_files", "hostile-second-root.xml", data + "\n<VerbelWeb/>");
    write("data_files", "hostile-nul-padded.xml", data + std::string(65536, '\0'));
    write("data_files", "comment-in-text.xml",
          "<VerbelWeb><Module><FR><lm id=\"A\">Bonjour <!-- note --> les <![CDATA[<b>]]> enfants</lm></FR></Module></VerbelWeb>");
    write("engine_startup", "hostile-1001-sounds-one-id.xml", config(repeat("<Resource id=\"TICK\" " + tick, 1001)));
    std::string ids;
    for (int i = 0; i < 200; ++i) ids += "<Resource id=\"TICK" + std::to_string(i) + "\" " + tick;
    write("engine_startup", "hostile-200-sounds-one-file.xml", config(ids));

    write("input_script", "taps.txt", "# taps\n0 move 10 20\n100 press 10 20\n150 release 10 20\n200 key Escape\n"
                                      "300 deactivate\r\n400 activate\n");
    write("input_script", "hostile-nul-in-line.txt", std::string("100 press 1 2\n200 pre\0ss 1 2\n", 29));
    write("input_script", "hostile-huge-numbers.txt", "1e308 press 1e309 -1e309\n100 move nan inf\n");
    write("input_script", "hostile-times-back.txt", "500 press 1 1\n100 release 1 1\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds OUT_DIR\n";
        return 2;
    }
    out = argv[1];
    movies();
    markup();
    images();
    sounds();
    paths();
    appData();
    return 0;
}
