/*
 * Translates a level's text fields by nested separators: groups are cut first, then the items in
 * them, then the parts of an item. Reading passes each piece to a reader through ReadEach, and
 * writing mirrors it with Join and the same separators. Cell records go through the Base64
 * functions of the record types, while goals and drop rates share a readable form of their own. An
 * exception from any piece leaves the whole conversion, which is why no partial list gets out.
 */
#include "board/data_parsing_manager.h"

#include <fmt/format.h>

namespace frelbix {
namespace {

constexpr char kGroups = DataParsingManager::SEPARATOR_OF_DROPPOINT;
constexpr char kItems = DataParsingManager::SEPARATOR_WITH_DROPBLOCKS;
constexpr char kKindAndNumber = DataParsingManager::SEPARATOR_BETWEEN_DROPBLOCKTYPE_AND_DROPRATE;
constexpr char kKindParts = DataParsingManager::SEPARATOR_OF_DROPBLOCKTYPE;

// Some stored drop tables have this for a plain block.
constexpr int kOldPlainBlockCode = 74;

// The element type is whatever `read` returns for a text; the call inside decltype is never
// executed. Nested lists come from passing a `read` that calls ReadEach itself.
template <class Read>
auto ReadEach(const std::vector<std::string_view>& pieces, Read read) {
    std::vector<decltype(read(""))> items;
    for (const std::string_view piece : pieces) items.push_back(read(piece));
    return items;
}

// Goals and drop rates share one form, "block^colour^obstacle:number".
std::string WriteCountedKind(const ObjectType& kind, int number) {
    // Argument 0 is the separator and is used twice, so kinds 1, 2 and 3 with the number 40 give
    // "1^2^3:40".
    return fmt::format("{1}{0}{2}{0}{3}{4}{5}", kKindParts, static_cast<int>(kind.blockType),
                       static_cast<int>(kind.colorType), static_cast<int>(kind.obstacleType), kKindAndNumber, number);
}

CollectObject ReadCountedKind(std::string_view text) {
    const auto halves = SplitNonEmpty(text, kKindAndNumber);
    // With no halves at all an empty text goes on, so that the size check below reports it and
    // halves[0] is not touched.
    const auto parts = SplitNonEmpty(halves.empty() ? "" : halves[0], kKindParts);
    // Surplus pieces are tolerated: "1^2^3^9:40" reads like "1^2^3:40".
    if (halves.size() < 2 || parts.size() < 3) {
        throw ParseError(fmt::format("\"{}\" is not of the form block^colour^obstacle:number", text));
    }
    return {{BlockType(ParseInt(parts[0])), ColorType(ParseInt(parts[1])), ObstacleType(ParseInt(parts[2]))},
            ParseInt16(halves[1])};
}

DropRateObject ReadDropRate(std::string_view text) {
    auto [kind, rate] = ReadCountedKind(text);
    // The old code is replaced only for drop rates; goals use ReadCountedKind directly and keep
    // the kind as it was stored.
    if (kind.blockType == BlockType(kOldPlainBlockCode)) kind.blockType = BlockType::Normal;
    return {{kind.blockType, kind.colorType, kind.obstacleType}, rate};
}

// An empty slot becomes an empty piece between separators and so holds its column: a block A, a
// gap and a block B are written as "A__B".
std::string WriteSlot(const std::optional<BlockDataObject>& slot) {
    return slot ? BlockDataObject::Serialize(*slot) : "";
}

std::optional<BlockDataObject> ReadSlot(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return BlockDataObject::DeSerialize(text);
}

}  // namespace

std::string DataParsingManager::ConvertBlockDataObjectListToText(const std::vector<BlockDataObject>& blocks) {
    return Join(blocks, kItems, BlockDataObject::Serialize);
}

std::vector<BlockDataObject> DataParsingManager::ConvertTextToBlockDataObjectList(std::string_view text) {
    // Unlike a slot of the extra rows, an empty piece is not accepted here, since each piece must
    // be a full record.
    return ReadEach(Split(text, kItems), BlockDataObject::DeSerialize);
}

std::string DataParsingManager::ConvertTileDataObjectListToText(const std::vector<TileDataObject>& tiles) {
    return Join(tiles, kItems, TileDataObject::Serialize);
}

std::vector<TileDataObject> DataParsingManager::ConvertTextToTileDataObjectList(std::string_view text) {
    return ReadEach(Split(text, kItems), TileDataObject::DeSerialize);
}

std::string DataParsingManager::ConvertBlockDataObjectListToText(const ExtraBlockRows& rows) {
    return Join(rows, kGroups, [](const auto& row) { return Join(row, kItems, WriteSlot); });
}

ExtraBlockRows DataParsingManager::ConvertTextToExtraBlockDataObjectList(std::string_view text) {
    // The outer cut gives rows, the inner one slots. ReadSlot turns an empty piece into an empty
    // slot, which keeps the blocks after it in their columns.
    return ReadEach(Split(text, kGroups), [](std::string_view row) { return ReadEach(Split(row, kItems), ReadSlot); });
}

std::string DataParsingManager::ConvertDropRateToText(const std::vector<std::vector<DropObjectItem>>& dropPoints) {
    const auto writeItem = [](const DropObjectItem& item) {
        return WriteCountedKind(item.dropObjectType, item.dropRate);
    };
    return Join(dropPoints, kGroups, [&](const auto& items) { return Join(items, kItems, writeItem); });
}

std::vector<std::vector<DropRateObject>> DataParsingManager::ParseDropBlockString(std::string_view text) {
    auto dropPoints = ReadEach(SplitNonEmpty(text, kGroups), [](std::string_view items) {
        return ReadEach(SplitNonEmpty(items, kItems), ReadDropRate);
    });
    // Missing columns get empty lists, so that each visual column has an entry: seven lists are
    // filled up to nine, while ten stay ten.
    if (dropPoints.size() < kVisualColumns) dropPoints.resize(kVisualColumns);
    return dropPoints;
}

std::string DataParsingManager::ConvertCollectListToText(const std::vector<CollectObject>& goals) {
    return Join(goals, kItems,
                [](const CollectObject& goal) { return WriteCountedKind(goal.collectObjectType, goal.collectCount); });
}

std::vector<CollectObject> DataParsingManager::ConvertCollectObjectString(std::string_view text) {
    return ReadEach(SplitNonEmpty(text, kItems), ReadCountedKind);
}

}  // namespace frelbix
