#pragma once
// Typed members reached by name: the records of the engine (settings, request
// records, the configuration) are C++ structs, and the data files and option
// records address their fields by name. A MemberTable maps each name to a
// reader and a writer that converts the incoming value to the field's type.
#include "platform/core/values/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Conversions of a dynamic value to a typed field.
// Boolean: a Boolean as is, the text "true" only, a non-zero number; else false.
bool toBooleanMember(const platform::Value& v);
// Number: numbers as is, texts by parseNumberText, Booleans 1 or 0, else not-a-number.
double toNumberMember(const platform::Value& v);
// 32-bit integers: the number with its fraction cut and wrapped to 32 bits;
// not-a-number and infinities give 0.
std::int32_t toInt32Member(const platform::Value& v);
std::uint32_t toUint32Member(const platform::Value& v);
// Text: the value's text; nothing (absent or null) gives the empty text.
std::string toTextMember(const platform::Value& v);

// A text read as a number (platform::readDecimal, whatever the locale):
// surrounding blanks ignored, the empty text gives 0, a text that is no
// number gives not-a-number.
double parseNumberText(std::string_view text);

template <class T>
class MemberTable {
public:
    struct Member {
        std::string name;
        std::function<platform::Value(const T&)> get;
        std::function<void(T&, const platform::Value&)> set;
    };

    template <class F>
    MemberTable& add(std::string name, F T::*field) {
        Member m{std::move(name), nullptr, nullptr};
        m.get = [field](const T& t) { return toValue(t.*field); };
        m.set = [field](T& t, const platform::Value& v) { assign(t.*field, v); };
        _members.push_back(std::move(m));
        return *this;
    }
    // A member with its own reader and writer (computed or special fields).
    MemberTable& add(std::string name, std::function<platform::Value(const T&)> get,
                     std::function<void(T&, const platform::Value&)> set) {
        _members.push_back(Member{std::move(name), std::move(get), std::move(set)});
        return *this;
    }

    const Member* find(std::string_view name) const {
        for (const auto& m : _members)
            if (m.name == name) return &m;
        return nullptr;
    }
    const std::vector<Member>& members() const { return _members; }

private:
    static platform::Value toValue(bool b) { return platform::Value(b); }
    static platform::Value toValue(double d) { return platform::Value(d); }
    static platform::Value toValue(std::int32_t n) { return platform::Value(static_cast<double>(n)); }
    static platform::Value toValue(std::uint32_t n) { return platform::Value(static_cast<double>(n)); }
    static platform::Value toValue(const std::string& s) { return platform::Value(s); }
    static platform::Value toValue(const std::optional<std::string>& s) {
        return s ? platform::Value(*s) : platform::Value::null();
    }
    static platform::Value toValue(const platform::Value& v) { return v; }

    static void assign(bool& f, const platform::Value& v) { f = toBooleanMember(v); }
    static void assign(double& f, const platform::Value& v) { f = toNumberMember(v); }
    static void assign(std::int32_t& f, const platform::Value& v) { f = toInt32Member(v); }
    static void assign(std::uint32_t& f, const platform::Value& v) { f = toUint32Member(v); }
    static void assign(std::string& f, const platform::Value& v) { f = toTextMember(v); }
    static void assign(std::optional<std::string>& f, const platform::Value& v) {
        if (v.isNothing()) f.reset();
        else f = toTextMember(v);
    }
    static void assign(platform::Value& f, const platform::Value& v) { f = v; }

    std::vector<Member> _members;
};

} // namespace engine
