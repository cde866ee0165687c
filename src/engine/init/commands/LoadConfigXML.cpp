#include "engine/init/commands/LoadConfigXML.h"

#include "platform/core/runtime/Runtime.h"

namespace engine {

LoadConfigXML::LoadConfigXML(std::string url) : _url(std::move(url)) { label = "LoadConfigXML"; }

void LoadConfigXML::execute(Callback callback, const std::shared_ptr<Config>&) {
    _callback = std::move(callback);
    std::weak_ptr<LoadConfigXML> weak = self<LoadConfigXML>();
    platform::Runtime::instance().post([weak] {
        auto command = weak.lock();
        if (!command) return;
        command->_result = readDataFile(platform::Runtime::instance().files(), command->_url);
        auto done = std::move(command->_callback);
        command->_callback = nullptr;
        if (done) done();
    });
}

} // namespace engine
