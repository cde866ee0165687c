/*
 * Draws the bitmap cursors once at construction, registers them with the device and later switches
 * between them and the system cursors by name. The tables are filled even when the device cannot
 * show colour cursors, so a known name can still be told from an unknown one when a change is
 * refused.
 */
#include "engine/cursor/NativeCursor.h"

#include "engine/cursor/CursorImages.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>

namespace engine {

NativeCursor::NativeCursor(platform::Runtime& runtime) : _runtime(runtime) {
    for (auto& drawn : drawCursorImages()) {
        listeNomCurseurs.push_back(std::move(drawn.name));
        listeCurseurs.push_back(std::move(drawn.image));
        listeCurseursHotSpot.push_back(drawn.hotSpot);
    }
    auto& device = _runtime.device();
    if (!device.supportsColorCursors()) return;
    // One index addresses all three tables, so they must stay equal in length and order. The index
    // ends at the table size, or stays 0 when registration is skipped.
    for (gPos = 0; gPos < int(listeNomCurseurs.size()); ++gPos)
        device.registerCursor(listeNomCurseurs[gPos], {listeCurseurs[gPos]}, listeCurseursHotSpot[gPos]);
}

void NativeCursor::changeCursor(const std::string& name) {
    auto& device = _runtime.device();
    if (name == "main" || name == "mainO" || name == "HAND") {
        device.setCursor(platform::CursorKind::Hand);
    } else if (name.empty() || name == "fleche" || name == "ARROW") {
        device.setCursor(platform::CursorKind::Arrow);
    } else if (name == "auto" || name == "AUTO") {
        device.setCursor(platform::CursorKind::Auto);
    } else if (std::find(listeNomCurseurs.begin(), listeNomCurseurs.end(), name) != listeNomCurseurs.end()) {
        // Without colour cursors none was registered: the cursor stays as it is.
        if (!device.setNamedCursor(name)) platform::trace("le curseur " + name + " n'est pas disponible ici");
    } else {
        platform::trace("le curseur " + name + " n'est pas prévu dans NativeCursor");
    }
}

void NativeCursor::stopCursor() { _runtime.device().setCursor(platform::CursorKind::Auto); }

} // namespace engine
