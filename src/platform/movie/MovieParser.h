#pragma once
#include "platform/movie/MovieDocument.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The largest movie file read: a larger one is refused before it is read.
inline constexpr std::uintmax_t kMaxMovieFileBytes = 8 * 1024 * 1024;

class ClassRegistry;
class ContentFiles;

// Reads and checks a whole movie file (format: docs/movie-format.md) before
// anything is made of it. Bitmaps are read through `files`, relative to the
// movie's folder, and decoded here, so a bad image fails the load. A symbol
// that the movie places but does not define must already be a class of
// `classes`. Throws MovieFormatError naming `contentPath`, the line and the
// problem (a text over kMaxMovieFileBytes too).
MovieDocumentPtr parseMovie(std::string_view xml, const std::string& contentPath, const ContentFiles& files,
                            const ClassRegistry& classes);

} // namespace platform
