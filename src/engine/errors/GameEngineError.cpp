/*
 * Supplies the ready-worded errors of the engine and the hosts. Each function returns its error by
 * value and leaves the throw to the caller, with the file and problem texts empty until atFile
 * fills them.
 */
#include "engine/errors/GameEngineError.h"

namespace engine {

GameEngineError GameEngineError::configFileNotFound(std::string_view readerError) {
    return GameEngineError("config file not found, check localConfig.xml or _config.APP.configXMLPath : " +
                           std::string(readerError));
}

GameEngineError GameEngineError::moduleInfoNotFound(std::string_view moduleId) {
    return GameEngineError("Could not find info of module " + std::string(moduleId) +
                           ". Check the ressource info is available in xml of the project.");
}

GameEngineError GameEngineError::textArgumentMissing() { return GameEngineError("argument id or text should exist"); }

} // namespace engine
