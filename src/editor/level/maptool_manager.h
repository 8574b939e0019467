// The level editor: which level is open, and its way from and to the editor endpoint. The panels change the open level
// directly, and show it anew on the signals below.
#pragma once

#include "core/singleton.h"
#include "editor/common/editor_client.h"
#include "editor/common/editor_commands.h"
#include "editor/level/random_weights.h"
#include "engine/event_signal.h"

namespace frelbix {

class AlertWindow;
class Dropdown;
class EditorConsole;
class Text;
class UnsavedQuestion;

class MaptoolManager : public Singleton<MaptoolManager> {
public:
    static constexpr int kMainLevel = 1;  // its order; the sub-levels follow

    TableSet isDB = TableSet::B;
    bool isMapExist = false;  // the hand-over has the form of an update, not of an insert

    Ref<EditorConsole> console;
    Ref<Text> versionTxt, stageTxt, loadingObject;
    Ref<Dropdown> levelDropdown, subLevelDropdown;
    Ref<Node> failureNotice;
    Ref<Text> failureText;
    Ref<UnsavedQuestion> question;
    Ref<AlertWindow> alert;

    // Another level is on the board, or this one has been replaced altogether.
    Signal<> levelShown;
    Signal<> boardChanged;
    Signal<> loadStarted;

    LevelList totalLevel;  // whole stages; empty until the endpoint has listed its rows
    int currentLevel = 1;
    int selectedSubLevel = kMainLevel;
    RandomWeights randomWeights;
    std::string poketBallAnnounceText, warpHoleAnnounceText;

    // False during a read and after a failed one. The board is blank then, and must be neither edited nor saved.
    bool IsLevelShown() const { return isLevelShown; }
    // While no level is shown, these are a blank one that is never saved.
    FRXLevel& MainLevel();
    FRXLevel& CurrentLevelData();

    // Opening (level_navigation.cpp). The arguments are indexes of the two drop-downs. Each asks first when the level
    // on the board has changes that are not saved.
    void LoadMap(int level);
    void LoadSubMap(int num);
    void LevelUp();
    void LevelDown();
    void LevelSelect(int levelNumber);
    void SubLevelUp();
    void SubLevelDown();
    void Retry();

    // Editing.
    // `checksGaps`: a pocket ball or a warp hole has come or gone, or a cell has been emptied.
    void BoardEdited(bool checksGaps = false);
    void ClearAllLevelData();
    void ReturnDefaultState();

    // Storing and playing (level_saving.cpp).
    // `then` runs once it is saved.
    void SaveMap(Callback then = {});
    // What is not saved of the level on the board, in words; empty if it is all saved.
    std::string UnsavedWork();
    void SubLevelPlus();
    void DeleteSubMap();
    void CreateNewStage();
    void GameStart();

protected:
    void OnCreate() override;

private:
    bool IsMainSelected() const { return selectedSubLevel == kMainLevel; }
    // Such as "Level[12]" or "Level[12 - 2]".
    std::string LevelName() const;
    bool RequireShownLevel(std::string_view action);

    void OpenLevel(int level);
    void OpenSubLevel(int num);
    void AskThen(Callback proceed);
    void SaveThen(Callback then);
    // The fields that a save of the level on the board would write, as a text.
    std::string RowText();

    void ListLevels();
    void OnAllMapRequestFinished(const std::optional<EditorReply>& reply);
    void AddStages(int count);
    void StartLoad();
    void Read(const EditorCommand::Json& command);
    void LoadMapDataToShow(const EditorReply& row, bool isHandOver);
    void LoadLevelData();
    void FailLoad(const std::string& what, const std::string& why);
    void ShowSelection();
    void AnnounceEmptyIndex();
    Routine FadeLoadingText();

    void ReopenMainLevel();
    EditorCommand::Json HandOver();
    EditorCommand::Json Key() const;
    const std::string& RandomDataToWrite();

    EditorClient client;
    FRXLevel blankLevel;
    std::string randomData;  // as last read or written; a sub-level stores it unchanged
    std::string savedRow;    // RowText() as the endpoint has it
    // What the last test play was handed, until that level or sub-level is opened again.
    std::optional<EditorReply> testPlayed;
    bool isServerNetworking = false;
    bool isLevelShown = false;
};

}  // namespace frelbix
