/*
 * Keeps the list of goals and the text that is saved for it in agreement. Reading stores the text
 * as it came, and each edit that is accepted rebuilds it from the list through SetCollectString.
 */
#include "editor/palette/goal_table.h"

#include <algorithm>
#include <limits>

#include "board/data_parsing_manager.h"
#include "editor/common/row_texts.h"
#include "editor/palette/palette_id.h"

namespace frelbix {
namespace {

constexpr std::int16_t kNewGoalCount = 30;

}  // namespace

int GoalTable::ParseCollectObjectString(const std::string& data) {
    int unreadable = 0;
    collectList = ReadGoals(data, unreadable);
    collectString = data;
    // Rebuilt only when goals were left out, so that the text matches the list again.
    if (unreadable > 0) SetCollectString();
    return unreadable;
}

void GoalTable::Toggle(int paletteId) {
    const std::optional<ObjectType> kind = PaletteId::GoalKind(paletteId);
    if (!kind) return;
    const auto found = std::ranges::find_if(
        collectList, [&](const CollectObject& goal) { return PaletteId::IsSameKind(goal.collectObjectType, *kind); });
    // Removal is settled before the limit is looked at, so a full list can still be made shorter.
    if (found != collectList.end()) return Remove(static_cast<int>(found - collectList.begin()));
    if (std::ssize(collectList) >= kMostGoals) return;
    collectList.push_back({*kind, kNewGoalCount});
    SetCollectString();
}

void GoalTable::Remove(int row) {
    if (row >= std::ssize(collectList)) return;
    collectList.erase(collectList.begin() + row);
    SetCollectString();
}

void GoalTable::SetCollectCount(int row, std::string_view typed) {
    // Text that is no number becomes -1 and is refused along with negative counts. Zero and 32767
    // are accepted, 32768 is not, as it would not fit the 16-bit field.
    const int count = TryParseInt(typed).value_or(-1);
    if (row >= std::ssize(collectList) || count < 0 || count > std::numeric_limits<std::int16_t>::max()) return;
    collectList[row].collectCount = static_cast<std::int16_t>(count);
    SetCollectString();
}

void GoalTable::SetCollectString() {
    collectString = DataParsingManager::ConvertCollectListToText(collectList);
}

}  // namespace frelbix
