/*
 * Looks up and changes the costume records held in the lists of one `CostumeInfo`. Putting a
 * costume on rewrites `is_wear` across the owned list, then stores the id of the worn entry in the
 * saved data. The static getter reads that stored id and not the lists, so a flag changed without
 * a save does not show there. Grades and the card order join owned entries to the catalogue by
 * `iid`.
 */
#include "services/records/costume_info.h"

#include <algorithm>

#include "platform/log.h"
#include "services/saved.h"

namespace frelbix {
namespace {

constexpr char kWornCostumeKey[] = "CurrentWearingCostumeIID";
constexpr int kDefaultCostume = 30;

// A linear search for the first match, or null. The pointer goes into the caller's vector, so it
// must not be used after that vector grows or is replaced.
template <class Entry>
const Entry* WithId(const std::vector<Entry>& list, int iid) {
    const auto found = std::ranges::find(list, iid, &Entry::iid);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

std::optional<MyCostuemInfo> CostumeInfo::GetWearingCostumeInfo() const {
    const auto worn = std::ranges::find(myCostumeList, 1, &MyCostuemInfo::is_wear);
    return worn == myCostumeList.end() ? std::nullopt : std::optional(*worn);
}

bool CostumeInfo::WearingInfoUpdate(int iid) {
    const MyCostuemInfo* chosen = WithId(myCostumeList, iid);
    if (!chosen) {
        Log::Error("costume wearing failed - iid : {}", iid);
        return false;
    }
    // Compares addresses, not ids, so exactly one entry ends with 1 even if an id is listed twice.
    for (MyCostuemInfo& costume : myCostumeList) costume.is_wear = &costume == chosen;
    // Has to follow the loop, because the save finds the worn entry by its flag.
    SaveCurrentCostumeInfoToLocalData();
    return true;
}

void CostumeInfo::SaveCurrentCostumeInfoToLocalData() const {
    if (const std::optional<MyCostuemInfo> worn = GetWearingCostumeInfo()) {
        Saved().SetInt(kWornCostumeKey, worn->iid);
    } else {
        Log::Error("현재 입고있는 코스튬 정보가 없음.");  // "no costume is being worn"
    }
}

int CostumeInfo::GetCurrentCostumeIID() {
    return Saved().GetInt(kWornCostumeKey, kDefaultCostume);
}

std::string CostumeInfo::GetGradeString(int iid) const {
    const CostuemSpec* entry = WithId(specCostume, iid);
    return entry ? entry->card_grade : "B";
}

std::vector<int> CostumeInfo::SortCardID() const {
    std::vector<int> worn, complete, incomplete, notOwned;
    for (const MyCostuemInfo& owned : myCostumeList) {
        const CostuemSpec* entry = WithId(specCostume, owned.iid);
        // An owned id that the catalogue lacks joins no group, even when worn. Otherwise, with
        // `require_card` at 10, 10 cards count as complete and 9 as incomplete.
        if (!entry) continue;
        (owned.is_wear == 1                      ? worn
         : owned.item_cnt >= entry->require_card ? complete
                                                 : incomplete)
            .push_back(owned.iid);
    }
    for (const CostuemSpec& entry : specCostume) {
        if (!WithId(myCostumeList, entry.iid)) notOwned.push_back(entry.iid);
    }
    std::vector<int> order;
    for (const auto& group : {worn, complete, incomplete, notOwned})
        order.insert(order.end(), group.begin(), group.end());
    return order;
}

}  // namespace frelbix
