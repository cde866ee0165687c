#pragma once
#include "engine/init/commands/AbstractCommand.h"
#include "engine/managers/StyleManager.h"

#include <pugixml.hpp>

namespace engine {

// Reads the text styles of the data file (Module/StylesTextes) into the
// engine's style store, calling back before execute returns.
class LoadStyles : public AbstractCommand {
public:
    // More styles than this in one data file is refused (GameEngineError).
    static constexpr size_t kMaxStyles = 20000;

    LoadStyles() { label = "LoadStyles"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;

    // The style groups of a data file's Module/StylesTextes element; a later
    // group of the same code, or a later style of the same id, replaces the
    // earlier one.
    static StyleGroups readStyleGroups(const pugi::xml_node& stylesTextes);
    // One style element's record, child by child in document order.
    static StyleRecord readStyle(const pugi::xml_node& style);
};

} // namespace engine
