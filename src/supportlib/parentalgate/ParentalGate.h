#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "supportlib/parentalgate/IParentalGate.h"
#include "supportlib/utils/TokenUtil.h"

#include <array>
#include <memory>
#include <utility>

namespace platform {
class Runtime;
}

namespace supportlib {

// Shows its view over the whole stage and passes only a press held for the
// set duration, timed on the runtime's clock frame by frame. Success comes on
// the first frame at or after the duration while the press is still held; a
// release before that fails. Losing the press another way (the app
// deactivated or the window's focus lost, both a "deactivate" of the stage,
// or the pointer leaving the window, a "mouseLeave") counts as a release. The
// tap that opened the gate never counts: presses are armed on the first frame
// after it appears. Make it with std::make_shared.
class ParentalGate : public IParentalGate, public std::enable_shared_from_this<ParentalGate> {
public:
    static constexpr TokenUtil::Pattern CURLY_BRACES_PATTERN = TokenUtil::CURLY_BRACES_PATTERN;
    static constexpr TokenUtil::Pattern BRACKET_PATTERN = TokenUtil::BRACKET_PATTERN;
    static std::string replaceTokens(const std::string& text, const platform::Record* values = nullptr,
                                     const std::optional<std::string>& missing = std::string(),
                                     TokenUtil::Pattern pattern = CURLY_BRACES_PATTERN) {
        return TokenUtil::replaceTokens(text, values, missing, pattern);
    }

    // A gate shown on the stage of its parameters, in `runtime`.
    explicit ParentalGate(platform::Runtime& runtime) : _runtime(runtime) {}
    ~ParentalGate() override;

    // Stores the set and hands its stage to MobileUtils.
    void init(const IParentalGateParamsPtr& params) override;
    // Throws std::logic_error before init, or when the set's stage is gone.
    void show(Callback success, Callback failure = nullptr) override;
    // Hides the gate and stops listening first when it is shown.
    void dispose() override;

    const IParentalGateParamsPtr& params() const { return _params; }
    const IParentalGateViewPtr& view() const { return _view; }
    bool shown() const { return _listening; }

protected:
    virtual void showView();
    virtual void hideView();
    virtual double getViewScaleFactor() const;
    virtual IParentalGateViewPtr createView();
    virtual void onUpdateView();
    virtual void onMouseDown();
    virtual void onMouseUp();
    virtual void userInteractionEnded();
    virtual void userActionSuccess();

private:
    void listen(const char* type, platform::EventHandler& slot, void (ParentalGate::*method)());
    void stopListening(const char* type, platform::EventHandler& slot);
    // Every stage listener the gate may hold, by event type.
    std::array<std::pair<const char*, platform::EventHandler*>, 5> slots();

    // Not owned: the runtime's session holds the gate.
    platform::Runtime& _runtime;
    IParentalGateParamsPtr _params;
    Callback _success, _failure;
    IParentalGateViewPtr _view;
    int _startTime = -1;
    bool _pressArmed = false;
    bool _listening = false;
    std::weak_ptr<platform::Stage> _stage; // the stage listened to while shown
    platform::EventHandler _frameHandler, _downHandler, _upHandler, _deactivateHandler, _leaveHandler;
};

} // namespace supportlib
