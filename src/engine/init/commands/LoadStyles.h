#pragma once
#include "engine/init/commands/AbstractCommand.h"

namespace engine {

// Reads the text styles of the data file. The style store is not built yet:
// the command completes at once, calling back before execute returns.
class LoadStyles : public AbstractCommand {
public:
    LoadStyles() { label = "LoadStyles"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;
};

} // namespace engine
