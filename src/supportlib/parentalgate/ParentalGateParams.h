#pragma once
#include "supportlib/parentalgate/IParentalGateParams.h"

namespace supportlib {

class ParentalGateParams : public IParentalGateParams {
public:
    // The stage is always stored; the text and the duration only when given.
    explicit ParentalGateParams(const platform::StagePtr& stage, const std::optional<std::string>& text = std::nullopt,
                                std::optional<double> duration = std::nullopt);

    double duration() const override { return _duration; }
    void setDuration(double seconds) override {
        if (seconds != _duration) _duration = seconds;
    }
    const std::optional<std::string>& text() const override { return _text; }
    void setText(const std::optional<std::string>& text) override {
        if (text != _text) _text = text;
    }
    // Held weakly: the runtime owns the stage.
    platform::StagePtr stage() const override { return _stage.lock(); }
    void setStage(const platform::StagePtr& stage) override {
        if (stage != _stage.lock()) _stage = stage;
    }
    const ParentalGateViewFactory& viewClass() const override { return _viewClass; }
    // Setting an empty factory keeps the default view.
    void setViewClass(const ParentalGateViewFactory& factory) override;
    bool enabledOnAndroid() const override { return _enabledOnAndroid; }
    void setEnabledOnAndroid(bool enabled) override { _enabledOnAndroid = enabled; }

private:
    double _duration = 3;
    std::optional<std::string> _text;
    std::weak_ptr<platform::Stage> _stage;
    ParentalGateViewFactory _viewClass;
    bool _enabledOnAndroid = true;
};

} // namespace supportlib
