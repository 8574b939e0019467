/*
 * Chooses the next scripted step and keeps the place in the script. Check stores the level's rows,
 * clears the screen and has ShowTutorial find the row whose order equals currentOrderId, which
 * moves on past each row taken. Ending a step drops isTutorial until another is shown. Once isSkip
 * is set, neither Check nor CLoseNextStep brings up a further step.
 */
#include "ui/ingame/tutorial_manager.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "engine/node_state.h"
#include "level/game_options.h"
#include "platform/log.h"
#include "services/network_manager.h"
#include "ui/ingame/tutorial_step.h"

namespace frelbix {
namespace {

using Rows = std::vector<TutorialInfo_Json>;

template <class Test>
Rows RowsWhoseId(Test passes) {
    Rows rows;
    if (IsTestPlay()) return rows;
    for (const TutorialInfo_Json& row : NetworkManager::Instance()->tutorialList) {
        // Rows with another location are ignored, and so is the whole list in a test play.
        if (row.location == 0 && passes(row.gid)) rows.push_back(row);
    }
    return rows;
}

Rows RowsOf(int level) {
    return RowsWhoseId([=](int gid) { return gid == level; });
}

Rows RowsOf(int level, int subIdx) {
    // The gid holds the level above its last five digits and the sub-index in the last one:
    // 1200003 is level 12, sub-index 3. The digits between are not looked at.
    return RowsWhoseId([=](int gid) { return gid / 100000 == level && gid % 10 == subIdx; });
}

// A tool is taught only on the player's newest level, and only if there is one to use.
bool CanTeachTool(const TutorialInfo_Json& row) {
    const auto& user = NetworkManager::Instance()->userInfo;
    if (!user) {
        Log::Warning("[Tutorial] there is no user record to check tool {} against", row.item_index);
        return false;
    }
    // Only an entry with a count below 1 rules the tool out; a tool that the list does not mention
    // passes.
    const auto hasRunOut = [&](const MyItem_Json& item) { return item.iid == row.item_index && item.item_cnt < 1; };
    return std::ranges::none_of(user->myItemList, hasRunOut) && row.gid == user->game_level;
}

}  // namespace

void TutorialManager::firstCheckTutorial(int level) {
    GameGlobalData.isTutorial = !RowsOf(level).empty();
}

void TutorialManager::firstCheckTutorialSubLevel(int level, int subIdx) {
    GameGlobalData.isTutorial = !RowsOf(level, subIdx).empty();
    // The sub-levels share this manager, so the script starts again from its first step.
    currentOrderId = 1;
}

bool TutorialManager::CheckInGameTutotrial(int level) {
    return !GameGlobalData.isChallenge && Check(RowsOf(level));
}

bool TutorialManager::Check(Rows rows) {
    if (isSkip) return false;
    nowTutorialList = std::move(rows);
    if (nowTutorialList.empty()) return false;
    CleanUp();
    return ShowTutorial();
}

// Steps are found by their order alone, so a gap in the numbers ends the tutorial.
bool TutorialManager::ShowTutorial() {
    while (true) {
        const auto row = std::ranges::find(nowTutorialList, currentOrderId, &TutorialInfo_Json::order);
        if (row == nowTutorialList.end()) return false;
        // Moves on before the row is read, so an unreadable row is passed over: if step 2 cannot
        // be read, the loop goes on to 3.
        ++currentOrderId;
        const std::optional<TutorialStep> step = TutorialStep::Read(*row);
        if (!step) continue;
        if (row->item_index >= 1 && !CanTeachTool(*row)) {
            // A tool that cannot be taught ends the whole tutorial, not just this step, because
            // SkipButton sets isSkip.
            SkipButton();
            return false;
        }
        GameGlobalData.isTutorial = true;
        Show(*row, *step);
        AudioManager::PlayEffect(SoundCommon::TUTORIAL);
        return true;
    }
}

void TutorialManager::CLoseNextStep() {
    EndStep();
    if (!isSkip) ShowTutorial();
}

void TutorialManager::CloseTutorial() {
    // Switch is off during an explanation and when no step is up, so nothing happens then.
    if (IsActive(*Switch)) EndStep();
}

void TutorialManager::SkipButton() {
    isSkip = true;
    EndStep();
}

void TutorialManager::EndStep() {
    CleanUp();
    // When CLoseNextStep goes on to another step, ShowTutorial sets this again.
    GameGlobalData.isTutorial = false;
}

}  // namespace frelbix
