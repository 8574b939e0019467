/*
 * Keeps scheduled notices in a list with one entry per id, and marks attribution as started;
 * beyond that, the calls only write to the log.
 */
#include "platform/standin/recorders.h"

#include "platform/log.h"

namespace frelbix {

void RecordedNotifications::Schedule(const Notification& notice) {
    std::erase_if(pending, [&](const Notification& earlier) { return earlier.id == notice.id; });
    pending.push_back(notice);
    Log::Info("[Notifications] The stand-in records notice {}, due in {} s: {}: {}", notice.id, notice.delaySeconds,
              notice.title, notice.text);
}

void RecordedNotifications::CancelAll() {
    if (!pending.empty()) Log::Info("[Notifications] The stand-in cancels {} notices.", pending.size());
    pending.clear();
}

// The key is ignored. The log names the id from SetAppId, which therefore has to be called first
// to appear.
void RecordedAttribution::Start(const std::string&) {
    started = true;
    Log::Info("[Attribution] A stand-in started for {}; nothing is sent.", appId);
}

}  // namespace frelbix
