#pragma once
// A runtime over the movie fixtures and a recorder of a loader's events.
#include "support/TestRuntime.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/movie/MovieLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movietest {

using namespace platform;

inline const char* kMovies = FIXTURES_DIR "/movies";

class MovieTest : public ::testing::Test {
protected:
    TestRuntime rt{{kMovies, 800, 600, 24}};
};

// The events a loader sends, in order: "init", "progress 120/120",
// "complete", "ioError <text>", "unload".
struct LoadLog {
    std::vector<std::string> events;

    explicit LoadLog(MovieLoader& loader) {
        for (const char* type : {Event::INIT, Event::COMPLETE, Event::UNLOAD})
            loader.on(type, [this](Event& e) { events.push_back(e.type()); });
        loader.on(ProgressEvent::PROGRESS, [this](Event& e) {
            auto& p = static_cast<ProgressEvent&>(e);
            events.push_back("progress " + std::to_string(long(p.bytesLoaded())) + "/" +
                             std::to_string(long(p.bytesTotal())));
        });
        loader.on(ErrorEvent::IO_ERROR,
                  [this](Event& e) { events.push_back("ioError " + static_cast<ErrorEvent&>(e).text()); });
    }
    std::string error() const {
        for (const auto& e : events)
            if (e.rfind("ioError ", 0) == 0) return e.substr(8);
        return "";
    }
};

} // namespace movietest
