// The prototype editor: tiles and blocks of a single level, in a table of its own. Its board is half a row deeper than
// the game's, and its obstacles are block types that the game does not know.
#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "board/cell_records.h"
#include "editor/common/editor_client.h"
#include "engine/guard.h"

namespace frelbix {

class EditorConsole;
class UnsavedQuestion;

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
    Ref<UnsavedQuestion> question;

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

    // Each asks first when it would throw away what is not saved: the board, or the stored level before it has been
    // loaded.
    void LoadMap();
    void SaveMap();
    // Starts the game as it is; the level is not handed over.
    void PlayButton();

    // What is not saved of the board, in words; empty if it is all saved.
    std::string UnsavedWork() const;

protected:
    void OnCreate() override;

private:
    void Read();
    void Write(Callback then);
    void Show(const EditorReply& gameData);
    void AskThen(Callback proceed);
    nlohmann::ordered_json RowFields() const;
    // The fields that a save writes, as a text.
    std::string RowText() const;

    EditorClient client{EditorClient::kPrototypePath};
    std::string savedRow;
    bool hasRead = false;
};

}  // namespace frelbix
