/*
 * Reads the text of a movie into a MovieDocument whose symbols can make instances, and fails with
 * file and line at the first fault. parseMovie checks the size and hands over to a Parser, which
 * parses the XML, notes the library entries by id, builds each of them and then the root. Building
 * is recursive, because a placement resolves its symbol at once and so has it built first. Each
 * entry remembers its result, its cost and whether it is being built, which serves sharing, the
 * budget and the check for loops. Since the library is collected before anything is built, symbols
 * may be used ahead of their definition.
 */
#include "platform/movie/MovieParser.h"

#include "platform/core/runtime/ClassRegistry.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/runtime/XmlReading.h"
#include "platform/image/ImageDecode.h"
#include "platform/movie/MovieBudget.h"
#include "platform/movie/MovieFilters.h"
#include "platform/movie/MovieSounds.h"
#include "platform/movie/MovieXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace platform {

using movie_xml::Element;
using movie_xml::Source;

namespace {

// Deeper nesting than any real movie needs; the bound keeps a hostile file
// from exhausting the stack while its symbols are built.
constexpr int kMaxNesting = 64;
// Depths stay well inside int, so "one above the highest" cannot overflow.
constexpr int kMaxDepth = 1000000;
// A shape's drawing list, and the points of one polygon or path: past these
// the renderer takes a good part of a second per frame for one shape.
constexpr std::size_t kMaxShapeCommands = 4000;
// Counts the points of a polygon or the steps of a path. A polygon with 1000 points still yields
// 1001 commands, as it is closed by a line back to its start.
constexpr std::size_t kMaxPathVertices = 1000;
constexpr std::size_t kMaxFilters = 8;

using Factory = std::function<std::shared_ptr<DisplayObject>()>;

// A placed symbol: how to make it and what each instance builds.
struct Resolved {
    Factory create;
    BuildCost cost;
};

// Decides what parseDrawing is given: its last branch takes any other name for a path, so a name
// added here needs a branch there as well.
bool isDrawing(std::string_view n) {
    return n == "rect" || n == "roundRect" || n == "ellipse" || n == "circle" || n == "polygon" || n == "path";
}

// The folder part of a content path, with its trailing slash ("" at the root).
std::string folderOf(const std::string& contentPath) {
    // The slash is kept so that a relative name can be appended directly: movies/intro.movie gives
    // movies/, and intro.movie gives an empty string.
    auto slash = contentPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : contentPath.substr(0, slash + 1);
}

// Makes an instance of a class of the registry (a symbol of another movie).
// A failure is reported and leaves the place empty rather than breaking the
// frame being built.
// The registry is the loading runtime's, which outlives its movies' symbols.
Factory registryFactory(const ClassRegistry& classes, const std::string& className) {
    // The factory runs long after the parse, so it holds the name by copy and the registry by
    // pointer. The class is looked up again for each instance, not bound here.
    return [classes = &classes, className]() -> std::shared_ptr<DisplayObject> {
        // Reported as any failure at a boundary of the display tree: the
        // place stays empty and the frame goes on being built.
        std::shared_ptr<DisplayObject> object;
        // When createAs throws or makes no display object, object stays null, and null is what the
        // caller of the factory gets.
        guardedCall("movie symbol", [&] {
            object = classes->createAs<DisplayObject>(className);
            if (!object) throw std::runtime_error("class \"" + className + "\" is not a display object");
        });
        return object;
    };
}

// A placement's depth: given, or one above the highest so far.
int readDepth(const Element& e, int& nextDepth) {
    // Starting from nextDepth 1, placements with no depth, depth 10 and again no depth land on 1,
    // 10 and 11. A lower depth given after that, such as 3, leaves nextDepth at 12.
    int depth = e.integer("depth", nextDepth);
    if (depth < -kMaxDepth || depth > kMaxDepth)
        e.fail("depth " + std::to_string(depth) + " does not lie within -" + std::to_string(kMaxDepth) + ".." +
               std::to_string(kMaxDepth));
    nextDepth = std::max(nextDepth, depth + 1);
    return depth;
}

// The state of one parse. run fills members that are not reset, so each movie needs a Parser of
// its own. _xml is only a view and the files and classes are references, so the caller's objects
// must live until run is done.
class Parser {
public:
    Parser(std::string_view xml, const std::string& path, const ContentFiles& files, const ClassRegistry& classes)
        : _xml(xml), _src(path, xml), _files(files), _classes(classes), _sounds(files),
          _doc(std::make_shared<MovieDocument>()) {
        _doc->path = path;
    }

    MovieDocumentPtr run();

private:
    // One library symbol on its way from XML to a built symbol. The node is a handle into the XML
    // document that lives inside run, so all building has to be finished before run returns.
    struct Entry {
        pugi::xml_node node;
        int line = 0;
        MovieSymbolPtr built;
        BuildCost cost; // of one instance, once built
        // True while the symbol's own content is being parsed; a placement that meets it in that
        // state shows that the symbol contains itself.
        bool building = false;
    };

    void collectLibrary(const Element& library);
    MovieSymbolPtr build(Entry& entry);
    // Each returns what one instance of the symbol builds besides itself.
    BuildCost parseSymbol(const std::string& kind, pugi::xml_node node, MovieSymbol& s);
    TimelineDefPtr parseTimeline(const Element& owner, int frames, Graphics& g, BuildCost& children);
    std::vector<Placement> parseStaticChildren(const Element& owner, Graphics& g, BuildCost& children);
    // Frame ranges already taken, by depth: first frame to last frame.
    using DepthRanges = std::map<int, std::map<int, int>>;
    Placement parseTimelinePlacement(pugi::xml_node node, int frames, int& nextDepth, DepthRanges& used, BuildCost& cost);
    Resolved resolve(const std::string& symbol, const Element& at);
    // Refuses a symbol (or the root) whose instance would build too much.
    void checkCost(const BuildCost& cost, const std::string& what, int line) const;
    PlacementProps readProps(const Element& e) const;
    void parseDrawing(pugi::xml_node node, Graphics& g);
    void parseText(pugi::xml_node node, MovieSymbol& s);
    void parseBitmap(pugi::xml_node node, MovieSymbol& s);
    FrameSound parseSound(const Element& e, int frames);
    // A file named by an attribute, relative to the movie's folder.
    std::string besideMovie(const Element& e, const char* attr) const;
    // The filters among a <place>'s children, and the mask it names.
    struct PendingMask {
        // An index and not a pointer, since the list of placements still grows, and may move in
        // memory, while masks are noted.
        std::size_t placement;
        std::string name;
        int line;
    };
    std::vector<Filter> readFilters(const Element& place, const std::vector<pugi::xml_node>& children) const;
    void noteMask(pugi::xml_node place, std::size_t index, std::vector<PendingMask>& masks) const;
    void resolveMasks(std::vector<Placement>& placements, const std::vector<PendingMask>& masks) const;
    void parseFont(pugi::xml_node node);

    std::string_view _xml;
    Source _src;
    const ContentFiles& _files;
    const ClassRegistry& _classes;
    MovieSounds _sounds;
    std::shared_ptr<MovieDocument> _doc;
    std::map<std::string, Entry, std::less<>> _entries;
    // The ids in document order, which the map, sorted by id, loses. The order of exported symbols
    // and which fault is met first depend on it.
    std::vector<std::string> _order;
    std::set<std::string, std::less<>> _fontNames;
    int _nesting = 0;
    std::map<std::string, BitmapDataPtr> _bitmaps; // by resolved path
};

MovieDocumentPtr Parser::run() {
    pugi::xml_document xml;
    if (auto problem = parseWholeXml(xml, _xml, pugi::parse_default, pugi::encoding_utf8))
        _src.fail(_src.lineAt(problem->offset), "malformed XML: " + problem->what);
    auto top = xml.document_element();
    if (std::string_view(top.name()) != "movie")
        _src.fail(top, "the document must be a <movie>, not <" + std::string(top.name()) + ">");
    Element movie(_src, top, {"version"});
    if (auto v = movie.text("version"); v && *v != "1") movie.fail("unsupported movie version \"" + *v + "\"");

    pugi::xml_node rootNode, libraryNode;
    for (auto child : movie.children()) {
        std::string_view n = child.name();
        if (n == "font") {
            parseFont(child);
        } else if (n == "library" || n == "root") {
            // This pass only keeps the two nodes, so library and root may stand in either order;
            // fonts are read on the spot.
            auto& slot = n == "library" ? libraryNode : rootNode;
            if (slot) _src.fail(child, "<movie> has more than one <" + std::string(n) + ">");
            slot = child;
        } else {
            _src.fail(child, "unknown element <" + std::string(n) + "> in <movie>");
        }
    }
    if (!rootNode) movie.fail("<movie> has no <root>");
    if (libraryNode) collectLibrary(Element(_src, libraryNode, {}));
    // Every symbol is built, used or not, so every fault shows now.
    for (const auto& id : _order) build(_entries.at(id));

    Element root(_src, rootNode, {"frames", "class"});
    auto symbol = std::make_shared<MovieSymbol>();
    BuildCost cost;
    if (auto rootClass = root.text("class")) {
        if (rootClass->empty()) root.fail("<root> has an empty class");
        if (root.has("frames")) root.fail("<root> takes frames or a class, not both");
        if (!_classes.has(*rootClass))
            root.fail("<root> class \"" + *rootClass + "\" is neither in the library nor a class defined before");
        _doc->rootClass = *rootClass;
    }
    if (root.has("frames")) {
        int frames = root.requiredInteger("frames");
        if (frames < 1) root.fail("<root> needs at least one frame");
        symbol->kind = MovieSymbol::Kind::Clip;
        symbol->timeline = parseTimeline(root, frames, symbol->graphics, cost);
    } else {
        symbol->kind = MovieSymbol::Kind::Sprite;
        symbol->children = parseStaticChildren(root, symbol->graphics, cost);
    }
    // The root counts as one object with the drawing it holds itself. The sounds of this term are
    // left at 0, because those of the timeline are in cost already.
    cost += BuildCost{1, symbol->graphics.commands().size()};
    checkCost(cost, "the root", root.line());
    _doc->root = symbol;
    for (const auto& id : _order) {
        const MovieSymbolPtr& s = _entries.at(id).built;
        // run has built every entry by now, so s is not null here.
        _doc->library.emplace(id, s);
        if (!s->className.empty()) _doc->exported.push_back(s);
    }
    return _doc;
}

void Parser::collectLibrary(const Element& library) {
    std::map<std::string, int> classLines;
    for (auto node : library.children()) {
        std::string kind = node.name();
        if (kind != "clip" && kind != "sprite" && kind != "shape" && kind != "bitmap" && kind != "text")
            _src.fail(node, "unknown element <" + kind + "> in <library>");
        int line = _src.lineAt(node.offset_debug());
        std::string id = node.attribute("id").value();
        if (id.empty()) _src.fail(line, "<" + kind + "> needs the attribute id");
        if (auto it = _entries.find(id); it != _entries.end())
            _src.fail(line, "symbol \"" + id + "\" is defined twice (first on line " + std::to_string(it->second.line) + ")");
        if (auto cls = node.attribute("class")) {
            std::string name = cls.value();
            if (name.empty()) _src.fail(line, "empty class name on symbol \"" + id + "\"");
            if (auto [it, fresh] = classLines.emplace(name, line); !fresh)
                _src.fail(line, "class \"" + name + "\" is exported twice (first on line " + std::to_string(it->second) + ")");
        }
        // The symbol stays null until build takes the entry up. std::map keeps its elements in
        // place, so the reference that build works on stays valid while nested builds use the map.
        _entries[id] = Entry{node, line, nullptr, {}, false};
        _order.push_back(id);
    }
}

// Builds a library symbol once and returns the same one afterwards, so all placements of it share
// one MovieSymbol. It calls itself by way of parseSymbol, the placement readers and resolve. The
// result is a depth-first walk in which the symbols placed are finished, with their cost, before
// the symbol that places them.
MovieSymbolPtr Parser::build(Entry& entry) {
    if (entry.built) return entry.built;
    if (++_nesting > kMaxNesting)
        _src.fail(entry.line, "symbols are nested more than " + std::to_string(kMaxNesting) + " deep");
    entry.building = true;
    auto s = std::make_shared<MovieSymbol>();
    s->id = entry.node.attribute("id").value();
    s->className = entry.node.attribute("class").value();
    BuildCost cost = parseSymbol(entry.node.name(), entry.node, *s);
    // Adds the symbol itself to what it places. A shape with 5 commands costs 1 object and 5
    // commands; a sprite without a drawing that places it twice costs 3 objects and 10 commands.
    cost += BuildCost{1, s->graphics.commands().size()};
    checkCost(cost, "symbol \"" + s->id + "\"", entry.line);
    entry.cost = cost;
    entry.building = false;
    entry.built = s;
    --_nesting;
    return s;
}

void Parser::checkCost(const BuildCost& cost, const std::string& what, int line) const {
    // Each symbol is checked as it is finished, so the fault names the innermost one that passes a
    // limit. In a chain of ten symbols, where each but the last places the next four times, the
    // outermost comes to 1 + 4 + ... + 4^9 = 349525 objects and is refused, while the one below it
    // has 87381 and passes.
    if (auto problem = cost.overBudget()) _src.fail(line, what + " " + *problem);
}

BuildCost Parser::parseSymbol(const std::string& kind, pugi::xml_node node, MovieSymbol& s) {
    // Holds the cost of what the symbol places, without its own object and drawing, which build
    // adds. Shapes, bitmaps and text fields place nothing and return zeros.
    BuildCost children;
    if (kind == "clip") {
        Element e(_src, node, {"id", "class", "frames"});
        int frames = e.integer("frames", 1);
        if (frames < 1) e.fail("clip \"" + s.id + "\" needs at least one frame");
        s.kind = MovieSymbol::Kind::Clip;
        s.timeline = parseTimeline(e, frames, s.graphics, children);
    } else if (kind == "sprite") {
        s.kind = MovieSymbol::Kind::Sprite;
        s.children = parseStaticChildren(Element(_src, node, {"id", "class"}), s.graphics, children);
    } else if (kind == "shape") {
        Element e(_src, node, {"id", "class"});
        s.kind = MovieSymbol::Kind::Shape;
        for (auto child : e.children()) {
            if (!isDrawing(child.name()))
                _src.fail(child, "unknown element <" + std::string(child.name()) + "> in <shape>");
            parseDrawing(child, s.graphics);
        }
    } else if (kind == "bitmap") {
        parseBitmap(node, s);
    } else {
        parseText(node, s);
    }
    return children;
}

PlacementProps Parser::readProps(const Element& e) const {
    // An attribute that is left out gives an empty optional and not a default, so a key that sets
    // only x can be told from one that puts the rest back to plain values.
    PlacementProps p;
    p.x = e.number("x");
    p.y = e.number("y");
    p.scaleX = e.number("scaleX");
    p.scaleY = e.number("scaleY");
    p.rotation = e.number("rotation");
    p.alpha = e.number("alpha");
    if (p.alpha && (*p.alpha < 0 || *p.alpha > 1)) e.fail("alpha must lie between 0 and 1");
    p.visible = e.flag("visible");
    return p;
}

// The library is searched first, so a symbol there hides a registry class of the same name. Its
// factory holds the symbol itself, while a registry class is found by name at each instance.
Resolved Parser::resolve(const std::string& symbol, const Element& at) {
    if (auto it = _entries.find(symbol); it != _entries.end()) {
        // Without this test a loop would go on until the nesting limit, and the message would not
        // name the cause.
        if (it->second.building) at.fail("symbol \"" + symbol + "\" contains itself");
        MovieSymbolPtr s = build(it->second);
        return {[s] { return s->instantiate(); }, it->second.cost};
    }
    // A class of an earlier movie was checked when that movie loaded; one
    // of code builds what its code builds.
    if (_classes.has(symbol)) return {registryFactory(_classes, symbol), BuildCost{1, 0}};
    at.fail("unknown symbol \"" + symbol + "\": not in the library and not a defined class");
}

// Goes over the children once and then settles what needs all of them: masks, go-to labels and the
// order of sounds and labels. Drawings go into g and belong to no frame. children is overwritten
// at the end with the peak over the frames, so what the caller had in it is lost.
TimelineDefPtr Parser::parseTimeline(const Element& owner, int frames, Graphics& g, BuildCost& children) {
    auto def = std::make_shared<TimelineDef>();
    def->totalFrames = frames;
    std::vector<std::pair<int, std::string>> gotoLabels; // line, label
    std::map<std::string, int, std::less<>> labelFrames;
    DepthRanges depths;
    std::vector<RangedCost> placed;
    std::vector<PendingMask> masks;
    std::vector<RangedCost> soundRanges;
    // Grows over the whole timeline, so a placement without a depth does not land on one used
    // before it, even on other frames.
    int nextDepth = 1;
    const std::string where = "<" + owner.name() + ">";
    auto inRange = [&](const Element& e, const char* attr, int frame) {
        if (frame < 1 || frame > frames)
            e.fail(std::string(attr) + " " + std::to_string(frame) + " of <" + e.name() + "> lies beyond the frames 1.." +
                   std::to_string(frames) + " of " + where);
    };
    for (auto child : owner.children()) {
        std::string n = child.name();
        if (isDrawing(n)) {
            parseDrawing(child, g);
        } else if (n == "label") {
            Element e(_src, child, {"name", "frame"});
            std::string name = e.requiredText("name");
            int frame = e.requiredInteger("frame");
            inRange(e, "frame", frame);
            if (!labelFrames.emplace(name, frame).second) e.fail("label \"" + name + "\" is given twice");
            def->labels.push_back({name, frame});
        } else if (n == "stop" || n == "play") {
            Element e(_src, child, {"frame"});
            int frame = e.requiredInteger("frame");
            inRange(e, "frame", frame);
            def->actions.push_back({frame, FrameAction{n == "stop" ? FrameAction::Kind::Stop : FrameAction::Kind::Play, "", 0}});
        } else if (n == "gotoAndPlay" || n == "gotoAndStop") {
            Element e(_src, child, {"frame", "toFrame", "toLabel"});
            int frame = e.requiredInteger("frame");
            inRange(e, "frame", frame);
            FrameAction a;
            a.kind = n == "gotoAndPlay" ? FrameAction::Kind::GotoAndPlay : FrameAction::Kind::GotoAndStop;
            // The two sides are equal when both attributes are given and when neither is, so past
            // this line exactly one is there.
            if (e.has("toFrame") == e.has("toLabel")) e.fail("<" + n + "> needs either toFrame or toLabel");
            if (e.has("toFrame")) {
                a.frame = e.requiredInteger("toFrame");
                inRange(e, "toFrame", a.frame);
            } else {
                a.label = e.requiredText("toLabel");
                // The line is kept because the label is looked up only after the loop, when this
                // element is gone.
                gotoLabels.emplace_back(e.line(), a.label);
            }
            def->actions.push_back({frame, a});
        } else if (n == "sound") {
            Element e(_src, child, {"frame", "src", "sync", "to"});
            def->sounds.push_back(parseSound(e, frames));
            // An event sound has lastFrame equal to frame and counts on that frame alone; a stream
            // counts on each frame it covers.
            soundRanges.push_back({def->sounds.back().frame, def->sounds.back().lastFrame, BuildCost{0, 0, 1}});
        } else if (n == "place") {
            BuildCost cost;
            def->placements.push_back(parseTimelinePlacement(child, frames, nextDepth, depths, cost));
            // The range goes with the cost so that only placements sharing a frame add up: two
            // clips of 60000 objects on frames 1..10 and 11..20 count as 60000 and pass, while on
            // the same frames they would count as 120000.
            placed.push_back({def->placements.back().firstFrame, def->placements.back().lastFrame, cost});
            noteMask(child, def->placements.size() - 1, masks);
        } else {
            _src.fail(child, "unknown element <" + n + "> in " + where);
        }
    }
    // Done after the loop because a placement may name a mask that comes later in the file.
    resolveMasks(def->placements, masks);
    std::stable_sort(def->sounds.begin(), def->sounds.end(),
                     [](const FrameSound& a, const FrameSound& b) { return a.frame < b.frame; });
    // Labels may be written after the actions that go to them.
    for (const auto& [line, label] : gotoLabels)
        if (!labelFrames.contains(label)) _src.fail(line, "go-to an unknown label \"" + label + "\"");
    std::stable_sort(def->labels.begin(), def->labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    children = peakCost(placed);
    // The most sounds one frame may start: its event sounds and the streams over it.
    children.sounds = BuildCost::sum(children.sounds, peakCost(soundRanges).sounds);
    return def;
}

// Reads a placement with its range, filters and key frames. The first key comes from the
// attributes of the element itself, so keys is not empty when the key elements are read and begins
// at firstFrame. The symbol is resolved last, which may build other library symbols on the way.
Placement Parser::parseTimelinePlacement(pugi::xml_node node, int frames, int& nextDepth, DepthRanges& used,
                                         BuildCost& cost) {
    Element e(_src, node,
              {"name", "symbol", "depth", "from", "to", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween",
               "mask"});
    Placement p;
    p.instanceName = e.text("name").value_or("");
    p.firstFrame = e.integer("from", 1);
    p.lastFrame = e.integer("to", frames);
    if (p.firstFrame < 1 || p.lastFrame > frames || p.firstFrame > p.lastFrame)
        e.fail("frames " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) +
               " of <place> do not lie within 1.." + std::to_string(frames));
    p.depth = readDepth(e, nextDepth);
    // The ranges of a depth do not overlap, so only the last one that starts
    // by this range's end can overlap it.
    auto& ranges = used[p.depth];
    // With 1..5 and 10..20 taken, a new 6..9 finds 10..20 as the first range starting after 9 and
    // steps back to 1..5; as 5 is before 6, it fits. A new 4..8 steps back to 1..5 as well and is
    // refused, because 5 is not before 4.
    if (auto it = ranges.upper_bound(p.lastFrame); it != ranges.begin() && std::prev(it)->second >= p.firstFrame)
        e.fail("depth " + std::to_string(p.depth) + " is already taken on frames " + std::to_string(std::prev(it)->first) +
               ".." + std::to_string(std::prev(it)->second));
    ranges.emplace(p.firstFrame, p.lastFrame);
    p.keys.push_back({p.firstFrame, readProps(e), e.flag("tween", false)});
    const auto children = e.children();
    p.filters = readFilters(e, children);
    for (auto child : children) {
        if (movie_xml::isFilter(child.name())) continue;
        if (std::string_view(child.name()) != "key")
            _src.fail(child, "unknown element <" + std::string(child.name()) + "> in <place>");
        Element k(_src, child, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
        int frame = k.requiredInteger("frame");
        // Key frames rise strictly: after a key on frame 5 in a placement that ends on 20, frames
        // 6..20 are accepted. A key on firstFrame is refused too, since the attributes of the
        // placement already are that key.
        if (frame <= p.keys.back().frame || frame > p.lastFrame)
            k.fail("key frame " + std::to_string(frame) + " must come after frame " + std::to_string(p.keys.back().frame) +
                   " and no later than frame " + std::to_string(p.lastFrame));
        p.keys.push_back({frame, readProps(k), k.flag("tween", false)});
    }
    Resolved r = resolve(e.requiredText("symbol"), e);
    p.create = std::move(r.create);
    cost = r.cost;
    return p;
}

// Reads the content of an owner without frames. All that is placed is there at the same time, so
// costs are summed and not taken at their peak, and a depth can be used only once. Drawings go
// into g wherever they stand between the placements.
std::vector<Placement> Parser::parseStaticChildren(const Element& owner, Graphics& g, BuildCost& cost) {
    std::vector<Placement> children;
    std::vector<pugi::xml_node> nodes;
    std::map<int, int> depthLines;
    int nextDepth = 1;
    for (auto child : owner.children()) {
        std::string n = child.name();
        if (isDrawing(n)) {
            parseDrawing(child, g);
            continue;
        }
        if (n != "place") {
            const bool timed = n == "label" || n == "stop" || n == "play" || n == "gotoAndPlay" || n == "gotoAndStop" ||
                               n == "sound";
            const char* hint = timed ? " (it has no frames: use a clip)" : "";
            _src.fail(child, "unknown element <" + n + "> in <" + owner.name() + ">" + hint);
        }
        Element e(_src, child,
                  {"name", "symbol", "depth", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "mask"});
        const auto placeChildren = e.children();
        for (auto c : placeChildren)
            if (!movie_xml::isFilter(c.name()))
                _src.fail(c, "<place> in <" + owner.name() + "> takes no <" + c.name() + ">: it has no frames");
        Placement p;
        p.filters = readFilters(e, placeChildren);
        p.instanceName = e.text("name").value_or("");
        p.depth = readDepth(e, nextDepth);
        if (auto [it, fresh] = depthLines.emplace(p.depth, e.line()); !fresh)
            e.fail("depth " + std::to_string(p.depth) + " is already taken (line " + std::to_string(it->second) + ")");
        p.keys.push_back({1, readProps(e), false});
        Resolved r = resolve(e.requiredText("symbol"), e);
        p.create = std::move(r.create);
        cost += r.cost;
        children.push_back(std::move(p));
        // Kept in step with children, so that nodes[i] is the element children[i] was read from.
        nodes.push_back(child);
    }
    // Bottom first; the masks are named once the order is settled.
    std::vector<std::size_t> order(children.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indexes keeps children and nodes paired. Depths are unique here, so equal elements
    // need no rule. Depths 5, 2, 9 give the order 1, 0, 2.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return children[a].depth < children[b].depth; });
    std::vector<Placement> sorted;
    std::vector<PendingMask> masks;
    sorted.reserve(children.size());
    for (std::size_t i : order) {
        sorted.push_back(std::move(children[i]));
        // The index has to be the position in the sorted list, because resolveMasks reads and
        // writes that list.
        noteMask(nodes[i], sorted.size() - 1, masks);
    }
    resolveMasks(sorted, masks);
    return sorted;
}

std::vector<Filter> Parser::readFilters(const Element& place, const std::vector<pugi::xml_node>& children) const {
    std::vector<Filter> filters;
    for (auto c : children) {
        if (!movie_xml::isFilter(c.name())) continue;
        if (filters.size() == kMaxFilters) place.fail("<place> has more than " + std::to_string(kMaxFilters) + " filters");
        filters.push_back(movie_xml::readFilter(_src, c));
    }
    return filters;
}

void Parser::noteMask(pugi::xml_node place, std::size_t index, std::vector<PendingMask>& masks) const {
    // An attribute that is present but empty is noted too, and resolveMasks then refuses it with
    // its line.
    if (auto mask = place.attribute("mask")) masks.push_back({index, mask.value(), _src.lineAt(place.offset_debug())});
}

void Parser::resolveMasks(std::vector<Placement>& placements, const std::vector<PendingMask>& masks) const {
    if (masks.empty()) return;
    // The keys are views into the instanceName strings, so the placements must not be moved or
    // renamed while the map is in use; the loop below writes only maskedBy.
    std::map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < placements.size(); ++i)
        if (!placements[i].instanceName.empty()) byName[placements[i].instanceName].push_back(i);
    for (const auto& m : masks) {
        auto it = byName.find(m.name);
        if (m.name.empty() || it == byName.end())
            _src.fail(m.line, "mask \"" + m.name + "\" names no placement of this timeline");
        if (it->second.size() > 1)
            _src.fail(m.line, "mask \"" + m.name + "\" names " + std::to_string(it->second.size()) +
                                  " placements: give the mask a name of its own");
        if (it->second.front() == m.placement) _src.fail(m.line, "a placement cannot be its own mask");
        // A position in the list, so the placements must keep their order from here on.
        placements[m.placement].maskedBy = static_cast<int>(it->second.front());
    }
}

// Checks one drawing element completely and gathers its commands in path before it writes to g.
// All drawings of a symbol go into the same g, each with its own line style and fill, and the
// command limit holds for them together.
void Parser::parseDrawing(pugi::xml_node node, Graphics& g) {
    const std::string n = node.name();
    // The style attributes are common to all drawings, and the geometry is added by kind. A path
    // adds none, as its geometry is in its child elements.
    std::vector<std::string_view> allowed{"fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"};
    auto allow = [&](std::initializer_list<std::string_view> own) { allowed.insert(allowed.end(), own); };
    if (n == "rect" || n == "ellipse") allow({"x", "y", "width", "height"});
    else if (n == "roundRect") allow({"x", "y", "width", "height", "ellipseWidth", "ellipseHeight"});
    else if (n == "circle") allow({"x", "y", "radius"});
    else if (n == "polygon") allow({"points"});
    Element e(_src, node, allowed);

    auto alpha = [&](const char* attr) {
        double a = e.number(attr, 1);
        if (a < 0 || a > 1) e.fail(std::string(attr) + " must lie between 0 and 1");
        return a;
    };
    auto size = [&](const char* attr) {
        double v = e.requiredNumber(attr);
        if (v < 0) e.fail(std::string(attr) + " of <" + n + "> must not be negative");
        return v;
    };
    auto fill = e.color("fill");
    auto stroke = e.color("stroke");
    if (!fill && !stroke) e.fail("<" + n + "> draws nothing: give it a fill or a stroke");
    double strokeWidth = e.number("strokeWidth", 1);
    if (strokeWidth < 0) e.fail("strokeWidth must not be negative");
    double fillAlpha = alpha("fillAlpha"), strokeAlpha = alpha("strokeAlpha");

    // Read everything before drawing, so a fault leaves no half a shape.
    std::vector<Graphics::Command> path;
    auto add = [&](Graphics::Command::Op op, std::initializer_list<double> v) {
        Graphics::Command c{op};
        std::copy(v.begin(), v.end(), c.v);
        path.push_back(c);
    };
    using Op = Graphics::Command::Op;
    if (n == "rect" || n == "ellipse") {
        double x = e.number("x", 0), y = e.number("y", 0), w = size("width"), h = size("height");
        add(n == "rect" ? Op::Rect : Op::Ellipse, {x, y, w, h});
    } else if (n == "roundRect") {
        double x = e.number("x", 0), y = e.number("y", 0), w = size("width"), h = size("height");
        double ew = size("ellipseWidth");
        double eh = e.has("ellipseHeight") ? size("ellipseHeight") : ew;
        add(Op::RoundRect, {x, y, w, h, ew, eh});
    } else if (n == "circle") {
        double r = size("radius");
        // A circle is stored as an ellipse by its bounding box: x 50, y 40 and radius 10 give 40,
        // 30, 20, 20.
        add(Op::Ellipse, {e.number("x", 0) - r, e.number("y", 0) - r, 2 * r, 2 * r});
    } else if (n == "polygon") {
        std::string points = e.requiredText("points");
        // Commas become blanks, so 0,0 10,0 5,8 and the same numbers parted by spaces alone read
        // as the same six values.
        std::replace(points.begin(), points.end(), ',', ' ');
        std::istringstream in(points);
        std::vector<double> v;
        std::string word;
        while (in >> word) {
            // Tested before a number is added, so 2000 numbers, which make 1000 points, pass, and
            // the next one fails with the rest still unread.
            if (v.size() >= 2 * kMaxPathVertices)
                e.fail("<polygon> has more than " + std::to_string(kMaxPathVertices) + " points");
            double d = 0;
            // from_chars does not depend on the locale and takes no leading plus sign. The test on
            // end refuses a word with something after the number, such as 12px, and isfinite
            // refuses inf and nan, which from_chars accepts.
            auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), d);
            if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(d))
                e.fail("points of <polygon> hold \"" + word + "\", which is not a number");
            v.push_back(d);
        }
        if (v.size() % 2 != 0 || v.size() < 6) e.fail("<polygon> needs at least three x,y points");
        add(Op::MoveTo, {v[0], v[1]});
        for (std::size_t i = 2; i < v.size(); i += 2) add(Op::LineTo, {v[i], v[i + 1]});
        // Closes the outline, so that a stroke runs along the last side too: three points give one
        // MoveTo and three LineTo commands.
        add(Op::LineTo, {v[0], v[1]});
    } else { // path
        const auto steps = e.children();
        if (steps.size() > kMaxPathVertices)
            e.fail("<path> has " + std::to_string(steps.size()) + " steps, more than " + std::to_string(kMaxPathVertices));
        for (auto step : steps) {
            std::string s = step.name();
            if (s == "moveTo" || s == "lineTo") {
                Element p(_src, step, {"x", "y"});
                add(s == "moveTo" ? Op::MoveTo : Op::LineTo, {p.requiredNumber("x"), p.requiredNumber("y")});
            } else if (s == "curveTo") {
                Element p(_src, step, {"cx", "cy", "x", "y"});
                add(Op::CurveTo, {p.requiredNumber("cx"), p.requiredNumber("cy"), p.requiredNumber("x"), p.requiredNumber("y")});
            } else {
                _src.fail(step, "unknown element <" + s + "> in <path>");
            }
            if (path.size() == 1 && path.front().op != Op::MoveTo) _src.fail(step, "a <path> starts with <moveTo>");
        }
        if (path.empty()) e.fail("<path> has no steps");
    }

    // The styles and the end of the fill come to three more commands.
    if (g.commands().size() + path.size() + 3 > kMaxShapeCommands)
        e.fail("the drawing has more than " + std::to_string(kMaxShapeCommands) + " commands");
    // A drawing without a stroke resets the line style, since g may still have the one set by the
    // drawing before it.
    if (stroke) g.lineStyle(strokeWidth, *stroke, strokeAlpha);
    else g.lineStyle();
    if (fill) g.beginFill(*fill, fillAlpha);
    for (const auto& c : path) {
        switch (c.op) {
        case Op::MoveTo: g.moveTo(c.v[0], c.v[1]); break;
        case Op::LineTo: g.lineTo(c.v[0], c.v[1]); break;
        case Op::CurveTo: g.curveTo(c.v[0], c.v[1], c.v[2], c.v[3]); break;
        case Op::Rect: g.drawRect(c.v[0], c.v[1], c.v[2], c.v[3]); break;
        case Op::RoundRect: g.drawRoundRect(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]); break;
        case Op::Ellipse: g.drawEllipse(c.v[0], c.v[1], c.v[2], c.v[3]); break;
        default: break;
        }
    }
    if (fill) g.endFill();
}

void Parser::parseText(pugi::xml_node node, MovieSymbol& s) {
    Element e(_src, node,
              {"id", "class", "width", "height", "wordWrap", "multiline", "embedFonts", "selectable", "border",
               "borderColor", "background", "backgroundColor", "autoSize", "type", "maxChars", "text"});
    auto d = std::make_shared<TextFieldDef>();
    d->width = e.number("width", d->width);
    d->height = e.number("height", d->height);
    if (d->width < 0 || d->height < 0) e.fail("the size of <text> must not be negative");
    d->wordWrap = e.flag("wordWrap", false);
    d->multiline = e.flag("multiline", false);
    d->embedFonts = e.flag("embedFonts", false);
    d->selectable = e.flag("selectable", true);
    d->border = e.flag("border", false);
    d->borderColor = e.color("borderColor").value_or(d->borderColor);
    d->background = e.flag("background", false);
    d->backgroundColor = e.color("backgroundColor").value_or(d->backgroundColor);
    // choice gives the position in the list, which is cast to the enum, so the list has to keep
    // the order of TextField::AutoSize.
    if (auto a = e.choice("autoSize", {"none", "left", "center", "right"})) d->autoSize = TextField::AutoSize(*a);
    if (auto t = e.choice("type", {"dynamic", "input"})) d->type = *t ? TextField::Type::Input : TextField::Type::Dynamic;
    d->maxChars = e.integer("maxChars", 0);
    if (d->maxChars < 0) e.fail("maxChars must not be negative");
    d->text = e.text("text").value_or("");

    bool haveFormat = false, haveHtml = false;
    for (auto child : e.children()) {
        std::string n = child.name();
        if (n == "format") {
            if (haveFormat) _src.fail(child, "<text> has more than one <format>");
            haveFormat = true;
            Element f(_src, child,
                      {"font", "size", "color", "bold", "italic", "underline", "align", "leading", "letterSpacing",
                       "leftMargin", "rightMargin", "indent"});
            TextFormat& t = d->format;
            t.font = f.text("font");
            t.size = f.number("size");
            if (t.size && *t.size <= 0) f.fail("size must be above 0");
            // Unlike the faults around it, too large a size does not stop the movie: it is traced
            // and cut to the maximum. A size left out stays empty and passes both tests.
            if (t.size && *t.size > TextFormat::kMaxSize) {
                trace(_src.path() + ":" + std::to_string(f.line()) + ": size", *t.size, "of <format> is larger than",
                      TextFormat::kMaxSize, "and is taken as", TextFormat::kMaxSize);
                t.size = TextFormat::kMaxSize;
            }
            t.color = f.color("color");
            t.bold = f.flag("bold");
            t.italic = f.flag("italic");
            t.underline = f.flag("underline");
            static constexpr std::string_view aligns[] = {"left", "center", "right", "justify"};
            if (auto a = f.choice("align", {aligns[0], aligns[1], aligns[2], aligns[3]})) t.align = std::string(aligns[*a]);
            t.leading = f.number("leading");
            t.letterSpacing = f.number("letterSpacing");
            t.leftMargin = f.number("leftMargin");
            t.rightMargin = f.number("rightMargin");
            t.indent = f.number("indent");
        } else if (n == "htmlText") {
            if (haveHtml) _src.fail(child, "<text> has more than one <htmlText>");
            if (e.has("text")) _src.fail(child, "<text> has both a text attribute and <htmlText>");
            haveHtml = true;
            Element noAttributes(_src, child, {});
            std::string html;
            // Text and CDATA parts are joined in order, so markup split over two CDATA sections
            // comes out whole. Elements are refused because value() is empty for them and their
            // markup would be lost.
            for (auto part : child.children()) {
                if (part.type() == pugi::node_element)
                    _src.fail(part, "write the markup of <htmlText> inside <![CDATA[ ... ]]>");
                html += part.value();
            }
            d->text = html;
            d->html = true;
        } else {
            _src.fail(child, "unknown element <" + n + "> in <text>");
        }
    }
    s.kind = MovieSymbol::Kind::Text;
    s.text = d;
}

std::string Parser::besideMovie(const Element& e, const char* attr) const {
    std::string src = e.requiredText(attr);
    if (src.front() == '/' || src.front() == '\\')
        e.fail(e.name() + " " + attr + " \"" + src + "\" must be relative to the movie's folder");
    // For a movie at scenes/intro.movie, the name img/a.png becomes scenes/img/a.png.
    return folderOf(_doc->path) + src;
}

void Parser::parseBitmap(pugi::xml_node node, MovieSymbol& s) {
    Element e(_src, node, {"id", "class", "src", "smoothing"});
    const std::string path = besideMovie(e, "src");
    s.kind = MovieSymbol::Kind::Bitmap;
    s.smoothing = e.flag("smoothing", false);
    try {
        // Symbols that show the same file share its pixels, decoded once.
        BitmapDataPtr& decoded = _bitmaps[_files.resolve(path).string()];
        // decoded refers to the slot in the map, so storing the result here is what fills the
        // cache for later symbols.
        if (!decoded) decoded = decodeImageFile(_files, path);
        s.bitmap = decoded;
    } catch (const std::exception& err) {
        // Turns a failure of the file layer or the decoder into a movie fault at this element,
        // which gives the line as well.
        e.fail(err.what());
    }
}

FrameSound Parser::parseSound(const Element& e, int frames) {
    FrameSound sound;
    sound.frame = e.requiredInteger("frame");
    if (sound.frame < 1 || sound.frame > frames)
        e.fail("frame " + std::to_string(sound.frame) + " of <sound> lies beyond the frames 1.." + std::to_string(frames));
    // A sync that is left out counts as index 0, an event sound.
    if (e.choice("sync", {"event", "stream"}).value_or(0) == 1) sound.sync = FrameSound::Sync::Stream;
    sound.lastFrame = sound.frame;
    if (sound.sync == FrameSound::Sync::Stream) {
        sound.lastFrame = e.integer("to", frames);
        if (sound.lastFrame < sound.frame || sound.lastFrame > frames)
            e.fail("to " + std::to_string(sound.lastFrame) + " of <sound> does not lie within " +
                   std::to_string(sound.frame) + ".." + std::to_string(frames));
    } else if (e.has("to")) {
        e.fail("an event sound plays to its end: only a stream takes to");
    }
    const std::string path = besideMovie(e, "src");
    try {
        sound.start = MovieSounds::starter(_sounds.get(path), sound.sync);
    } catch (const std::exception& err) {
        e.fail(err.what());
    }
    return sound;
}

void Parser::parseFont(pugi::xml_node node) {
    Element e(_src, node, {"name", "family"});
    MovieFont f{e.requiredText("name"), e.requiredText("family")};
    // _fontNames covers this movie only; a name that another movie has described already is
    // dropped later, when the loader adds the fonts to the runtime's list.
    if (!_fontNames.insert(f.name).second) e.fail("font \"" + f.name + "\" is described twice");
    _doc->fonts.push_back(std::move(f));
}

} // namespace

MovieDocumentPtr parseMovie(std::string_view xml, const std::string& contentPath, const ContentFiles& files,
                            const ClassRegistry& classes) {
    // The loader reads its file with the same limit; the check here holds callers that bring their
    // own text to it as well. The registry must outlive the parse, since the placements of
    // registry classes keep a pointer to it for as long as they make instances.
    if (xml.size() > kMaxMovieFileBytes)
        throw MovieFormatError(contentPath + ": the movie is " + std::to_string(xml.size()) + " bytes, more than " +
                               std::to_string(kMaxMovieFileBytes));
    return Parser(xml, contentPath, files, classes).run();
}

} // namespace platform
