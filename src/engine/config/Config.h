#pragma once
#include "engine/config/ApplicationObject.h"
#include "engine/config/ICapsuleConfig.h"
#include "engine/config/ModuleId.h"
#include "engine/config/ObjectInitializer.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/Stage.h"
#include "tools/Log.h"

#include <pugixml.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Context;
class ModuleCallerParameter;
class MediaSon;
class MediasManager;
class TexteManager;
class StyleManager;
class Subtitles;

// The configuration and state of one engine, created empty with the engine
// and filled by start-up. A capsule's configuration.
class Config : public InitTarget, public ICapsuleConfig {
public:
    std::shared_ptr<Context> context;
    // Weak: the stage holds the display tree that owns the application objects.
    std::weak_ptr<platform::Stage> stage;
    std::weak_ptr<ApplicationObject> ROOT_APP;
    std::weak_ptr<ApplicationObject> APP;
    // Added on top of the application object; holds the layers.
    std::shared_ptr<platform::Sprite> scene;
    double frameRateOriginal = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<pugi::xml_document> XmlConfig;
    bool musicOn = true;
    bool SoundOn = true;
    std::shared_ptr<MediaSon> MusiqueFond;
    std::int32_t volume = 0;
    bool pauseOn = false;
    bool showMenuOn = false;
    std::shared_ptr<MediasManager> mediasManager;
    std::shared_ptr<TexteManager> texteManager;
    std::shared_ptr<StyleManager> styleManager;
    bool fullscreen = true;
    bool subtitlesOn = true;
    std::shared_ptr<Subtitles> subtitlesBloc;
    std::string projetNumStr;
    std::string cdName;
    std::string rubriqueCode;
    std::string moduleName;
    std::uint32_t moduleNum = 0;
    // Module folder without trailing slash; "" for the in-app host.
    std::string modulePath;
    std::string moduleUrl;
    std::string lang = "FR";
    std::shared_ptr<tools::Log> logs;
    platform::ObjectPtr pad;
    // Start-up progress, 0 to 100.
    double loadedBytes = 0;
    double totalBytes = 0;
    std::map<std::string, std::shared_ptr<platform::Sprite>> layers;

    // The display layer of that name ("content", "menu", "top"...), or null.
    std::shared_ptr<platform::Sprite> layer(const std::string& name) const;
    // The host facade of the application object, else of the context's data
    // object (before start-up has set APP), or null.
    std::shared_ptr<HostContainer> host() const;

    // Fills fields by name from an option record or a `Param` element; names
    // that are no field of Config are refused with GameEngineError.
    void initialize(const platform::Record& values);
    void initialize(const pugi::xml_node& element);

    // Takes the module id and what it says (number, section, project).
    void applyModuleId(std::string_view id);

    std::string rubriqueName() const { return rubriqueCode + projetNumStr; }
    std::uint32_t projetNum() const;
    // Three digits with leading zeros; 1000 and more in full.
    void setProjetNum(std::uint32_t n);
    // "S_" + lang + "_" + moduleName + "_": prefix of spoken-comment ids.
    std::string commentName() const { return "S_" + lang + "_" + moduleName + "_"; }
    // "B_" + moduleName + "_": prefix of noise and music ids.
    std::string noiseName() const { return "B_" + moduleName + "_"; }
    std::shared_ptr<ModuleCallerParameter> callerParameters() const;

    platform::Value member(std::string_view name) const override;
    void setMember(std::string_view name, const platform::Value& value) override;
};

using ConfigPtr = std::shared_ptr<Config>;

} // namespace engine
