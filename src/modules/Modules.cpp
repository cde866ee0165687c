/*
 * Fills the class registry with factories for the module capsules, each under its own CLASS_NAME.
 */
#include "modules/Modules.h"

#include "modules/REC_00.h"
#include "modules/REC_01.h"
#include "modules/REC_02.h"
#include "modules/REC_03.h"
#include "modules/REC_04.h"
#include "modules/REC_05.h"

namespace modules {

namespace {
// The class needs a CLASS_NAME and a default constructor; every call of the factory makes a new
// capsule.
template <class Capsule>
void define(platform::ClassRegistry& registry) {
    registry.define(Capsule::CLASS_NAME, [] { return std::make_shared<Capsule>(); });
}
} // namespace

void registerClasses(platform::ClassRegistry& registry) {
    define<REC_00>(registry);
    define<REC_01>(registry);
    define<REC_02>(registry);
    define<REC_03>(registry);
    define<REC_04>(registry);
    define<REC_05>(registry);
}

} // namespace modules
