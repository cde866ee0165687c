/*
 * Ties the title logic to the capsule's life: start creates it on the capsule's engine, and sleep
 * and wake do nothing without it.
 */
#include "modules/REC_00.h"

namespace modules {

void REC_00::start(const platform::Value&) { algo = rec_00::CapsuleAlgo::create(engine()); }

void REC_00::sleep() {
    if (algo) algo->sleep();
}

void REC_00::wake() {
    if (algo) algo->wake();
}

void REC_00::destroy() {
    // The logic ends before the base capsule does.
    if (auto logic = std::move(algo)) logic->destroy();
    capsule::GameEngineCapsule::destroy();
}

void REC_00::restart() {
    if (auto logic = std::move(algo)) logic->destroy();
    algo = rec_00::CapsuleAlgo::create(engine());
}

} // namespace modules
