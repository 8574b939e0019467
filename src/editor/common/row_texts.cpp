/*
 * Splits the texts of a level row and reads each item by itself, so that a ParseError costs one
 * item and not the whole text. TryRead turns the exception into a count, ReadList collects what
 * could be read, and the public functions pick the reader and separators. `unreadable` is never
 * reset here, so one counter can run through several calls.
 */
#include "editor/common/row_texts.h"

namespace frelbix {
namespace {

constexpr char kGroups = DataParsingManager::SEPARATOR_OF_DROPPOINT;
constexpr char kItems = DataParsingManager::SEPARATOR_WITH_DROPBLOCKS;

template <class Item>
std::optional<Item> TryRead(std::string_view piece, Item (*read)(std::string_view), int& unreadable) {
    // An empty piece, such as a doubled separator may leave, is skipped without being counted.
    if (piece.empty()) return std::nullopt;
    try {
        return read(piece);
    } catch (const ParseError&) {
        ++unreadable;
        return std::nullopt;
    }
}

template <class Item>
std::vector<Item> ReadList(std::string_view text, Item (*read)(std::string_view), int& unreadable) {
    std::vector<Item> items;
    for (const std::string_view piece : Split(text, kItems)) {
        // Skipped items leave no gap, so an index in the result need not match the place in the
        // text.
        if (const std::optional<Item> item = TryRead(piece, read, unreadable)) items.push_back(*item);
    }
    return items;
}

CollectObject ReadGoal(std::string_view piece) {
    return DataParsingManager::ConvertCollectObjectString(piece).front();
}

// It has the form of a goal. The game's reader of drops would translate the kind.
DropObjectItem ReadDrop(std::string_view piece) {
    const auto [kind, rate] = ReadGoal(piece);
    return {kind, rate};
}

}  // namespace

std::vector<TileDataObject> ReadTiles(std::string_view text, int& unreadable) {
    return ReadList(text, TileDataObject::DeSerialize, unreadable);
}

std::vector<BlockDataObject> ReadBlocks(std::string_view text, int& unreadable) {
    return ReadList(text, BlockDataObject::DeSerialize, unreadable);
}

ExtraBlockRows ReadExtraRows(std::string_view text, int& unreadable) {
    ExtraBlockRows rows;
    if (text.empty()) return rows;
    for (const std::string_view row : Split(text, kGroups)) {
        rows.emplace_back();
        for (const std::string_view slot : Split(row, kItems)) {
            // Here a slot keeps its place: an empty or unreadable one becomes an empty optional
            // instead of being left out.
            rows.back().push_back(TryRead(slot, BlockDataObject::DeSerialize, unreadable));
        }
    }
    return rows;
}

std::vector<CollectObject> ReadGoals(std::string_view text, int& unreadable) {
    return ReadList(text, ReadGoal, unreadable);
}

std::array<std::vector<DropObjectItem>, kVisualColumns> ReadDropColumns(std::string_view text, int& unreadable) {
    std::array<std::vector<DropObjectItem>, kVisualColumns> columns;
    const std::vector<std::string_view> pieces = SplitNonEmpty(text, kGroups);
    // Pieces beyond the last column are ignored and not counted as unreadable; columns without a
    // piece stay empty.
    for (std::size_t column = 0; column < std::min(pieces.size(), columns.size()); ++column) {
        columns[column] = ReadList(pieces[column], ReadDrop, unreadable);
        // Compares the whole list, so a placeholder next to other drops is kept as an ordinary
        // item.
        if (columns[column] == std::vector{kDropPlaceholder}) columns[column].clear();
    }
    return columns;
}

}  // namespace frelbix
