// The mascot's costumes: the catalogue, the ones that the player owns, and which is worn.
#pragma once

#include <optional>

#include "services/records/record.h"

namespace frelbix {

struct CostuemSpec {
    int iid = 0;
    std::string name, card_grade;
    int require_card = 0, init_time = 0, effect_type = 0, effect_time = 0, reward_1 = 0, reward_1_num = 0;
    RECORD_FIELDS(iid, name, card_grade, require_card, init_time, effect_type, effect_time, reward_1, reward_1_num)
};

struct MyCostuemInfo {
    int iid = 0;
    int item_cnt = 0;  // cards held
    int is_wear = 0;
    RECORD_FIELDS(iid, item_cnt, is_wear)
};

struct CostumeInfo {
    std::vector<CostuemSpec> specCostume;
    std::vector<MyCostuemInfo> myCostumeList;
    int chargeRemainTime = 0;  // seconds until the next claim
    RECORD_FIELDS(specCostume, myCostumeList, chargeRemainTime)

    std::optional<MyCostuemInfo> GetWearingCostumeInfo() const;
    // Puts the costume on, takes any other off, and saves the choice. False when it is not owned.
    bool WearingInfoUpdate(int iid);
    void SaveCurrentCostumeInfoToLocalData() const;
    static int GetCurrentCostumeIID();

    // A costume that the catalogue lacks has grade "B" and no reward.
    std::string GetGradeString(int iid) const;

    // The ids in card order: worn, complete, incomplete, not owned.
    std::vector<int> SortCardID() const;
};

}  // namespace frelbix
