#pragma once
#include "platform/core/values/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;
class Record;
using List = std::vector<Value>;
using Function = std::function<Value(const List& args)>;

// A dynamic value. "Absent" (a key that is not there), null and the empty
// text are three different things and stay apart.
class Value {
public:
    // Callable holds a Function, Sequence a List.
    enum class Kind { Absent, Null, Boolean, Number, Text, Callable, Object, Sequence, Record };

    Value() = default; // absent
    static Value null();
    Value(bool b);
    Value(int n);
    Value(long n);
    Value(long long n);
    Value(unsigned n);
    Value(double n);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(Function f);
    Value(ObjectPtr o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o))) {}
    Value(List l);
    Value(Record r);

    Kind kind() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isNull() const { return kind() == Kind::Null; }
    // Absent or null: "nothing given".
    bool isNothing() const { return isAbsent() || isNull(); }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isFunction() const { return kind() == Kind::Callable; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isList() const { return kind() == Kind::Sequence; }
    bool isRecord() const { return kind() == Kind::Record; }

    // Typed reads; a value of another kind throws std::runtime_error.
    bool asBool() const;
    double asNumber() const;
    const std::string& asText() const;
    const Function& asFunction() const;
    const ObjectPtr& asObject() const;
    const List& asList() const;
    List& asList();
    const Record& asRecord() const;
    Record& asRecord();

    // The object held, cast to T; null when it is not an object or not a T.
    template <class T>
    std::shared_ptr<T> objectAs() const {
        if (!isObject()) return nullptr;
        return std::dynamic_pointer_cast<T>(asObject());
    }

    // Loose conversions used where data files give numbers or booleans as text.
    bool truthy() const;
    // A number as is, a Boolean as 1 or 0, a text read by readDecimal
    // (whatever the locale); `fallback` for anything else.
    double toNumber(double fallback = 0) const;
    std::string toText() const;

    // Calls a function value; nothing happens (and absent is returned) otherwise.
    Value call(const List& args = {}) const;

    // Lists and records are shared by reference like the objects they model;
    // deepCopy gives an independent copy (objects and functions stay shared).
    Value deepCopy() const;

    bool operator==(const Value& other) const;

private:
    struct AbsentTag { bool operator==(const AbsentTag&) const { return true; } };
    struct NullTag { bool operator==(const NullTag&) const { return true; } };
    using Storage = std::variant<AbsentTag, NullTag, bool, double, std::string, Function, ObjectPtr,
                                 std::shared_ptr<List>, std::shared_ptr<Record>>;
    Storage _v;
};

// An ordered record of named values; keys keep their first insertion order.
class Record {
public:
    Record() = default;
    Record(std::initializer_list<std::pair<std::string, Value>> items);

    // Absent when the key is not there.
    Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    // Writes the key (appended when new, in place otherwise).
    void set(std::string_view key, Value v);
    bool remove(std::string_view key);
    std::vector<std::string> keys() const;
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    const std::vector<std::pair<std::string, Value>>& items() const { return _items; }

    Record deepCopy() const;
    std::string toText() const;
    bool operator==(const Record& other) const { return _items == other._items; }

private:
    std::vector<std::pair<std::string, Value>> _items;
};

} // namespace platform
