/*
 * Wears grass down layer by layer, and hides, moves or hands over the bunny in it. SetImage sets
 * the layers; SetState takes one, then redraws the rest or goes through CutAway, and ends by
 * raising the shared guard. A hop runs ShowBunnyOutAnimation on the block that loses the bunny and
 * ShowBunnyInAnimation on the one that gains it: the flags change at once, and timers let the
 * views catch up.
 */
#include "obstacles/jandi_block.h"

#include <fmt/core.h>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

constexpr int kGrassPoints = 100;
constexpr int kBunnyPoints = 200;
constexpr float kCrushSeconds = 1;
constexpr float kCollectSeconds = 0.833f;
constexpr float kCollectLift = 40;
// A hop is two of these: the bunny dives into one cell, and then comes up in the other.
constexpr float kHalfHopSeconds = 1;

}  // namespace

void Jandi_Block::SetImage(int index) {
    jandiIndex = index;
    ShowLayers();
    if (isAbleMoveBunny) SetActive(*Block()->IdleObj, false);
    Guard();
}

void Jandi_Block::SetState() {
    if (isFlag) return;
    Block()->InitBlock();
    isFlag = true;
    if (jandiIndex < 0) return;

    --jandiIndex;
    AudioManager::PlayEffect(SoundCommon::LEGO_BLOCK);
    SetActive(*Block()->IdleObj, false);
    if (jandiIndex < 0) {
        CutAway();
    } else {
        // This must come before the sound and ShowCrush, since both depend on the isAbleMoveBunny
        // that it sets.
        ShowLayers();
        if (isAbleMoveBunny) AudioManager::PlayEffect(SoundCommon::JANDI_BUNNY_IN);
        ShowCrush();
    }

    GuardAfterHit();
    Timer::After(kCrushSeconds, [this] {
        // Checked when the timer fires, not at the hit, so a layer or bunny that came or went
        // within the second counts. An uncovered bunny has its own view, and cut grass shows none.
        if (jandiIndex > 0 || (jandiIndex == 0 && !isBunny)) SetActive(*Block()->IdleObj, true);
    });
}

// The last layer has no room to hide a bunny, which comes out and sits out a turn.
void Jandi_Block::ShowLayers() {
    spriteRenderer->picture = ImageManager::Instance()->JandiImage[jandiIndex];
    isAbleMoveBunny = isBunny && jandiIndex == 0;
    if (isAbleMoveBunny) isAbleToReady = false;
    SetActive(*BunnyIdleObject, isAbleMoveBunny);
}

void Jandi_Block::CutAway() {
    // The bunny is counted first, while the block still stands in its cell. isBunny stays set, so
    // the award below is 200 in place of 100, not on top of it.
    if (isBunny) CollectBunny();
    Block()->InitBlock();
    ++GameGlobalData.quest_jandi_remove;
    DestroyManager::Instance()->ShowDestroyEffectAndDespawnBlock(Block(), false);
    Award(isBunny ? kBunnyPoints : kGrassPoints);
    if (!isBunny) ShowCrush();
}

void Jandi_Block::CollectBunny() {
    CountForGoals();
    ++GameGlobalData.quest_bunny_remove;
    isAbleMoveBunny = false;
    RemoveFirst(GameManager::Instance()->BunnyObjects, Block());
    AudioManager::PlayEffect(SoundCommon::BLOCK_COLLECT);
    const Vec3 position = ObjectUtils::GetPosCollectFX(Block()->Cell()) - Vec3(0, 0, kCollectLift);
    EffectPool().SpawnFor(kCollectSeconds, "FX_BHCollect_Lv1", position);
}

// The effects are named for the layers before the hit.
void Jandi_Block::ShowCrush() const {
    AudioManager::PlayEffect(SoundCommon::JANDI_BUNNY_POP);
    // The hit has already lowered jandiIndex: grass of three layers went from 2 to 1, and 1 + 2
    // gives Lv3.
    const std::string effect = isAbleMoveBunny ? "FX_BHCrush_Lv2_1" : fmt::format("FX_BHCrush_Lv{}", jandiIndex + 2);
    EffectPool().SpawnFor(kCrushSeconds, effect, ObjectUtils::GetPosFX(Block()->Cell()));
}

void Jandi_Block::ShowBunnyOutAnimation() {
    const Ref<HexaObject> block = Block();
    block->Attr().obstacleType = ObstacleType::None;
    isBunny = false;
    isAbleMoveBunny = false;
    SetActive(*BunnyIdleObject, false);
    SetActive(*block->IdleObj, false);

    EffectPool().DespawnAfter(kHalfHopSeconds, EffectPool().Spawn("FX_BHOut_Lv1", node));
    Timer::After(kHalfHopSeconds, [block] {
        // The flags changed at once, but the list keeps the block until the dive is over.
        RemoveFirst(GameManager::Instance()->BunnyObjects, block);
        SetActive(*block->IdleObj, true);
    });
}

void Jandi_Block::ShowBunnyInAnimation() {
    Block()->Attr().obstacleType = ObstacleType::Bunny;
    isBunny = true;
    isAbleMoveBunny = jandiIndex == 0;
    // An arriving bunny counts as having sat out its turn, unlike one that a hit has just
    // uncovered.
    if (isAbleMoveBunny) isAbleToReady = true;
    AudioManager::PlayEffect(SoundCommon::JANDI_BUNNY_IN);

    // A bunny can be caught on its way: the guard is shared, and a bubble may hand the turn back early.
    Timer::After(kHalfHopSeconds, [this] {
        if (HoldsBunny()) ShowArrival();
    });
    Timer::After(2 * kHalfHopSeconds, [this] {
        if (HoldsBunny()) EndArrival();
        // Cleared even if the bunny was caught on the way; otherwise the turn check would stay
        // marked as running.
        GameGlobalData.isCheckingTurn = false;
    });
}

bool Jandi_Block::HoldsBunny() const {
    // isBunny alone would not do, as CollectBunny leaves it set; the board lookup rules out a
    // block that has left its cell.
    return isBunny && BlockAt(Block()->Cell()) == Block();
}

void Jandi_Block::ShowArrival() const {
    const Ref<Node> effect = EffectPool().Spawn(fmt::format("FX_BHIn_Lv{}", jandiIndex + 1), node);
    EffectPool().DespawnAfter(kHalfHopSeconds, effect);
    AudioManager::PlayEffect(jandiIndex == 0 ? SoundCommon::JANDI_BUNNY_OUT : SoundCommon::JANDI_BUNNY_RUSTLE);
    SetActive(*Block()->IdleObj, false);
}

void Jandi_Block::EndArrival() const {
    AddUnique(GameManager::Instance()->BunnyObjects, Block());
    SetActive(*(jandiIndex == 0 ? BunnyIdleObject : Block()->IdleObj), true);
}

}  // namespace frelbix
