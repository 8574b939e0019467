/*
 * Converts drop entries and goals between the model and their texts. Both are lists of a kind with
 * a number and share one writer; drop entries add a separator between columns. Reading looks up
 * the palette item for each kind but keeps the kind too, and only the kind is written back.
 */
#include "editor/level/level_texts.h"

#include "editor/common/row_texts.h"

namespace frelbix::LevelTexts {
namespace {

using Codec = DataParsingManager;

constexpr char kLines = Codec::SEPARATOR_OF_DROPPOINT;

std::string Write(const std::vector<CountedItem>& entries) {
    std::vector<CollectObject> counted;
    // The number is narrowed to 16 bits here.
    for (const CountedItem& entry : entries) counted.push_back({entry.kind, static_cast<std::int16_t>(entry.number)});
    return Codec::ConvertCollectListToText(counted);
}

}  // namespace

std::string ConvertDropRateToText(const FRXLevel& level) {
    // Empty columns at the end are left out, while one before a filled column needs a placeholder
    // to hold its position. With only columns 0 and 2 filled, three are written, the middle one as
    // the placeholder.
    int lineCount = kVisualColumns;
    while (lineCount > 0 && level.line[lineCount - 1].blocks.empty()) --lineCount;

    std::string text;
    for (int column = 0; column < lineCount; ++column) {
        const std::vector<CountedItem>& entries = level.line[column].blocks;
        text += entries.empty() ? Codec::ConvertDropRateToText({{kDropPlaceholder}}) : Write(entries);
        if (column != kVisualColumns - 1) text += kLines;
    }
    return text;
}

void ParseDropBlockString(FRXLevel& level, std::string_view text, Complaints& complaints) {
    const auto columns = ReadOrComplain(ReadDropColumns, text, "drop entries", complaints);
    // Columns that the text does not reach keep their entries, so an empty text changes none.
    for (std::size_t column = 0; column < std::min(SplitNonEmpty(text, kLines).size(), columns.size()); ++column) {
        std::vector<CountedItem>& entries = level.line[column].blocks;
        entries.clear();
        for (const auto& [kind, rate] : columns[column]) entries.push_back({Item::OfDrop(kind), kind, rate});
    }
}

std::string ConvertCollectListToText(const FRXLevel& level) {
    return Write(level.goalObject);
}

void ParseCollectObjectString(FRXLevel& level, std::string_view text, Complaints& complaints) {
    level.goalObject.clear();
    for (const auto& [kind, count] : ReadOrComplain(ReadGoals, text, "goals", complaints)) {
        level.goalObject.push_back({Item::OfGoal(kind), kind, count});
    }
}

}  // namespace frelbix::LevelTexts
