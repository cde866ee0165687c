#pragma once
#include "engine/medias/MediaTexte.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// The texts of one engine, in load order, filled once at start-up by
// LoadTextes. Lookups take the first entry of an id (case-sensitive).
class TexteManager {
public:
    using TexteList = std::vector<MediaTextePtr>;

    // Replaces the list: one entry per record, in order; then calls back.
    void addAndInitTextes(const std::vector<platform::Record>& records, const std::function<void()>& callback = nullptr);

    // The first entry of the request's `id`, or null (nothing traced).
    MediaTextePtr getMedias(const platform::Record& request) const;
    MediaTextePtr getMedias(std::string_view id) const;
    // The text of the first entry of that id; none, with a trace line, when
    // there is no such entry.
    std::optional<std::string> getTexteByID(std::string_view id) const;

    const TexteList& medias() const { return _medias; }

private:
    TexteList _medias;
    // Id to the first entry of that id.
    std::map<std::string, MediaTextePtr, std::less<>> _byId;
};

using TexteManagerPtr = std::shared_ptr<TexteManager>;

} // namespace engine
