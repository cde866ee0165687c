/*
 * Keeps a yes/no flag in memory backed by a key-value store, read at construction and written on
 * each change.
 */
#include "app/configuration/NewsletterFlagStore.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace app {

NewsletterFlagStore& NewsletterFlagStore::getInstance(platform::Runtime& runtime) {
    return runtime.session().state<NewsletterFlagStore>(
        [] { return std::make_shared<NewsletterFlagStore>(platform::KeyValueStore::userDataFolder()); });
}

// _subscribed is computed from _storage, so _storage must stay declared first in the class. Only
// the exact text "true" gives true.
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
