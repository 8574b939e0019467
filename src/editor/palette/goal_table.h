// What a level asks the player to collect. A text that was read is saved back as it came until the table is edited.
#pragma once

#include <string>
#include <vector>

#include "core/collect_object.h"
#include "editor/common/level_numbers.h"

namespace frelbix {

class GoalTable {
public:
    // Returns the number of goals that were unreadable and are left out.
    int ParseCollectObjectString(const std::string& data);
    const std::string& Text() const { return collectString; }
    const std::vector<CollectObject>& Rows() const { return collectList; }

    // Removes the item's goal, or adds it if there is room.
    void Toggle(int paletteId);
    void Remove(int row);
    // A text that is no count changes nothing.
    void SetCollectCount(int row, std::string_view typed);

private:
    void SetCollectString();

    std::vector<CollectObject> collectList;
    std::string collectString;
};

}  // namespace frelbix
