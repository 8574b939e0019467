#pragma once

namespace frelbix {

struct Platform;

// Gives the platform its preferences, device, HTTP client, store, ads, notifications and attribution, as its
// `settings` and `dataFolder` ask; without a folder nothing is saved. The folder is locked first, and where no lock can
// be had, progress is only read from it. The platform must not
// move afterwards. A headless device opens no browser, and speaks English unless "device.language" is set.
void AttachServiceBackends(Platform& platform, bool headless);

// Keeps the data folder from other copies of the game, unless that is done already. Throws FolderInUse (with a line
// for the player) when one has it.
void LockDataFolder(Platform& platform);

}  // namespace frelbix
