#pragma once
// The window backend's print service. This header does not bring in GTK.

namespace platform {

class Runtime;

// Installs the print service of the window: each job starts with GTK 3's
// print dialog (printer or file, paper and orientation) and its pages are
// drawn with cairo on the surface of the printer chosen, then sent to it.
// Without a display for GTK, each job is refused and the trace says why.
void usePrintDialog(Runtime& runtime);

} // namespace platform
