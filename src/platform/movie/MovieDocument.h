#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/Graphics.h"
#include "platform/core/display/TextField.h"
#include "platform/core/display/TimelineDef.h"
#include "platform/core/services/MovieFontService.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A movie file that cannot be used: the message names the file, the line
// and the problem ("intro.movie:12: unknown element <sprit>").
class MovieFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The authored settings of a text field symbol.
struct TextFieldDef {
    double width = 100, height = 100;
    bool wordWrap = false, multiline = false, embedFonts = false, selectable = true;
    bool border = false, background = false;
    std::uint32_t borderColor = 0, backgroundColor = 0xFFFFFF;
    TextField::AutoSize autoSize = TextField::AutoSize::None;
    TextField::Type type = TextField::Type::Dynamic;
    int maxChars = 0;
    TextFormat format;
    std::string text;
    bool html = false; // `text` is HTML-subset markup
};

// One symbol of a movie's library (or its root), ready to make instances.
// Symbols refer to each other only through the create functions of their
// placements, which hold the symbols they make: the library is acyclic, so
// these references never form a loop.
struct MovieSymbol {
    enum class Kind { Clip, Sprite, Shape, Bitmap, Text };
    Kind kind = Kind::Sprite;
    std::string id;
    std::string className; // linkage name, or empty when not exported
    Graphics graphics;     // clip, sprite and shape
    TimelineDefPtr timeline;             // clip
    std::vector<Placement> children;     // sprite: what frame 1 of a timeline would place
    BitmapDataPtr bitmap;                // bitmap (shared by its instances)
    bool smoothing = false;
    std::shared_ptr<const TextFieldDef> text; // text

    // A new display object for the symbol; a clip stands on frame 1 with its
    // children built.
    std::shared_ptr<DisplayObject> instantiate() const;
};

using MovieSymbolPtr = std::shared_ptr<const MovieSymbol>;

// A parsed and checked movie file.
struct MovieDocument {
    std::string path; // content path of the file
    std::map<std::string, MovieSymbolPtr, std::less<>> library; // by id
    MovieSymbolPtr root; // a clip when the root timeline has frames, else a sprite
    // A class defined before the load (a code class such as a module's
    // capsule) that the root is an instance of; the root's drawing and
    // children go into it. Empty: the root is a plain sprite or clip.
    std::string rootClass;
    std::vector<MovieFont> fonts;

    // Library symbols that carry a linkage name, in document order.
    std::vector<MovieSymbolPtr> exported;
};

using MovieDocumentPtr = std::shared_ptr<const MovieDocument>;

} // namespace platform
