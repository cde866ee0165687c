#pragma once
#include "engine/init/commands/AbstractCommand.h"

namespace engine {

// Loads the font movies of the text styles. Fonts are not read yet: the
// command calls back before execute returns, as it does when there is no font.
class LoadFonts : public AbstractCommand {
public:
    LoadFonts() { label = "LoadFonts"; }
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;
};

} // namespace engine
