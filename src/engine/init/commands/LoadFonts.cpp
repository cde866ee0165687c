#include "engine/init/commands/LoadFonts.h"

namespace engine {

void LoadFonts::execute(Callback callback, const std::shared_ptr<Config>&) {
    _callback = std::move(callback);
    if (_callback) _callback();
}

} // namespace engine
