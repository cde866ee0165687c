/*
 * Config's plain fields are reached by text name through one static table, which member and
 * setMember share. The remaining methods derive values: a module id is split into its parts, the
 * project number is converted to and from its text form, and lookups through the context, layers
 * or application object give null when a link is absent.
 */
#include "engine/config/Config.h"

#include "engine/Context.h"
#include "engine/config/Members.h"
#include "engine/errors/GameEngineError.h"
#include "tools/GlobalesFunctions.h"

namespace engine {

namespace {
const MemberTable<Config>& members() {
    // Built once on first use and shared by all Config objects, since it holds member pointers and
    // not values. A field without a row here cannot be read or set by name.
    static const MemberTable<Config> table =
        MemberTable<Config>()
            .add("frameRateOriginal", &Config::frameRateOriginal)
            .add("musicOn", &Config::musicOn)
            .add("SoundOn", &Config::SoundOn)
            .add("volume", &Config::volume)
            .add("pauseOn", &Config::pauseOn)
            .add("showMenuOn", &Config::showMenuOn)
            .add("fullscreen", &Config::fullscreen)
            .add("subtitlesOn", &Config::subtitlesOn)
            .add("projetNumStr", &Config::projetNumStr)
            .add("cdName", &Config::cdName)
            .add("rubriqueCode", &Config::rubriqueCode)
            .add("moduleName", &Config::moduleName)
            .add("moduleNum", &Config::moduleNum)
            .add("modulePath", &Config::modulePath)
            .add("moduleUrl", &Config::moduleUrl)
            .add("lang", &Config::lang)
            .add("loadedBytes", &Config::loadedBytes)
            .add("totalBytes", &Config::totalBytes)
            .add(
                "projetNum", [](const Config& c) { return platform::Value(static_cast<double>(c.projetNum())); },
                [](Config& c, const platform::Value& v) { c.setProjetNum(toUint32Member(v)); });
    return table;
}
} // namespace

void Config::initialize(const platform::Record& values) { ObjectInitializer(*this, values); }

void Config::initialize(const pugi::xml_node& element) { ObjectInitializer(*this, element); }

void Config::applyModuleId(std::string_view id) {
    // Parsing comes before the assignments, so a throw there leaves all four fields as they were.
    ModuleId m = ModuleId::parse(id);
    moduleName = m.name;
    moduleNum = m.num;
    rubriqueCode = m.rubriqueCode;
    projetNumStr = m.projetNumStr;
}

// Only the text is stored, and the number is worked out on each call, so the two cannot drift
// apart.
std::uint32_t Config::projetNum() const { return toUint32Member(platform::Value(projetNumStr)); }

void Config::setProjetNum(std::uint32_t n) {
    // 7 is stored as "007" and 1000 as "1000".
    projetNumStr = n < 1000 ? tools::GlobalesFunctions::gimme3digits(n) : std::to_string(n);
}

std::shared_ptr<ModuleCallerParameter> Config::callerParameters() const {
    return context ? context->callerParameters() : nullptr;
}

platform::Value Config::member(std::string_view name) const {
    // An unknown name reads as an empty Value, whereas setMember throws for it.
    if (const auto* m = members().find(name)) return m->get(*this);
    return {};
}

void Config::setMember(std::string_view name, const platform::Value& value) {
    const auto* m = members().find(name);
    if (!m) throw GameEngineError("Config has no settable field " + std::string(name));
    m->set(*this, value);
}

std::shared_ptr<platform::Sprite> Config::layer(const std::string& name) const {
    auto found = layers.find(name);
    return found == layers.end() ? nullptr : found->second;
}

std::shared_ptr<HostContainer> Config::host() const {
    auto app = APP.lock();
    // The context's data object is tried only when APP is unset or expired.
    if (!app && context) app = context->data.lock();
    return app ? app->host() : nullptr;
}

} // namespace engine
