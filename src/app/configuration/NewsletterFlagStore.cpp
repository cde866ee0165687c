#include "app/configuration/NewsletterFlagStore.h"

#include "platform/core/runtime/Trace.h"

namespace app {

NewsletterFlagStore& NewsletterFlagStore::getInstance() {
    static NewsletterFlagStore store(platform::KeyValueStore::userDataFolder());
    return store;
}

NewsletterFlagStore::NewsletterFlagStore(const std::filesystem::path& folder)
    : _storage(STORAGE_AREA, folder), _subscribed(_storage.get(KEY) == "true") {}

void NewsletterFlagStore::set(bool subscribed) {
    _subscribed = subscribed;
    try {
        _storage.set(KEY, subscribed ? "true" : "false");
    } catch (const platform::KeyValueStoreError& e) {
        platform::trace(std::string("ERROR newsletter flag not saved: ") + e.what());
    }
}

} // namespace app
