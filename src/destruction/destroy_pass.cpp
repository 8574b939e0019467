#include <algorithm>

#include "board/create_manager.h"
#include "board/tile_object.h"
#include "core/publish_setting.h"
#include "core/timeline_manager.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "destruction/points.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "level/game_manager.h"
#include "match/match_manager.h"

namespace frelbix {
namespace {

constexpr float kSecondsBetweenFirings = 0.5f;
constexpr int kMaxComboCount = 9;

bool AreEffectsRunning() {
    return !MatchManager::Instance()->effectSpecialList.empty();
}

// A layer keeps its cell, so no special block is made there.
bool CanBeMade(const Data_SpecialMatch& special) {
    const Ref<HexaObject> occupant = BlockAt({special.posX, special.posY});
    return !occupant || occupant->IsUnlayered();
}

// Making a special block holds off the end check, so the last one ends the cycle in its place. If none can be made the
// end check does run, and must be the only one to.
void MakeSpecialBlocks(const SpecialMatchList& specials) {
    const bool isAnyMade = std::ranges::any_of(specials, CanBeMade);
    for (const Data_SpecialMatch& special : specials) {
        const bool endsCycle = isAnyMade && &special == &specials.back();
        CreateManager::Instance()->MakeSpecialBlock(
            special.specialMatchColorType, special.specialMatchType, special.sourceBlocks, {special.posX, special.posY},
            endsCycle ? Callback(DestroyManager::OnCompleteMakeSpecialBlock) : Callback());
    }
}

}  // namespace

void DestroyManager::OnCreate() {
    for (const Ref<Node>& view : {BlockBlocker, combo3, combo5, combo7, combo9}) SetActive(*view, false);
}

void DestroyManager::DestoryBlocks_re(BlockList matchList, const SpecialMatchList& specialMatchList, bool isAround,
                                      Ref<HexaObject> pogoOBject) {
    SetPhase(EventType::Destroy_Start);
    std::erase(matchList, nullptr);
    if (pogoOBject) {
        if (!matchList.empty()) matchList.back()->Attr().isChangePogo = true;
        _deleteList.push_back(pogoOBject);
    }
    std::erase_if(matchList, IsUntouchable);

    bool hasFired = false;
    for (const Ref<HexaObject>& block : Gather(matchList, isAround)) hasFired |= Fire(block);
    MakeSpecialBlocks(specialMatchList);

    if (hasFired) {
        SetActive(*BlockBlocker, true);
        MarkGathered();
        return;
    }
    if (!AreEffectsRunning()) {
        DestroyGathered();
        ++GameManager::Instance()->ComboCount;
    }
    ScheduleEndCheck();
}

Routine DestroyManager::DestoryBlocks_reByRainBow(BlockList matchList, SpecialMatchList specialMatchList,
                                                  bool isAround) {
    SetPhase(EventType::Destroy_Start);
    SetActive(*BlockBlocker, true);
    std::erase(matchList, nullptr);
    for (const Ref<HexaObject>& block : matchList) {
        if (IsUntouchable(block)) block->InitBlock();
    }

    // All are gathered before the first fires, so that none of them sets off another before its turn.
    const BlockList queue = Gather(matchList, isAround);
    bool hasFired = false;
    for (const Ref<HexaObject>& block : queue) {
        if (!Fire(block)) continue;
        hasFired = true;
        co_await Seconds(kSecondsBetweenFirings);
    }
    MakeSpecialBlocks(specialMatchList);

    if (hasFired) {
        MarkGathered();
    } else if (!AreEffectsRunning()) {
        DestroyGathered();
    }
    ++GameManager::Instance()->ComboCount;
    ScheduleEndCheck();
}

void DestroyManager::OnCompleteMakeSpecialBlock() {
    if (CurrentPhase() == EventType::SpecialBlockEffect_Start || AreEffectsRunning()) return;
    SetPhase(EventType::MakingSpecialBlock_End);
}

// Returns the blocks that are new to this cycle: only they may fire.
BlockList DestroyManager::Gather(const BlockList& blocks, bool isAround) {
    BlockList newcomers;
    for (const Ref<HexaObject>& block : blocks) {
        if (AddUnique(_deleteList, block)) newcomers.push_back(block);
        if (isAround) block->Attr().isAround = true;
    }
    return newcomers;
}

// True only if a follow-up pass is on its way; otherwise nothing would carry the cycle on.
bool DestroyManager::Fire(Ref<HexaObject> block) {
    const bool isFireable = block->Attr().isSpecialBlock && block->Attr().isRemoveAble && block->IsUnlayered();
    if (!isFireable) return false;
    // Also when it sets nothing off, like a bomb: because of it, the caller has left the points to the chain.
    specialblock = block;
    return GetBlockBySpecialBlock(block);
}

void DestroyManager::MarkGathered() {
    std::erase_if(_deleteList, IsInactivePocketBall);
    for (const Ref<HexaObject>& block : _deleteList) block->SetDeleteBlock();
}

void DestroyManager::DestroyGathered() {
    SetActive(*BlockBlocker, false);
    if (specialblock) {
        const auto bare = std::ranges::count_if(_deleteList, &HexaObject::IsUnlayered);
        const int points = kPointsPerBlock * (static_cast<int>(bare) + blocksTakenEarly);
        ScoreManager::Instance()->AddScore(points, std::exchange(specialblock, nullptr), false);
    }
    FlyExceptList.clear();

    // Destroying one block may take others off the list.
    while (!_deleteList.empty()) {
        const Ref<HexaObject> block = _deleteList.front();
        _deleteList.erase(_deleteList.begin());
        if (!IsInactivePocketBall(block)) DestroyBlock(block);
    }
    uncountedBlocks.clear();
    blocksTakenEarly = 0;

    for (const Ref<TileObject>& tile : std::exchange(_fenceDeleteList, {})) tile->SetFenceTile();
}

void DestroyManager::ScheduleEndCheck() {
    Timer::After(PublishSetting::Instance()->deleteSpeed, [this] { EndCheck(); });
}

void DestroyManager::EndCheck() {
    const EventType phase = CurrentPhase();
    if (phase == EventType::SpecialBlockEffect_Start || phase == EventType::MakingSpecialBlock_Start) return;
    if (AreEffectsRunning()) return;

    PraiseCombo();
    const Ref<GameManager> game = GameManager::Instance();
    game->ComboCount = std::min(game->ComboCount, kMaxComboCount);
    game->InitTile();
    SetPhase(EventType::Destroy_End);
}

}  // namespace frelbix
