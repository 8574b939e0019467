/*
 * Keeps the hard-level table as a plain list that is searched from the front, so the first entry
 * for a level wins.
 */
#include "level/hard_level_manager.h"

#include <algorithm>

#include "core/version.h"
#include "platform/log.h"

namespace frelbix {

void HardLevelManager::Initialize(std::optional<std::vector<HardLevelInfo>> infos) {
    // An empty list is still a list and clears the table; only nullopt leaves it alone.
    if (infos) listInfos = std::move(*infos);
}

std::optional<HardLevelInfo> HardLevelManager::GetHardLevelInfo(int level) const {
    const auto found = std::ranges::find(listInfos, level, &HardLevelInfo::gid);
    // The caller gets a copy, which stays valid if Initialize replaces the table.
    return found == listInfos.end() ? std::nullopt : std::optional(*found);
}

void HardLevelManager::PrintHardLevel() const {
    if (!Version_FRX::Instance()->isDevVersion) return;
    Log::Info("--- Hard Level List ---");
    for (const HardLevelInfo& info : listInfos) Log::Info("Level {0} - item {1}", info.gid, info.best_iid);
    Log::Info("--- End ---");
}

}  // namespace frelbix
