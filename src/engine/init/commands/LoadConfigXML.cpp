/*
 * Posts one file read to the runtime, stores the result and then calls back.
 */
#include "engine/init/commands/LoadConfigXML.h"

#include "platform/core/runtime/Runtime.h"

namespace engine {

LoadConfigXML::LoadConfigXML(platform::Runtime& runtime, std::string url)
    : _runtime(runtime), _url(std::move(url)) { label = "LoadConfigXML"; }

void LoadConfigXML::execute(Callback callback, const std::shared_ptr<Config>&) {
    _callback = std::move(callback);
    std::weak_ptr<LoadConfigXML> weak = self<LoadConfigXML>();
    _runtime.post([weak] {
        auto command = weak.lock();
        if (!command) return;
        command->_result = readDataFile(command->_runtime.files(), command->_url);
        // Moved out before the call, so the callback may run execute again without its new
        // callback being cleared afterwards.
        auto done = std::move(command->_callback);
        command->_callback = nullptr;
        if (done) done();
    });
}

} // namespace engine
