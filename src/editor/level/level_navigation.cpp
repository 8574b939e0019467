// Choosing a level, reading it and putting it on the board.
#include <fmt/format.h>

#include "editor/common/editor_console.h"
#include "editor/common/unsaved_question.h"
#include "editor/level/level_row.h"
#include "editor/level/maptool_manager.h"
#include "editor/level/saved_level.h"
#include "engine/draw/text.h"
#include "engine/node_state.h"
#include "engine/widgets/dropdown.h"
#include "platform/log.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

constexpr int kFadeSteps = 10;
constexpr float kFadeStepSeconds = 0.05f;

// Each complaint is logged, but the console gets only the first with a count: three of them end in
// "(and 2 more)".
void Report(EditorConsole& console, const Complaints& complaints) {
    for (const std::string& complaint : complaints) Log::Warning("[Maptool] {}", complaint);
    if (complaints.empty()) return;
    const std::size_t others = complaints.size() - 1;
    console.Complain(complaints.front() + (others > 0 ? fmt::format(" (and {} more)", others) : ""));
}

}  // namespace

void MaptoolManager::ListLevels() {
    StartLoad();
    client.Read(this, EditorCommand::ListLevels(isDB), [this](const auto& reply) { OnAllMapRequestFinished(reply); });
}

// There is always room for a new level: a whole number of stages is followed by an empty one.
void MaptoolManager::OnAllMapRequestFinished(const std::optional<EditorReply>& reply) {
    if (!reply) return FailLoad("the list of levels", client.LastFailure());
    if (const std::string fault = reply->ListFault(); !fault.empty()) {
        FailLoad("the list of levels", "it is too long");
        return console->Complain(fault);
    }
    // The division rounds down before the 1 is added. If a stage had 10 levels, 20 listed levels
    // would give 3 stages, and so would 25.
    AddStages(reply->levelCount / kLevelsInStage + 1);
    // Must come before OpenLevel, which turns back while this flag is set.
    isServerNetworking = false;
    OpenLevel(SavedLevel::Instance()->savedLevel);
}

void MaptoolManager::AddStages(int count) {
    for (int added = 0; added < count * kLevelsInStage; ++added) {
        totalLevel.emplace_back();
        levelDropdown->AddOption(LevelCaption(static_cast<int>(totalLevel.size())));
    }
}

void MaptoolManager::LoadMap(int level) {
    AskThen([this, level] { OpenLevel(level); });
}

void MaptoolManager::LoadSubMap(int num) {
    AskThen([this, num] { OpenSubLevel(num); });
}

// The drop-downs show the level on the board again while the question waits, and after a "Cancel".
void MaptoolManager::AskThen(Callback proceed) {
    if (!question->ProceedOrAsk(UnsavedWork(), std::move(proceed), [this](Callback then) { SaveThen(then); }))
        ShowSelection();
}

// Compares the whole row as it would be written now with the one kept at the last load or save. An
// empty result means that there is nothing to lose, as while no level is shown.
std::string MaptoolManager::UnsavedWork() {
    if (!isLevelShown || RowText() == savedRow) return "";
    return LevelName() + " has changes that are not saved.";
}

// Takes an index from 0, while currentLevel counts from 1. It asks nothing about unsaved changes;
// LoadMap does that first.
void MaptoolManager::OpenLevel(int level) {
    if (isServerNetworking || totalLevel.empty() || level < 0) return ShowSelection();
    // A level of a stage that was added by hand may have been played although the endpoint does not list it.
    while (level >= std::ssize(totalLevel)) AddStages(1);
    CurrentLevelData().ClearBoard();
    // currentLevel still names the level being left, so this has to happen before it moves on.
    totalLevel[currentLevel - 1].subLevel.clear();
    // A row without random weights leaves randomData alone, so the text of the level before would
    // otherwise be taken for this one's.
    randomData.clear();
    currentLevel = level + 1;
    selectedSubLevel = kMainLevel;
    StartLoad();

    const SavedLevel& saved = *SavedLevel::Instance();
    // The kept row belongs to the level that was played, and is dropped when another one is
    // opened.
    if (saved.savedLevel != level) testPlayed.reset();
    // A played main level is shown straight from the kept row, without a read. After a played
    // sub-level the main level is read as usual, and the row waits until that sub-level is opened.
    // The exchange empties testPlayed, so the row is used once.
    if (testPlayed && saved.savedSubLevel <= kMainLevel) return LoadMapDataToShow(*std::exchange(testPlayed, {}), true);
    Read(EditorCommand::ReadLevel(isDB, currentLevel));
}

void MaptoolManager::OpenSubLevel(int num) {
    if (isServerNetworking || totalLevel.empty()) return ShowSelection();
    // Entry 0 of the drop-down is the main level; entry 1 is the sub-level of order 2.
    if (num == 0) return OpenLevel(currentLevel - 1);
    selectedSubLevel = num + 1;
    StartLoad();
    Read(EditorCommand::ReadSubLevel(isDB, currentLevel, selectedSubLevel));
}

void MaptoolManager::StartLoad() {
    isServerNetworking = true;
    isLevelShown = false;
    blankLevel = {};
    // A fade left over from the load before would go on dimming the loading sign and then hide it
    // in the middle of this load.
    StopAllRoutines();
    loadingObject->color = kWhite;
    SetActive(*loadingObject->node, true);
    SetActive(*failureNotice, false);
    ShowSelection();
    loadStarted.Emit();
}

// A sub-level that has been played comes back as it was played, saved or not.
void MaptoolManager::Read(const Json& command) {
    client.Read(this, command, [this](const std::optional<EditorReply>& reply) {
        if (!reply) return FailLoad(LevelName(), client.LastFailure());
        const bool wasPlayed = testPlayed && SavedLevel::Instance()->savedSubLevel == selectedSubLevel;
        LoadMapDataToShow(wasPlayed ? *std::exchange(testPlayed, {}) : *reply, wasPlayed);
    });
}

// isLevelShown stays false after a failure, so no unsaved work is reported, and LevelSelect
// accepts the same level again.
void MaptoolManager::FailLoad(const std::string& what, const std::string& why) {
    isServerNetworking = false;
    SetActive(*loadingObject->node, false);
    failureText->text = fmt::format("Loading {} failed: {}.", what, why);
    SetActive(*failureNotice, true);
    console->Complain(failureText->text);
}

void MaptoolManager::LoadMapDataToShow(const EditorReply& row, bool isHandOver) {
    isLevelShown = true;
    const SavedLevel& saved = *SavedLevel::Instance();
    FRXLevel& level = CurrentLevelData();
    Complaints complaints;
    LevelRow::ReadBoard(level, row, saved.savedDropAtStart, complaints);
    // Replaces whatever mode ReadBoard took from the row.
    if (isHandOver) level.mode = saved.savedMode;
    if (IsMainSelected()) {
        LevelRow::ReadScoresAndMoves(level, row, complaints);
        if (row.texts.contains("sub_cnt")) complaints.emplace_back("Skipped sub_cnt, which is not a bare number");
        // Only the number of sub-levels is known here. They are blank until opened, but
        // ShowSelection needs the count to list them, so this precedes LoadLevelData.
        level.subLevel.resize(row.subLevelCount.value_or(0));
    }
    if (!row.Text("random_data").empty()) {
        randomData = row.Text("random_data");
        randomWeights = RandomWeights::ParseRandomDataString(randomData, complaints);
        if (randomWeights.IsUnreadable())
            console->Say("Its random weights cannot all be read. They are saved as they were until one is changed.");
    }

    if (!row.Text("fence_data").empty()) console->Say("This level has fences. They are not shown, and are kept.");
    Report(*console, complaints);
    LoadLevelData();
    // A level that comes back from its test play is as unsaved as it was when it left.
    savedRow = isHandOver ? SavedLevel::Instance()->savedRow : RowText();
}

void MaptoolManager::LoadLevelData() {
    poketBallAnnounceText = warpHoleAnnounceText = "";
    stageTxt->text = StageCaptionOf(currentLevel);
    // Without this, a level that has no weights would keep those parsed for an earlier one.
    if (randomData.empty()) randomWeights = {};
    randomWeights.isApply = !randomData.empty();
    console->Say(fmt::format("Loading {} Complete.", LevelName()));
    ShowSelection();
    // isServerNetworking is still set during this signal, so a handler that calls OpenLevel or
    // OpenSubLevel is turned back.
    levelShown.Emit();
    isServerNetworking = false;
    StartRoutine(FadeLoadingText());
}

// The alpha goes from 0.9 down to 0 in ten steps of 0.05 seconds, about half a second in all.
// StartLoad restores the full colour.
Routine MaptoolManager::FadeLoadingText() {
    for (int step = kFadeSteps - 1; step >= 0; --step) {
        loadingObject->color.a = float(step) / kFadeSteps;
        co_await Seconds(kFadeStepSeconds);
    }
    SetActive(*loadingObject->node, false);
}

void MaptoolManager::ShowSelection() {
    // StartLoad comes here even before the list of levels has arrived, when there is no current
    // level to index.
    if (totalLevel.empty()) return;
    std::vector<std::string> entries;
    // Level 12 with two sub-levels lists "12 - 1", "12 - 2" and "12 - 3". The values are set
    // silently, as this only mirrors the selection and must not start a load.
    for (std::size_t order = kMainLevel; order <= totalLevel[currentLevel - 1].subLevel.size() + kMainLevel; ++order) {
        entries.push_back(fmt::format("{} - {}", currentLevel, order));
    }
    subLevelDropdown->SetOptions(std::move(entries));
    subLevelDropdown->SetValueSilently(selectedSubLevel - kMainLevel);
    levelDropdown->SetValueSilently(currentLevel - 1);
}

// The drop-downs keep a value within their entries, and start a load only when it is a new one.
void MaptoolManager::LevelUp() {
    // Entries count from 0 and levels from 1, so currentLevel is already the index of the next
    // level: from level 5, which is entry 4, up sets 5 and down sets 3. The sub-level steps work
    // the same way.
    levelDropdown->SetValue(currentLevel);
}

void MaptoolManager::LevelDown() {
    levelDropdown->SetValue(currentLevel - 2);
}

void MaptoolManager::SubLevelUp() {
    subLevelDropdown->SetValue(selectedSubLevel);
}

void MaptoolManager::SubLevelDown() {
    subLevelDropdown->SetValue(selectedSubLevel - 2);
}

void MaptoolManager::LevelSelect(int levelNumber) {
    if (isServerNetworking || totalLevel.empty()) return;
    Log::Info("Load level{}", levelNumber);
    const int level = std::clamp(levelNumber, 1, static_cast<int>(totalLevel.size()));
    // Choosing the main level that is already on the board does nothing, but it is read again if
    // its load failed or a sub-level is selected.
    if (level != currentLevel || !IsMainSelected() || !isLevelShown) LoadMap(level - 1);
}

void MaptoolManager::Retry() {
    // An empty list means that the list itself was not loaded, so there is no level to read yet.
    if (totalLevel.empty()) return ListLevels();
    OpenSubLevel(selectedSubLevel - kMainLevel);
}

}  // namespace frelbix
