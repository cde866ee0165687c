#include "engine/init/commands/LoadStyles.h"

namespace engine {

void LoadStyles::execute(Callback callback, const std::shared_ptr<Config>&) {
    _callback = std::move(callback);
    if (_callback) _callback();
}

} // namespace engine
