#pragma once
#include "engine/typeargument/NoiseObject.h"

namespace engine {

// Option record of comment playback: a noise record with `zapBlock`.
class CommentObject : public NoiseObject {
public:
    // Plays the comment without click catcher: not skippable.
    static constexpr const char* NOZAP_NOBLOCK = "NOZAP_NOBLOCK";

    std::optional<std::string> zapBlock;

    CommentObject() = default;
    explicit CommentObject(const platform::Record& values);

    bool skippable() const { return zapBlock != NOZAP_NOBLOCK; }

    platform::Record toRecord() const override;
    platform::Value member(std::string_view name) const override;
    void setMember(std::string_view name, const platform::Value& value) override;

protected:
    const char* recordName() const override { return "CommentObject"; }
};

} // namespace engine
