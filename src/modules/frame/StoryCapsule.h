#pragma once
#include "capsule/AbstractMenuCapsule.h"
#include "capsule/GameEngineCapsule.h"
#include "modules/frame/StoryFrame.h"

#include <memory>

namespace modules {

// The entry class of a story module: a capsule (`Base`: the title page's
// plain capsule, or the chapters' menu capsule) that hands every capsule
// operation to its logic `Algo`, a StoryFrame.
template <class Base, class Algo>
class StoryCapsule : public Base {
public:
    // Creates the logic on the capsule's engine; the argument is not read.
    void start(const platform::Value& = platform::Value::null()) override {
        algo = StoryFrame::create<Algo>(this->engine());
    }
    // The logic first, then the engine (its sounds stop, its media go).
    void destroy() override {
        if (auto logic = std::move(algo)) logic->destroy();
        Base::destroy();
    }
    void sleep() override {
        if (algo) algo->sleep();
    }
    void wake() override {
        if (algo) algo->wake();
    }
    void moduleChangeFailed() override {
        if (algo) algo->moduleChangeFailed();
    }

    std::shared_ptr<Algo> algo;
};

// A chapter's entry class: the five chapters differ only in `Algo`.
template <class Algo>
using ChapterCapsule = StoryCapsule<capsule::AbstractMenuCapsule, Algo>;

} // namespace modules
