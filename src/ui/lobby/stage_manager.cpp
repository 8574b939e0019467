/*
 * Builds the level list from a fixed set of row nodes and hands them to the scroll view, which
 * calls GetReplaceObject whenever it reuses one. The level list must be loaded first, because its
 * size sets the number of rows and decides which balls show.
 */
#include "ui/lobby/stage_manager.h"

#include "engine/node.h"
#include "platform/log.h"
#include "services/local_data_manager.h"
#include "services/network_manager.h"
#include "ui/lobby/dynamic_scroll_rect.h"
#include "ui/lobby/level_ball_list.h"

namespace frelbix {
namespace {

constexpr int kRowObjects = 11;
constexpr int kPerRow = LevelBallList::kLevelsPerRow;
// From this level on the list opens scrolled, with the top of the player's row this far above the middle of the view.
constexpr int kFirstScrolledLevel = 9;
constexpr float kPlayerRowHeight = 359;

Ref<Node> GetReplaceObject(Ref<Node> row, int index) {
    // List indexes count from 0 but rows count from 1.
    row->Get<LevelBallList>()->SetItem(index + 1);
    return row;
}

}  // namespace

void StageManager::InitLevelball() {
    const Ref<Node> contents = dynamicScrollRect->content;
    std::vector<Ref<Node>> rows;
    for (int index = 0; index < kRowObjects; ++index) {
        const Ref<Node> row = contents->AddChild("Row");
        Assemble([&] { rowTemplate(row); });
        // The scroll view expects its first rows already filled; it hides those beyond the end of
        // the list.
        rows.push_back(GetReplaceObject(row, index));
    }

    const int levelCount = static_cast<int>(NetworkManager::Instance()->levelInfoList.size());
    emptyNotice->SetActive(levelCount == 0);
    dynamicScrollRect->Init({.GetReplaceObject = GetReplaceObject,
                             .firstObjects = std::move(rows),
                             .maxListCount = (levelCount + kPerRow - 1) / kPerRow,
                             .itemSize = kRowHeight,
                             .listStartEventOffset = kRowHeight});

    const int myLevel = LocalDataManager::Instance()->myLevel;
    const int playerRow = (myLevel - 1) / kPerRow;
    // Level 9 is in row 2 counted from 0, so the content moves to 2 * 176 + 359 = 711. The rows
    // still start at index 0, and the scroll view's next frame step recycles them as far as
    // needed.
    if (myLevel >= kFirstScrolledLevel)
        contents->SetAnchoredPosition({0, float(playerRow) * kRowHeight + kPlayerRowHeight});
}

Picture StageManager::TrophyOf(int level) const {
    const int trophy = LocalDataManager::Instance()->GetUserTrophy(level);
    // Saved trophies 1 to 3 map to pictures 0 to 2; any other value is logged and shown as the
    // first picture.
    if (trophy >= 1 && trophy <= std::ssize(trophyImage)) return trophyImage[trophy - 1];
    Log::Warning("[Lobby] the saved trophy of level {} is {}, which is none", level, trophy);
    return trophyImage.front();
}

}  // namespace frelbix
