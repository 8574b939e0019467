/*
 * Keeps the numbers of listed cells stable by leaving kGap where one is removed, and words the
 * gaps that remain. A number is always the index in the list plus one. The two gap functions
 * change the list they are given, since they trim its end.
 */
#include "editor/level/numbering.h"

#include <fmt/format.h>

#include <algorithm>

namespace frelbix {
namespace {

constexpr int kGap = Numbering::kGap;

bool HasInnerGap(const std::vector<int>& cells) {
    // {5, -1, 7} has an inner gap; {5, 7, -1} has not, as its cells all precede its gaps.
    return !std::ranges::is_partitioned(cells, [](int cell) { return cell != kGap; });
}

void DropTrailingGaps(std::vector<int>& cells) {
    while (!cells.empty() && cells.back() == kGap) cells.pop_back();
}

}  // namespace

int Numbering::NumberOf(int cell) const {
    const auto found = std::ranges::find(cells, cell);
    return found == cells.end() ? 0 : static_cast<int>(found - cells.begin()) + 1;
}

int Numbering::NextNumber() const {
    // {5, -1, 7} gives 2; without a gap the search ends at the end, so {5, 7} gives 3.
    return static_cast<int>(std::ranges::find(cells, kGap) - cells.begin()) + 1;
}

void Numbering::Set(int number, int cell) {
    // The numbers skipped become gaps: setting 4 in {5} leaves 2 and 3 open.
    if (number > std::ssize(cells)) cells.resize(number, kGap);
    cells[number - 1] = cell;
}

void Numbering::Remove(int cell) {
    const int number = NumberOf(cell);
    if (number == 0) return;
    cells[number - 1] = kGap;
    if (number == std::ssize(cells)) cells.pop_back();
}

std::string PocketBallGaps(Numbering& balls) {
    // With an inner gap the end is left alone and reported too: {5, -1, 7, -1} gives "2, 4".
    if (!HasInnerGap(balls.cells)) DropTrailingGaps(balls.cells);
    std::vector<std::size_t> missing;
    for (std::size_t place = 0; place < balls.cells.size(); ++place) {
        if (balls.cells[place] == kGap) missing.push_back(place + 1);
    }
    return fmt::format("{}", fmt::join(missing, ", "));
}

std::string WarpHoleGaps(Numbering& warps) {
    DropTrailingGaps(warps.cells);
    std::vector<std::string> missing;
    for (std::size_t start = 0; start < warps.cells.size(); start += 2) {
        const bool hasStart = warps.cells[start] != kGap;
        const bool hasEnd = start + 1 < warps.cells.size() && warps.cells[start + 1] != kGap;
        // {3, 8, -1, 6, 4} gives "2U, 3D": pair 2 lacks its start, pair 3 its end.
        if (hasStart != hasEnd) missing.push_back(fmt::format("{}{}", start / 2 + 1, hasStart ? 'D' : 'U'));
    }
    return fmt::format("{}", fmt::join(missing, ", "));
}

}  // namespace frelbix
