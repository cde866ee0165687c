/*
 * Stores text styles by group and merges them into single records. addAndInitStyles replaces the
 * groups that getStyle later searches, and until it has run getStyle returns nothing. Merging
 * follows one rule in both places: keys are written in order, so a later record overrides an
 * earlier one and leaves its other keys alone.
 */
#include "engine/managers/StyleManager.h"

#include "platform/core/runtime/Trace.h"

#include <algorithm>

namespace engine {

void StyleManager::addAndInitStyles(StyleGroups groups, const std::function<void()>& callback) {
    _stylesTextes = std::move(groups);
    _fonts.clear();
    for (const auto& [code, group] : *_stylesTextes) {
        for (const auto& [id, style] : group) {
            const platform::Value family = style.get("font-family");
            if (family.isAbsent()) continue;
            const std::string name = family.toText();
            // A family used by several styles is listed once, at its first appearance.
            if (std::find(_fonts.begin(), _fonts.end(), name) == _fonts.end()) _fonts.push_back(name);
        }
    }
    platform::List names(_fonts.begin(), _fonts.end());
    platform::trace("fonts_list", platform::Value(names));
    if (callback) callback();
}

std::optional<StyleRecord> StyleManager::getStyle(const platform::Record& request) const {
    if (!_stylesTextes) return std::nullopt;
    const std::string sousType = request.get("sousType").toText();
    auto group = _stylesTextes->find(sousType);
    if (group == _stylesTextes->end()) return std::nullopt;
    const StyleGroup& styles = group->second;

    StyleRecord out;
    // The style named like its group is the base for the whole group; a group without one starts
    // from an empty record.
    if (auto base = styles.find(sousType); base != styles.end()) out = base->second;
    const StyleRecord* overlay = nullptr;
    const platform::Value named = request.get("style");
    if (!named.isNothing()) {
        auto found = styles.find(named.toText());
        // A style asked for by name must exist, whereas an unmatched id falls back to the base
        // alone.
        if (found == styles.end()) return std::nullopt;
        overlay = &found->second;
    } else if (auto found = styles.find(request.get("id").toText()); found != styles.end()) {
        overlay = &found->second;
    }
    // With a base of color 1 and fontSize 10 and an overlay of fontSize 12, the result has color 1
    // and fontSize 12.
    if (overlay)
        for (const auto& [key, value] : overlay->items()) out.set(key, value);
    return out;
}

std::optional<StyleRecord> StyleManager::getStyle(const std::string& id, const std::string& sousType) const {
    return getStyle(platform::Record{{"id", id}, {"sousType", sousType}});
}

StyleRecord StyleManager::textFormatToObject(const platform::TextFormat& f) {
    // Fields the format leaves unset give no key, so they hide nothing below.
    StyleRecord r;
    auto put = [&r](const char* key, const auto& field) {
        if (field) r.set(key, platform::Value(*field));
    };
    put("textAlign", f.align);
    put("bold", f.bold);
    if (f.color) r.set("color", static_cast<double>(*f.color));
    put("fontFamily", f.font);
    put("indent", f.indent);
    put("italic", f.italic);
    put("leading", f.leading);
    put("leftMargin", f.leftMargin);
    put("letterSpacing", f.letterSpacing);
    put("rightMargin", f.rightMargin);
    put("fontSize", f.size);
    put("underline", f.underline);
    return r;
}

StyleRecord StyleManager::getOverDubStyle(std::initializer_list<const StyleRecord*> records) {
    StyleRecord out;
    for (const StyleRecord* r : records) {
        // A null entry is skipped, so a caller can pass an absent style in its place.
        if (!r) continue;
        for (const auto& [key, value] : r->items()) out.set(key, value);
    }
    return out;
}

} // namespace engine
