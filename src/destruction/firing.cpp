/*
 * Fires a special block: plays its effect, works out what it hits and schedules the pass that
 * follows. Each firing adds an entry to `effectSpecialList`, and its FollowUp takes one off, which
 * is how a pass can tell whether other effects are still running.
 */
#include "board/create_manager.h"
#include "board/object_utils.h"
#include "core/timeline_manager.h"
#include "destruction/blast.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "engine/timer.h"
#include "match/match_manager.h"
#include "ui/ingame/tutorial_manager.h"

namespace frelbix {
namespace {

// A boomerang's target is marked as the boomerang comes down, this long before it lands.
constexpr float kDescentSeconds = 0.2f;

void MarkHits(const BlockList& hits, float afterSeconds) {
    for (const Ref<HexaObject>& block : hits) {
        if (IsBareWildBlock(block) || IsUntouchable(block)) continue;
        if (afterSeconds > 0) {
            Timer::After(afterSeconds, [block] { block->SetDeleteBlock(); });
        } else {
            block->SetDeleteBlock();
        }
    }
}

void FollowUp(const BlockList& hits, bool isAround) {
    const Ref<DestroyManager> destroyer = DestroyManager::Instance();
    destroyer->UseColorList.clear();
    std::vector<int>& runningEffects = MatchManager::Instance()->effectSpecialList;
    // Must come before the pass, which destroys nothing while entries remain. With two effects
    // running, the first follow-up leaves 1 and only gathers; the second leaves 0 and, if it fires
    // nothing new, destroys everything.
    if (!runningEffects.empty()) runningEffects.pop_back();

    SetPhase(EventType::SpecialBlockEffect_End);
    destroyer->DestoryBlocks_re(hits, {}, isAround);
}

}  // namespace

bool DestroyManager::GetBlockBySpecialBlock(Ref<HexaObject> block) {
    if (!block || block->Type() == BlockType::Normal) return false;
    AddUnique(_deleteList, block);
    block->SetDeleteBlock();

    const bool isWild = block->Type() == BlockType::Rainbow;
    const bool isBoomerang = block->Type() == BlockType::Fly;
    BlockList hits;
    float seconds = 0;
    if (isWild) {
        seconds = EffectUFO(block, hits);
    } else if (isBoomerang) {
        hits = {ChooseFlyTarget(block)};
        seconds = ShowFlyBlockFX(block, hits.front());
    } else if (IsSpecial(block->Type())) {
        seconds = ShowSpecialBlockFX(block);
        hits = BlastOf(block);
    }
    // Without an effect no entry is added and no pass is scheduled, so the caller has to carry the
    // cycle on.
    if (seconds <= 0) return false;

    MatchManager::Instance()->effectSpecialList.push_back(1);
    if (!isWild) SetPhase(EventType::SpecialBlockEffect_Start);

    MarkHits(hits, isBoomerang ? seconds - kDescentSeconds : 0);
    SpareWildBlocks(hits);
    // What is already gathered needs no second pass, and could not fire in it anyway.
    std::erase_if(hits, [this](Ref<HexaObject> hit) { return Contains(_deleteList, hit); });
    Timer::After(seconds, [hits, isWild] { FollowUp(hits, isWild); });
    return true;
}

Ref<HexaObject> DestroyManager::ChooseFlyTarget(Ref<HexaObject> boomerang) {
    // Keeps the boomerang from flying to a block that is going anyway. The list lasts until the
    // gathered blocks are destroyed, so later boomerangs avoid this target too.
    for (const Ref<HexaObject>& doomed : _deleteList) AddUnique(FlyExceptList, doomed);

    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The tutorial's target is taken even if it is on the except list.
    Ref<HexaObject> target = tutorial->isBoomerang ? BlockAt(tutorial->bmData) : nullptr;
    if (!target) target = ObjectUtils::GetRandomBlockByFly(boomerang, FlyExceptList);
    AddUnique(FlyExceptList, target);
    return target;
}

}  // namespace frelbix
