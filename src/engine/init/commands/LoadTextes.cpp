#include "engine/init/commands/LoadTextes.h"

namespace engine {

void LoadTextes::execute(Callback callback, const std::shared_ptr<Config>&) {
    _callback = std::move(callback);
    platform::Event complete(platform::Event::COMPLETE);
    dispatchEvent(complete);
}

} // namespace engine
