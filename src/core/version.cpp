/*
 * Reads the development switch once, on construction, and logs device and version in OnFirstFrame.
 */
#include "core/version.h"

#include "platform/log.h"
#include "platform/platform.h"

namespace frelbix {

Version_FRX::Version_FRX() : isDevVersion(ThePlatform().settings.Flag("dev")) {}

void Version_FRX::OnFirstFrame() {
    Log::Info("[Version] {} {}", Device_Text, versionAndroid);
}

}  // namespace frelbix
