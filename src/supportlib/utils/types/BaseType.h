#pragma once
#include <memory>
#include <string>

namespace supportlib {

// A typed value holding one text; each kind knows its own values.
class BaseType {
public:
    explicit BaseType(std::string value = "") : _value(std::move(value)) {}
    virtual ~BaseType() = default;

    const std::string& value() const { return _value; }
    void setValue(const std::string& v) {
        if (v != _value) _value = v;
    }
    // Always true for the base.
    virtual bool isValid() const { return true; }

private:
    std::string _value;
};

} // namespace supportlib
