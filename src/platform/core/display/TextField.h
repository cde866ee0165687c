#pragma once
#include "platform/core/display/DisplayObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A text format; unset fields leave what is there unchanged when applied.
struct TextFormat {
    // The largest size (points) that formats and markup from files take:
    // past it the text layout warns and its caches grow without bound.
    static constexpr double kMaxSize = 1000;

    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align; // "left", "center", "right", "justify"
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;

    // Fields set in `over` replace those here.
    void merge(const TextFormat& over);
    // The full default: Times New Roman 12, black, left.
    static TextFormat defaults();
    bool operator==(const TextFormat&) const = default;
};

// A text field: plain or HTML-subset text with a format, drawn and measured by
// the renderer.
class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };
    enum class Type { Dynamic, Input };

    TextField();

    const std::string& text() const { return _text; }
    void setText(std::string t);
    // The HTML subset (b, i, u, br, p align, font face/size/color). After
    // setText, the text with its markup characters escaped.
    std::string htmlText() const;
    void setHtmlText(std::string html);
    bool isHtml() const { return _isHtml; }
    void appendText(const std::string& t) { setText(_text + t); }
    // In characters (code points of the UTF-8 text), not bytes.
    int length() const;

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // Applies a format to the whole text (ranges are not kept apart).
    void setTextFormat(const TextFormat& f);
    // The format in effect: the default with what setTextFormat applied.
    TextFormat textFormat() const;
    // Only what setTextFormat applied (it overrides the HTML's own formats).
    const TextFormat& appliedTextFormat() const { return _applied; }

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v) { _wordWrap = v; changed(); }
    bool multiline() const { return _multiline; }
    void setMultiline(bool v) { _multiline = v; changed(); }
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize a) { _autoSize = a; changed(); }
    bool selectable() const { return _selectable; }
    void setSelectable(bool v) { _selectable = v; }
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool v) { _embedFonts = v; changed(); }
    Type type() const { return _type; }
    // An input field that is not multiline is laid out as one paragraph.
    void setType(Type t) { _type = t; changed(); }
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = n; }
    bool border() const { return _border; }
    void setBorder(bool v) { _border = v; }
    std::uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::uint32_t c) { _borderColor = c; }
    bool background() const { return _background; }
    void setBackground(bool v) { _background = v; }
    std::uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(std::uint32_t c) { _backgroundColor = c; }

    // The box. With auto-size, the box follows the measured text.
    double boxWidth() const;
    double boxHeight() const;
    void setBoxSize(double w, double h);

    double textWidth() const { return metrics().textWidth; }
    double textHeight() const { return metrics().textHeight; }
    int numLines() const { return metrics().numLines; }

    // Input fields: where typed text goes, in characters from the start (0
    // to length()). Setting the text puts it at the end.
    int caretIndex() const { return _caret; }
    void setCaretIndex(int index);
    // Typed or pasted text (input fields only), inserted at the caret, which
    // moves past it; honours maxChars (what does not fit is dropped) and, on
    // one line, drops line breaks and other control characters. Sends
    // "change" when the text changed.
    void typeText(const std::string& utf8);
    // The character before the caret, or after it; "change" as above.
    void typeBackspace();
    void typeDelete();
    // Moves the caret by `characters` (negative: towards the start).
    void moveCaret(int characters) { setCaretIndex(_caret + characters); }

    Rect contentBounds() const override;
    const char* className() const override { return "TextField"; }
    // Bumped on every change that affects layout; lets renderers cache.
    std::uint64_t revision() const { return _revision; }

private:
    struct Measured {
        std::uint64_t revision = ~0ull;
        double textWidth = 0, textHeight = 0;
        int numLines = 0;
    };
    const Measured& metrics() const;
    void changed() { ++_revision; }

    // The byte offset of the character `index` (the text's size past its end).
    std::size_t byteOffset(int index) const;
    void editedText(std::string t, int caret);

    std::string _text;
    int _caret = 0;
    std::string _htmlText; // kept only while the text came as HTML
    bool _isHtml = false;
    TextFormat _defaultFormat;
    TextFormat _applied;
    bool _wordWrap = false;
    bool _multiline = false;
    AutoSize _autoSize = AutoSize::None;
    bool _selectable = true;
    bool _embedFonts = false;
    Type _type = Type::Dynamic;
    int _maxChars = 0;
    bool _border = false;
    std::uint32_t _borderColor = 0;
    bool _background = false;
    std::uint32_t _backgroundColor = 0xFFFFFF;
    double _width = 100, _height = 100;
    std::uint64_t _revision = 0;
    mutable Measured _measured;
};

using TextFieldPtr = std::shared_ptr<TextField>;

// Plain text of an HTML-subset string: tags dropped, <br> and </p> as line
// breaks, the five entities decoded.
std::string htmlToPlainText(const std::string& html);

} // namespace platform
