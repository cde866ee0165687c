#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/core/values/Object.h"

#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace engine {

// The engine's eight bitmap cursors, registered with the device as named
// cursors, and the system hand, arrow and automatic cursors, chosen by name.
class NativeCursor : public platform::Object {
public:
    // Registers the eight cursors when the device has colour cursors.
    explicit NativeCursor(platform::Runtime& runtime);

    // "main", "mainO", "HAND": the hand; "", "fleche", "ARROW": the arrow;
    // "auto", "AUTO": the automatic cursor; one of the eight names: that
    // cursor. Names are compared case included; any other name only traces.
    void changeCursor(const std::string& name = "");
    // The device's automatic cursor.
    void stopCursor();

    // Three parallel tables, in registration order.
    std::vector<std::string> listeNomCurseurs;
    std::vector<platform::BitmapDataPtr> listeCurseurs;
    std::vector<platform::Point> listeCurseursHotSpot;
    // The index of the cursor being registered during construction.
    int gPos = 0;

    std::string toString() const override { return "[object NativeCursor]"; }

private:
    platform::Runtime& _runtime;
};

} // namespace engine
