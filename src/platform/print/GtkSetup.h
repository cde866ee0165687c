#pragma once
// GTK's one set-up in the process, shared by the window's GTK parts (the
// print dialog, the web views). This header does not bring in GTK.

namespace platform {

// Sets GTK up at the first call (without a display it never is) and says
// whether it is ready. GTK's set-up would switch the whole process to the
// user's locale, and with it every number read or written through the C
// library ("0,5" under a decimal-comma locale): the process stays in the C
// locale.
bool gtkAvailable();

} // namespace platform
