/*
 * Paints one prototype level on two parallel arrays, tiles and blocks, which share a cell index,
 * and exchanges it with the endpoint. The tool buttons only change the selection; ClickMapButton
 * applies it to a cell. RowFields turns the arrays into the text that is sent, and the same text
 * compared with savedRow tells whether work is unsaved. Loading and starting the game go through
 * AskThen, so they wait for an answer when there is something to lose.
 */
#include "editor/prototype/map_tool.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board/data_parsing_manager.h"
#include "core/scene_names.h"
#include "editor/common/editor_commands.h"
#include "editor/common/editor_console.h"
#include "editor/common/row_texts.h"
#include "editor/common/unsaved_question.h"
#include "engine/scene.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace frelbix {
namespace {

// Tiles above this half-row are stored as blank.
constexpr int kFirstPlayedHalfRow = 2;

template <class Record>
std::vector<Record> Present(const std::array<std::optional<Record>, MapTool::kCellCount>& slots) {
    std::vector<Record> records;
    for (const std::optional<Record>& slot : slots) {
        if (slot) records.push_back(*slot);
    }
    return records;
}

}  // namespace

// A run of kVisualColumns indices covers two half-rows, the even one first. Index 0 is {0, 0},
// index kBoardColumns is {0, 1}, and index kVisualColumns is {0, 2}.
DataPos MapTool::CellOf(int index) {
    const int run = index / kVisualColumns;
    const int place = index % kVisualColumns;
    return place < kBoardColumns ? DataPos{place, 2 * run} : DataPos{place - kBoardColumns, 2 * run + 1};
}

std::optional<int> MapTool::IndexOf(DataPos cell) {
    const int index = cell.x + kVisualColumns * (cell.y / 2) + kBoardColumns * (cell.y % 2);
    // Mapping back catches cells whose index is in range but belongs to another cell:
    // {kBoardColumns, 0} computes to the index of {0, 1} and is refused.
    if (index < 0 || index >= kCellCount || CellOf(index) != cell) return std::nullopt;
    return index;
}

void MapTool::ClickTileDataButton(int i) {
    // ClickMapButton looks at the block type first, so it must be Blank for a tile tool to take
    // effect.
    selectedBlockType = BlockType::Blank;
    selectedBlockColorType = ColorType::None;
    if (i == 0) selectedTileType = TileTool::Erase;
    if (i == 1) selectedTileType = TileTool::Place;
}

void MapTool::ClickBlockDataButton(int i) {
    selectedBlockType = BlockType::Normal;
    selectedTileType = TileTool::None;
    // An index outside the list keeps the colour chosen before, except for the last button, which
    // stands for no colour.
    if (i >= 0 && i < std::ssize(kRealColors)) selectedBlockColorType = kRealColors[i];
    if (i == kColorButtonCount - 1) selectedBlockColorType = ColorType::None;
}

void MapTool::ClickObstacleButton(int i) {
    selectedBlockColorType = ColorType::None;
    selectedTileType = TileTool::None;
    // Relies on the obstacle types being consecutive values from kFirstObstacleType.
    if (i >= 0 && i < kObstacleCount) selectedBlockType = BlockType(kFirstObstacleType + i);
}

void MapTool::ClickMapButton(int i) {
    const auto [x, y] = CellOf(i);
    Log::Info("x : {}", x);
    Log::Info("y : {}", y);
    if (selectedBlockType != BlockType::Blank) {
        // A block goes only where there is a tile. The checked access also throws on a bad index
        // before the unchecked write below.
        if (!tileDataList.at(i)) return;
        mapDataList[i] = {.blockType = selectedBlockType,
                          .colorType = selectedBlockColorType,
                          .positionX = x,
                          .positionY = y,
                          .isObstacle = selectedBlockType != BlockType::Normal};
    } else if (selectedTileType == TileTool::Erase) {
        tileDataList.at(i).reset();
        // The block goes with its tile, so that none is left on a cell without one.
        mapDataList[i].reset();
    } else if (selectedTileType == TileTool::Place) {
        // Half-rows 0 and 1 get a blank tile, and from 2 on a normal one. A block already on the
        // cell stays.
        const TileType type = y < kFirstPlayedHalfRow ? TileType::Blank : TileType::Tile_Normal;
        tileDataList.at(i) = {.tileType = type, .positionX = x, .positionY = y};
    }
}

void MapTool::OnCreate() {
    // The starting board counts as saved, so closing it untouched asks nothing.
    savedRow = RowText();
    AskBeforeClosing(
        question, [this] { return UnsavedWork(); }, [this](Callback then) { Write(std::move(then)); });
}

void MapTool::LoadMap() {
    AskThen([this] { Read(); });
}

void MapTool::Read() {
    client.Read(this, EditorCommand::ReadPrototypeLevel(), [this](const std::optional<EditorReply>& reply) {
        // The board and savedRow change only on a reply, which is what the failure message below
        // promises.
        if (reply) return Show(*reply);
        console->Complain(fmt::format("Loading failed: {}. The board is as it was.", client.LastFailure()));
    });
}

std::string MapTool::UnsavedWork() const {
    return RowText() == savedRow ? "" : "The board has changes that are not saved.";
}

void MapTool::AskThen(Callback proceed) {
    question->ProceedOrAsk(UnsavedWork(), std::move(proceed), [this](Callback then) { Write(std::move(then)); });
}

void MapTool::Show(const EditorReply& gameData) {
    Log::Info("tile!! : {}", gameData.Text("tile_data"));
    Log::Info("block!! : {}", gameData.Text("block_data"));
    mapDataList = {};
    tileDataList = {};
    int leftOut = 0;
    const auto put = [&leftOut](auto& slots, const auto& record) {
        const std::optional<int> index = IndexOf(record.Cell());
        // If two records name the same cell, the later one wins.
        if (index) slots[*index] = record;
        leftOut += !index;
    };
    for (const TileDataObject& tile : ReadTiles(gameData.Text("tile_data"), leftOut)) {
        // Only the types that ClickMapButton can place are kept; others are passed over without
        // adding to leftOut.
        if (tile.tileType == TileType::Blank || tile.tileType == TileType::Tile_Normal) put(tileDataList, tile);
    }
    for (const BlockDataObject& block : ReadBlocks(gameData.Text("block_data"), leftOut)) put(mapDataList, block);

    console->Say(
        fmt::format("Loaded {} tiles and {} blocks.", Present(tileDataList).size(), Present(mapDataList).size()));
    if (leftOut > 0) console->Complain(fmt::format("{} unreadable item(s) left out.", leftOut));
    // Taken from the board rather than the reply, so that items left out or worded differently do
    // not show up as unsaved changes.
    savedRow = RowText();
    hasRead = true;
}

// The stored level would be lost to a board that was never meant to replace it.
void MapTool::SaveMap() {
    // Another press while a question is open must not start a second one.
    if (question->IsAsking()) return;
    // hasRead is also set by a successful save, so the question about replacing does not return
    // after that.
    if (hasRead) return Write({});
    question->Ask(
        "The stored level has not been loaded.\nSaving replaces it with this board.",
        {.keepText = "Replace", .keep = [this] { Write({}); }, .dropText = "Load it", .drop = [this] { Read(); }});
}

void MapTool::Write(Callback then) {
    const EditorCommand::Json datas = RowFields();
    for (const auto& text : datas) Log::Info("result = {}", text.get<std::string>());
    // The row is captured as it was sent. Edits made while the reply is under way therefore still
    // differ from savedRow and count as unsaved.
    client.Send(this, EditorCommand::SavePrototypeLevel(datas),
                [this, then, row = datas.dump()](const std::optional<EditorReply>& reply) {
                    if (!reply) return console->Complain(fmt::format("Saving failed: {}.", client.LastFailure()));
                    console->Say("Saved.");
                    savedRow = row;
                    hasRead = true;
                    // Reached only after a successful save, so a failed one does not go on to load
                    // another board or start the game over unsaved work.
                    if (then) then();
                });
}

EditorCommand::Json MapTool::RowFields() const {
    return {{"block_data", DataParsingManager::ConvertBlockDataObjectListToText(Present(mapDataList))},
            {"tile_data", DataParsingManager::ConvertTileDataObjectListToText(Present(tileDataList))}};
}

// The one form used for comparing; savedRow must be made the same way, as Write does with its
// dump.
std::string MapTool::RowText() const {
    return RowFields().dump();
}

void MapTool::PlayButton() {
    // The title changes inside the callback, so the window keeps its name if the question is
    // cancelled.
    AskThen([] {
        // For good: from here on the window is the game's.
        ThePlatform().display->SetTitle(kGameTitle);
        Scene::Load(kBootScene);
    });
}

}  // namespace frelbix
