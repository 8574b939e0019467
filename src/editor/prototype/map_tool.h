// The prototype editor: tiles and blocks of a single level, in a table of its own. Its board is half a row deeper than
// the game's, and its obstacles are block types that the game does not know.
#pragma once

#include <array>
#include <optional>

#include "board/cell_records.h"
#include "editor/common/editor_client.h"

namespace frelbix {

class EditorConsole;

class MapTool : public Component {
public:
    static constexpr int kCellCount = 81;
    static constexpr int kObstacleCount = 5;
    static constexpr int kFirstObstacleType = 7;
    // The seven colours, and then no colour.
    static constexpr int kColorButtonCount = 8;

    enum class TileTool { None, Erase, Place };

    // The board is numbered in runs of nine: the five cells of an even half-row, then the four of the next.
    static DataPos CellOf(int index);
    static std::optional<int> IndexOf(DataPos cell);

    Ref<EditorConsole> console;

    std::array<std::optional<BlockDataObject>, kCellCount> mapDataList;
    std::array<std::optional<TileDataObject>, kCellCount> tileDataList;
    // Blank while no block is selected.
    BlockType selectedBlockType = BlockType::Blank;
    ColorType selectedBlockColorType = ColorType::None;
    TileTool selectedTileType = TileTool::None;

    // Each takes the button's place in its row.
    void ClickTileDataButton(int i);
    void ClickBlockDataButton(int i);
    void ClickObstacleButton(int i);
    void ClickMapButton(int i);

    void LoadMap();
    void SaveMap();
    // Starts the game as it is; the level is not handed over.
    void PlayButton();

private:
    void Show(const EditorReply& gameData);

    EditorClient client{EditorClient::kPrototypePath};
};

}  // namespace frelbix
