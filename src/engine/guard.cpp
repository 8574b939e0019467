/*
 * Logs the what() text of an exception that Guarded caught.
 */
#include "engine/guard.h"

#include "platform/log.h"

namespace frelbix {

void ReportCaught(const std::exception& error) {
    Log::Error("[Engine] Caught exception: {}", error.what());
}

}  // namespace frelbix
