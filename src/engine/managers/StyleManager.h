#pragma once
#include "platform/core/display/TextField.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A style record: an open record of named style values (fontFamily and
// font-family, fontSize and font-size, ...).
using StyleRecord = platform::Record;
// Style id to style record; the style whose id is the group code is the
// group's default.
using StyleGroup = std::map<std::string, StyleRecord, std::less<>>;
// Group code ("TE", "LM", "IB", "ST") to group.
using StyleGroups = std::map<std::string, StyleGroup, std::less<>>;

// The text styles of one engine, read once at start-up by LoadStyles, and the
// list of fonts they name.
class StyleManager {
public:
    // Keeps the groups (replacing earlier ones), builds the font list, then
    // calls back.
    void addAndInitStyles(StyleGroups groups, const std::function<void()>& callback = nullptr);

    // A fresh record: the default style of group `sousType`, overlaid by the
    // style named `style` (when present and not null), else by the style of
    // the id `id`. Null without groups, without that group, or when `style`
    // names a style the group lacks.
    std::optional<StyleRecord> getStyle(const platform::Record& request) const;
    std::optional<StyleRecord> getStyle(const std::string& id, const std::string& sousType) const;

    // The style record of a text format (what an authored model field says).
    static StyleRecord textFormatToObject(const platform::TextFormat& format);
    // The keys of every given record copied in order: later records win.
    static StyleRecord getOverDubStyle(std::initializer_list<const StyleRecord*> records);

    const std::vector<std::string>& fonts() const { return _fonts; }
    const std::optional<StyleGroups>& stylesTextes() const { return _stylesTextes; }

private:
    std::optional<StyleGroups> _stylesTextes;
    std::vector<std::string> _fonts;
};

using StyleManagerPtr = std::shared_ptr<StyleManager>;

} // namespace engine
