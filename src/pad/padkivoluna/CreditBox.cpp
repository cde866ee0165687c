/*
 * Builds the credits window inside a movie clip, fills it and takes it down again. create wires
 * the text block and buttons, then show either reads the credits file, which leads through
 * creditsArrived and showConcatList to a clickable list, or puts the active module's credits on a
 * single page. Entries open through openEntry, which hides the list and hands its markup to
 * fitDetail for sizing. The merged credits stay in rubriquesOutputOrder while the window is open,
 * because clicks look them up there. close releases the clips and the engine, so showing credits
 * again takes a new box.
 */
#include "pad/padkivoluna/CreditBox.h"

#include "capsule/GameEngineCapsule.h"
#include "engine/HostContainer.h"
#include "engine/init/commands/LoadConfigXML.h"
#include "engine/text/TextBloc.h"
#include "engine/timelines/Timeline.h"
#include "pad/padkivoluna/WindowButton.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace pad::padkivoluna {

namespace {
// A string shorter than the prefix compares unequal, so the answer is false.
bool beginsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
} // namespace

std::shared_ptr<CreditBox> CreditBox::create(PadVariant variant, const platform::MovieClipPtr& targetMC,
                                             const engine::EnginePtr& engine,
                                             engine::TimelineManagerPtr timelineManager,
                                             const std::string& templateId, std::optional<std::string> modeCredits) {
    auto box = std::make_shared<CreditBox>(Passkey{}, variant, targetMC, engine, std::move(timelineManager),
                                           std::move(modeCredits));
    // A separate step from construction, because build takes weak references to the box, and those
    // need a shared owner that already exists.
    box->build(templateId);
    return box;
}

CreditBox::CreditBox(Passkey, PadVariant variant, const platform::MovieClipPtr& target,
                     const engine::EnginePtr& engine, engine::TimelineManagerPtr timelineManager,
                     std::optional<std::string> modeCredits)
    : _variant(variant), targetMC(target), _timelineManager(std::move(timelineManager)), _engine(engine),
      _sommaire(std::make_shared<platform::Sprite>()), _modeCredits(std::move(modeCredits)) {}

CreditBox::~CreditBox() = default;

void CreditBox::build(const std::string& templateId) {
    auto engine = _engine.lock();
    _fenetre = childClip(targetMC, "FEN");
    // After this return the detail, the model and both buttons stay null, which is why the other
    // methods test them before use.
    if (!_fenetre || !engine) {
        platform::trace("CreditBox: the window movie has no FEN");
        return;
    }
    // The model field is optional. It lends its place, width and height to the texts and is hidden
    // at the end of build; without it the texts sit at 0, 0 and no height limit applies.
    _model = std::dynamic_pointer_cast<platform::TextField>(_fenetre->getChildByName("CreditsTexte"));
    platform::Record options{{"text", ""}};
    if (_model) options.set("model", platform::Value(_model));
    else options.set("parent", platform::Value(_fenetre));
    _detail = std::dynamic_pointer_cast<engine::SimpleTextBloc>(engine->showTextBloc(options));
    // Remembered because fitDetail starts again from this size for each page; 12 is the fallback
    // when the style holds no number.
    if (_detail) _fontSizeOriginal = _detail->style().get("fontSize").toNumber(12);

    _fenetre->addChild(_sommaire);
    if (_detail) _fenetre->addChild(_detail);
    removeOtherTemplates(templateId);

    // The box owns its buttons, so a strong reference in their actions would form a cycle and keep
    // the box alive.
    std::weak_ptr<CreditBox> weak = self<CreditBox>();
    _bt_fermer = armWindowButton(_fenetre, "BT_FERMER", _timelineManager, [weak] {
        if (auto box = weak.lock()) box->close();
    });
    if (traitsOf(_variant).windowBackButton) {
        _bt_retour = armWindowButton(_fenetre, "BT_RETOUR", _timelineManager, [weak] {
            if (auto box = weak.lock()) box->backToList();
        });
        if (_bt_retour && _bt_retour->mc()) {
            // Added after the list and the detail so that the button lies above them; the close
            // button follows below for the same reason. It starts hidden because the list is shown
            // first.
            _fenetre->addChild(_bt_retour->mc());
            _bt_retour->mc()->setVisible(false);
        }
    }
    if (_bt_fermer && _bt_fermer->mc()) _fenetre->addChild(_bt_fermer->mc());

    const double x = _model ? _model->x() : 0, y = _model ? _model->y() : 0;
    _sommaire->setX(x);
    _sommaire->setY(y);
    if (_detail) {
        _detail->setX(x);
        _detail->setY(y);
        _detail->setVisible(false);
    }
    if (_model) _model->setVisible(false);
}

// Matches by prefix: for id "2", "TEMPLATE_2" and "TEMPLATE_2b" stay and "TEMPLATE_3" goes.
// Children whose names lack the "TEMPLATE_" prefix are left alone.
void CreditBox::removeOtherTemplates(const std::string& templateId) {
    const std::string keep = "TEMPLATE_" + templateId;
    // Gathered first and removed afterwards, since removing a child during the walk would shift
    // the indexes of those behind it.
    std::vector<platform::DisplayObjectPtr> leaving;
    for (int i = 0; i < _fenetre->numChildren(); ++i) {
        auto child = _fenetre->getChildAt(i);
        if (beginsWith(child->name(), "TEMPLATE_") && !beginsWith(child->name(), keep)) leaving.push_back(child);
    }
    for (const auto& child : leaving) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child)) clip->gotoAndStop(platform::FrameRef(1));
        _fenetre->removeChild(child);
    }
}

void CreditBox::show(std::function<void()> callback) {
    _callback = std::move(callback);
    if (traitsOf(_variant).singlePageCredits) creditShowModule();
    else creditsGet();
}

std::string CreditBox::creditsPath() const {
    auto engine = _engine.lock();
    const std::string folder = engine ? engine->config()->modulePath : std::string();
    // A module path of "DATA/X" gives "DATA/X/credits.xml"; an empty one gives the bare file name.
    return folder.empty() ? CREDITS_FILE : folder + "/" + CREDITS_FILE;
}

void CreditBox::creditsGet() {
    // The number is captured with the request, so creditsArrived can compare it with the current
    // one and tell whether its reply is still wanted.
    const std::uint64_t generation = ++_generation;
    std::weak_ptr<CreditBox> weak = self<CreditBox>();
    auto owner = _engine.lock();
    if (!owner) return; // the pad's engine is gone, and with it the pad
    _loader = std::make_shared<engine::LoadConfigXML>(owner->runtime(), creditsPath());
    _loader->execute([weak, generation] {
        if (auto box = weak.lock()) box->creditsArrived(generation);
    });
}

void CreditBox::creditsArrived(std::uint64_t generation) {
    // A reply to a read asked for before the last one, or before a close.
    if (generation != _generation || !_loader || !targetMC) return;
    // Taken out of the member into a local: the box no longer counts a read as pending, and the
    // loader stays alive for the result reference used below.
    const auto loader = std::move(_loader);
    auto engine = _engine.lock();
    const auto& result = loader->result();
    if (!result.ok()) {
        if (engine)
            engine->config()->context->runtime().diagnostics().show(
                {"CreditBox", result.error, result.file, result.problem});
        // A failed read still gives an empty merge, because showConcatList dereferences the
        // optional without testing it. The window then opens with an empty list.
        rubriquesOutputOrder = CreditsMerge{};
    } else {
        rubriquesOutputOrder = concatCredits(*result.xml);
        // A refused file arrives with its sections already cleared, so the problem is shown and
        // the list stays empty.
        if (!rubriquesOutputOrder->error.empty() && engine) {
            const std::string file = creditsPath();
            engine->config()->context->runtime().diagnostics().show(
                {"CreditBox", file + ": " + rubriquesOutputOrder->error, file, rubriquesOutputOrder->error});
        }
    }
    showConcatList();
}

// Looks up a parameter of the engine's configuration by its "nom" and returns the "valeur" of the
// first match, or an empty string when the engine, the configuration or the parameter is absent.
std::string CreditBox::modelValue(const char* option) const {
    auto engine = _engine.lock();
    if (!engine || !engine->config()->XmlConfig) return "";
    auto params = engine->config()->XmlConfig->document_element().child("Module").child("Config").child("Params");
    for (auto param : params.children("Param"))
        if (std::string_view(param.attribute("nom").value()) == option) return param.attribute("valeur").value();
    return "";
}

platform::DisplayObjectPtr CreditBox::addEntry(const std::string& text, const std::string& tag, double x, double y,
                                               bool outside) {
    auto engine = _engine.lock();
    if (!engine) return nullptr;
    platform::Record style;
    // Only section entries take the model's full width. Outside entries share a row, so
    // showConcatList needs their own width to place the next one.
    if (!outside && _model) style.set("width", _model->width());
    platform::Record options{{"text", text}, {"parent", platform::Value(_sommaire)}, {"style", style}};
    auto bloc = engine->showTextBloc(options);
    if (!bloc) return nullptr;
    bloc->setX(x);
    bloc->setY(y);
    bloc->id = tag;
    // The text takes no pointer: the entry's own box does, over the text.
    bloc->graphics().beginFill(0xFFFFFF, 0.01);
    bloc->graphics().drawRect(0, 0, bloc->width(), bloc->height());
    bloc->graphics().endFill();
    bloc->setMouseEnabled(true);
    bloc->setButtonMode(true);
    bloc->setUseHandCursor(true);
    // Clicks on the inner text then count as clicks on the block, which carries the listener.
    bloc->setMouseChildren(false);
    std::weak_ptr<CreditBox> weak = self<CreditBox>();
    auto click = platform::makeHandler([weak, tag, outside](platform::Event&) {
        if (auto box = weak.lock()) box->openEntry(tag, outside);
    });
    bloc->addEventListener(platform::MouseEvent::CLICK, click);
    // Pushed in step with _sommaireTextBlocs: close pairs the two vectors by index to remove each
    // listener.
    _entryClicks.push_back(click);
    _sommaireTextBlocs.push_back(bloc);
    return bloc;
}

// Lays the entries out from top to bottom, with a section's outside modules in one row beneath it,
// indented by 20. A section 20 high without outside modules puts the next one at y 25. With a row
// 18 high, the row sits at y 20 and the next section at 20 + 18 + 5 = 43.
void CreditBox::showConcatList() {
    _voirIds = modelValue("VoirIdentifiantsCredits") == "true";
    double y = 0;
    const auto& merge = *rubriquesOutputOrder;
    for (const auto& section : merge.sections) {
        auto entry = addEntry(entryTitle(section.credits, section.codeRub), section.codeRub, 0, y, false);
        platform::DisplayObjectPtr last = entry;
        if (!section.externs.empty()) {
            y += entry ? entry->height() : 0;
            double x = 20;
            for (std::size_t index : section.externs) {
                const auto& outside = merge.externs[index];
                auto ext = addEntry(entryTitle(outside.credits, outside.codeRub), outside.codeRub, x, y, true);
                externs[outside.codeRub] = index;
                if (ext) {
                    x = ext->x() + ext->width() + 5;
                    last = ext;
                }
            }
        }
        y += (last ? last->height() : 0) + 5;
    }
    platform::trace("CreditBox list", static_cast<int>(_sommaireTextBlocs.size()), "entries");
    playOpening();
}

void CreditBox::openEntry(const std::string& tag, bool outside) {
    // Empty until the file has arrived, and again after close.
    if (!rubriquesOutputOrder) return;
    const auto& merge = *rubriquesOutputOrder;
    const std::vector<CreditRecord>* credits = nullptr;
    if (outside) {
        // By module id: of two outside modules with one id, the later one.
        if (auto it = externs.find(tag); it != externs.end()) credits = &merge.externs[it->second].credits;
    } else {
        for (const auto& section : merge.sections)
            if (!credits && section.codeRub == tag) credits = &section.credits;
    }
    if (!credits) return;
    platform::trace("CreditBox page", tag);
    // The tag heads the page only when the configuration asks for identifiers.
    showDetail(detailHtml(*credits, _voirIds ? &tag : nullptr));
    _sommaire->setVisible(false);
    if (_bt_retour && _bt_retour->mc()) _bt_retour->mc()->setVisible(true);
}

void CreditBox::backToList() {
    platform::trace("CreditBox back");
    if (_bt_retour && _bt_retour->mc()) _bt_retour->mc()->setVisible(false);
    // Made in the constructor and kept through close, so it needs no null test, unlike _detail.
    _sommaire->setVisible(true);
    if (_detail) _detail->setVisible(false);
}

void CreditBox::showDetail(const std::string& html) {
    if (!_detail) return;
    fitDetail(html);
    _detail->setVisible(true);
}

void CreditBox::fitDetail(const std::string& html) {
    auto& style = _detail->style();
    // Each page starts from the original size, so a long page does not leave the next one small.
    double size = _fontSizeOriginal;
    style.set("fontSize", size);
    _detail->styleRefresh();
    _detail->setHtmlText(html);
    const double room = _model ? _model->height() : 0;
    // Never true without a model, which the clipping below relies on when it reads the model's
    // box.
    auto tooTall = [&] { return _model && _detail->textField()->height() > room; };
    // One point at a time, never below the floor, a bounded number of times.
    for (int step = 0; tooTall() && size - 1 >= MIN_FONT_SIZE && step < MAX_SHRINK_STEPS; ++step) {
        size -= 1;
        style.set("fontSize", size);
        _detail->styleRefresh();
        _detail->setHtmlText(html);
    }
    // The mask of the previous page comes off first, or a page that fits would still be cut.
    if (_clip) {
        _detail->setMask(nullptr);
        if (auto parent = _clip->parent()) parent->removeChild(_clip);
        _clip.reset();
    }
    if (tooTall()) {
        // What still does not fit is cut at the model's box.
        _clip = std::make_shared<platform::Shape>();
        _clip->graphics().beginFill(0x000000);
        _clip->graphics().drawRect(_model->x(), _model->y(), _model->width(), room);
        _clip->graphics().endFill();
        _fenetre->addChild(_clip);
        _detail->setMask(_clip);
    }
}

// Goes from the pad's engine to its host and on to the active module's own engine and data file. A
// gap anywhere on that way gives an empty page, and the window opens all the same.
void CreditBox::creditShowModule() {
    std::string html;
    auto engine = _engine.lock();
    auto host = engine ? engine->host() : nullptr;
    auto capsule = host ? std::dynamic_pointer_cast<capsule::GameEngineCapsule>(host->activeModule()) : nullptr;
    if (capsule && capsule->engine() && capsule->engine()->config()->XmlConfig)
        html = moduleCreditsHtml(*capsule->engine()->config()->XmlConfig);
    else
        platform::trace("CreditBox: no active module with a data file of its own");
    showDetail(html);
    _sommaire->setVisible(false);
    playOpening();
}

void CreditBox::playOpening() {
    if (!targetMC) return;
    auto timeline = engine::Timeline::create(targetMC, _timelineManager);
    engine::PlayUntilOptions options;
    options.labelPlay = platform::FrameRef(1);
    options.labelStop = platform::FrameRef(targetMC->totalFrames());
    timeline->GotoAndPlayUntil(options);
}

void CreditBox::close() {
    platform::trace("CreditBox close");
    // Moved on before anything is released, so a reply still on its way no longer matches.
    ++_generation;
    _loader.reset();
    rubriquesOutputOrder.reset();
    for (std::size_t i = 0; i < _sommaireTextBlocs.size() && i < _entryClicks.size(); ++i)
        _sommaireTextBlocs[i]->removeEventListener(platform::MouseEvent::CLICK, _entryClicks[i]);
    _entryClicks.clear();
    _sommaireTextBlocs.clear();
    if (_fenetre) {
        if (_sommaire->parent()) _fenetre->removeChild(_sommaire);
        if (_detail && _detail->parent()) _detail->parent()->removeChild(_detail);
        if (_clip && _clip->parent()) _clip->parent()->removeChild(_clip);
    }
    if (_bt_fermer) _bt_fermer->kill();
    if (_bt_retour) _bt_retour->kill();
    if (targetMC) {
        // The movie is rewound while its clip and the timeline manager are still held; the resets
        // below let go of both.
        if (auto timeline = engine::Timeline::create(targetMC, _timelineManager)) timeline->GotoAndStop(platform::FrameRef(1));
    }
    targetMC.reset();
    _fenetre.reset();
    _detail.reset();
    _model.reset();
    _clip.reset();
    _timelineManager.reset();
    _engine.reset();
    _bt_fermer.reset();
    _bt_retour.reset();
    externs.clear();
    // Moved out of the member and run last: a callback that reaches back finds the window already
    // emptied, and a second close has nothing left to call.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

} // namespace pad::padkivoluna
