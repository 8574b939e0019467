// A level under examination, and the rules that it is held to. Each rule adds what it finds to the level's faults.
#pragma once

#include <fmt/format.h>

#include "level/fences.h"
#include "level/level_plan.h"

namespace frelbix {

struct TutorialInfo_Json;

struct CheckedLevel : LevelPlan {
    explicit CheckedLevel(LevelPlan plan);

    // Null where there is none.
    const TileDataObject* TileOn(DataPos cell) const;
    const BlockDataObject* BlockOn(DataPos cell) const;
    bool IsFenced(DataPos cell, int side) const;

    template <class... Args>
    void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
        faults.push_back(fmt::format(reason, std::forward<Args>(args)...));
    }

    std::vector<Fence> fences;
    std::vector<std::string> faults;
};

// As tutorials write it: "2,7".
std::string CellName(DataPos cell);

void CheckCells(CheckedLevel& level);
void CheckDrops(CheckedLevel& level);
void CheckBalls(CheckedLevel& level);
void CheckPogoPath(CheckedLevel& level);
void CheckWarps(CheckedLevel& level);
// A drop table that can keep the board matching for ever.
void CheckRefill(CheckedLevel& level);

void CheckStars(CheckedLevel& level);
void CheckGoals(CheckedLevel& level);

void CheckTutorial(CheckedLevel& level, const std::vector<TutorialInfo_Json>& steps);

}  // namespace frelbix
