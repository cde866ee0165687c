#pragma once
#include "engine/managers/StyleManager.h"
#include "platform/core/display/MovieClip.h"

#include <optional>
#include <string>

namespace engine {

// What every text bloc offers.
class ITextBloc {
public:
    virtual ~ITextBloc() = default;
    virtual void destroy() = 0;
};

// The clip that shows one text. `id` is the text id shown (or a caller's
// tag), `type` the bloc kind the engine finds blocs by ("LM" caption, "IB"
// info bubble). Callers may attach further named values in `values`.
class TextBloc : public platform::MovieClip, public ITextBloc {
public:
    explicit TextBloc(std::string text, std::optional<StyleRecord> style = std::nullopt)
        : _text(std::move(text)), _style(std::move(style)) {}

    std::optional<std::string> id;
    std::optional<std::string> type;
    platform::Record values;

    // Takes the bloc off its parent, when it has one.
    void destroy() override;

    const std::string& text() const { return _text; }
    virtual void setText(std::string text) { _text = std::move(text); }

    const char* className() const override { return "TextBloc"; }

protected:
    std::string _text;
    std::optional<StyleRecord> _style;
};

using TextBlocPtr = std::shared_ptr<TextBloc>;

} // namespace engine
