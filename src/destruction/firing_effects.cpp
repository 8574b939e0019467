// What a rocket, a TNT and a turtle look and sound like as they fire. Nothing here touches the board.
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "core/audio_manager.h"
#include "core/game_utils.h"
#include "core/pools.h"
#include "destruction/areas.h"
#include "destruction/destroy_manager.h"
#include "destruction/effect_dressing.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"

namespace frelbix {
namespace {

// The delay reported for all three kinds, after which the follow-up pass runs. The stages below
// are timed to fit it, though a rocket's effect plays on until 1.583 seconds.
constexpr float kHitSeconds = 1.0f;
constexpr float kRocketLaunchSeconds = 0.466f;
constexpr float kRocketEndSeconds = 1.583f;
constexpr float kTntBoomSeconds = 0.5f;
constexpr float kTurtleLaunchSeconds = 0.3f;

void ShowRocket(Ref<HexaObject> rocket, DataPos cell) {
    const std::string name = std::string(GameUtils::PREFAB_ROCKET_ACTION).append(AxisOf(rocket->Type()).effectSuffix);
    const Ref<Node> effect = EffectPool().SpawnFor(kRocketEndSeconds, name, ObjectUtils::GetPosFX(cell));
    Dress(effect, "BlockRocet", UprightRocket(rocket->Color()));
    DressRocketHalves(effect, rocket->Color());

    // The effect carries its own picture of the rocket, so the block is hidden until the launch at
    // 0.466 seconds.
    rocket->SetActive(false);
    AudioManager::PlayEffect(SoundCommon::ROCKET_ACTION);
    Timer::After(kRocketLaunchSeconds, [rocket] {
        AudioManager::PlayEffect(SoundCommon::ROCKET_SHOOT);
        rocket->SetActive(true);
    });
}

void ShowTnt(Ref<HexaObject> tnt, DataPos cell) {
    const Vec3 position = ObjectUtils::GetPosFX(cell);
    const std::string fuse = GameUtils::ColorVariant(GameUtils::PREFAB_TNT_ACTION_A, DrawableColor(tnt->Color()));
    AudioManager::PlayEffect(SoundCommon::TNT_ACTION);
    EffectPool().SpawnFor(kHitSeconds, fuse, position);
    // The fuse burns for the full delay, so the boom starts as the hit falls due. Only the
    // position is kept, so the boom does not depend on what has become of the block by then.
    Timer::After(kHitSeconds, [position] {
        AudioManager::PlayEffect(SoundCommon::TNT_BOMB);
        EffectPool().SpawnFor(kTntBoomSeconds, GameUtils::PREFAB_TNT_ACTION_BOOM, position);
    });
}

void ShowTurtleStage(std::string_view name, float seconds, Picture turtle, DataPos cell) {
    for (const Ref<Node>& child : EffectPool().SpawnFor(seconds, name, ObjectUtils::GetPosFX(cell))->Children()) {
        // Children without a sprite are left as they are.
        if (const Ref<Sprite> sprite = child->Get<Sprite>()) sprite->picture = turtle;
    }
}

void ShowTurtle(Ref<HexaObject> turtle, DataPos cell) {
    // Read now and kept by value, so that the second stage shows the same turtle without going
    // back to the block.
    const Picture picture = turtle->objImg->picture;
    AudioManager::PlayEffect(SoundCommon::TURTLE_ACTION);
    ShowTurtleStage(GameUtils::PREFAB_TURTLE_ACTION_A, kTurtleLaunchSeconds, picture, cell);
    Timer::After(kTurtleLaunchSeconds, [picture, cell] {
        AudioManager::PlayEffect(SoundCommon::TURTLE_SHOOT);
        // The second stage fills what the first leaves of the delay: 0.3 + 0.7 = 1 second.
        ShowTurtleStage(GameUtils::PREFAB_TURTLE_ACTION_B, kHitSeconds - kTurtleLaunchSeconds, picture, cell);
    });
}

}  // namespace

float DestroyManager::ShowSpecialBlockFX(Ref<HexaObject> block, Ref<HexaObject> effectTargetBlock) {
    // A target changes only where the effect plays; kind, colour and picture still come from the
    // firing block.
    const DataPos cell = (effectTargetBlock ? effectTargetBlock : block)->Cell();
    if (IsRocket(block->Type())) {
        ShowRocket(block, cell);
    } else if (block->Type() == BlockType::Triangle) {
        ShowTnt(block, cell);
    } else if (block->Type() == BlockType::Star) {
        ShowTurtle(block, cell);
    } else {
        // Zero tells GetBlockBySpecialBlock that there is no effect to wait for, and it then
        // schedules no follow-up.
        return 0;
    }
    return kHitSeconds;
}

}  // namespace frelbix
