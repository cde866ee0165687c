#pragma once
#include "engine/init/commands/AbstractCommand.h"
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <vector>

namespace engine {

class StyleManager;

// Reads the texts of the data file's language block into the engine's text
// store: every element bearing an `id`, at any depth (the language element
// included), in document order, with its style resolved by the style store.
// Sends its completion before execute returns and calls no callback.
class LoadTextes : public AbstractCommand {
public:
    // More texts than this in one data file is refused (GameEngineError).
    static constexpr size_t kMaxTextes = 100000;

    LoadTextes() { label = "LoadTextes"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;

    // The source records of a language block, in document order.
    static std::vector<platform::Record> readTextes(const pugi::xml_node& languageBlock, const StyleManager* styles);
};

} // namespace engine
