#pragma once
#include "capsule/AbstractMenuCapsule.h"
#include "modules/chapter/ChapterAlgo.h"

#include <memory>

namespace modules {

// The entry class of a chapter: a menu capsule that hands every capsule
// operation to its chapter logic. The five chapters differ only in `Algo`.
template <class Algo>
class ChapterCapsule : public capsule::AbstractMenuCapsule {
public:
    // Creates the chapter logic on the capsule's engine; the argument is not read.
    void start(const platform::Value& = platform::Value::null()) override {
        algo = ChapterAlgo::create<Algo>(engine());
    }
    // The logic first, then the engine (its sounds stop, its media go).
    void destroy() override {
        if (auto logic = std::move(algo)) logic->destroy();
        capsule::AbstractMenuCapsule::destroy();
    }
    void sleep() override {
        if (algo) algo->sleep();
    }
    void wake() override {
        if (algo) algo->wake();
    }

    std::shared_ptr<Algo> algo;
};

} // namespace modules
