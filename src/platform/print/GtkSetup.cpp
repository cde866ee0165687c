/*
 * Runs GTK's set-up once and keeps the result for later calls.
 */
#include "platform/print/GtkSetup.h"

#include <gtk/gtk.h>

namespace platform {

namespace {
bool initGtk() {
    // Must come first, as GTK heeds it only before initialisation.
    gtk_disable_setlocale();
    return gtk_init_check(nullptr, nullptr);
}
} // namespace

bool gtkAvailable() {
    static const bool ready = initGtk();
    return ready;
}

} // namespace platform
