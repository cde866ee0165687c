#pragma once
#include "platform/core/values/Value.h"

#include <string>
#include <vector>

namespace tools {

// The in-memory log of one engine.
class Log {
public:
    void clear() { _lines.clear(); }
    // One line: every value's text followed by one blank (an empty line for no values).
    template <class... A>
    void addLog(const A&... values) { addLine(platform::List{platform::Value(values)...}); }
    void addLine(const platform::List& values);
    const std::vector<std::string>& lines() const { return _lines; }
    // Every line followed by "\n".
    std::string toString() const;

private:
    std::vector<std::string> _lines;
};

} // namespace tools
