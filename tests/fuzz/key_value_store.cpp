// The key-value store: a storage area file as found on disk reads (or is
// kept aside and read as empty), and then a value made of the input is
// either refused or comes back exactly as written, with the values read
// before, from a new store over the same file.
#include "FuzzSupport.h"

#include "platform/appdata/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::ScratchDir folder;
    const std::string input(fuzz::text(data, size));
    std::filesystem::remove(folder.path() / "area.xml.bad");
    testsupport::writeBytes(folder.path() / "area.xml", input);

    platform::KeyValueStore store("area", folder.path());
    // The key and the value: the input cut at its middle.
    const std::string key = input.substr(0, input.size() / 2), value = input.substr(input.size() / 2);
    const std::optional<std::string> before = store.get(key);
    bool stored = true;
    try {
        store.set(key, value);
    } catch (const platform::KeyValueStoreError& e) {
        if (std::string(e.what()).find("area.xml") == std::string::npos) std::abort(); // names the file
        stored = false;
    }
    const platform::KeyValueStore again("area", folder.path());
    if (again.get(key) != (stored ? std::optional<std::string>(value) : before)) std::abort();
    return 0;
}
