/*
 * Shows texts either as styled TextBlocs or as plain text fields laid over a model found on the
 * stage. showTextBloc does the bloc work in order: it settles the text, the model, the merged
 * style and the parent, then fills a given target field or builds, places and attaches a new bloc.
 * showLM and showIB fill in the options record and go through it, and the type they write there is
 * what hideLM and hideIB later search for. showText follows its own shorter path, with its own
 * model search and style merge.
 */
#include "engine/facade/TextDisplay.h"

#include "engine/errors/GameEngineError.h"
#include "engine/managers/TexteManager.h"
#include "engine/medias/MediaTexte.h"
#include "engine/styles/TextFormatModels.h"
#include "engine/text/StyleFormat.h"
#include "engine/text/TextBloc.h"
#include "engine/text/TextBlocGenerator.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::DisplayObjectPtr;
using platform::Record;
using platform::Value;
using tools::GlobalesFunctions;

namespace {

constexpr double kStageWidth = 800, kStageHeight = 600;
// Text models lie at most this deep under the searched container.
constexpr int kModelSearchDepth = 5;

DisplayObjectPtr displayOf(const Value& v) { return v.objectAs<platform::DisplayObject>(); }

// A missing, non-numeric or infinite value counts as not given, so the caller leaves that property
// as it is.
std::optional<double> numberOf(const Record& r, std::string_view key) {
    const Value v = r.get(key);
    if (v.isNothing()) return std::nullopt;
    const double n = v.toNumber(NAN);
    return std::isfinite(n) ? std::optional(n) : std::nullopt;
}

// The id's part before its first "_".
std::string groupOf(const std::string& id) { return id.substr(0, id.find('_')); }

DisplayObjectPtr firstByName(const DisplayObjectPtr& root, const std::string& pattern) {
    auto found = GlobalesFunctions::getChildrenByNameRecursive(root, pattern, true, kModelSearchDepth);
    return found.empty() ? nullptr : found.front();
}

void modelNotFound(const std::string& id, const DisplayObjectPtr& container) {
    platform::trace("WARNING : model", "texte_" + id, "not found in", container ? container->toString() : "null");
}

void textNotFound(const std::string& id) { platform::trace("WARNING : text with id :", id, "doesn't exists"); }

std::string withLineBreaks(std::string text) {
    static const std::string mark = "§";
    // The mark takes two bytes in UTF-8, so its own size is replaced and not one byte: the four
    // bytes of "a§b" become three.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), "\n");
    return text;
}

void takeOff(const DisplayObjectPtr& o) {
    if (!o) return;
    if (auto p = o->parent()) p->removeChild(o);
}

// Every text bloc of that type under the root, the root included.
std::vector<TextBlocPtr> blocsOfType(const DisplayObjectPtr& root, const std::string& type) {
    std::vector<TextBlocPtr> out;
    // The matches are gathered before anyone acts on them, so callers can remove or destroy blocs
    // without disturbing the walk.
    auto found = GlobalesFunctions::getChildrenRecursive(root, [&type](const DisplayObjectPtr& o, const Record&) {
        auto bloc = platform::as<TextBloc>(o);
        return bloc && bloc->type == type;
    });
    for (const auto& o : found) out.push_back(platform::as<TextBloc>(o));
    return out;
}

// The pointer looks into the optional passed in, which must therefore outlive its use.
const StyleRecord* layerOrNull(const std::optional<StyleRecord>& layer) { return layer ? &*layer : nullptr; }

// The model's name pattern: `findModelPattern` with "#ID#" standing for the
// escaped id, "^id$" by default; none without an id or a pattern.
std::optional<std::string> modelPattern(const Value& given, const std::optional<std::string>& id) {
    if (!id) return given.isNothing() ? std::nullopt : std::optional(given.toText());
    const std::string escaped = GlobalesFunctions::escapePattern(*id);
    if (given.isNothing()) return "^" + escaped + "$";
    std::string pattern = given.toText();
    // The first "#ID#" is replaced: "^texte_#ID#" with the id LM_4 gives "^texte_LM_4", which
    // without a closing "$" also matches longer names.
    if (size_t at = pattern.find("#ID#"); at != std::string::npos) pattern.replace(at, 4, escaped);
    return pattern;
}

// A given text field filled with the text in the merged style.
void fillField(platform::TextField& field, const StyleRecord& style, const std::string& text) {
    field.setEmbedFonts(true);
    field.setBorder(true);
    field.setBackground(false);
    if (auto c = styleColor(style.get("backgroundColor"))) field.setBackgroundColor(*c);
    field.setAutoSize(platform::TextField::AutoSize::Left);
    field.setWordWrap(true);
    field.setDefaultTextFormat(textFormatOf(style, kCamelCaseKeys));
    field.setText(text);
}

// The model's size, a text field's without its scale (the bloc takes the scale).
void sizeToModel(StyleRecord& style, const platform::DisplayObject& model, bool modelIsField) {
    // A field 300 wide at scale 1.5 gives 200; placeOnModel then scales the bloc by 1.5, which
    // brings back 300. A scale of 0 cannot be divided by, so the width is then taken as it is.
    const double w = modelIsField && model.scaleX() != 0 ? model.width() / model.scaleX() : model.width();
    const double h = modelIsField && model.scaleY() != 0 ? model.height() / model.scaleY() : model.height();
    style.set("width", w);
    style.set("height", h);
}

// A text field model gives its scale, its left edge and its middle; any
// other model its centre.
void placeOnModel(TextBloc& bloc, const platform::DisplayObject& model, bool modelIsField) {
    if (modelIsField) {
        // The scale goes first, because the height read below includes it.
        bloc.setScaleX(model.scaleX());
        bloc.setScaleY(model.scaleY());
        bloc.setX(model.x());
    } else {
        bloc.setX(model.x() + model.width() / 2 - bloc.width() / 2);
    }
    bloc.setY(model.y() + model.height() / 2 - bloc.height() / 2);
}

// Values given in the options override the place taken from the model, as this runs after
// placeOnModel; the ones left out keep it.
void applyGeometry(TextBloc& bloc, const Record& options) {
    if (auto v = numberOf(options, "x")) bloc.setX(*v);
    if (auto v = numberOf(options, "y")) bloc.setY(*v);
    if (auto v = numberOf(options, "width")) bloc.setWidth(*v);
    if (auto v = numberOf(options, "height")) bloc.setHeight(*v);
}

// An info bubble's place: 12 above or 6 below the reference, else at `x`
// (its middle) and `y`, else centred on the reference; inside the story area.
void placeBubble(TextBloc& bloc, const Record& options, const std::optional<platform::Rect>& ref) {
    const double w = bloc.width(), h = bloc.height();
    // A `position` takes precedence over `x` and `y`. A number other than 12 or 6, or one without
    // a reference, leaves the bloc where showTextBloc put it, apart from the limits below.
    if (const std::optional<double> position = numberOf(options, "position")) {
        if (ref && *position == 12) {
            bloc.setX(ref->x + ref->width / 2 - w / 2);
            // The 5 keeps a gap: a reference at y 200 and a bubble 30 high give 165, so the bubble
            // ends at 195.
            bloc.setY(ref->y - h - 5);
        } else if (ref && *position == 6) {
            bloc.setX(ref->x + ref->width / 2 - w / 2);
            bloc.setY(ref->y + ref->height + 5);
        }
    } else {
        // showTextBloc has already used `x` as the left edge; here it is set again as the middle.
        if (auto x = numberOf(options, "x")) bloc.setX(*x - w / 2);
        else if (ref) bloc.setX(ref->x + ref->width / 2 - w / 2);
        if (auto y = numberOf(options, "y")) bloc.setY(*y);
        else if (ref) bloc.setY(ref->y + ref->height / 2 - h / 2);
    }
    // The lower limit is applied last, so a bubble wider than the stage starts at 0. With x at 750
    // and a width of 80, it moves back to 720.
    bloc.setX(std::max(0.0, std::min(bloc.x(), kStageWidth - w)));
    bloc.setY(std::max(0.0, std::min(bloc.y(), kStageHeight - h)));
}

// A plain text's field placed on its model by the style's alignment.
void alignOnModel(platform::TextField& field, const platform::DisplayObject& model, const std::string& align) {
    const double fw = field.width(), fh = field.height(), mw = model.width(), mh = model.height();
    if (align == "left") {
        field.setX(model.x());
        field.setY(model.y());
    } else if (align == "center") {
        field.setX(model.x() - std::abs(fw - mw) / 2);
        field.setY(model.y() - std::abs(fh - mh) / 2);
    } else if (align == "right") {
        // The right edges meet: a model at 100, 200 wide, and a field 150 wide give 150.
        field.setX(model.x() + mw - fw);
        field.setY(model.y());
    }
}

} // namespace

// Either `id` or `text` is needed, else this throws. An entry found under the id replaces the
// given text, which otherwise remains as the fallback.
TextDisplay::BlocText TextDisplay::blocText(const Record& options) const {
    const Value idValue = options.get("id");
    const Value textValue = options.get("text");
    if (idValue.isNothing() && textValue.isNothing()) throw GameEngineError::textArgumentMissing();
    BlocText what;
    if (!textValue.isNothing()) what.text = textValue.toText();
    if (idValue.isNothing()) return what;
    what.id = idValue.toText();
    what.entry = _media.textOf(*what.id);
    if (what.entry) what.text = what.entry->text;
    else textNotFound(*what.id);
    return what;
}

// A model passed in directly wins; the search needs both a `findModelIn` and a usable pattern.
// Null is a normal result, and the later steps then work without a model.
DisplayObjectPtr TextDisplay::findModel(const Record& options, const BlocText& what) const {
    DisplayObjectPtr model = displayOf(options.get("model"));
    const DisplayObjectPtr findIn = displayOf(options.get("findModelIn"));
    if (model || !findIn) return model;
    const std::optional<std::string> pattern = modelPattern(options.get("findModelPattern"), what.id);
    if (!pattern) return nullptr;
    model = firstByName(findIn, *pattern);
    if (!model && what.id) modelNotFound(*what.id, findIn);
    return model;
}

StyleRecord TextDisplay::blocStyle(const Record& options, const BlocText& what, const DisplayObjectPtr& model) const {
    const StyleRecord defaults = TextFormatModels::getDefaultTextStyle();
    std::optional<StyleRecord> modelLayer, groupLayer, explicitLayer;
    if (model) {
        // Building the style also hides the model, so the bloc takes its place on screen.
        model->setVisible(false);
        if (auto field = platform::as<platform::TextField>(model))
            modelLayer = StyleManager::textFormatToObject(field->textFormat());
        else
            modelLayer = StyleRecord{{"displayObject", Value(model)}};
    }
    const StyleRecord* textLayer = what.entry ? layerOrNull(what.entry->style) : nullptr;
    if (what.id && _config.styleManager) {
        const Value typeBloc = options.get("typeBloc");
        const std::string group = typeBloc.isNothing() ? groupOf(*what.id) : typeBloc.toText();
        groupLayer = _config.styleManager->getStyle(group, group);
    }
    if (const Value idStyle = options.get("idStyle"); !idStyle.isNothing()) {
        const std::string named = idStyle.toText();
        // The name splits at its first point: "LM.title" asks getStyle for "title" and "LM". A
        // name without a point gives no layer, and `style` is not looked at once `idStyle` is
        // there.
        const size_t point = named.find('.');
        if (_config.styleManager && point != std::string::npos)
            explicitLayer = _config.styleManager->getStyle(named.substr(point + 1), named.substr(0, point));
    } else if (const Value style = options.get("style"); style.isRecord()) {
        explicitLayer = style.asRecord();
    }
    // The layers run from the general to the particular: defaults, model, group, text entry,
    // explicit style. Absent ones are passed as null.
    return StyleManager::getOverDubStyle(
        {&defaults, layerOrNull(modelLayer), layerOrNull(groupLayer), textLayer, layerOrNull(explicitLayer)});
}

platform::ContainerPtr TextDisplay::blocParent(const Record& options, const DisplayObjectPtr& model,
                                               const DisplayObjectPtr& target) const {
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent && model) parent = model->parent();
    if (!parent && target) parent = target->parent();
    if (!parent) parent = _config.layer("content");
    return parent;
}

std::shared_ptr<TextBloc> TextDisplay::showTextBloc(Record& options) const {
    const BlocText what = blocText(options);
    const DisplayObjectPtr model = findModel(options, what);
    StyleRecord style = blocStyle(options, what, model);
    const DisplayObjectPtr target = displayOf(options.get("target"));
    const platform::ContainerPtr parent = blocParent(options, model, target);

    // A text field as target is filled in place: no bloc is made and null is returned, which
    // callers must expect.
    if (auto field = platform::as<platform::TextField>(target)) {
        fillField(*field, style, what.text.value_or(""));
        return nullptr;
    }
    const bool modelIsField = platform::as<platform::TextField>(model) != nullptr;
    if (model) sizeToModel(style, *model, modelIsField);

    TextBlocPtr bloc = TextBlocGenerator::create(withLineBreaks(what.text.value_or("")), style);
    if (what.id) bloc->id = *what.id;
    if (const Value typeBloc = options.get("typeBloc"); !typeBloc.isNothing()) bloc->type = typeBloc.toText();
    else if (what.id) bloc->type = groupOf(*what.id);
    bloc->setMouseEnabled(false);
    bloc->setMouseChildren(false);

    if (model) placeOnModel(*bloc, *model, modelIsField);
    applyGeometry(*bloc, options);
    if (parent) parent->addChild(bloc);
    return bloc;
}

std::shared_ptr<TextBloc> TextDisplay::showLM(Record& options) const {
    if (options.get("model").isNothing()) {
        // This pattern replaces one given by the caller, and the search root becomes the parent
        // when there is one; the changes stay in the caller's record.
        options.set("findModelPattern", "^texte_#ID#");
        if (const Value parent = options.get("parent"); !parent.isNothing()) options.set("findModelIn", parent);
    }
    options.set("typeBloc", "LM");
    return showTextBloc(options);
}

void TextDisplay::hideLM(const std::shared_ptr<TextBloc>& bloc) const {
    if (!bloc) return;
    bloc->setVisible(false);
    // The bloc is detached but not destroyed, so it lives on while someone holds it, unlike the
    // bubbles that hideIB destroys.
    takeOff(bloc);
}

void TextDisplay::hideLM(const Record& options) const {
    const DisplayObjectPtr into = displayOf(options.get("into"));
    if (!into) return;
    for (const auto& bloc : blocsOfType(into, "LM")) hideLM(bloc);
}

std::shared_ptr<TextBloc> TextDisplay::showIB(Record& options) const {
    hideIB();
    auto top = _config.layer("top");
    const DisplayObjectPtr reference = displayOf(options.get("reference"));
    std::optional<platform::Rect> ref;
    // Measured in the top layer's coordinates, because the bubble becomes its child.
    if (reference) ref = reference->getBounds(top);
    options.set("parent", top ? Value(top) : Value::null());
    options.set("typeBloc", "IB");
    TextBlocPtr bloc = showTextBloc(options);
    // Placing waits for the bloc, as it needs its real size; with a text field as target there is
    // no bloc to place.
    if (bloc) placeBubble(*bloc, options, ref);
    return bloc;
}

void TextDisplay::hideIB() const {
    auto top = _config.layer("top");
    if (!top) return;
    for (const auto& bloc : blocsOfType(top, "IB")) bloc->destroy();
}

DisplayObjectPtr TextDisplay::plainTextModel(const Record& options, const std::string& id) const {
    const DisplayObjectPtr reference = displayOf(options.get("reference"));
    // The reference can itself be the model, by either name; otherwise it is the container to
    // search.
    if (reference && (reference->name() == id || reference->name() == "texte_" + id)) {
        reference->setVisible(false);
        return reference;
    }
    // Without a reference the content layer is searched. A container that is missing or cannot
    // hold children throws, while a model not found is just traced and gives null.
    const DisplayObjectPtr container = reference ? reference : DisplayObjectPtr(_config.layer("content"));
    if (!platform::as<platform::DisplayObjectContainer>(container))
        throw GameEngineError("showText: the container passed as argument is null or is not a display container, id : " + id);
    DisplayObjectPtr model = firstByName(container, "^texte_" + GlobalesFunctions::escapePattern(id));
    if (!model) modelNotFound(id, container);
    return model;
}

StyleRecord TextDisplay::plainTextStyle(const std::string& id, const DisplayObjectPtr& model,
                                        const MediaTexte& entry) const {
    std::optional<StyleRecord> modelLayer, groupLayer;
    if (auto field = platform::as<platform::TextField>(model)) modelLayer = StyleManager::textFormatToObject(field->textFormat());
    if (_config.styleManager) groupLayer = _config.styleManager->getStyle(groupOf(id), groupOf(id));
    // Unlike blocStyle, this merge has no default layer, and a model that is not a text field adds
    // nothing.
    return StyleManager::getOverDubStyle({layerOrNull(modelLayer), layerOrNull(groupLayer), layerOrNull(entry.style)});
}

// The result is the text's entry and not a sign that it is shown: without a model the entry comes
// back too. Null means that the text store lacks the id.
std::shared_ptr<MediaTexte> TextDisplay::showText(Record& options) const {
    const std::string id = options.get("id").toText();
    const DisplayObjectPtr model = plainTextModel(options, id);
    // Without a place to put it, the text is not shown.
    if (!model) return _media.textOf(id);
    MediaTextePtr entry = _media.textOf(id);
    if (!entry) {
        textNotFound(id);
        return nullptr;
    }
    const StyleRecord style = plainTextStyle(id, model, *entry);

    auto field = std::make_shared<platform::TextField>();
    // Read under the keys all three layers carry: the model's layer has only
    // the camel-case ones.
    const platform::TextFormat format = textFormatOf(style, kCamelCaseKeys);
    platform::trace("showText format", style.get("fontFamily"), style.get("fontSize"), style.get("color"),
                    style.get("textAlign"));
    field->setEmbedFonts(true);
    field->setAutoSize(platform::TextField::AutoSize::Left);
    field->setText(entry->text.value_or(""));
    field->setTextFormat(format);
    // Text, format and scale come before alignOnModel, which reads the field's final size.
    field->setScaleX(model->scaleX());
    field->setScaleY(model->scaleY());
    alignOnModel(*field, *model, style.get("textAlign").toText());
    // The field joins the model's own parent, since its place was computed in that parent's
    // coordinates.
    if (auto parent = model->parent()) parent->addChild(field);
    return entry;
}

std::shared_ptr<MediaTexte> TextDisplay::hideText(const Record& options) const {
    return _config.texteManager ? _config.texteManager->getMedias(options) : nullptr;
}

} // namespace engine
