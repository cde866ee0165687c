#pragma once
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/movie/MovieDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Runtime;

// Loads a movie file and holds its content as its only child, as a player's
// loader does. A load runs on the frame loop (Runtime::post):
//  - success: the movie's exported symbols join the class registry (a name
//    already defined keeps its first definition), the root is built (a clip
//    standing on frame 1 when the root timeline has frames, else a sprite)
//    and added, "init" is sent; a later completion sends "progress" and
//    "complete";
//  - failure: "ioError" (an ErrorEvent) whose text names the file and, for
//    bad data, the line and the problem; nothing is registered.
// A load cancelled by unload(), by a new load or by the loader's end
// delivers nothing.
class MovieLoader : public DisplayObjectContainer {
public:
    // A loader of `runtime`, which outlives it.
    explicit MovieLoader(Runtime& runtime) : _runtime(runtime) {}

    // `address` is a content path, which goes through the content file layer
    // (refusing paths that leave the content root), with an optional query
    // ("?lc=..."), which the movie reads as its parameters.
    void load(const std::string& address);

    // The movie's root, or null before "init" and after an unload.
    const DisplayObjectPtr& content() const { return _content; }
    // The content path of the movie (without its query).
    const std::string& url() const { return _url; }
    // The query of the address it was loaded from, by key.
    const std::vector<std::pair<std::string, std::string>>& parameters() const { return _parameters; }
    std::optional<std::string> parameter(std::string_view key) const;
    std::uint64_t bytesLoaded() const { return _bytesLoaded; }
    std::uint64_t bytesTotal() const { return _bytesTotal; }
    // The font descriptions of the loaded movie.
    const std::vector<MovieFont>& fonts() const;
    // The parsed movie, or null.
    const MovieDocumentPtr& document() const { return _document; }

    // Cancels a running load, removes the content and sends "unload" when
    // there was content.
    void unload();
    // unload(), after stopping every clip of the content and every sound
    // its timelines started, and silencing it.
    void unloadAndStop();

    const char* className() const override { return "MovieLoader"; }

private:
    void runLoad(std::uint64_t generation);
    void finishLoad(std::uint64_t generation);
    void fail(const std::string& message);

    Runtime& _runtime;
    std::string _url;
    std::vector<std::pair<std::string, std::string>> _parameters;
    std::string _addressError; // an address whose query is refused
    DisplayObjectPtr _content;
    MovieDocumentPtr _document;
    std::uint64_t _bytesLoaded = 0;
    std::uint64_t _bytesTotal = 0;
    // Bumped by every load and unload: a completion of an older one is stale.
    std::uint64_t _generation = 0;
};

using MovieLoaderPtr = std::shared_ptr<MovieLoader>;

} // namespace platform
