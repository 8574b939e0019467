// The palette editor's level as a row: shown from one, saved as one, and handed to a test play.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/game_global_data.h"
#include "editor/common/refill_check.h"
#include "editor/common/row_texts.h"
#include "editor/common/test_play.h"
#include "editor/palette/map_tool_manager.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "platform/log.h"
#include "services/records/record_json.h"
#include "services/server_proxy.h"

namespace frelbix {
namespace {

// Ties a field of the row to its input and to the words used for it in messages. The input is a
// pointer to a member, so one constant table serves for showing, checking and saving.
struct NumberField {
    const char* key;
    const char* label;
    Ref<InputField> MapToolManager::*input;
};

// In the order of the row.
constexpr NumberField kNumberFields[] = {
    {"star_point_1", "the first star", &MapToolManager::starFirstInputField},
    {"star_point_2", "the second star", &MapToolManager::starSecondInputField},
    {"star_point_3", "the third star", &MapToolManager::starThirdInputField},
    {"moves", "the moves", &MapToolManager::movesInputField},
};

}  // namespace

// Fills the editor from a row. A row without board data is a level still to be made, and gets a
// new board, the default drops and no goals. Otherwise, whatever can be read is shown and the rest
// is counted and reported once.
void MapToolManager::LoadMapDataToShow(const EditorReply& gameData) {
    drops.selectedColumn = 0;
    // Comes before the check for board data, so a row without a board still shows its moves, stars
    // and mode.
    ShowSettings(gameData);
    if (!gameData.HasBoardData()) {
        board.CreateNewLevel();
        // Read from text because a fresh DropTable has none, and the level would be saved with an
        // empty drop rate.
        drops.ParseDropBlockString(DropTable::NewLevelText());
        goals = {};
        return;
    }

    // One count for the whole row: the readers add to it by reference, and the tables return what
    // they left out themselves.
    int leftOut = 0;
    const auto tiles = ReadTiles(gameData.Text("tile_data"), leftOut);
    const auto blocks = ReadBlocks(gameData.Text("block_data"), leftOut);
    const auto extraRows = ReadExtraRows(gameData.Text("block_data_add"), leftOut);
    leftOut += board.Load(tiles, blocks, extraRows);
    leftOut += drops.ParseDropBlockString(gameData.Text("drop_rate"));
    leftOut += goals.ParseCollectObjectString(gameData.Text("collect_data"));
    toggleIsDrop->SetIsOn(gameData.Text("is_drop") == "1");
    if (leftOut > 0) LogError(fmt::format("Level[{}] : {} unreadable item(s) left out.", currentLevel, leftOut));
}

// What the row does not say stays as it was.
void MapToolManager::ShowSettings(const EditorReply& gameData) {
    for (const NumberField& field : kNumberFields) {
        if (gameData.texts.contains(field.key)) (this->*field.input)->SetText(gameData.Text(field.key));
    }
    if (!gameData.texts.contains("game_mode")) return;
    // A mode that cannot be read becomes -1 and fails the range check like one beyond the last
    // option. The dropdown then keeps its old choice.
    const int mode = TryParseInt(gameData.Text("game_mode")).value_or(-1);
    if (mode >= 0 && mode < std::ssize(dropDownGameMode->Options())) return dropDownGameMode->SetValue(mode);
    LogError(fmt::format("Level[{}] has an unknown game mode.", currentLevel));
}

// Guards both saving and playing. Until the level is shown, the fields may still hold those of
// another level, which would then go out under this one's number.
bool MapToolManager::IsReadyTo(std::string_view action) {
    if (reading != Reading::Shown) {
        LogError(fmt::format("Cannot {} : Level[{}] is not loaded.", action, currentLevel));
        return false;
    }
    for (const NumberField& field : kNumberFields) {
        // An empty field or one that is no number counts as -1 and is refused too. The first bad
        // field ends the check, so one message appears at a time.
        if (TryParseInt((this->*field.input)->Value()).value_or(-1) >= 0) continue;
        LogError(fmt::format("Cannot {} : enter 0 or more for {}.", action, field.label));
        return false;
    }
    return true;
}

// Builds the row from what the editor holds now. The number fields go in as typed, so IsReadyTo
// has to have passed first.
Json MapToolManager::RowFields() const {
    Json datas = {{"gid", currentLevel},
                  {"block_data", DataParsingManager::ConvertBlockDataObjectListToText(board.Blocks())},
                  {"tile_data", DataParsingManager::ConvertTileDataObjectListToText(board.Tiles())},
                  {"block_data_add", DataParsingManager::ConvertBlockDataObjectListToText(board.ExtraRows())},
                  {"game_mode", dropDownGameMode->Value()},
                  {"drop_rate", drops.Text()},
                  {"collect_data", goals.Text()}};
    for (const NumberField& field : kNumberFields) datas[field.key] = (this->*field.input)->Value();
    datas["is_drop"] = toggleIsDrop->IsOn();
    return datas;
}

void MapToolManager::SaveMap(Callback then) {
    if (!IsReadyTo("save")) return;
    // The reply comes later, when another level may be open, so the number is fixed now for the
    // messages and for the comparison below.
    const int level = currentLevel;
    const Json row = RowFields();
    // The row's text is captured as it was sent, so changes made while the reply is on its way are
    // not taken for saved.
    client.Send(this, EditorCommand::SaveLevel(Tables(), level, row),
                [this, level, then, saved = PrintJson(row)](const std::optional<EditorReply>& reply) {
                    if (!reply) {
                        return LogError(fmt::format("Level[{}] save failed : error code {} ({})", level,
                                                    client.LastErrorCode(), client.LastFailure()));
                    }
                    Log(fmt::format("Level[{}] successfully saved.", level));
                    // If the editor has moved on to another level, savedRow belongs to that one
                    // and is left alone.
                    if (level == currentLevel) savedRow = saved;
                    // Runs only after a successful save. If the check or the save fails, it is not
                    // called.
                    if (then) then();
                });
    // It is saved all the same: it may be on its way to something else. The columns are numbered from 1 here.
    for (const std::string& finding : EndlessRefillIn(PrintJson(HandOver()), 1)) LogError("Warning : " + finding);
}

// Starts from the save command and fits it to whether the level exists. For an existing one, the
// where part names the row, so the gid is taken out of the data. A new one becomes an insert,
// which has no row to look for and keeps the gid in its data.
Json MapToolManager::HandOver() const {
    Json command = EditorCommand::SaveLevel(Tables(), currentLevel, RowFields());
    Json& params = command["params"];
    if (isMapExist) {
        params["datas"].erase("gid");
    } else {
        params["op"] = "insert";
        params.erase("where");
    }
    return command;
}

// Plays the level as it stands in the editor, with changes that have not been saved. The board
// needs at least one tile.
void MapToolManager::GameStart() {
    if (!IsReadyTo("play")) return;
    if (board.Tiles().empty()) return LogError("Cannot play : the board has no tiles.");
    GameGlobalData.mapToolLevel = currentLevel;
    StartTestPlay(HandOver());
    Log::Info("GameGlobalData.mapToolLevel : {}", currentLevel);
}

}  // namespace frelbix
