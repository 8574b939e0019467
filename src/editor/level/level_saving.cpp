// What the level editor writes: to the endpoint, and for a test play.
#include <fmt/format.h>

#include "editor/common/editor_console.h"
#include "editor/common/refill_check.h"
#include "editor/common/test_play.h"
#include "editor/level/alert_window.h"
#include "editor/level/level_row.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/saved_level.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

// The level is saved all the same: it may be on its way to something else.
void WarnOfEndlessRefill(EditorConsole& console, const Json& handOver) {
    // Its drop lines are numbered from 0.
    for (const std::string& finding : EndlessRefillIn(PrintJson(handOver), 0)) console.Complain("Warning : " + finding);
}

}  // namespace

// `then` runs only once the endpoint has accepted the save, so whatever was waiting for it does
// not go ahead after a failure.
void MaptoolManager::SaveMap(Callback then) {
    if (!RequireShownLevel("save")) return;
    const bool isMain = IsMainSelected();
    Json datas = Key();
    LevelRow::Write(datas, CurrentLevelData(), RandomDataToWrite(), isMain ? &MainLevel() : nullptr);
    const Json command = isMain ? EditorCommand::SaveLevel(isDB, currentLevel, datas)
                                : EditorCommand::SaveSubLevel(isDB, currentLevel, selectedSubLevel, datas);
    // The name and the row are captured as they are sent. Edits made before the reply therefore
    // still differ from savedRow and count as unsaved.
    client.Send(this, command, [this, isMain, then, name = LevelName(), row = RowText()](const auto& reply) {
        if (!reply) {
            return console->Complain(fmt::format("Saving {} failed: {}. It is not saved.", name, client.LastFailure()));
        }
        if (isMain) console->Say(fmt::format("Saved {} Data!", name));
        // If another level has been opened meanwhile, savedRow belongs to that one and is left
        // alone.
        if (isLevelShown && name == LevelName()) savedRow = row;
        if (then) then();
    });
    // Runs right after sending, without waiting for the reply.
    WarnOfEndlessRefill(*console, HandOver());
}

// A numbering with gaps holds the save back, and shows why.
void MaptoolManager::SaveThen(Callback then) {
    if (poketBallAnnounceText.empty() && warpHoleAnnounceText.empty()) return SaveMap(std::move(then));
    alert->AlertWindowEmptyIndexActive();
}

std::string MaptoolManager::RowText() {
    Json datas = Json::object();
    const bool isMain = IsMainSelected();
    // Converts into a local text instead of calling RandomDataToWrite, so that a mere comparison
    // does not change randomData.
    const std::string random = isMain ? randomWeights.ConvertRandomDataToText() : randomData;
    LevelRow::Write(datas, CurrentLevelData(), random, isMain ? &MainLevel() : nullptr);
    return PrintJson(datas);
}

// The new sub-level is listed at once, and taken back if the endpoint refuses it.
void MaptoolManager::SubLevelPlus() {
    if (!RequireShownLevel("add a sub-level")) return;
    MainLevel().subLevel.emplace_back();
    ShowSelection();
    const int level = currentLevel;
    // Counted after the new entry is in: with two sub-levels before, there are now three, and the
    // new order is 4.
    const int order = static_cast<int>(MainLevel().subLevel.size()) + kMainLevel;
    // The level and order are copied, since the selection may have moved on by the time the reply
    // comes.
    client.Send(this, EditorCommand::AddSubLevel(isDB, level, order), [=, this](const auto& reply) {
        if (reply) return;
        console->Complain(fmt::format("Adding Level[{} - {}] failed: {}.", level, order, client.LastFailure()));
        std::vector<FRXLevel>& subLevels = totalLevel[level - 1].subLevel;
        // The list may have become shorter since, for instance when the level was left and its
        // sub-levels were cleared. Then there is nothing to take back.
        if (std::ssize(subLevels) + kMainLevel < order) return;
        // The refused sub-level, or a later one, is open and cannot just be cut away. Opening the
        // main level clears the list and reads its count anew.
        if (level == currentLevel && selectedSubLevel >= order) return ReopenMainLevel();
        // A refused order 4 leaves two entries, the orders 2 and 3. Any that were added after it
        // go as well.
        subLevels.resize(order - kMainLevel - 1);
        ShowSelection();
    });
}

// The later sub-levels move up, so a save under the old orders would overwrite the wrong one.
void MaptoolManager::DeleteSubMap() {
    if (IsMainSelected() || !RequireShownLevel("delete")) return;
    const Json command = EditorCommand::DeleteSubLevel(isDB, currentLevel, selectedSubLevel);
    client.Send(this, command, [this, level = currentLevel, name = LevelName()](const auto& reply) {
        if (!reply) return console->Complain(fmt::format("Deleting {} failed: {}.", name, client.LastFailure()));
        console->Say(fmt::format("Deleted {}.", name));
        // The kept row is matched by its order, which may now belong to a different sub-level.
        testPlayed.reset();
        // Also applies when another sub-level of this level was chosen meanwhile, as its order may
        // have changed too.
        if (level == currentLevel && !IsMainSelected()) ReopenMainLevel();
    });
}

// Whatever is being read meanwhile is overtaken.
void MaptoolManager::ReopenMainLevel() {
    // OpenLevel would turn back while this is set.
    isServerNetworking = false;
    LoadMap(currentLevel - 1);
}

// The levels are added at once and stay in the list even if storing the stage fails, which is only
// reported.
void MaptoolManager::CreateNewStage() {
    if (isServerNetworking || totalLevel.empty()) return;
    AddStages(1);
    console->Say("Create New Stage Complete!");
    // Taken after AddStages, so it is the number of the new stage, counting from 1.
    const int stage = static_cast<int>(totalLevel.size()) / kLevelsInStage;
    client.Send(this, EditorCommand::AddStage(stage, true), [this, stage](const auto& reply) {
        if (!reply) console->Complain(fmt::format("Storing stage {} failed: {}.", stage, client.LastFailure()));
    });
}

void MaptoolManager::GameStart() {
    if (!RequireShownLevel("play")) return;
    const FRXLevel& level = CurrentLevelData();
    if (level.TileCount() == 0) return console->Complain("Cannot play an empty board.");

    SavedLevel& saved = *SavedLevel::Instance();
    // The level is kept as an index from 0, as OpenLevel takes it, but the sub-level as its order.
    saved.savedLevel = currentLevel - 1;
    saved.savedSubLevel = selectedSubLevel;
    saved.savedMode = level.mode;
    saved.savedDropAtStart = level.dropAtStart;
    // Hands over the row as last loaded or saved, not as it is now, so that changes made before
    // the test play still show as unsaved afterwards.
    saved.savedRow = savedRow;
    StartTestPlay(HandOver());
}

// A sub-level is played with the star scores and moves of its main level.
Json MaptoolManager::HandOver() {
    Json datas = isMapExist ? Json::object() : Json{{"gid", currentLevel}};
    LevelRow::Write(datas, CurrentLevelData(), RandomDataToWrite(), &MainLevel());
    if (IsMainSelected()) datas["sub_cnt"] = MainLevel().subLevel.size();

    Json params = {{"op", isMapExist ? "update" : "insert"}};
    if (isMapExist) params["where"] = Key();
    params["from"] = IsMainSelected() ? EditorCommand::MainTable(isDB) : EditorCommand::SubTable(isDB);
    params["datas"] = std::move(datas);
    return {{"id", 0}, {"params", std::move(params)}};
}

Json MaptoolManager::Key() const {
    Json key = {{"gid", currentLevel}};
    if (!IsMainSelected()) key["order"] = selectedSubLevel;
    return key;
}

// For a main level this first renews randomData from the weights, so the call changes state. A
// sub-level writes the text it holds unchanged.
const std::string& MaptoolManager::RandomDataToWrite() {
    if (IsMainSelected()) randomData = randomWeights.ConvertRandomDataToText();
    return randomData;
}

}  // namespace frelbix
