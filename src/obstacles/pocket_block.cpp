/*
 * Holds a numbered ball back until its turn, then lets it play, and counts it once when it is
 * cleared. SetUp resets the ball and hands over to SetActive, which picks Lock or Unlock by
 * isActive; a colour still to be rolled leaves just the number showing until SetColor chooses
 * between the same two. While a ball is locked, its colour lives in nowColor and the block's own
 * colorType is None. To wake a ball, isActive has to be set before SetActive is called.
 */
#include "obstacles/pocket_block.h"

#include <fmt/core.h>

#include "board/hexa_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "goals/goal_manager.h"
#include "match/match_manager.h"
#include "obstacles/goal_flight.h"

namespace frelbix {
namespace {

constexpr int kPoints = 500;
constexpr int kFirstNumber = 1;
constexpr int kWaitingPicture = 8;
constexpr float kActivationSeconds = 0.5f;

// The number stands on the pocket's plate while the ball waits, and then makes way for the colour's emblem.
constexpr Vec2 kNumberOnPlate{0, 0};
constexpr Vec2 kNumberInCorner{0.27f, -0.26f};

// From Red to Pink.
constexpr Color kNumberColors[] = {{0.663f, 0.082f, 0.082f}, {0.875f, 0.286f, 0.055f}, {0.831f, 0.541f, 0},
                                   {0.396f, 0.58f, 0.008f},  {0.118f, 0.459f, 0.824f}, {0.576f, 0.161f, 0.749f},
                                   {0.784f, 0.333f, 0.576f}};

Picture BallPicture(ColorType color) {
    return ImageManager::Instance()->PoketBlock[IsRealColor(color) ? static_cast<int>(color) : kWaitingPicture];
}

}  // namespace

void Pocket_Block::SetUp() {
    isActive = false;
    isDelete = false;
    nowColor = ColorType::None;
    Block()->ShowPicture(BallPicture(nowColor));
    SetActive();
}

void Pocket_Block::SetActive() {
    const Ref<HexaObject> block = Block();
    if (block->Color() == ColorType::Random) {
        // The colour roll is still to come, and finishes the job.
        ShowWaitingNumber();
    } else if (!isActive) {
        Lock();
    } else {
        Unlock(nowColor);
        // A ball numbered 1 or still under slime takes its colour without the jump or the match
        // check.
        if (block->IsSlime() || pocketballIndex == kFirstNumber) return;
        // Gaining a colour in place can complete a match without any move, so the cell is put up
        // for checking.
        MatchManager::Instance()->AddChangedPosition(block->Cell());
        PlayActivation();
    }
}

void Pocket_Block::SetColor(ColorType color) {
    Block()->Attr().colorType = color;
    if (isActive) {
        Unlock(color);
    } else {
        Lock();
    }
}

void Pocket_Block::ShowWaitingNumber() {
    pocketballIndex = Block()->Attr().modeIndex;
    IdleEffect->SetActive(false);
    indexText->text = std::to_string(pocketballIndex);
    indexText->color = kBlack;
    indexText->node->SetLocalXY(kNumberOnPlate);
}

// A colourless block joins no match, so the ball keeps its colour aside until its number comes up.
void Pocket_Block::Lock() {
    const Ref<HexaObject> block = Block();
    HexaObjectAttribute& attributes = block->Attr();
    // The colour has to be in the attributes here. Locking a locked ball again would move None
    // into nowColor and lose it.
    nowColor = std::exchange(attributes.colorType, ColorType::None);
    attributes.isSwapAble = attributes.isDropAble = attributes.isRemoveAble = false;

    ShowWaitingNumber();
    block->ShowPicture(BallPicture(nowColor));
    block->IdleObj->Get<Sprite>()->picture = BallPicture(ColorType::None);
}

void Pocket_Block::Unlock(ColorType color) {
    const Ref<HexaObject> block = Block();
    HexaObjectAttribute& attributes = block->Attr();
    attributes.colorType = color;
    attributes.isRemoveAble = !block->IsSlime();
    // Slime blocks removal as well, but a rope blocks just swapping and falling, so a roped ball
    // can still be cleared in place.
    attributes.isSwapAble = attributes.isDropAble = !block->IsSlime() && !block->IsRoped();

    IdleEffect->SetActive(false);
    block->ShowPicture(BallPicture(color));
    // Other values have no entry in the table, where Red, 1, sits at 0.
    if (!IsRealColor(color)) return;
    indexText->color = kNumberColors[static_cast<int>(color) - 1];
    indexText->node->SetLocalXY(kNumberInCorner);
}

// The effect stands in for the ball while it jumps out of its pocket.
void Pocket_Block::PlayActivation() {
    const Ref<HexaObject> block = Block();
    const std::string_view letter = EffectLetter(IsRealColor(nowColor) ? nowColor : ColorType::Red);
    const Ref<Node> effect = CollectEffectPool().Spawn(fmt::format("FX_PocketballA{}", letter), node);
    for (const Ref<Node>& view : {block->IdleObj, block->DropAnimationObj, block->ReadyAnimationObj}) {
        if (view) view->SetActive(false);
    }
    Timer::After(kActivationSeconds, [this, effect] {
        IdleEffect->SetActive(false);
        CollectEffectPool().Despawn(effect);
        // A ball cleared within the half second is left alone, as its block may be back in the
        // pool.
        if (!isDelete) Block()->InitBlock();
    });
}

void Pocket_Block::DeleteEffectPocketBall() {
    // Later calls do nothing until SetUp clears the flag for the next use.
    if (std::exchange(isDelete, true)) return;
    Award(kPoints);
    ++GameGlobalData.quest_pocketball_remove;
    // Without a slot on the panel the ball still scores and raises the counter, but there is no
    // goal count, sound or flight.
    if (!GameGlobalData.PocketBallDestinationPosition) return;

    CountForGoals();
    AudioManager::PlayEffect(SoundCommon::POCKET_BLOCK);
    TakeOffToGoal(Block(), "FX_PocketballB01",
                  {.piece = "FX_PocketballB02",
                   .picture = Block()->objImg->picture,
                   .slot = GameGlobalData.PocketBallDestinationPosition,
                   .startScale = 0.8f,
                   .endScale = 0.6f,
                   .climb = Linear,
                   .reportLanding = &GoalManager::ChangeGoalTextForPockeBall});
}

}  // namespace frelbix
