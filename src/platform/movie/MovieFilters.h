#pragma once
#include "platform/core/display/Filters.h"
#include "platform/movie/MovieXml.h"

#include <string_view>

namespace platform::movie_xml {

// `<glow>` and `<bevel>`, the filters a `<place>` may carry.
bool isFilter(std::string_view element);
// Reads one, checking that every value lies in the range the renderer takes.
Filter readFilter(const Source& source, pugi::xml_node node);

} // namespace platform::movie_xml
