#include "supportlib/parentalgate/ParentalGateParams.h"

#include "supportlib/parentalgate/ParentalGateView.h"

#include <cmath>

namespace supportlib {

namespace {
IParentalGateViewPtr makeDefaultView(platform::Runtime& runtime) { return std::make_shared<ParentalGateView>(runtime); }
} // namespace

ParentalGateParams::ParentalGateParams(const platform::StagePtr& stage, const std::optional<std::string>& text,
                                       std::optional<double> duration)
    : _stage(stage), _viewClass(makeDefaultView) {
    if (text) _text = text;
    if (duration && std::isfinite(*duration)) _duration = *duration;
}

void ParentalGateParams::setViewClass(const ParentalGateViewFactory& factory) {
    _viewClass = factory ? factory : ParentalGateViewFactory(makeDefaultView);
}

} // namespace supportlib
