// A string bundle (content/locale/<locale>/<bundle>.xml): it reads, or is
// refused with an error naming the file; every key it holds answers.
#include "FuzzSupport.h"

#include "platform/appdata/StringBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::ScratchDir root;
    // The folder is static and outlives each call, so from the second input on create_directories
    // finds it there and does nothing.
    std::filesystem::create_directories(root.path() / "locale/fr_FR");
    testsupport::writeBytes(root.path() / "locale/fr_FR/fuzz.xml", std::string(fuzz::text(data, size)));
    const platform::ContentFiles files(root.path());
    try {
        const platform::StringBundle b = platform::StringBundle::load(files, "fuzz", "fr_FR");
        // The answers are dropped: asking must not crash, whether the key is held or not, and the
        // empty key is asked too.
        for (const char* key : {"a", "app_id", "k", ""}) {
            b.getString(key);
            try {
                // getInt has its own try so that a key it refuses does not end the loop before the
                // remaining keys are asked.
                b.getInt(key);
            } catch (const platform::StringBundleError&) {
            }
        }
    } catch (const platform::MovieFormatError& e) {
        if (std::string(e.what()).find("locale/fr_FR/fuzz.xml") == std::string::npos) std::abort();
    } catch (const platform::ContentFileError& e) {
        if (std::string(e.what()).find("locale/fr_FR/fuzz.xml") == std::string::npos) std::abort();
    }
    return 0;
}
