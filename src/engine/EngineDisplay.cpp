// The engine's display operations: text blocs, captions, info bubbles, plain
// texts, images, movies and videos shown by id, frame-label queries and
// playMovie.
#include "engine/Engine.h"

#include "engine/managers/MediasManager.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaTexte.h"
#include "engine/medias/MediaVideo.h"
#include "engine/styles/TextFormatModels.h"
#include "engine/text/StyleFormat.h"
#include "engine/text/TextBloc.h"
#include "engine/text/TextBlocGenerator.h"
#include "engine/timelines/Timeline.h"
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

// Bounds that showIB() keeps an info bubble within.
constexpr double kStageWidth = 800, kStageHeight = 600;
// Text models lie at most this deep under the searched container.
constexpr int kModelSearchDepth = 5;

DisplayObjectPtr displayOf(const Value& v) { return v.objectAs<platform::DisplayObject>(); }

// Gives nothing for a missing key and for a value that is not a finite number, so a caller can
// tell "not given" from a real 0.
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

// Turns each "§" into a line break: "a§§b" becomes "a", two breaks, "b". The search resumes at at
// + 1, just behind the one-character break, so two marks in a row are both replaced.
std::string withLineBreaks(std::string text) {
    static const std::string mark = "§";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), "\n");
    return text;
}

// Does nothing for a null object or one without a parent, so the hide methods can call it without
// checking first.
void takeOff(const DisplayObjectPtr& o) {
    if (!o) return;
    if (auto p = o->parent()) p->removeChild(o);
}

// Every text bloc of that type under the root, the root included.
std::vector<TextBlocPtr> blocsOfType(const DisplayObjectPtr& root, const std::string& type) {
    // The blocs are gathered in a list of their own before a caller touches them, so hideLM() and
    // hideIB() can detach or destroy blocs in their loop without disturbing the walk of the
    // display tree.
    std::vector<TextBlocPtr> out;
    auto found = GlobalesFunctions::getChildrenRecursive(root, [&type](const DisplayObjectPtr& o, const Record&) {
        auto bloc = platform::as<TextBloc>(o);
        return bloc && bloc->type == type;
    });
    for (const auto& o : found) out.push_back(platform::as<TextBloc>(o));
    return out;
}

} // namespace

// A code wins over an id already in the options: the id built from prefix and code is written back
// over it, and the caller's record keeps that id afterwards.
std::string Engine::idFromCode(Record& options, const char* prefix) const {
    const Value code = options.get("code");
    if (!code.isNothing()) options.set("id", mediaIdFor(prefix, code.toText()));
    return options.get("id").toText();
}

std::shared_ptr<platform::Sprite> Engine::layer(const std::string& name) const {
    auto found = _config->layers.find(name);
    return found == _config->layers.end() ? nullptr : found->second;
}

std::shared_ptr<MediaTexte> Engine::textOf(const std::string& id) const {
    return _config->texteManager ? _config->texteManager->getMedias(id) : nullptr;
}

// Works in stages: find the text, find the model, merge the styles, then either fill a given
// target text field or build a new bloc and place it. The options are only read here; showLM() and
// showIB() prepare them beforehand.
std::shared_ptr<TextBloc> Engine::showTextBloc(Record& options) {
    const Value idValue = options.get("id");
    const bool hasId = !idValue.isNothing();
    const std::string id = hasId ? idValue.toText() : std::string();
    const Value textValue = options.get("text");
    // An id alone is enough, even an unknown one: that only gives a warning, and the text of the
    // options, or an empty one, is shown.
    if (!hasId && textValue.isNothing()) throw GameEngineError::textArgumentMissing();
    std::optional<std::string> text;
    if (!textValue.isNothing()) text = textValue.toText();

    MediaTextePtr entry;
    if (hasId) {
        entry = textOf(id);
        // The stored text replaces a text given in the options; the given one serves only when the
        // id has no entry.
        if (entry) text = entry->text;
        else platform::trace("WARNING : text with id :", id, "doesn't exists");
    }

    // The model: given, or searched by name.
    DisplayObjectPtr model = displayOf(options.get("model"));
    const DisplayObjectPtr findIn = displayOf(options.get("findModelIn"));
    if (!model && findIn) {
        // Without a pattern the model must bear exactly the id as its name. A given pattern has
        // its first "#ID#" replaced by the escaped id, so "^texte_#ID#" with the id LM_12 looks
        // for names starting with texte_LM_12. Without an id the pattern is used as given, and
        // without either there is no search.
        const Value given = options.get("findModelPattern");
        std::optional<std::string> pattern;
        if (hasId) {
            const std::string escaped = GlobalesFunctions::escapePattern(id);
            if (given.isNothing()) {
                pattern = "^" + escaped + "$";
            } else {
                pattern = given.toText();
                if (size_t at = pattern->find("#ID#"); at != std::string::npos) pattern->replace(at, 4, escaped);
            }
        } else if (!given.isNothing()) {
            pattern = given.toText();
        }
        if (pattern) {
            model = firstByName(findIn, *pattern);
            if (!model && hasId) modelNotFound(id, findIn);
        }
    }

    // Style layers, lowest first.
    const StyleRecord defaults = TextFormatModels::getDefaultTextStyle();
    std::optional<StyleRecord> modelLayer, groupLayer, explicitLayer;
    auto modelField = platform::as<platform::TextField>(model);
    if (model) {
        // The model only marks a place and a look, so it is hidden and the bloc stands in for it.
        // It stays in its parent, which is used below.
        model->setVisible(false);
        // A text field lends its text format as a style layer; another kind of object is handed
        // over itself, under "displayObject".
        if (modelField) modelLayer = StyleManager::textFormatToObject(modelField->textFormat());
        else modelLayer = StyleRecord{{"displayObject", Value(model)}};
    }
    const std::optional<StyleRecord>* textLayer = entry ? &entry->style : nullptr;
    const Value typeBloc = options.get("typeBloc");
    if (hasId && _config->styleManager) {
        // The group is the type asked for, or else the id's part before the first "_": LM_12 takes
        // the style of LM. It is passed as both arguments of getStyle().
        const std::string group = typeBloc.isNothing() ? groupOf(id) : typeBloc.toText();
        groupLayer = _config->styleManager->getStyle(group, group);
    }
    if (const Value idStyle = options.get("idStyle"); !idStyle.isNothing()) {
        // The name is split at its first point: "a.b" asks for getStyle("b", "a"). A name without
        // a point gives no layer, and "style" is not consulted once idStyle is present.
        const std::string named = idStyle.toText();
        const size_t point = named.find('.');
        if (_config->styleManager && point != std::string::npos)
            explicitLayer = _config->styleManager->getStyle(named.substr(point + 1), named.substr(0, point));
    } else if (const Value style = options.get("style"); style.isRecord()) {
        explicitLayer = style.asRecord();
    }
    // Gives a pointer into the layer, or null for a missing one, so the layers must outlive the
    // merge call below.
    auto ptr = [](const std::optional<StyleRecord>& layer) { return layer ? &*layer : nullptr; };
    StyleRecord merged = StyleManager::getOverDubStyle(
        {&defaults, ptr(modelLayer), ptr(groupLayer), textLayer ? ptr(*textLayer) : nullptr, ptr(explicitLayer)});

    const auto target = displayOf(options.get("target"));
    // The first parent found is taken: the one in the options, the model's, the target's, then the
    // "content" layer.
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent && model) parent = model->parent();
    if (!parent && target) parent = target->parent();
    if (!parent) parent = layer("content");

    // A target that is a text field is filled in place and no bloc is made, hence the null result,
    // which callers must expect. A target of another kind has served only to supply a parent.
    if (auto field = platform::as<platform::TextField>(target)) {
        field->setEmbedFonts(true);
        field->setBorder(true);
        field->setBackground(false);
        if (auto c = styleColor(merged.get("backgroundColor"))) field->setBackgroundColor(*c);
        field->setAutoSize(platform::TextField::AutoSize::Left);
        field->setWordWrap(true);
        field->setDefaultTextFormat(textFormatOf(merged, kCamelCaseKeys));
        field->setText(text.value_or(""));
        return nullptr;
    }

    if (model) {
        // A text field's scale is copied onto the bloc further down, so its size is divided by
        // that scale here: a field 200 wide at scale 2 gives a bloc width of 100, shown as 200
        // again. A scale of 0 skips the division. Other models pass their size as it is, since the
        // bloc then keeps its own scale.
        const bool unscaled = modelField != nullptr;
        const double w = unscaled && model->scaleX() != 0 ? model->width() / model->scaleX() : model->width();
        const double h = unscaled && model->scaleY() != 0 ? model->height() / model->scaleY() : model->height();
        merged.set("width", w);
        merged.set("height", h);
    }

    TextBlocPtr bloc = TextBlocGenerator::create(withLineBreaks(text.value_or("")), merged);
    if (hasId) bloc->id = id;
    // The type is what blocsOfType() looks for later, so it decides whether hideLM() or hideIB()
    // will find this bloc.
    if (!typeBloc.isNothing()) bloc->type = typeBloc.toText();
    else if (hasId) bloc->type = groupOf(id);
    bloc->setMouseEnabled(false);
    bloc->setMouseChildren(false);

    // In place of a text field the bloc keeps the left edge and is centred in height: a model at y
    // 100, 40 high, with a bloc 20 high gives y = 100 + 20 - 10 = 110.
    if (modelField) {
        bloc->setScaleX(model->scaleX());
        bloc->setScaleY(model->scaleY());
        bloc->setX(model->x());
        bloc->setY(model->y() + model->height() / 2 - bloc->height() / 2);
    } else if (model) {
        // For other models the bloc is centred both ways: a model at x 50, 200 wide, with a bloc
        // 100 wide gives x = 50 + 100 - 50 = 100.
        bloc->setX(model->x() + model->width() / 2 - bloc->width() / 2);
        bloc->setY(model->y() + model->height() / 2 - bloc->height() / 2);
    }
    // Numbers given in the options come last and override the model's placement one by one. A
    // width or height set here does not centre the bloc anew.
    if (auto v = numberOf(options, "x")) bloc->setX(*v);
    if (auto v = numberOf(options, "y")) bloc->setY(*v);
    if (auto v = numberOf(options, "width")) bloc->setWidth(*v);
    if (auto v = numberOf(options, "height")) bloc->setHeight(*v);
    // Without a parent the bloc is still returned, and the caller may place it.
    if (parent) parent->addChild(bloc);
    return bloc;
}

// Unless a model is given, one named "texte_" plus the id is looked for in the parent. The pattern
// has no end mark, so a name with a suffix after the id matches too. The type is forced to LM,
// which also picks the LM group style and lets hideLM() find the bloc.
std::shared_ptr<TextBloc> Engine::showLM(Record& options) {
    if (options.get("model").isNothing()) {
        options.set("findModelPattern", "^texte_#ID#");
        if (const Value parent = options.get("parent"); !parent.isNothing()) options.set("findModelIn", parent);
    }
    options.set("typeBloc", "LM");
    return showTextBloc(options);
}

void Engine::hideLM(const std::shared_ptr<TextBloc>& bloc) {
    if (!bloc) return;
    bloc->setVisible(false);
    takeOff(bloc);
}

// Takes off the LM blocs under "into", that object included if it is one; without "into" nothing
// is hidden.
void Engine::hideLM(const Record& options) {
    const DisplayObjectPtr into = displayOf(options.get("into"));
    if (!into) return;
    for (const auto& bloc : blocsOfType(into, "LM")) hideLM(bloc);
}

// The bubbles showing are destroyed first, so a new one replaces them. showTextBloc() then builds
// the bloc in the "top" layer, and the position is worked out afterwards, because it needs the
// bloc's final size.
std::shared_ptr<TextBloc> Engine::showIB(Record& options) {
    hideIB();
    auto top = layer("top");
    const DisplayObjectPtr reference = displayOf(options.get("reference"));
    std::optional<platform::Rect> ref;
    // Measured in the coordinates of the "top" layer, where the bubble will sit, so the two can be
    // compared directly.
    if (reference) ref = reference->getBounds(top);
    options.set("parent", top ? Value(top) : Value::null());
    options.set("typeBloc", "IB");
    TextBlocPtr bloc = showTextBloc(options);
    // Null when the options named a text field as target: there is no bubble to place.
    if (!bloc) return bloc;

    const double w = bloc->width(), h = bloc->height();
    const std::optional<double> position = numberOf(options, "position");
    // Read like a clock face: 12 puts the bubble above the reference, 6 below, with a gap of 5.
    // For a reference at x 100, y 200, 50 by 20, and a bubble 90 by 30, 12 gives (80, 165) and 6
    // gives (80, 225). Another number, or no reference, keeps the place showTextBloc() chose.
    if (position) {
        if (ref && *position == 12) {
            bloc->setX(ref->x + ref->width / 2 - w / 2);
            bloc->setY(ref->y - h - 5);
        } else if (ref && *position == 6) {
            bloc->setX(ref->x + ref->width / 2 - w / 2);
            bloc->setY(ref->y + ref->height + 5);
        }
    } else {
        // A given x is the middle of the bubble, a given y its top edge: x 400 with a width of 100
        // puts the left edge at 350. A missing one centres the bubble on the reference along that
        // axis.
        if (auto x = numberOf(options, "x")) bloc->setX(*x - w / 2);
        else if (ref) bloc->setX(ref->x + ref->width / 2 - w / 2);
        if (auto y = numberOf(options, "y")) bloc->setY(*y);
        else if (ref) bloc->setY(ref->y + ref->height / 2 - h / 2);
    }
    // Pulled back inside the stage: a bubble 100 wide at x 780 moves to 700. The outer max wins,
    // so one larger than the stage starts at 0 and runs over at the far side.
    bloc->setX(std::max(0.0, std::min(bloc->x(), kStageWidth - w)));
    bloc->setY(std::max(0.0, std::min(bloc->y(), kStageHeight - h)));
    return bloc;
}

void Engine::hideIB() {
    auto top = layer("top");
    if (!top) return;
    for (const auto& bloc : blocsOfType(top, "IB")) bloc->destroy();
}

// Puts a plain text field where its model is, with no TextBloc. The result is the text's entry,
// not the field, so a returned entry alone does not prove that something was shown.
std::shared_ptr<MediaTexte> Engine::showText(Record& options) {
    const std::string id = options.get("id").toText();
    const DisplayObjectPtr reference = displayOf(options.get("reference"));
    DisplayObjectPtr model;
    DisplayObjectPtr container = reference;
    if (!reference) {
        // A reference bearing the id, or "texte_" plus the id, is the model itself; with another
        // name it is the container to search. Without a reference the "content" layer is searched.
        container = layer("content");
    } else if (reference->name() == id || reference->name() == "texte_" + id) {
        model = reference;
        model->setVisible(false);
    }
    if (!model) {
        // Also reached when there is no reference and the "content" layer is missing.
        if (!platform::as<platform::DisplayObjectContainer>(container))
            throw GameEngineError("showText: the container passed as argument is null or is not a display container, id : " + id);
        model = firstByName(container, "^texte_" + GlobalesFunctions::escapePattern(id));
        if (!model) {
            modelNotFound(id, container);
            // Without a place to put it, the text is not shown.
            return textOf(id);
        }
    }
    MediaTextePtr entry = textOf(id);
    if (!entry) {
        platform::trace("WARNING : text with id :", id, "doesn't exists");
        return nullptr;
    }

    // Three layers only, lowest first: the model's format if it is a text field, the id's group
    // style, the entry's own style. Unlike showTextBloc(), there are no defaults beneath them.
    std::optional<StyleRecord> modelLayer, groupLayer;
    if (auto field = platform::as<platform::TextField>(model)) modelLayer = StyleManager::textFormatToObject(field->textFormat());
    if (_config->styleManager) groupLayer = _config->styleManager->getStyle(groupOf(id), groupOf(id));
    auto ptr = [](const std::optional<StyleRecord>& layer) { return layer ? &*layer : nullptr; };
    const StyleRecord merged = StyleManager::getOverDubStyle({ptr(modelLayer), ptr(groupLayer), ptr(entry->style)});

    auto field = std::make_shared<platform::TextField>();
    // Read under the keys all three layers carry: the model's layer has only
    // the camel-case ones.
    const platform::TextFormat format = textFormatOf(merged, kCamelCaseKeys);
    platform::trace("showText format", merged.get("fontFamily"), merged.get("fontSize"), merged.get("color"),
                    merged.get("textAlign"));
    field->setEmbedFonts(true);
    field->setAutoSize(platform::TextField::AutoSize::Left);
    // Here the format is applied after the text, while the target branch of showTextBloc() sets a
    // default format before its text. The two calls differ, so keep each order.
    field->setText(entry->text.value_or(""));
    field->setTextFormat(format);
    field->setScaleX(model->scaleX());
    field->setScaleY(model->scaleY());

    const std::string align = merged.get("textAlign").toText();
    // Read once text, format and scale are set, since the field sizes itself to its content and
    // the alignment below depends on the result.
    const double fw = field->width(), fh = field->height(), mw = model->width(), mh = model->height();
    if (align == "left") {
        field->setX(model->x());
        field->setY(model->y());
    } else if (align == "center") {
        field->setX(model->x() - std::abs(fw - mw) / 2);
        field->setY(model->y() - std::abs(fh - mh) / 2);
    } else if (align == "right") {
        // Lines up the right edges: a model at x 100, 200 wide, and a field 80 wide give x = 220,
        // and both end at 300.
        field->setX(model->x() + mw - fw);
        field->setY(model->y());
    }
    if (auto parent = model->parent()) parent->addChild(field);
    return entry;
}

std::shared_ptr<MediaTexte> Engine::hideText(const Record& options) {
    return _config->texteManager ? _config->texteManager->getMedias(options) : nullptr;
}

// The media is returned in each case, shown or not: it may come back without an image, or without
// a parent having been found.
std::shared_ptr<MediaImage> Engine::showImage(Record& options) {
    const std::string id = idFromCode(options, "I_");
    auto media = stored<MediaImage>(id);
    if (!media || !media->image) {
        platform::trace("showImage: no loaded image", id);
        return media;
    }
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = _config->APP.lock();
    if (!parent) return media;
    // The scale goes on a new holder, so the stored image keeps its own.
    auto holder = std::make_shared<platform::MovieClip>();
    holder->addChild(media->image);
    // The parent is measured before the holder joins it, so the new image has no part in the size
    // it is scaled to.
    const double pw = std::trunc(parent->width()), ph = std::trunc(parent->height());
    const double hw = holder->width(), hh = holder->height();
    if ((hw > pw || hh > ph) && hw > 0 && hh > 0) {
        // The larger ratio is taken, so the image covers the parent instead of fitting inside it:
        // 1600 by 1500 in 800 by 600 gives max(0.5, 0.4) = 0.5, thus 800 by 750. The test above
        // keeps zero sizes out of the division.
        const double scale = std::max(pw / hw, ph / hh);
        holder->setScaleX(scale);
        holder->setScaleY(scale);
    }
    parent->addChild(holder);
    return media;
}

// Only detaches the image; the media stays in the store and showImage() can show it again.
std::shared_ptr<MediaImage> Engine::hideImage(Record& options) {
    const std::string id = idFromCode(options, "I_");
    auto media = stored<MediaImage>(id);
    if (media) takeOff(media->image);
    return media;
}

std::shared_ptr<MediaSwf> Engine::showSwf(Record& options) {
    const std::string id = idFromCode(options, "A_");
    auto media = stored<MediaSwf>(id);
    // A movie that is not ready is returned without being shown, so the caller should look at
    // isReady.
    if (!media || !media->isReady || !media->swf) return media;
    auto app = _config->APP.lock();
    platform::ContainerPtr parent;
    // A menu goes into the application's own parent, beside the application, and a "parent" in the
    // options is then ignored. If that yields nothing, the application itself is used.
    if (options.get("type") == Value("menu")) parent = app ? app->parent() : nullptr;
    else parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = app;
    if (!parent) return media;
    // The present transform is read, changed and set back, so only the volume is reset to full and
    // its other settings remain.
    platform::SoundTransform full = media->swf->soundTransform();
    full.volume = 1;
    media->swf->setSoundTransform(full);
    media->swf->setVisible(true);
    parent->addChild(media->swf);
    return media;
}

std::shared_ptr<MediaSwf> Engine::hideSwf(Record& options) {
    const std::string id = idFromCode(options, "A_");
    auto media = stored<MediaSwf>(id);
    if (media) takeOff(media->swf);
    return media;
}

std::shared_ptr<MediaVideo> Engine::showVideo(Record& options) {
    const std::string id = idFromCode(options, "V_");
    auto media = stored<MediaVideo>(id);
    if (!media) {
        platform::trace("ERREUR video inexistant : " + id);
        return nullptr;
    }
    // Runs before the video object is touched below, and also when no parent is found in the end.
    media->init();
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = _config->APP.lock();
    if (!parent) return media;
    // Stretched to the parent's width and height separately, so the video's proportions are not
    // kept. The size is read before the video is added.
    media->video->setWidth(parent->width());
    media->video->setHeight(parent->height());
    parent->addChild(media->video);
    return media;
}

// The timelines' lookups, offered on the engine too.
bool Engine::hasLabel(const platform::MovieClipPtr& clip, const std::string& name) const {
    return Timeline::hasLabel(clip, name);
}

std::optional<platform::FrameLabel> Engine::getFrameLabelByName(const platform::MovieClipPtr& clip,
                                                                const std::string& name) const {
    return Timeline::getFrameLabelByName(clip, name);
}

std::optional<platform::FrameLabel> Engine::getFrameLabel(const platform::MovieClipPtr& clip, int frame) const {
    return Timeline::getFrameLabel(clip, frame);
}

// Plays the clip from labelPlay and stops it on the frame just before the next label, then calls
// "callback". A missing label option or clip ends the call silently, an unknown label with a
// trace; the callback is not called in these cases.
void Engine::playMovie(const Record& options) {
    const Value labelValue = options.get("labelPlay");
    if (labelValue.isNothing()) return;
    const std::string labelPlay = labelValue.toText();
    auto clip = options.get("mc").objectAs<platform::MovieClip>();
    if (!clip) return;
    if (!hasLabel(clip, labelPlay)) {
        platform::trace("Label " + labelPlay + " doesn't exists in " + clip->name());
        return;
    }
    // The listener removes itself at the stop. It knows itself and its clip
    // only weakly, so nothing keeps it alive but the clip's listener list.
    auto handler = std::make_shared<std::weak_ptr<const platform::EventCallback>>();
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    std::weak_ptr<Engine> weakEngine = self<Engine>();
    const Value callback = options.get("callback"), onNewLabel = options.get("onNewLabel");
    *handler = clip->on(platform::Event::FRAME_CONSTRUCTED,
                        [weakClip, weakEngine, handler, callback, onNewLabel](platform::Event&) {
                            auto clip = weakClip.lock();
                            auto engine = weakEngine.lock();
                            if (!clip || !engine) return;
                            const std::string current = clip->currentFrameLabel();
                            if (!current.empty() && onNewLabel.isFunction())
                                onNewLabel.call({Value(Record{{"label", current}})});
                            // Looks one frame ahead: with the next label on frame 20, the clip
                            // stops on 19 and never shows 20.
                            auto next = engine->getFrameLabel(clip, clip->currentFrame() + 1);
                            if (!next || next->name == current) return;
                            // Listener off, clip stopped, callback last: the callback can thus
                            // start the same clip again without this listener or this stop cutting
                            // it short.
                            if (auto self = handler->lock())
                                clip->removeEventListener(platform::Event::FRAME_CONSTRUCTED, self);
                            clip->stop();
                            if (callback.isFunction()) callback.call();
                        });
    // Started after the listener is in place, so the first frames are watched too.
    clip->gotoAndPlay(labelPlay);
}

} // namespace engine
