#pragma once
#include "engine/Context.h"
#include "engine/errors/GameEngineError.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace capsule {

// What a host hands a capsule's init. Every key may be absent.
struct CapsuleInitOptions {
    // The in-app module slot passes false; no capsule reads it.
    std::optional<bool> directLaunch;
    // The host engine's context; needed for a hosted start.
    engine::ContextPtr context;
    // The module's folder ("DATA/REC122/REC122_00/"), the path of the
    // capsule's own context. Absent: the capsule movie's address. An empty
    // text is used as it is.
    std::optional<std::string> modulePath;
    // Called once the capsule's engine has started; needed for a hosted start.
    std::function<void()> callback;
    // The own context's initParams (hosts pass `callerParameters`); absent:
    // an empty record.
    std::shared_ptr<platform::Record> initParams;

    // Called once the capsule's engine has read its data file, before its
    // styles, fonts, texts and media: from there on it can start, so the
    // host may let the previous module go.
    std::function<void()> dataFileRead;
    // Called when the capsule's engine cannot start (a missing or broken
    // pointer or data file); `callback` then never comes.
    std::function<void(const engine::GameEngineError&)> failed;
};

} // namespace capsule
