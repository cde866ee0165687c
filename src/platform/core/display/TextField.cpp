/*
 * Keeps a field's plain text, its optional markup and a caret counted in characters, and maps that
 * caret to bytes of the UTF-8 text when the user types. Typed edits build a new string and hand it
 * to editedText, which goes through setText, places the caret and sends the change event; setText
 * alone sends none. Changes that affect layout bump a revision, and metrics() measures again only
 * when that number has moved.
 */
#include "platform/core/display/TextField.h"

#include "platform/core/display/MarkupText.h"
#include "platform/core/display/RunningRenderer.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// A UTF-8 continuation byte: not the start of a character.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

void TextFormat::merge(const TextFormat& o) {
    if (o.font) font = o.font;
    if (o.size) size = o.size;
    if (o.color) color = o.color;
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.align) align = o.align;
    if (o.leading) leading = o.leading;
    if (o.letterSpacing) letterSpacing = o.letterSpacing;
    if (o.leftMargin) leftMargin = o.leftMargin;
    if (o.rightMargin) rightMargin = o.rightMargin;
    if (o.indent) indent = o.indent;
}

// Sets every field. The constructor starts _defaultFormat from this and merge never unsets
// anything, so textFormat() always returns a complete format.
TextFormat TextFormat::defaults() {
    TextFormat f;
    f.font = "Times New Roman";
    f.size = 12;
    f.color = 0;
    f.bold = f.italic = f.underline = false;
    f.align = "left";
    f.leading = f.letterSpacing = f.leftMargin = f.rightMargin = f.indent = 0;
    return f;
}

TextField::TextField() : _defaultFormat(TextFormat::defaults()) {}

void TextField::setText(std::string t) {
    _text = std::move(t);
    // Counted from the new text, so it must follow the assignment.
    _caret = length();
    // Escaped when asked for: typing and appendText set the text often, and
    // only an HTML field's markup is drawn.
    _htmlText.clear();
    _isHtml = false;
    changed();
}

std::string TextField::htmlText() const { return _isHtml ? _htmlText : escapeMarkup(_text); }

void TextField::setHtmlText(std::string html) {
    _htmlText = std::move(html);
    // Length and caret count the characters shown, not the markup: "<b>Hi</b>" gives "Hi" and
    // caret 2. A later typed edit goes through setText and so drops the markup.
    _text = htmlToPlainText(_htmlText);
    _caret = length();
    _isHtml = true;
    changed();
}

int TextField::length() const {
    return static_cast<int>(std::count_if(_text.begin(), _text.end(), [](char c) { return !continues(c); }));
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    _defaultFormat.merge(f);
    changed();
}

void TextField::setTextFormat(const TextFormat& f) {
    _applied.merge(f);
    changed();
}

TextFormat TextField::textFormat() const {
    TextFormat f = _defaultFormat;
    f.merge(_applied);
    return f;
}

const TextField::Measured& TextField::metrics() const {
    // The cached revision starts at ~0 and the field's at 0, so the first call always measures.
    if (_measured.revision == _revision) return _measured;
    Measured m;
    m.revision = _revision;
    const TextMetrics tm = runningRenderer().measureText(*this);
    m.textWidth = tm.textWidth;
    m.textHeight = tm.textHeight;
    m.numLines = tm.numLines;
    _measured = m;
    return _measured;
}

double TextField::boxWidth() const {
    // With word wrap the set width stays, since the text wraps within it; only the height then
    // follows the text.
    if (_autoSize != AutoSize::None && !_wordWrap) return textWidth() + 4;
    return _width;
}

double TextField::boxHeight() const {
    if (_autoSize != AutoSize::None) return textHeight() + 4;
    return _height;
}

void TextField::setBoxSize(double w, double h) {
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    changed();
}

// For "aéb" the indexes 0, 1, 2 and 3 give the bytes 0, 1, 3 and 4, as "é" takes two bytes.
std::size_t TextField::byteOffset(int index) const {
    int count = 0;
    for (std::size_t i = 0; i < _text.size(); ++i) {
        if (continues(_text[i])) continue;
        if (count == index) return i;
        ++count;
    }
    return _text.size();
}

// Clamping here lets moveCaret pass any sum. The revision stays, as the caret does not alter the
// layout.
void TextField::setCaretIndex(int index) { _caret = std::clamp(index, 0, length()); }

void TextField::editedText(std::string t, int caret) {
    setText(std::move(t));
    // setText has just put the caret at the end, so the wanted position is set after it and before
    // listeners hear of the change.
    _caret = std::clamp(caret, 0, length());
    Event e(Event::CHANGE, true);
    dispatchEvent(e);
}

void TextField::typeText(const std::string& utf8) {
    if (_type != Type::Input) return;
    const bool oneLine = !_multiline;
    // -1 means no limit, because `added` never equals it. With maxChars 5 and 3 characters
    // present, room is 2; a full field gives 0.
    const int room = _maxChars > 0 ? std::max(0, _maxChars - length()) : -1;
    std::string kept;
    int added = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Takes the lead byte with its continuation bytes, so a character is kept or dropped
        // whole.
        std::size_t end = i + 1;
        while (end < utf8.size() && continues(utf8[end])) ++end;
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const bool control = c < 0x20 || c == 0x7F;
        if (!(control && (oneLine || (c != '\n' && c != '\r' && c != '\t')))) {
            // Tested after the control filter, so dropped characters use up no room.
            if (added == room) break;
            kept.append(utf8, i, end - i);
            ++added;
        }
        i = end;
    }
    // Nothing kept means no edit and no change event.
    if (kept.empty()) return;
    std::string t = _text;
    t.insert(byteOffset(_caret), kept);
    editedText(std::move(t), _caret + added);
}

void TextField::typeBackspace() {
    if (_type != Type::Input || _caret == 0) return;
    // Both ends are character starts: in "aé" with the caret at 2, bytes 1 to 3 go.
    const std::size_t from = byteOffset(_caret - 1), to = byteOffset(_caret);
    std::string t = _text;
    t.erase(from, to - from);
    editedText(std::move(t), _caret - 1);
}

void TextField::typeDelete() {
    if (_type != Type::Input || _caret >= length()) return;
    const std::size_t from = byteOffset(_caret), to = byteOffset(_caret + 1);
    std::string t = _text;
    t.erase(from, to - from);
    editedText(std::move(t), _caret);
}

Rect TextField::contentBounds() const {
    double w = boxWidth();
    // With a set width of 100 and a box of 50, x is 25 for Center and 50 for Right. Text wider
    // than the set width makes x negative, so the box grows to the left.
    double x = 0;
    // Auto-size keeps the named side (or the centre) of the box in place.
    if (_autoSize == AutoSize::Center && !_wordWrap) x = (_width - w) / 2;
    if (_autoSize == AutoSize::Right && !_wordWrap) x = _width - w;
    return {x, 0, w, boxHeight()};
}

std::string htmlToPlainText(const std::string& html) {
    // Tags and entities are read as the renderer reads them, so the text is
    // the one shown.
    std::string out;
    MarkupTagFinder tags(html);
    for (size_t i = 0; i < html.size();) {
        if (size_t end = tags.tagEnd(i); end != std::string::npos) {
            // The slash is skipped to find the name but kept in `tag`, so "</p>" reads as "/p" and
            // "<br/>" as "br".
            size_t name = html[i + 1] == '/' ? i + 2 : i + 1, nameEnd = name;
            while (nameEnd < end && std::isalnum(static_cast<unsigned char>(html[nameEnd]))) ++nameEnd;
            std::string tag = html.substr(i + 1, nameEnd - i - 1);
            std::transform(tag.begin(), tag.end(), tag.begin(), ::tolower);
            if (tag == "br" || tag == "/p") out += '\n';
            i = end + 1;
        } else if (size_t n = html[i] == '&' ? decodeEntity(html, i, out) : 0) {
            // decodeEntity has already appended the decoded text; a result of 0 leaves the
            // ampersand to be copied as it stands.
            i += n;
        } else {
            out += html[i++];
        }
    }
    // Only one final break goes: "<p>a</p><p>b</p>" gives "a\nb", without an empty last line.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

} // namespace platform
