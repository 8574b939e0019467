#include "editor/level/level_texts.h"

#include <fmt/format.h>

#include "board/data_parsing_manager.h"

namespace frelbix::LevelTexts {
namespace {

using Codec = DataParsingManager;

constexpr char kLines = Codec::SEPARATOR_OF_DROPPOINT;
constexpr char kEntries = Codec::SEPARATOR_WITH_DROPBLOCKS;

// Readers pass over an empty line, so one that lies before a filled one holds its place with a block that never drops.
constexpr std::string_view kEmptyLine = "-1^0^-1:0";

std::string Write(const std::vector<CountedItem>& entries) {
    std::vector<CollectObject> counted;
    for (const CountedItem& entry : entries) counted.push_back({entry.kind, static_cast<std::int16_t>(entry.number)});
    return Codec::ConvertCollectListToText(counted);
}

CountedItem ReadDrop(std::string_view text) {
    const auto [drop, rate] = Codec::ParseDropBlockString(text).front().front();
    const ObjectType kind{drop.blockType, drop.colorType, drop.obstacleType};
    return {Item::OfDrop(kind), kind, rate};
}

CountedItem ReadGoal(std::string_view text) {
    const auto [kind, count] = Codec::ConvertCollectObjectString(text).front();
    return {Item::OfGoal(kind), kind, count};
}

std::vector<CountedItem> Read(std::string_view text, CountedItem (*readOne)(std::string_view), std::string_view what,
                              Complaints& complaints) {
    std::vector<CountedItem> entries;
    for (const std::string_view piece : SplitNonEmpty(text, kEntries)) {
        try {
            entries.push_back(readOne(piece));
        } catch (const ParseError& error) {
            complaints.push_back(fmt::format("Skipped a {}: {}", what, error.what()));
        }
    }
    return entries;
}

}  // namespace

std::string ConvertDropRateToText(const FRXLevel& level) {
    int lineCount = kVisualColumns;
    while (lineCount > 0 && level.line[lineCount - 1].blocks.empty()) --lineCount;

    std::string text;
    for (int column = 0; column < lineCount; ++column) {
        const std::vector<CountedItem>& entries = level.line[column].blocks;
        text += entries.empty() ? kEmptyLine : Write(entries);
        if (column != kVisualColumns - 1) text += kLines;
    }
    return text;
}

void ParseDropBlockString(FRXLevel& level, std::string_view text, Complaints& complaints) {
    const auto pieces = SplitNonEmpty(text, kLines);
    for (std::size_t column = 0; column < std::min(pieces.size(), level.line.size()); ++column) {
        const std::string_view piece = pieces[column] == kEmptyLine ? "" : pieces[column];
        level.line[column].blocks = Read(piece, ReadDrop, "drop entry", complaints);
    }
}

std::string ConvertCollectListToText(const FRXLevel& level) {
    return Write(level.goalObject);
}

void ParseCollectObjectString(FRXLevel& level, std::string_view text, Complaints& complaints) {
    level.goalObject = Read(text, ReadGoal, "goal", complaints);
}

}  // namespace frelbix::LevelTexts
