// The levels that are marked as hard, each with the item that helps most. Nothing fills the table yet.
#pragma once

#include <optional>
#include <vector>

#include "core/singleton.h"

namespace frelbix {

struct HardLevelInfo {
    int gid = 0;
    int best_iid = 0;
};

class HardLevelManager : public Singleton<HardLevelManager> {
public:
    // Without a list, the table stays as it is.
    void Initialize(std::optional<std::vector<HardLevelInfo>> infos);
    bool IsHardLevel(int level) const { return GetHardLevelInfo(level).has_value(); }
    std::optional<HardLevelInfo> GetHardLevelInfo(int level) const;
    // Only with the development switch on.
    void PrintHardLevel() const;

private:
    std::vector<HardLevelInfo> listInfos;
};

}  // namespace frelbix
