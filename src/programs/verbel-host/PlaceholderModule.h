#pragma once
#include "capsule/GameEngineCapsule.h"
#include "platform/ClassRegistry.h"

namespace verbelhost {

// Stands in for a story module until the story's own capsule classes exist:
// shows the module's placeholder movie in its "content" layer, and a click
// asks the host for the next module as the story chains them (the title page
// for module 1, a chapter for the next one, the last chapter for module 0).
class PlaceholderModule : public capsule::GameEngineCapsule {
public:
    void start(const platform::Value& = platform::Value::null()) override;
    void sleep() override;
    void wake() override;

    const char* className() const override { return "PlaceholderModule"; }

private:
    platform::EventHandler _click;
};

// Defines "REC_00" to "REC_05" as placeholders, each only where the
// registry has no class of that name yet.
void registerPlaceholderModules(platform::ClassRegistry& registry);

} // namespace verbelhost
