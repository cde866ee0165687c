/*
 * Makes the base execute fail at run time, so a subclass lacking its own still compiles.
 */
#include "engine/init/commands/AbstractCommand.h"

#include <stdexcept>

namespace engine {

void AbstractCommand::execute(Callback, const std::shared_ptr<Config>&) {
    throw std::logic_error("Abstract method execute: must be overridden in a subclass");
}

} // namespace engine
