// Pocket balls, warp holes and the steps of the pogo path are numbered by their place in a list of cell indexes.
// Taking one off leaves a gap, which the next one fills, so that the numbers of the others never shift.
#pragma once

#include <string>
#include <vector>

namespace frelbix {

struct Numbering {
    static constexpr int kGap = -1;

    std::vector<int> cells;

    // From 1; 0 for a cell that is not listed.
    int NumberOf(int cell) const;
    int NextNumber() const;

    void Add(int cell) { Set(NextNumber(), cell); }
    void Set(int number, int cell);
    void Remove(int cell);
};

// What is missing, as "2, 4" for balls and "1U, 3D" for warps, whose starts (U) and ends (D) alternate. Gaps at the end
// are no fault, and are taken out of the list; nor is a warp pair that is missing altogether.
std::string PocketBallGaps(Numbering& balls);
std::string WarpHoleGaps(Numbering& warps);

}  // namespace frelbix
