/*
 * Implements a dynamically typed value and the ordered record of keys and values it can hold. The
 * as...() accessors return the stored content or throw on another kind, while truthy(), toNumber()
 * and toText() convert by switching on kind() first. Lists and records are held through
 * shared_ptr, and deepCopy() builds new ones. Copying and text output recurse through nested
 * values.
 */
#include "platform/core/values/Value.h"

#include "platform/core/values/DecimalText.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {
const char* kindName(Value::Kind k) {
    switch (k) {
    case Value::Kind::Absent: return "absent";
    case Value::Kind::Null: return "null";
    case Value::Kind::Boolean: return "boolean";
    case Value::Kind::Number: return "number";
    case Value::Kind::Text: return "text";
    case Value::Kind::Callable: return "function";
    case Value::Kind::Object: return "object";
    case Value::Kind::Sequence: return "list";
    case Value::Kind::Record: return "record";
    }
    return "?";
}
// Being noreturn lets the accessors end in this call without a return statement.
[[noreturn]] void wrongKind(Value::Kind want, Value::Kind got) {
    throw std::runtime_error(std::string("value is ") + kindName(got) + ", not " + kindName(want));
}
std::string numberText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Whole numbers under 1e15 are printed as integers, which also turns -0.0 into "0". The bound
    // keeps the cast well inside the range of long long.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        std::ostringstream s;
        s << static_cast<long long>(d);
        return s.str();
    }
    std::ostringstream s;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Large whole
    // numbers come here too, so 1e15 prints as 1e+15.
    s.precision(15);
    s << d;
    return s.str();
}
} // namespace

Value Value::null() { Value v; v._v = NullTag{}; return v; }
Value::Value(bool b) : _v(b) {}
Value::Value(int n) : _v(static_cast<double>(n)) {}
Value::Value(long n) : _v(static_cast<double>(n)) {}
Value::Value(long long n) : _v(static_cast<double>(n)) {}
Value::Value(unsigned n) : _v(static_cast<double>(n)) {}
Value::Value(double n) : _v(n) {}
Value::Value(const char* s) : _v(std::string(s)) {}
Value::Value(std::string s) : _v(std::move(s)) {}
Value::Value(std::string_view s) : _v(std::string(s)) {}
// An empty function is stored as null rather than as a callable with nothing to run.
Value::Value(Function f) { if (f) _v = std::move(f); else _v = NullTag{}; }
// A null pointer becomes null in the same way; toText() relies on it when it dereferences the
// object without a check.
Value::Value(ObjectPtr o) { if (o) _v = std::move(o); else _v = NullTag{}; }
Value::Value(List l) : _v(std::make_shared<List>(std::move(l))) {}
Value::Value(Record r) : _v(std::make_shared<Record>(std::move(r))) {}

// The variant's index is the kind, so the enumerators of Kind must stay in the same order as the
// variant's alternatives.
Value::Kind Value::kind() const { return static_cast<Kind>(_v.index()); }

bool Value::asBool() const {
    if (auto p = std::get_if<bool>(&_v)) return *p;
    wrongKind(Kind::Boolean, kind());
}
double Value::asNumber() const {
    if (auto p = std::get_if<double>(&_v)) return *p;
    wrongKind(Kind::Number, kind());
}
const std::string& Value::asText() const {
    if (auto p = std::get_if<std::string>(&_v)) return *p;
    wrongKind(Kind::Text, kind());
}
const Function& Value::asFunction() const {
    if (auto p = std::get_if<Function>(&_v)) return *p;
    wrongKind(Kind::Callable, kind());
}
const ObjectPtr& Value::asObject() const {
    if (auto p = std::get_if<ObjectPtr>(&_v)) return *p;
    wrongKind(Kind::Object, kind());
}
const List& Value::asList() const {
    if (auto p = std::get_if<std::shared_ptr<List>>(&_v)) return **p;
    wrongKind(Kind::Sequence, kind());
}
// Gives the stored list itself, so a change made through it shows in every value that holds the
// same pointer.
List& Value::asList() {
    if (auto p = std::get_if<std::shared_ptr<List>>(&_v)) return **p;
    wrongKind(Kind::Sequence, kind());
}
const Record& Value::asRecord() const {
    if (auto p = std::get_if<std::shared_ptr<Record>>(&_v)) return **p;
    wrongKind(Kind::Record, kind());
}
Record& Value::asRecord() {
    if (auto p = std::get_if<std::shared_ptr<Record>>(&_v)) return **p;
    wrongKind(Kind::Record, kind());
}

bool Value::truthy() const {
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null: return false;
    case Kind::Boolean: return asBool();
    // NaN needs its own test because NaN != 0 is true.
    case Kind::Number: { double d = asNumber(); return d != 0 && !std::isnan(d); }
    case Kind::Text: return !asText().empty();
    // An empty list or record counts as true, unlike an empty text.
    default: return true;
    }
}

// Text converts only when readDecimal() accepts all of it: " 2 " gives 2, "1,5" the fallback.
// Absent and null give the fallback as well, not 0, and a stored NaN is returned as it is.
double Value::toNumber(double fallback) const {
    switch (kind()) {
    case Kind::Boolean: return asBool() ? 1 : 0;
    case Kind::Number: return asNumber();
    case Kind::Text: {
        return readDecimal(asText()).value_or(fallback);
    }
    default: return fallback;
    }
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Absent: return "undefined";
    case Kind::Null: return "null";
    case Kind::Boolean: return asBool() ? "true" : "false";
    case Kind::Number: return numberText(asNumber());
    case Kind::Text: return asText();
    case Kind::Callable: return "[function]";
    case Kind::Object: return asObject()->toString();
    case Kind::Sequence: {
        std::string out;
        for (const auto& v : asList()) {
            if (!out.empty()) out += ",";
            out += v.toText();
        }
        return out;
    }
    case Kind::Record: return asRecord().toText();
    }
    return "";
}

// Calling a value that is no function gives a default Value instead of throwing as asFunction()
// does.
Value Value::call(const List& args) const {
    if (!isFunction()) return Value();
    return asFunction()(args);
}

// Lists and records are rebuilt at every depth; an object inside them is still the same object as
// in the original.
Value Value::deepCopy() const {
    if (isList()) {
        List copy;
        copy.reserve(asList().size());
        for (const auto& v : asList()) copy.push_back(v.deepCopy());
        return Value(std::move(copy));
    }
    if (isRecord()) return Value(asRecord().deepCopy());
    return *this;
}

// Nothing is converted, so the number 1 and the text "1" differ. NaN is unequal even to itself,
// and objects are equal only when both values point to the same one.
bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) return false;
    switch (kind()) {
    case Kind::Absent:
    case Kind::Null: return true;
    case Kind::Boolean: return asBool() == other.asBool();
    case Kind::Number: return asNumber() == other.asNumber();
    case Kind::Text: return asText() == other.asText();
    // Functions have no identity we can compare; two function values are equal
    // only when they are the same stored value.
    case Kind::Callable: return &std::get<Function>(_v) == &std::get<Function>(other._v);
    case Kind::Object: return asObject() == other.asObject();
    case Kind::Sequence: return asList() == other.asList();
    case Kind::Record: return asRecord() == other.asRecord();
    }
    return false;
}

// Going through set() keeps keys unique: the items a=1, b=2, a=3 leave a=3 in first place, then
// b=2.
Record::Record(std::initializer_list<std::pair<std::string, Value>> items) {
    for (const auto& [k, v] : items) set(k, v);
}

// Searches linearly and returns the value by copy. A missing key looks the same as one holding a
// default Value; has() tells them apart.
Value Record::get(std::string_view key) const {
    for (const auto& [k, v] : _items)
        if (k == key) return v;
    return Value();
}

bool Record::has(std::string_view key) const {
    for (const auto& item : _items)
        if (item.first == key) return true;
    return false;
}

// An existing key keeps its place and a new one goes last, so the record stays in order of first
// insertion.
void Record::set(std::string_view key, Value v) {
    for (auto& item : _items) {
        if (item.first == key) {
            item.second = std::move(v);
            return;
        }
    }
    _items.emplace_back(std::string(key), std::move(v));
}

// Stopping at the first match is enough because set() stores a key once, and returning at once
// avoids using the iterator that erase() has invalidated.
bool Record::remove(std::string_view key) {
    for (auto it = _items.begin(); it != _items.end(); ++it) {
        if (it->first == key) {
            _items.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> out;
    out.reserve(_items.size());
    for (const auto& item : _items) out.push_back(item.first);
    return out;
}

Record Record::deepCopy() const {
    Record out;
    // Appends directly: the keys are already unique, and set() would search the copy again for
    // each of them.
    for (const auto& [k, v] : _items) out._items.emplace_back(k, v.deepCopy());
    return out;
}

std::string Record::toText() const {
    std::string out = "{";
    for (const auto& [k, v] : _items) {
        // A length over 1 means an item already follows the brace, so a comma is due.
        if (out.size() > 1) out += ", ";
        // Only text held directly by the record is quoted; inside a list it is not, as in {name:
        // "x", tags: a,b}.
        out += k + ": " + (v.isText() ? "\"" + v.asText() + "\"" : v.toText());
    }
    return out + "}";
}

} // namespace platform
