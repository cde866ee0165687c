/*
 * Joins the values of each call into one stored line and gives the whole log back as text.
 */
#include "tools/Log.h"

namespace tools {

void Log::addLine(const platform::List& values) {
    std::string line;
    for (const auto& v : values) line += v.toText() + " ";
    _lines.push_back(std::move(line));
}

std::string Log::toString() const {
    std::string out;
    for (const auto& line : _lines) out += line + "\n";
    return out;
}

} // namespace tools
