#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Runtime;

// What the network services use; the build's settings unless a test says.
struct NetworkSettings {
    // The connectivity probe's address (https).
    std::string probeUrl;
    // The only certificate authority trusted for https (a test's own);
    // the system's certificates when absent.
    std::optional<std::filesystem::path> caFile;
    NetworkSettings();
};

// The build's reachability probe address (CMake's VERBEL_PROBE_URL).
extern const char* const kProbeUrl;

// Wires the real services a runtime plays on headless, in place of the null
// ones it starts with: a font registry of its own, the cairo renderer over
// it, the list of the fonts its movies describe, the sound engine on its
// headless sink, the libcurl HTTP client, the connectivity probe over it,
// the in-app alert dialog and web views that record what they are asked
// (RecordingWebViews); the rate-the-app prompt stays unsupported. The device stays the headless one, print jobs are refused
// and the trace goes to the process's sink. The window backend then puts in
// its device, sound output, print dialog and web views (openWindowBackend). Called once
// per runtime: by runProgram, and by tests through their runtime helper.
void wireHeadlessServices(Runtime& runtime, const NetworkSettings& network = {});

} // namespace platform
