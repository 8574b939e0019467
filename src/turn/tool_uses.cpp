// The four tools that destroy blocks. Each use has a hit step, which spends the tool and starts the destroy pass, and
// an end step, which opens the input again; the rest of the turn runs meanwhile, like that of any move.
#include <algorithm>

#include "board/create_manager.h"
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/pools.h"
#include "destruction/block_traits.h"
#include "destruction/destroy_manager.h"
#include "destruction/points.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "level/game_manager.h"
#include "level/score_manager.h"
#include "turn/hint_manager.h"
#include "turn/input_manager.h"
#include "turn/tool_targets.h"
#include "ui/ingame/tutorial_manager.h"
#include "ui/popups/item_use_popup.h"

namespace frelbix {
namespace {

// Both times count from the start of the use. The punch gun hits at 0.4 and ends at 2.017; the
// destroy pass starts in between, while the input is still held. endTime is also how long the
// effect lives.
struct ToolShow {
    const char* effect;
    float depth;
    float hitTime;
    float endTime;
};
constexpr ToolShow kPunch{"FX_PunchGun", -1400, 0.4f, 2.017f};
constexpr ToolShow kScissors{"FX_Scissors", -1200, 1.917f, 2.333f};
constexpr ToolShow kNet{"FX_NetGun", -1200, 0.8f, 2.0f};
constexpr ToolShow kDart{"FX_Dart", -1200, 0.8f, 1.333f};

constexpr float SCISSORS_SOUND_DELAY = 0.5f;

// What a tool was used on. A fake block stands for the bare tile of its cell, and goes back to its pool mid-use.
struct Target {
    // Reads the tile and the type at once. The scissors, the net gun and the dart put the banner
    // away long before their hit step, and that deletes the fake blocks, so by then only this copy
    // tells that the target was a bare tile.
    explicit Target(Ref<HexaObject> block)
        : block(block), tile(block->Tile()), isFake(block->Type() == BlockType::Fake) {}

    Ref<HexaObject> block;
    Ref<TileObject> tile;
    bool isFake;
};

Ref<Node> ShowOver(const HexaObject& block, const ToolShow& show) {
    return GameUIPool().SpawnFor(show.endTime, show.effect, {Vec2(ObjectUtils::GetPosFX(block.Cell())), show.depth});
}

// The effects come at their target from the left, where the left half of the board has no room for them.
void ComeFromInside(Ref<Node> effect) {
    // The quarter of a block is a margin around the centre: with a BlockWidth of 80, an effect at
    // x -20 keeps its direction and one at -21 is mirrored.
    if (effect->localPosition.x < -GlobalDataManager::BlockWidth / 4) effect->localScale.x = -1;
}

void CutRayToLength(Ref<Node> dartEffect, const DartRay& ray, DataPos from, const std::vector<DataPos>& cells) {
    // Takes the last cell as the far end, so the cells must be listed outward from the target. No
    // cells, or the target's own cell alone, gives 0.
    const float length = cells.empty() ? 0 : Distance(ObjectUtils::GetPos(from), ObjectUtils::GetPos(cells.back()));
    const Ref<Node> view = dartEffect->Find(ray.name)->Find("Ray");
    view->SetActive(length > 0);
    // Also keeps the division below away from zero.
    if (length == 0) return;
    view->localScale.x = length;
    // Cancels the stretch that the head inherits from the ray: at length 4 it is scaled by 4 and
    // by 1/4, which leaves its size as it was.
    view->Find("Head/Unstretched")->localScale.x = 1 / length;
}

void PutBannerAway() {
    ItemUsePopup::Instance()->Close();
    GameManager::Instance()->SetItemUse(false, Tool::None);
}

void ClearSand(Ref<TileObject> tile) {
    tile->SetSandTile(ColorType::None, false);
}

// A fake block is not handed to the destroy pass, so a use on a bare tile starts no pass that
// could carry the turn on. The punch gun and the scissors make up for that with SettleTurn.
void HitOneCell(const Target& target) {
    if (target.isFake) return ClearSand(target.tile);
    DestroyManager::Instance()->DestoryBlocks_re({target.block});
}

// Holds the input and marks what the net or the dart will take.
BlockList MarkArea(BlockList blocks, const Target& target) {
    // The fake block leaves the list, so it is neither scored nor destroyed; its tile carries the
    // mark instead.
    if (target.isFake) {
        RemoveFirst(blocks, target.block);
        target.tile->SetItemTile();
    }
    DestroyManager::Instance()->BlockBlocker->SetActive(true);
    // Must come before the marking. The returned list is the one that gets scored and destroyed,
    // so a pocket ball dropped here is left out of all three.
    std::erase_if(blocks, IsInactivePocketBall);
    for (const Ref<HexaObject>& block : blocks) block->SetDeleteBlock();
    return blocks;
}

// A special block in the area fires, and its chain is scored instead.
template <class Predicate>
void ScoreUnlessAny(Predicate fires, const BlockList& blocks, const Target& target) {
    if (std::ranges::any_of(blocks, fires)) return;
    // Layered blocks earn nothing here: five blocks, two of them under a layer, give 3 *
    // kPointsPerBlock.
    const auto count = std::ranges::count_if(blocks, [](Ref<HexaObject> block) { return block->IsUnlayered(); });
    ScoreManager::Instance()->AddScore(kPointsPerBlock * static_cast<int>(count), target.block, false);
}

void ClearMarkedBareTile(const Target& target) {
    if (!target.isFake) return;
    ClearSand(target.tile);
    target.tile->initItemTile();
}

bool IsWaitingForPlayer() {
    return CurrentPhase() == EventType::ReadyInput && GameGlobalData.INGAME_STATE == GAME_PLAY;
}

// By way of its phase, which keeps the board closed if the level turns out to be won.
void SettleTurn() {
    // Steps in only while the board waits for input in a running game; a phase that is already
    // under way is left to finish by itself.
    if (IsWaitingForPlayer()) SetPhase(EventType::CheckMatch_End);
}

}  // namespace

bool InputManager::UseTool(Tool tool, Ref<HexaObject> block, bool isTutorial) {
    if (!CanUseToolOn(tool, *block)) return false;
    switch (tool) {
        case Tool::PunchGun: UsePunchGunItem(block, isTutorial); break;
        case Tool::Scissors: UseSissorItem(block, isTutorial); break;
        case Tool::NetGun: UseNetGunItem(block, isTutorial); break;
        case Tool::Dart: UseDartItem(block, isTutorial); break;
        // Only the sand shovel gets here, since CanUseToolOn has refused any tool outside the
        // five.
        default: UseSapItem(block, isTutorial); break;
    }
    return true;
}

void InputManager::UsePunchGunItem(Ref<HexaObject> block, bool isTutorial) {
    const Target target(block);
    AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_PUNCH);
    BeginUse();
    ComeFromInside(ShowOver(*block, kPunch));

    Timer::After(kPunch.hitTime, [=] {
        Tools::Spend(Tool::PunchGun);
        if (isTutorial) TutorialManager::Instance()->CLoseNextStep();
        HitOneCell(target);
        // A block of another type, the fake one included, or one under a layer gets no points from
        // this step.
        if (block->Type() == BlockType::Normal && block->IsUnlayered()) {
            ScoreManager::Instance()->AddScore(kPointsPerBlock, block, false);
        }
        // The banner stays up until the hit, unlike in the other three uses. It goes last because
        // this deletes the fake blocks, and the check above still reads the block.
        PutBannerAway();
    });

    Timer::After(kPunch.endTime, [=, this] {
        EndUse(Tool::PunchGun);
        // Comes after EndUse, which has released the input and settled a won level, so SettleTurn
        // sees the resulting phase.
        if (target.isFake) SettleTurn();
    });
}

void InputManager::UseSissorItem(Ref<HexaObject> block, bool isTutorial) {
    const Target target(block);
    // Returns before anything is changed, held or spent, so a block without paper under it costs
    // the player nothing.
    if (!target.tile || !target.tile->isPaperTile) return;
    target.tile->isDeleteColor = true;
    BeginUse();
    PutBannerAway();
    ComeFromInside(ShowOver(*block, kScissors));

    Timer::After(SCISSORS_SOUND_DELAY, [] { AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_SCISSORS); });
    Timer::After(kScissors.hitTime, [=] {
        // Ends the step without showing the following one, which waits for the next check; the
        // other tools here move on at once through CLoseNextStep.
        if (isTutorial) TutorialManager::Instance()->CloseTutorial();
        HitOneCell(target);
        Tools::Spend(Tool::Scissors);
    });
    Timer::After(kScissors.endTime, [=, this] {
        EndUse(Tool::Scissors);
        if (target.isFake) SettleTurn();
    });
}

void InputManager::UseNetGunItem(Ref<HexaObject> block, bool isTutorial) {
    const Target target(block);
    AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_NETGUN);
    BeginUse();
    if (isTutorial) TutorialManager::Instance()->CLoseNextStep();
    PutBannerAway();
    ComeFromInside(ShowOver(*block, kNet));

    BlockList blocks = DestroyManager::GetTriangleBlocks(block);
    // The target joins even when it is a fake block; MarkArea then takes it out and marks its
    // tile.
    blocks.push_back(block);
    blocks = MarkArea(std::move(blocks), target);
    // The area is settled and scored at the start of the use. The hit step works on this same
    // list, not on what stands there by then.
    ScoreUnlessAny([](Ref<HexaObject> caught) { return caught->Attr().isSpecialBlock; }, blocks, target);

    Timer::After(kNet.hitTime, [=] {
        Tools::Spend(Tool::NetGun);
        ClearMarkedBareTile(target);
        DestroyManager::Instance()->DestoryBlocks_re(blocks);
    });
    // Needs no SettleTurn for a bare tile, because the hit step calls the destroy pass whatever
    // the target was.
    Timer::After(kNet.endTime, [this] { EndUse(Tool::NetGun); });
}

void InputManager::UseDartItem(Ref<HexaObject> block, bool isTutorial) {
    const Target target(block);
    AudioManager::PlayEffect(SoundCommon::INGAME_ITEM_DART);
    PutBannerAway();
    BeginUse();
    if (isTutorial) TutorialManager::Instance()->CLoseNextStep();

    const Ref<Node> effect = ShowOver(*block, kDart);
    // Fences and bare tiles along the rays are dealt with right away, ahead of the hit step. This
    // relies on PutBannerAway having run: it removes the fake blocks, so a cell that held one
    // counts as bare again.
    for (const DartRay& ray : kDartRays) {
        const std::vector<DataPos> cells = CellsAlong(ray, block);
        CutRayToLength(effect, ray, block->Cell(), cells);
        for (const DataPos cell : cells) {
            DestroyManager::CheckDeleteFenceType(cell, ray.fenceAxis);
            if (!BlockAt(cell)) ClearSand(TileAt(cell));
        }
    }

    const BlockList blocks = MarkArea(GetDartBlocks(block), target);
    const auto fires = [](Ref<HexaObject> hit) {
        // A special block under a layer does not count as firing. With four unlayered plain blocks
        // and one such special block, the score is still 4 * kPointsPerBlock.
        return hit->Attr().isSpecialBlock && hit->Layer() == ObstacleLayerType::None;
    };
    ScoreUnlessAny(fires, blocks, target);

    Timer::After(kDart.hitTime, [=] {
        Tools::Spend(Tool::Dart);
        DestroyManager::Instance()->DestoryBlocks_re(blocks);
        ClearMarkedBareTile(target);
    });
    Timer::After(kDart.endTime, [this] { EndUse(Tool::Dart); });
}

void InputManager::CancelItem() {
    // A use that has begun cannot be cancelled; its timers run on until EndUse.
    if (isItemActive) return;
    AudioManager::PlayEffect(SoundCommon::BUTTON_CLICK);
    // Has to be asked before the loop below disarms the tools, or the shovel's own state would not
    // be reset.
    if (Tools::IsArmed(Tool::SandShovel)) {
        GameManager::Instance()->InitTile();
        ResetShovelObject();
    }
    ClearAim();
    ForgetPicks();
    for (const Tool tool : kTools) Tools::SetArmed(tool, false);
    GameGlobalData.isUseInGameItem = false;
    GameGlobalData.isCheckItemTurn = false;
    PutBannerAway();
}

// From here until EndUse, isItemActive turns CancelItem away. Each BeginUse therefore needs a
// timer that reaches EndUse.
void InputManager::BeginUse() {
    isItemActive = true;
    ForgetPicks();
    HintManager::Instance()->ResetHintList();
}

// Drops the flags first, so that SettleIfWon runs with the use already over.
void InputManager::EndUse(Tool tool) {
    isItemActive = false;
    GameGlobalData.isUseInGameItem = false;
    Tools::SetArmed(tool, false);
    // A jack that the tool hit may have sprung while it was at work.
    GameManager::Instance()->SettleIfWon();
}

void InputManager::ForgetPicks() {
    pickedBlock = tutorialTarget = nullptr;
}

}  // namespace frelbix
