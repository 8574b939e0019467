#pragma once

namespace frelbix {

struct Platform;

// Gives the platform its preferences, device, HTTP client, store, ads, notifications and attribution, as its
// `settings` and `dataFolder` ask; without a folder nothing is saved. The platform must not move afterwards.
// A headless device opens no browser, and speaks English unless "device.language" is set.
void AttachServiceBackends(Platform& platform, bool headless);

}  // namespace frelbix
