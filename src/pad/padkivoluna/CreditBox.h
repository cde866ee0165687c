#pragma once
#include "engine/Engine.h"
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/text/SimpleTextBloc.h"
#include "engine/timelines/TimelineManager.h"
#include "pad/padkivoluna/CreditsFile.h"
#include "pad/padkivoluna/PadVariant.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class LoadConfigXML;
}

namespace pad::padkivoluna {

// The credits window of the pad, built anew over the window movie's content
// clip at each opening. The default and disc pads list the sections of the
// pad's "credits.xml" (each followed by its outside modules) and open a
// detail page per entry, with a back button to the list; the web pad shows
// the active module's own credits on one page. The window closes itself
// from its close button and tells the callback given to show.
//
// A detail text that is too tall for the model field shrinks one point at a
// time down to MIN_FONT_SIZE; what still does not fit is clipped to the
// model's box.
class CreditBox : public platform::Object {
    struct Passkey {};

public:
    static constexpr double MIN_FONT_SIZE = 6;
    static constexpr int MAX_SHRINK_STEPS = 200;
    static constexpr const char* CREDITS_FILE = "credits.xml";

    // `modeCredits` is the disc pad's credits mode ("double"); none for the others.
    static std::shared_ptr<CreditBox> create(PadVariant variant, const platform::MovieClipPtr& targetMC,
                                             const engine::EnginePtr& engine,
                                             engine::TimelineManagerPtr timelineManager, const std::string& templateId,
                                             std::optional<std::string> modeCredits = std::nullopt);
    CreditBox(Passkey, PadVariant variant, const platform::MovieClipPtr& targetMC, const engine::EnginePtr& engine,
              engine::TimelineManagerPtr timelineManager, std::optional<std::string> modeCredits);
    ~CreditBox() override;

    // Keeps the callback and fills the window (the list from the credits
    // file, read anew; or the web pad's page).
    void show(std::function<void()> callback);
    // Empties and resets the window, then calls the callback. A credits file
    // still on its way is dropped when it comes.
    void close();

    // What the window shows, for the pad and its tests.
    const std::vector<std::shared_ptr<engine::TextBloc>>& sommaireTextBlocs() const { return _sommaireTextBlocs; }
    const std::shared_ptr<engine::SimpleTextBloc>& detail() const { return _detail; }
    const std::shared_ptr<platform::Sprite>& sommaire() const { return _sommaire; }
    const engine::InteractiveMoviePtr& backButton() const { return _bt_retour; }
    bool voirIds() const { return _voirIds; }
    const std::optional<std::string>& modeCredits() const { return _modeCredits; }
    double fontSizeOriginal() const { return _fontSizeOriginal; }
    // Whether the detail is clipped to the model's box (its text did not fit).
    bool detailClipped() const { return _detail && _detail->mask() != nullptr; }
    // Opens the detail page of a list entry: a section's key, or an outside
    // module's id.
    void openEntry(const std::string& tag, bool outside = false);
    void backToList();

    std::string toString() const override { return "[object CreditBox]"; }

private:
    void build(const std::string& templateId);
    void removeOtherTemplates(const std::string& templateId);
    void creditsGet();
    void creditsArrived(std::uint64_t generation);
    void showConcatList();
    platform::DisplayObjectPtr addEntry(const std::string& text, const std::string& tag, double x, double y,
                                        bool outside);
    void creditShowModule();
    void showDetail(const std::string& html);
    void fitDetail(const std::string& html);
    void playOpening();
    std::string creditsPath() const;
    std::string modelValue(const char* option) const;

    PadVariant _variant;
    platform::MovieClipPtr targetMC;
    std::shared_ptr<engine::LoadConfigXML> _loader;
    platform::MovieClipPtr _fenetre;
    std::shared_ptr<engine::SimpleTextBloc> _detail;
    platform::TextFieldPtr _model;
    engine::TimelineManagerPtr _timelineManager;
    std::weak_ptr<engine::Engine> _engine;
    engine::InteractiveMoviePtr _bt_retour;
    engine::InteractiveMoviePtr _bt_fermer;
    std::function<void()> _callback;
    std::optional<CreditsMerge> rubriquesOutputOrder;
    bool _voirIds = false;
    std::shared_ptr<platform::Sprite> _sommaire;
    std::vector<std::shared_ptr<engine::TextBloc>> _sommaireTextBlocs;
    std::vector<platform::EventHandler> _entryClicks;
    std::map<std::string, std::size_t> externs;
    std::optional<std::string> _modeCredits;
    double _fontSizeOriginal = 12;
    std::shared_ptr<platform::Shape> _clip;
    // Each read of the file and each close moves it on; a reply of an older
    // read is dropped.
    std::uint64_t _generation = 0;
};

using CreditBoxPtr = std::shared_ptr<CreditBox>;

} // namespace pad::padkivoluna
