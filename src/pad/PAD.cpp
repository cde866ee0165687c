#include "pad/PAD.h"

namespace pad {

void registerClasses(platform::ClassRegistry& registry) {
    registry.define(PAD::CLASS_NAME, [] { return std::make_shared<PAD>(); });
}

} // namespace pad
