#pragma once
#include "engine/config/ObjectInitializer.h"
#include "platform/core/values/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Option record of noise and music playback. Closed: only these fields.
class NoiseObject : public InitTarget {
public:
    // Short code from which the engine builds the media id.
    std::optional<std::string> code;
    // Called when the sound ends (at once when the sound is missing).
    std::function<void()> callback;
    std::int32_t loops = 0;
    // Full media id, written by the engine from `code`.
    std::optional<std::string> id;

    NoiseObject() = default;
    // Defaults, then every key of `values`; a key that names no field throws
    // GameEngineError naming the key.
    explicit NoiseObject(const platform::Record& values);
    ~NoiseObject() override = default;

    // The fields that are set, as an option record.
    virtual platform::Record toRecord() const;

    platform::Value member(std::string_view name) const override;
    void setMember(std::string_view name, const platform::Value& value) override;

protected:
    // For subclasses that add fields: fills from `values` after they exist.
    struct Deferred {};
    explicit NoiseObject(Deferred) {}
    void fill(const platform::Record& values);
    virtual const char* recordName() const { return "NoiseObject"; }
};

} // namespace engine
