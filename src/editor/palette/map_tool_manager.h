// The palette editor: one level at a time, painted with the item that MouseManager holds. It edits the same rows as
// the level editor, less their sub-levels and random weights, which a save leaves as they are. Its views watch the
// board and the two tables.
#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "editor/common/editor_client.h"
#include "editor/common/editor_commands.h"
#include "editor/palette/drop_table.h"
#include "editor/palette/goal_table.h"
#include "editor/palette/palette_board.h"

namespace frelbix {

class Dropdown;
class EditorConsole;
class InputField;
class Text;
class Toggle;
class UnsavedQuestion;

class MapToolManager : public Singleton<MapToolManager> {
public:
    bool isDB_A = false;
    // Words a test play's hand-over as an update instead of an insert.
    bool isMapExist = false;

    Ref<Text> maptoolVersionText, stageText;
    Ref<EditorConsole> console;
    Ref<Dropdown> levelDropdown, dropDownGameMode;
    Ref<InputField> starFirstInputField, starSecondInputField, starThirdInputField, movesInputField;
    Ref<Toggle> toggleIsDrop;
    Ref<UnsavedQuestion> question;

    PaletteBoard board;
    DropTable drops;
    GoalTable goals;
    bool isShowingCoordTexts = false;

    int currentLevel = 1;
    int maxStage = 1;
    int maxLevel = 15;

    // Asks first when the level on the board has changes that are not saved.
    void LoadLevelWithDropDown();
    // The list grows as it is walked, so that there is always a next level.
    void LoadNextLevel();
    void LoadPreviousLevel();
    void MakeNewStage();

    // Both are refused until `currentLevel` is on the board, and while a field holds no number. `then` runs once it is
    // saved.
    void SaveMap(Callback then = {});
    // A test play. It saves nothing, and comes back to the level as it was played.
    void GameStart();
    // What is not saved of the level on the board, in words; empty if it is all saved.
    std::string UnsavedWork() const;

    void ClickMapTile(DataPos cell);
    void ClickMapBoardDropInput(int column, int row);
    // A typed rate counts only when Return ends the edit.
    void CheckInputFieldIsChanged() { inputChanged = true; }
    void CalculateTotalDropRate(int row, std::string_view typed);
    void ToggleCanDropAll(bool isOn);
    // Gives every column the selected one's entries and drop point.
    void SetAllDropObjectItems();
    void ToggleCoordinate(bool active) { isShowingCoordTexts = active; }

    void Log(const std::string& text);
    void LogError(const std::string& text);

protected:
    void OnFirstFrame() override;

private:
    enum class Reading { NotAsked, Waiting, Shown };

    TableSet Tables() const { return isDB_A ? TableSet::A : TableSet::B; }
    void GetAllMapData();
    void SetLevelDropDown(int level);
    void LoadMap(int level);
    void ShowLevel(int level);
    // A level back from its test play is shown as it was played, and is as unsaved as it was then.
    void ShowReadLevel(const EditorReply& stored);

    void LoadMapDataToShow(const EditorReply& gameData);
    void ShowSettings(const EditorReply& gameData);
    bool IsReadyTo(std::string_view action);
    EditorCommand::Json RowFields() const;
    EditorCommand::Json HandOver() const;

    EditorClient client;
    Reading reading = Reading::NotAsked;
    std::optional<EditorReply> testPlayed;
    std::string savedRow;  // RowFields() as the endpoint has them
    bool inputChanged = false;
};

}  // namespace frelbix
