#pragma once
#include "platform/appdata/KeyValueStore.h"

#include <filesystem>
#include <memory>

namespace platform {
class Runtime;
}

namespace app {

// Whether the user has signed up for the newsletter: the only value the app
// keeps between runs, under "isSubscribed" in the storage area STORAGE_AREA.
// Read once when the store is made; every change is written at once.
class NewsletterFlagStore {
public:
    static constexpr const char* STORAGE_AREA = "verbel-recit-newsletter";
    static constexpr const char* KEY = "isSubscribed";

    // The run's store (the runtime's session holds it), over the user's data
    // folder, made at the first call.
    static NewsletterFlagStore& getInstance(platform::Runtime& runtime);
    // A store over another folder (tests).
    explicit NewsletterFlagStore(const std::filesystem::path& folder);

    // A missing or unreadable value is false.
    bool isSubscribed() const { return _subscribed; }
    void subscribe() { set(true); }
    void unsubscribe() { set(false); }

private:
    // A write that fails is traced; the flag in memory keeps the new value.
    void set(bool subscribed);
    platform::KeyValueStore _storage;
    bool _subscribed;
};

} // namespace app
