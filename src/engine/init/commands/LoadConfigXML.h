#pragma once
#include "engine/config/DataFiles.h"
#include "engine/init/commands/AbstractCommand.h"

namespace platform {
class Runtime;
}

namespace engine {

// Reads one XML file on the next turn of the frame loop, then calls back
// once; result() then holds the document, or the error text naming the file
// and the problem (missing, refused, or not well-formed with its line).
class LoadConfigXML : public AbstractCommand {
public:
    LoadConfigXML(platform::Runtime& runtime, std::string url);

    // The configuration argument is not used.
    void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr) override;
    const DataFileResult& result() const { return _result; }

private:
    // Not owned: the runtime outlives the engine's start-up.
    platform::Runtime& _runtime;
    std::string _url;
    DataFileResult _result;
};

using LoadConfigXMLPtr = std::shared_ptr<LoadConfigXML>;

} // namespace engine
