/*
 * Turns raw records into shared entries and finds them again by id. Loading fills a local list and
 * a local index and moves both into place before the callback, which can thus look up the new
 * texts.
 */
#include "engine/managers/TexteManager.h"

#include "platform/core/runtime/Trace.h"

namespace engine {

void TexteManager::addAndInitTextes(const std::vector<platform::Record>& records, const std::function<void()>& callback) {
    TexteList list;
    std::map<std::string, MediaTextePtr, std::less<>> byId;
    list.reserve(records.size());
    for (const auto& record : records) {
        auto entry = std::make_shared<MediaTexte>();
        entry->initText(record);
        // An id already in the index keeps its entry, so of two records "a" both are listed but
        // only the first is found. This must precede the move below, which empties `entry`.
        byId.try_emplace(entry->id, entry);
        list.push_back(std::move(entry));
    }
    _medias = std::move(list);
    _byId = std::move(byId);
    if (callback) callback();
}

MediaTextePtr TexteManager::getMedias(std::string_view id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

MediaTextePtr TexteManager::getMedias(const platform::Record& request) const {
    return getMedias(request.get("id").toText());
}

std::optional<std::string> TexteManager::getTexteByID(std::string_view id) const {
    if (auto entry = getMedias(id)) return entry->text;
    platform::trace("l'ID " + std::string(id) + " n'existe pas dans le xml");
    return std::nullopt;
}

} // namespace engine
