#pragma once

namespace platform {

class Runtime;

// Wires the real services a runtime plays on headless, in place of the null
// ones it starts with: a font registry of its own, the cairo renderer over
// it, the list of the fonts its movies describe and the sound engine on its
// headless sink, and web views that record what they are asked
// (RecordingWebViews). The device stays the headless one, print jobs are refused
// and the trace goes to the process's sink. The window backend then puts in
// its device, sound output, print dialog and web views (openWindowBackend). Called once
// per runtime: by runProgram, and by tests through their runtime helper.
void wireHeadlessServices(Runtime& runtime);

} // namespace platform
