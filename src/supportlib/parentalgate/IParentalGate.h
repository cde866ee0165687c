#pragma once
#include "supportlib/parentalgate/IParentalGateParams.h"

#include <functional>
#include <memory>

namespace supportlib {

// A press-and-hold gate in front of what is meant for adults.
class IParentalGate {
public:
    using Callback = std::function<void()>;
    virtual ~IParentalGate() = default;
    virtual void init(const IParentalGateParamsPtr& params) = 0;
    virtual void show(Callback success, Callback failure = nullptr) = 0;
    virtual void dispose() = 0;
};

using IParentalGatePtr = std::shared_ptr<IParentalGate>;

} // namespace supportlib
