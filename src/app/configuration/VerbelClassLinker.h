#pragma once

namespace app {

// Kept empty: the app's configuration package names it, and nothing uses it.
class VerbelClassLinker {};

} // namespace app
