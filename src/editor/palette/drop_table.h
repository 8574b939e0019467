// What each of the nine columns refills with, and how often. A text that was read is saved back as it came until the
// table is edited.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/cell_records.h"

namespace frelbix {

class DropTable {
public:
    using Entries = std::vector<DropObjectItem>;

    // What shows before any level does: six colours at 16 each. It has no text.
    DropTable();
    // The same colours, adding up to 100.
    static std::string NewLevelText();

    int selectedColumn = 0;

    // Returns the number of entries that were unreadable and are left out.
    int ParseDropBlockString(const std::string& data);
    const std::string& Text() const { return dropString; }
    const Entries& Column(int column) const { return dropPointList[isOneList ? 0 : column]; }
    const Entries& Rows() const { return Column(selectedColumn); }

    // These act on the selected column. Adding or removing an entry gives all of them equal shares.
    void Toggle(int paletteId);
    void Remove(int row);
    // The other rows share what is left of 100, less any remainder. A rate above 100 gives equal shares.
    void SetRate(int row, int rate);
    // From now on all columns are this one list, until a text is read again.
    void ShareWithAllColumns();

private:
    Entries& EditedRows() { return dropPointList[isOneList ? 0 : selectedColumn]; }
    void ShareEqually();
    void SetDropString();

    std::array<Entries, kVisualColumns> dropPointList;
    bool isOneList = false;
    std::string dropString;
};

}  // namespace frelbix
