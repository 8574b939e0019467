/*
 * Plays the show of a wild block: a saucer appears, sends one beam to each target in turn, and a
 * burst closes it. Callers follow it through two callbacks, one for each beam that arrives and one
 * for the burst. The routine raises BlockBlocker but does not lower it; that is left to others.
 */
#include "destruction/wild_show.h"

#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "destruction/destroy_manager.h"
#include "destruction/effect_dressing.h"
#include "engine/animation/animator.h"
#include "engine/component.h"
#include "engine/node_state.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace frelbix {
namespace {

struct Ending {
    float pauseSeconds;
    float burstSeconds;
};

constexpr Ending kVanishing{0.5f, 0.3f};
constexpr Ending kFlyingOff{0.2f, 0.5f};
constexpr float kBeamFlightSeconds = 0.35f;
constexpr float kBurstDepth = -748;

Ref<Node> SendBeam(const WildShow& show, Ref<HexaObject> target) {
    const Ref<Node> beam = SpawnOnCell(EffectPool(), GameUtils::PREFAB_WILD_LINE, show.cell);
    Tween::LocalMove(beam, ObjectUtils::GetPosFX(target->Cell()), kBeamFlightSeconds);
    // The timer keeps its own copy of the callback and the target, so it does not depend on the
    // caller's show.
    Timer::After(kBeamFlightSeconds, [arrive = show.onBeamArrives, target] { arrive(target); });
    return beam;
}

void EndHover(Ref<Node> saucer) {
    EffectPool().Despawn(saucer);
    AudioManager::StopEffect(SoundCommon::WILD_RAISER);
}

}  // namespace

void ReadyForDeletion(Ref<HexaObject> block) {
    block->SetDeleteBlock();
    block->StartWildAni(true);
}

// Takes the show by value, because a coroutine must own what it reads after a wait.
Routine PlayWildShow(WildShow show) {
    SetActive(*DestroyManager::Instance()->BlockBlocker, true);
    const Ref<Node> saucer = EffectPool().Spawn(GameUtils::PREFAB_WILD_ACTION_A);
    LocalPosition(*saucer) = ObjectUtils::GetPosCollectFX(show.cell);
    AudioManager::PlayEffect(SoundCommon::WILD_RAISER);

    std::vector<Ref<Node>> beams;
    for (const Ref<HexaObject>& target : show.targets) {
        beams.push_back(SendBeam(show, target));
        co_await Seconds(WildShow::kSecondsPerBeam);
    }
    const Ending ending = show.saucerFliesOff ? kFlyingOff : kVanishing;
    // Comes on top of the loop's waits. The burst thus falls at count * kSecondsPerBeam +
    // BeamSeconds + 0.5 for a saucer that stays, and passes a delay of BeamSeconds + 1.4 once the
    // beams' steps exceed 0.9 seconds.
    co_await Seconds(WildShow::BeamSeconds(show.targets) + ending.pauseSeconds);

    const Ref<Node> burst = SpawnOnCell(EffectPool(), GameUtils::PREFAB_WILD_BOOM, show.cell);
    LocalPosition(*burst).z = kBurstDepth;
    for (const Ref<Node>& beam : beams) EffectPool().Despawn(beam);
    if (show.saucerFliesOff) {
        // The saucer is kept while it leaves, and is removed after the burst's wait instead.
        GetOn<Animator>(*saucer)->Play("LEAVE");
    } else {
        EndHover(saucer);
    }
    show.onBurst();
    co_await Seconds(ending.burstSeconds);

    if (show.saucerFliesOff) EndHover(saucer);
    AudioManager::PlayEffect(SoundCommon::WILD_DISAPPEAR);
    EffectPool().Despawn(burst);
}

// Works on a copy and keeps the order, so a caller can go on using its own list.
BlockList RemovableOfColor(BlockList blocks, ColorType color) {
    std::erase_if(blocks, [color](Ref<HexaObject> b) { return !b->Attr().isRemoveAble || b->Color() != color; });
    return blocks;
}

}  // namespace frelbix
