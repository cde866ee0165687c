#pragma once
// The window backend's print service. This header does not bring in GTK.

namespace platform {

class Runtime;

// Installs the print service of the window: each job starts with GTK 3's
// print dialog (printer or file, paper and orientation) and its pages are
// drawn with cairo on the surface of the printer chosen, then sent to it.
// Without a display for GTK, each job is refused and the trace says why.
// The dialog is transient for `parentX11Window` (the story's window, by its
// X11 id; 0 for none), so it stays above it, full screen or not.
void usePrintDialog(Runtime& runtime, unsigned long parentX11Window = 0);

} // namespace platform
