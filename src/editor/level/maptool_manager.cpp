/*
 * Hands out the level or sub-level that is being edited and reports changes to its board.
 * Selections count from 1, while the lists behind them count from 0. Until a level is shown, both
 * accessors fall back to blankLevel, so a caller still gets a valid reference.
 */
#include "editor/level/maptool_manager.h"

#include <fmt/format.h>

#include "editor/common/editor_console.h"
#include "editor/common/test_play.h"
#include "editor/common/unsaved_question.h"
#include "editor/level/board_editing.h"
#include "engine/draw/text.h"

namespace frelbix {

void MaptoolManager::OnCreate() {
    versionTxt->text = fmt::format("MapTool_{:c}", 'A' + static_cast<int>(isDB));
    stageTxt->text = StageCaptionOf(currentLevel);
    testPlayed = EditorReply::Parse(TakeHandOver());
    AskBeforeClosing(
        question, [this] { return UnsavedWork(); }, [this](Callback then) { SaveThen(std::move(then)); });
    ListLevels();
}

FRXLevel& MaptoolManager::MainLevel() {
    // totalLevel may still be empty, so it is indexed only while a level is shown.
    return isLevelShown ? totalLevel[currentLevel - 1] : blankLevel;
}

FRXLevel& MaptoolManager::CurrentLevelData() {
    // The first sub-level is selection 2, so selection 3 reads subLevel[3 - 1 - 1], the second
    // entry.
    return isLevelShown && !IsMainSelected() ? MainLevel().subLevel[selectedSubLevel - kMainLevel - 1] : MainLevel();
}

std::string MaptoolManager::LevelName() const {
    return IsMainSelected() ? fmt::format("Level[{}]", currentLevel)
                            : fmt::format("Level[{} - {}]", currentLevel, selectedSubLevel);
}

bool MaptoolManager::RequireShownLevel(std::string_view action) {
    if (!isLevelShown) console->Complain(fmt::format("Cannot {}: {} is not loaded.", action, LevelName()));
    return isLevelShown;
}

// Besides making the texts, both calls may trim gaps off the end of the level's own lists.
void MaptoolManager::AnnounceEmptyIndex() {
    poketBallAnnounceText = PocketBallGaps(CurrentLevelData().poketBall);
    warpHoleAnnounceText = WarpHoleGaps(CurrentLevelData().warpHole);
}

// The notices start out empty, so that a stored level with gaps can be saved for as long as they are left alone.
void MaptoolManager::BoardEdited(bool checksGaps) {
    // PalettePanel reads both texts on boardChanged, so they have to be renewed before the signal.
    if (checksGaps) AnnounceEmptyIndex();
    boardChanged.Emit();
}

void MaptoolManager::ClearAllLevelData() {
    CurrentLevelData().ClearBoard();
    BoardEdited(true);
}

void MaptoolManager::ReturnDefaultState() {
    if (!RequireShownLevel("reset")) return;
    BoardEditing::MakeDefaultLevel(CurrentLevelData());
    LoadLevelData();
}

}  // namespace frelbix
