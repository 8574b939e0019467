/*
 * Takes a fish from a hit to its shot and on to sleep. SetState makes it ready, after booking the
 * shot in GameManager's shared count if there is a bubble goal; ShootBubble spends that readiness
 * through ChangeBubble, and ShootAni shows the shot and then acts on any pending wish for sleep.
 */
#include "obstacles/bubble_fish_block.h"

#include "board/hexa_object.h"
#include "core/image_manager.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "goals/goal_manager.h"
#include "level/game_manager.h"

namespace frelbix {
namespace {

constexpr int kRestingPicture = 0;
constexpr int kReadyPicture = 1;
constexpr float kShootSeconds = 1.5f;

}  // namespace

void BubbleFish_Block::SetImage(int directionIndex) {
    isTwiceBubble = false;
    isReadyToShot = false;
    BubbleFishIndex = Block()->Attr().modeIndex;
    for (const Ref<Node>& look : {spriteRenderer->node, ShootObject, SleepObject}) {
        look->localScale = {directionIndex == 0 ? 1 : -1, 1};
    }
    ShowLook(spriteRenderer->node);
    InitBubbleFishBlock();
    Guard();
}

void BubbleFish_Block::SetState() {
    // The order of the tests matters, as PromiseBubbles adds to the shared count: a fish that is
    // already ready must not book a second time.
    if (GoalManager::Instance()->hasBubbleCollect && !isReadyToShot && !PromiseBubbles()) return;
    if (isFlag) return;
    Block()->InitBlock();
    isReadyToShot = true;
    spriteRenderer->picture = ImageManager::Instance()->BubbleFishImage[kReadyPicture];
    GuardAfterHit();
}

// Books this fish's shot against the bubble goal, unless the board and the fish that are ready cover it already.
bool BubbleFish_Block::PromiseBubbles() const {
    GameManager& game = *GameManager::Instance();
    // With 10 to collect, 7 on the board and 3 promised, 10 <= 10 holds, so the hit is refused and
    // sleep is asked for.
    if (GoalManager::Instance()->bubbleCollectCount <= game.GetBubbleCount() + game.makeBubbleCount) {
        game.needToBubbleFishSleep = true;
        return false;
    }
    game.makeBubbleCount += ShotSize();
    return true;
}

int BubbleFish_Block::ShotSize() const {
    // Index 2 means three bubbles, or six when doubled.
    return (BubbleFishIndex + 1) * (isTwiceBubble ? 2 : 1);
}

void BubbleFish_Block::InitBubbleFishBlock() const {
    spriteRenderer->picture = ImageManager::Instance()->BubbleFishImage[kRestingPicture];
}

void BubbleFish_Block::ShootBubble() {
    InitBubbleFishBlock();
    isReadyToShot = false;
    GameManager::Instance()->ChangeBubble(ShotSize(), Block());
    // Cleared last, since ShotSize still reads it for the shot above.
    isTwiceBubble = false;
}

Routine BubbleFish_Block::ShootAni() {
    if (!IsAsleep()) ShowLook(ShootObject);
    co_await Seconds(kShootSeconds);
    // Asked again because the fish may have fallen asleep during the wait, and its sleeping look
    // must stay.
    if (!IsAsleep()) ShowLook(spriteRenderer->node);

    GameManager& game = *GameManager::Instance();
    // The wish may come from the next turn, and count on bubbles that a ready fish has yet to shoot.
    if (std::exchange(game.needToBubbleFishSleep, false)) game.CheckBubbleFishSleep();
}

void BubbleFish_Block::SetSleep() const {
    ShowLook(SleepObject);
    Block()->Attr().obstacleType = ObstacleType::BubbleFish_Sleep;
    Block()->Attr().isObstacle = false;
}

bool BubbleFish_Block::IsAsleep() const {
    return Block()->Obstacle() == ObstacleType::BubbleFish_Sleep;
}

void BubbleFish_Block::ShowLook(Ref<Node> shown) const {
    for (const Ref<Node>& look : {spriteRenderer->node, ShootObject, SleepObject}) look->SetActive(look == shown);
}

}  // namespace frelbix
