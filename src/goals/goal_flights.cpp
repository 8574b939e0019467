// What is collected flies to its slot, whose number falls when it lands.
#include "board/hexa_object.h"
#include "board/object_utils.h"
#include "board/tile_object.h"
#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/animation/animator.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "goals/goal_manager.h"
#include "level/game_play.h"

namespace frelbix {
namespace {

constexpr float kFlightBaseSeconds = 0.3f;
constexpr float kFlightSecondsPerUnit = 0.125f;
// The freed bear and the bunny take a bow before they leave.
constexpr float kBowSeconds = 0.7f;
constexpr float kBowScale = 1.5f;
constexpr float kBurstSeconds = 2;
constexpr float kPaperPlaneSeconds = 0.367f;

// A tick or a bubble flies as the block's layer picture, the other kinds as its object picture. A
// block without that view falls back on the icon the panel uses.
Picture FlyingPicture(const HexaObject& block, ObstacleType obstacleType) {
    if (obstacleType == ObstacleType::Bunny) return ImageManager::Instance()->BunnyImage;
    const bool isLayer = obstacleType == ObstacleType::Tick || obstacleType == ObstacleType::Bubble;
    const Ref<Sprite> view = isLayer ? block.LayerImg : block.objImg;
    return view ? view->picture : GoalManager::GetImageName(block.Type(), block.Color(), obstacleType);
}

// Colour 0 takes the sand icon; colour 2 takes the picture two places after the coloured-paper
// icon, so the order of the array matters.
Picture PaperPicture(int color) {
    return ImageManager::Instance()
        ->GoalUIImage[color == 0 ? ImageManager::kSandGoal : ImageManager::kColorTileGoal + color];
}

Ref<Node> SpawnPiece(Picture picture, Vec3 localPosition) {
    const Ref<Node> piece = CollectEffectPool().Spawn("FX_BlockCollect");
    piece->Find("Block")->Get<Sprite>()->picture = picture;
    piece->localPosition = localPosition;
    return piece;
}

// Takes one off the number on display and leaves `colCount` alone. With a count already down from
// 5 to 3 and two pieces in the air, the slot shows 5, then 4, then 3.
void Land(GoalSlot& slot, bool withPunch) {
    const Ref<Node> burst = CollectEffectPool().SpawnFor(kBurstSeconds, "FX_JackInTheBoxCollet", Vec3(0));
    burst->SetWorldPosition(slot.icon->node->WorldPosition());
    AudioManager::PlayEffect(SoundCommon::COLLECT_UI);
    GamePlay::Instance()->ShakeTopUI();
    if (withPunch) slot.PunchText();
    slot.LowerTo(slot.Shown() - 1);
}

}  // namespace

void GoalManager::AnimateCollect(Ref<HexaObject> block, std::size_t slot, ObstacleType obstacleType) {
    const Ref<Node> piece =
        SpawnPiece(FlyingPicture(*block, obstacleType), ObjectUtils::GetPosFXForGoal(block->Cell()));
    AudioManager::PlayEffect(SoundCommon::BLOCK_COLLECT);
    // Captured by value, because after a bow this runs when the function has already returned. The
    // block's place is read again at that moment.
    const auto launch = [this, piece, block, slot] {
        piece->SetActive(true);
        piece->localPosition = ObjectUtils::GetPosFXForGoal(block->Cell());
        Fly(piece, block->node->WorldPosition(), slot, true);
    };
    if (obstacleType != ObstacleType::Pack && obstacleType != ObstacleType::Bunny) return launch();

    // `launch` does not touch the scale, so the piece keeps this size in flight.
    piece->localScale = Vec2(kBowScale);
    piece->Get<Animator>()->Stop();
    // The grass shows the bunny's bow by itself.
    if (obstacleType == ObstacleType::Bunny) piece->SetActive(false);
    Timer::After(kBowSeconds, launch);
}

void GoalManager::CheckSandTile(Ref<TileObject> tile, int color) {
    // White sand on a pogo path is in no slot's count.
    if (GameGlobalData.GAME_MODE != GAME_TILE || (color == 0 && IsPogoPathTile(tile->Type()))) return;
    // Slot 1 is used only when both kinds of paper have a slot; otherwise slot 0 takes all paper.
    // This rests on `AddPaperSlots` running before the listed goals are added.
    const std::size_t slot = HasBothPapers() && color > 0 ? 1 : 0;
    // A met slot sends no piece, and its count cannot go below 0.
    if (colCount[slot] == 0) return;
    --colCount[slot];

    const Ref<Node> piece = SpawnPiece(PaperPicture(color), ObjectUtils::GetPosFX(tile->Cell()));
    piece->localScale = Vec2(slotCount < 3 ? 1.2f : 1.3f);
    Fly(piece, tile->node->WorldPosition(), slot, slotCount < kMaxSlots);
}

void GoalManager::CheckSandTile_Collect(Ref<TileObject> tile, int color) {
    if (GameGlobalData.GAME_MODE != GAME_TILE) return;
    const Ref<Node> plane =
        CollectEffectPool().SpawnFor(kPaperPlaneSeconds, "FX_PaperPlane", ObjectUtils::GetPosFX(tile->Cell()));
    plane->Find("PaperPlane")->Get<Sprite>()->picture = PaperPicture(color);
}

// The two axes are eased differently, which bends the path.
void GoalManager::Fly(Ref<Node> piece, Vec2 from, std::size_t slot, bool withPunch) {
    // Read once at take-off; a slot that moves later is not followed.
    const Vec2 target = slots[slot].icon->node->WorldPosition();
    const float seconds = Distance(from, target) * kFlightSecondsPerUnit + kFlightBaseSeconds;
    Tween::WorldX(piece, target.x, seconds).Ease(InSine);
    // Both tweens last equally long, so the landing hangs on this one alone and happens once. With
    // `InBack`, the height first backs away from its target.
    Tween::WorldY(piece, target.y, seconds).Ease(anim1).OnComplete([this, piece, slot, withPunch] {
        CollectEffectPool().Despawn(piece);
        Land(slots[slot], withPunch);
    });
}

}  // namespace frelbix
