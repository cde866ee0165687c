#pragma once
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/services/DeviceProfile.h"
#include "platform/core/services/DeviceServices.h"

#include <optional>
#include <string>

namespace platform {

// Reads the named profile "devices/<name>.xml" of the content:
//   <device version="IOS 17,0,0,0" os="iPhone OS 17.0 iPad2,1"
//           width="1024" height="768" dpi="132" resolutionX="1024" resolutionY="768"
//           language="fr" applicationId="..."/>
// The screen attributes (width, height, dpi, resolutionX, resolutionY) come
// all together or not at all, and `language` may be left out: what the file
// leaves out is the system's to fill (fillFromSystem). A name other than
// lower-case letters, digits and hyphens, a missing file, an unknown
// attribute, a number that is not a whole positive number in range: an error
// naming the file.
DeviceProfile loadDeviceProfile(const ContentFiles& files, const std::string& name);

// The profile a program starts on: the named one (--device), else the
// desktop defaults with the screen and the language left to the system.
DeviceProfile startingDeviceProfile(const ContentFiles& files, const std::optional<std::string>& name);

// Fills what the profile left to the system: the screen (a dpi the system
// does not know, 0, keeps the profile's) and the language.
void fillFromSystem(DeviceProfile& profile, const ScreenInfo& screen, const std::string& locale);

} // namespace platform
