/*
 * Holds the refill entries of the columns beside the text that is saved for them, and keeps the
 * two in agreement. Reading a text fills the lists and keeps the text itself, while each edit
 * changes the lists first and then rebuilds the text in SetDropString. Reads go through Column and
 * edits through EditedRows, which both turn to the first list once all columns share one.
 */
#include "editor/palette/drop_table.h"

#include <algorithm>

#include "board/data_parsing_manager.h"
#include "editor/common/row_texts.h"
#include "editor/palette/palette_id.h"

namespace frelbix {
namespace {

constexpr int kWhole = 100;

DropTable::Entries PlainColors(std::initializer_list<std::int16_t> rates) {
    DropTable::Entries entries;
    // The number of entries so far picks the colour, so the first rate goes to the first of
    // kRealColors and so on. There must not be more rates than colours.
    for (const std::int16_t rate : rates) {
        entries.push_back({{BlockType::Normal, kRealColors[entries.size()], ObstacleType::None}, rate});
    }
    return entries;
}

}  // namespace

DropTable::DropTable() {
    dropPointList.fill(PlainColors({16, 16, 16, 16, 16, 16}));
}

std::string DropTable::NewLevelText() {
    // Every column gets a copy of the same list, with 4 x 17 + 2 x 16 = 100.
    return DataParsingManager::ConvertDropRateToText({kVisualColumns, PlainColors({17, 17, 17, 17, 16, 16})});
}

int DropTable::ParseDropBlockString(const std::string& data) {
    int unreadable = 0;
    dropPointList = ReadDropColumns(data, unreadable);
    isOneList = false;
    dropString = data;
    // Entries that were left out must not come back with the next save, so only then is the text
    // rebuilt.
    if (unreadable > 0) SetDropString();
    return unreadable;
}

void DropTable::Toggle(int paletteId) {
    const std::optional<ObjectType> kind = PaletteId::DropKind(paletteId);
    if (!kind) return;
    const auto found = std::ranges::find_if(
        Rows(), [&](const DropObjectItem& entry) { return PaletteId::IsSameKind(entry.dropObjectType, *kind); });
    if (found == Rows().end()) {
        EditedRows().push_back({*kind});
        ShareEqually();
    } else if (paletteId != PaletteId::kLego) {  // its entry is no brick, so the brick does not take it away
        Remove(static_cast<int>(found - Rows().begin()));
    }
}

void DropTable::Remove(int row) {
    if (row >= std::ssize(Rows())) return;
    EditedRows().erase(EditedRows().begin() + row);
    ShareEqually();
}

void DropTable::SetRate(int row, int rate) {
    const int count = static_cast<int>(Rows().size());
    if (row >= count) return;
    if (rate > kWhole) return ShareEqually();
    rate = std::max(rate, 0);
    for (int other = 0; other < count; ++other) {
        // With four rows and a rate of 50, the other three get 50 / 3 = 16 each. A single row
        // never reaches the division, which would be by zero.
        EditedRows()[other].dropRate = static_cast<std::int16_t>(other == row ? rate : (kWhole - rate) / (count - 1));
    }
    SetDropString();
}

void DropTable::ShareWithAllColumns() {
    // The selected list is read before isOneList is set, because from then on Rows() means the
    // first list.
    dropPointList[0] = Entries(Rows());
    isOneList = true;
    SetDropString();
}

void DropTable::ShareEqually() {
    Entries& rows = EditedRows();
    const int count = static_cast<int>(rows.size());
    for (int row = 0; row < count; ++row) {
        // The last row takes the remainder, so the sum is 100: three rows get 33, 33 and 34. An
        // empty list skips the loop, and with it a division by zero.
        rows[row].dropRate = static_cast<std::int16_t>(kWhole / count + (row == count - 1 ? kWhole % count : 0));
    }
    SetDropString();
}

// Readers pass over an empty column, so one that lies before a filled one has to hold its place.
void DropTable::SetDropString() {
    std::vector<Entries> columns(kVisualColumns);
    bool isBeforeFilled = false;
    // Runs from the last column back, so that each one knows whether a filled one follows. With
    // only columns 0 and 2 filled, column 1 gets the placeholder and 3 onwards stay empty. The
    // placeholder goes into the text alone, not into the table.
    for (int column = kVisualColumns - 1; column >= 0; --column) {
        columns[column] = Column(column).empty() && isBeforeFilled ? Entries{kDropPlaceholder} : Column(column);
        isBeforeFilled = !columns[column].empty();
    }
    dropString = DataParsingManager::ConvertDropRateToText(columns);
}

}  // namespace frelbix
