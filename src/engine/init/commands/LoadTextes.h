#pragma once
#include "engine/init/commands/AbstractCommand.h"

namespace engine {

// Reads the texts of the data file. The text store is not built yet: the
// command sends its completion before execute returns and calls no callback.
class LoadTextes : public AbstractCommand {
public:
    LoadTextes() { label = "LoadTextes"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;
};

} // namespace engine
