// Choosing levels, and the edits that reach beyond one table.
#include "editor/palette/map_tool_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/game_global_data.h"
#include "editor/common/editor_console.h"
#include "editor/common/test_play.h"
#include "editor/common/unsaved_question.h"
#include "editor/palette/mouse_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "platform/log.h"
#include "services/records/record_json.h"

namespace frelbix {

// The order matters: the played row is taken before any request goes out, because ShowReadLevel
// looks for it in testPlayed when the level's reply arrives.
void MapToolManager::OnFirstFrame() {
    maptoolVersionText->text = isDB_A ? "Map Tool : A" : "Map Tool : B";
    testPlayed = ReadHandOverRow(TakeHandOver());
    AskBeforeClosing(
        question, [this] { return UnsavedWork(); }, [this](Callback then) { SaveMap(std::move(then)); });
    GetAllMapData();
}

void MapToolManager::GetAllMapData() {
    client.Send(this, EditorCommand::ListLevels(Tables()), [this](const std::optional<EditorReply>& reply) {
        if (!reply) return LogError(fmt::format("Loading the level list failed: {}.", client.LastFailure()));
        if (const std::string fault = reply->ListFault(); !fault.empty()) return LogError(fault);
        maxLevel = reply->levelCount;
        maxStage = GetStageNumber(maxLevel);
        // A nonzero mapToolLevel decides which level opens first; with 0 it is currentLevel, which
        // starts at 1.
        SetLevelDropDown(GameGlobalData.mapToolLevel != 0 ? GameGlobalData.mapToolLevel : currentLevel);
    });
}

// The list reaches `level` even if that has no row yet.
void MapToolManager::SetLevelDropDown(int level) {
    Log::Info("maxLevel : {}", maxLevel);
    std::vector<std::string> options;
    for (int number = 1; number <= std::max(maxLevel, level); ++number) options.push_back(LevelCaption(number));
    levelDropdown->SetOptions(std::move(options));
    // Levels count from 1 and drop-down values from 0. With a maxLevel of 15 and a level of 20 the
    // list has 20 entries, and entry 19 is selected.
    levelDropdown->SetValueSilently(level - 1);
    LoadLevelWithDropDown();
}

// The drop-down shows the level on the board again while the question waits, and after a "Cancel".
void MapToolManager::LoadLevelWithDropDown() {
    const int level = levelDropdown->Value() + 1;
    // Picking the level that is already on the board loses nothing, so it brings up no question.
    const std::string work = level == currentLevel ? "" : UnsavedWork();
    const auto save = [this](Callback then) { SaveMap(std::move(then)); };
    if (!question->ProceedOrAsk(
            work, [this, level] { ShowLevel(level); }, save))
        levelDropdown->SetValueSilently(currentLevel - 1);
}

void MapToolManager::ShowLevel(int level) {
    // Set again because LoadLevelWithDropDown may have put the old level back while the question
    // waited for its answer.
    levelDropdown->SetValueSilently(level - 1);
    LoadMap(level);
    stageText->text = StageCaptionOf(currentLevel);
}

void MapToolManager::LoadNextLevel() {
    const int count = static_cast<int>(levelDropdown->Options().size());
    // Adds an entry once the step would land on the last one. With 15 entries and level 14
    // selected the value is 13, and 13 + 2 reaches 15, so level 16 is added before level 15 is
    // selected.
    if (levelDropdown->Value() + 2 >= count) levelDropdown->AddOption(LevelCaption(count + 1));
    levelDropdown->SetValueSilently(levelDropdown->Value() + 1);
    LoadLevelWithDropDown();
}

void MapToolManager::LoadPreviousLevel() {
    levelDropdown->SetValueSilently(levelDropdown->Value() - 1);
    LoadLevelWithDropDown();
}

void MapToolManager::LoadMap(int level) {
    // A level that is being read or is on the board is not read again. A failed read goes back to
    // NotAsked, so choosing the same level once more retries it.
    if (level == currentLevel && reading != Reading::NotAsked) return;
    currentLevel = level;
    // Until the reply comes the board still holds the previous level, and UnsavedWork reports
    // nothing.
    reading = Reading::Waiting;
    client.Read(this, EditorCommand::ReadLevel(Tables(), level), [this](const std::optional<EditorReply>& reply) {
        reading = reply ? Reading::Shown : Reading::NotAsked;
        if (!reply) return LogError(fmt::format("Loading Level[{}] Failed.", currentLevel));
        Log(fmt::format("Loading Level[{}] Complete.", currentLevel));
        ShowReadLevel(*reply);
    });
}

void MapToolManager::ShowReadLevel(const EditorReply& stored) {
    LoadMapDataToShow(stored);
    // Taken from the board after loading, not from the reply's own text, so that a difference in
    // wording alone is no change. It must come before the played row is laid over the stored one,
    // or the edits made before the test play would count as saved.
    savedRow = PrintJson(RowFields());
    if (!testPlayed || currentLevel != GameGlobalData.mapToolLevel) return;
    // The exchange empties testPlayed, so the played row is shown once and later visits to this
    // level show the stored one.
    LoadMapDataToShow(*std::exchange(testPlayed, {}));
}

std::string MapToolManager::UnsavedWork() const {
    if (reading != Reading::Shown || PrintJson(RowFields()) == savedRow) return "";
    return fmt::format("Level[{}] has changes that are not saved.", currentLevel);
}

void MapToolManager::MakeNewStage() {
    // Raised before the reply, so that a second click meanwhile asks for the next number.
    const int stage = ++maxStage;
    client.Send(this, EditorCommand::AddStage(stage, false), [this, stage](const std::optional<EditorReply>& reply) {
        if (reply) return Log(fmt::format("Stage[{}] added, up to level {}.", stage, stage * kLevelsInStage));
        // Taken back only if no later stage was asked for. If stage 4 fails after stage 5 was
        // requested, maxStage stays 5, so 5 is not handed out twice.
        if (maxStage == stage) --maxStage;
        LogError(fmt::format("Adding Stage[{}] failed: {}.", stage, client.LastFailure()));
    });
    SetLevelDropDown(currentLevel);
}

void MapToolManager::ClickMapTile(DataPos cell) {
    // A reference into MouseManager, so the assignment below changes the palette's selection
    // itself. After a warp end is placed the other one is selected, and the next click can
    // complete the pair; a refused click leaves the selection alone.
    int& selected = MouseManager::Instance()->currentCursorID;
    if (!board.Place(selected, cell) || !PaletteId::IsWarp(selected)) return;
    selected = selected == PaletteId::kWarpStart ? PaletteId::kWarpEnd : PaletteId::kWarpStart;
}

void MapToolManager::ClickMapBoardDropInput(int column, int row) {
    board.PlaceExtra(MouseManager::Instance()->currentCursorID, column, row);
}

void MapToolManager::CalculateTotalDropRate(int row, std::string_view typed) {
    const std::optional<int> rate = TryParseInt(typed);
    // The exchange stands first so that the flag is cleared on every call, even when Return was
    // not pressed or the text is no number.
    if (std::exchange(inputChanged, false) && IsReturnPressed() && rate) drops.SetRate(row, *rate);
}

void MapToolManager::ToggleCanDropAll(bool isOn) {
    for (int column = 0; column < kVisualColumns; ++column) board.SetDropPoint(column, isOn);
}

void MapToolManager::SetAllDropObjectItems() {
    const int selected = drops.selectedColumn;
    // The drop point is read from the column's top tile, so without a tile there is nothing to
    // copy. Other columns without one are only logged, since SetDropPoint passes over them.
    if (!board.HasTile(selected)) return LogError(fmt::format("Error : selectedColumn[{}] has no tile.", selected));
    for (int column = 0; column < kVisualColumns; ++column) {
        if (!board.HasTile(column)) Log(fmt::format("column[{}] has no tile.", column));
    }
    ToggleCanDropAll(board.IsDropPoint(selected));
    drops.ShareWithAllColumns();
    Log(fmt::format("Setup all drop : column[{}] completed.", selected));
}

void MapToolManager::Log(const std::string& text) {
    console->Say(text);
}

void MapToolManager::LogError(const std::string& text) {
    console->Complain(text);
}

}  // namespace frelbix
