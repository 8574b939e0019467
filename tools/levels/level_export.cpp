#include "levels/level_export.h"

#include <fmt/core.h>

#include <fstream>

#include "editor/common/editor_commands.h"
#include "editor/common/row_texts.h"
#include "levels/board_sketch.h"
#include "levels/level_drawing.h"
#include "platform/resources.h"
#include "platform/standin/level_store.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using Codec = DataParsingManager;

// Changes only what the game does not read, to what a drawing would give, so that no `raw` line is spent on it.
void Tidy(BlockDataObject& block) {
    if (block.obstacleType == ObstacleType::Pierrot) block.colorType = ColorType::None;
    if (IsUnlayered(block.obstacleLayerType)) block.obstacleLayerType = ObstacleLayerType::None;
    const BlockDataObject drawn = Drawing::RecordOf({block.blockType, block.colorType, block.obstacleType}, {});
    block.isSwappable = drawn.isSwappable;
    block.isShufflable = drawn.isShufflable;
    block.isDroppable = drawn.isDroppable;
}

Json Tidied(Json row) {
    int unreadable = 0;
    std::vector<BlockDataObject> blocks = ReadBlocks(row.value("block_data", ""), unreadable);
    for (BlockDataObject& block : blocks) Tidy(block);
    row["block_data"] = Codec::ConvertBlockDataObjectListToText(blocks);

    ExtraBlockRows queued = ReadExtraRows(row.value("block_data_add", ""), unreadable);
    for (std::optional<BlockDataObject>& block : std::views::join(queued)) {
        if (block) Tidy(*block);
    }
    row["block_data_add"] = Codec::ConvertBlockDataObjectListToText(queued);

    std::vector<std::vector<DropObjectItem>> drops;
    for (const auto& column : ReadDropColumns(row.value("drop_rate", ""), unreadable)) {
        drops.push_back(column.empty() ? std::vector{kDropPlaceholder} : column);
    }
    row["drop_rate"] = Codec::ConvertDropRateToText(drops);

    if (unreadable > 0) throw ParseError("some of its records cannot be read");
    return row;
}

// The store holds every field as text; `drawn` shows what type each has in a row.
Json Overlaid(const Json& drawn, const LevelStore::Fields& fields) {
    Json row = drawn;
    for (const auto& [name, text] : fields) {
        if (row[name].is_boolean()) {
            row[name] = text != "0";
        } else {
            row[name] = row[name].is_number() ? Json(ParseInt(text)) : Json(text);
        }
    }
    // No editor sets a challenge's moves, which follow the level's unless its drawing says otherwise.
    row["moves_crystal"] = drawn["moves_crystal"] == drawn["moves"] ? row["moves"] : drawn["moves_crystal"];
    return row;
}

std::string_view LeadingComment(std::string_view drawing) {
    std::size_t end = 0;
    while (drawing.substr(end).starts_with('#')) end = std::min(drawing.find('\n', end), drawing.size() - 1) + 1;
    return drawing.substr(0, end);
}

// None if the drawing already says the same.
std::optional<std::string> Redrawn(const std::optional<std::string>& drawing, const LevelStore::Fields& fields) {
    constexpr char kAnyLevel[] = "?";
    const Json drawn = ParseLevelDrawing(drawing.value_or(kAnyLevel));
    const Json row = Tidied(Overlaid(drawn, fields));
    if (drawing && row == Tidied(drawn)) return std::nullopt;

    // The file's name gives the level its number.
    std::string text = DrawLevel(row);
    if (text.starts_with("level ")) text.erase(0, text.find('\n') + 1);
    return std::string(LeadingComment(drawing.value_or(""))) + text;
}

// By way of another file, so that a full disk cannot cut a drawing short.
void Replace(const fs::path& file, const std::string& text) {
    const fs::path draft = fs::path(file) += ".new";
    if (!(std::ofstream(draft) << text << std::flush)) throw std::runtime_error("cannot write " + draft.string());
    fs::rename(draft, file);
}

}  // namespace

std::vector<fs::path> ExportLevels(const fs::path& dataFolder, const fs::path& folder) {
    const fs::path storeFile = dataFolder / kLevelStoreFile;
    if (!fs::exists(storeFile)) throw std::runtime_error("no editor has stored levels in " + dataFolder.string());
    LevelStore store(storeFile, Resources(Resources::DefaultRoot()));
    const std::string table = EditorCommand::MainTable(TableSet::B);

    std::vector<fs::path> written;
    for (const int number : store.Levels(table)) {
        const LevelStore::Fields fields = store.Read({table, number}).value();
        if (fields.at("tile_data").empty()) continue;
        const std::string name = fmt::format("{:02}.level", number);
        try {
            const std::optional<std::string> drawing = Redrawn(Resources(folder).Read(name), fields);
            if (drawing) Replace(written.emplace_back(folder / name), *drawing);
        } catch (const ParseError& error) {
            throw ParseError(name + ": " + error.what());
        }
    }
    return written;
}

}  // namespace frelbix
