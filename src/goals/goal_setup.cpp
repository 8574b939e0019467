/*
 * Turns the goals of a level into slots on the panel. `Init` wipes what the last board left, fills
 * slots according to the game mode and then spreads them over the row. Slots are appended through
 * `AddSlot`, which gives a slot and its entry in `colCount` the same index. Paper is counted from
 * the tiles on the board and pocket balls from `pocketBallCount`, so both must be in place before
 * `Init` runs.
 */
#include <algorithm>

#include "board/create_manager.h"
#include "board/tile_object.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "goals/goal_manager.h"

namespace frelbix {
namespace {

// The obstacles that fly to their slot by themselves, and where each looks for it.
constexpr std::pair<ObstacleType, Ref<Node> GameGlobals::*> kFlightTargets[] = {
    {ObstacleType::PocketBall, &GameGlobals::PocketBallDestinationPosition},
    {ObstacleType::TopSpin, &GameGlobals::TopSpinDestinationPosition},
    {ObstacleType::Pierrot, &GameGlobals::PierrotDestinationPosition},
};

// Must leave out the same tiles that `CheckSandTile` ignores for colour 0, or the slot would wait
// for paper that is never reported.
bool IsWhitePaper(TileType type) {
    return IsSandTile(type) && !IsPogoPathTile(type);
}

int CountTiles(bool (*counts)(TileType)) {
    const auto tiles = BoardTilesByRow();
    return static_cast<int>(std::ranges::count_if(tiles, [&](Ref<TileObject> tile) { return counts(tile->Type()); }));
}

Picture GoalIcon(ImageManager::GoalIcon index) {
    return ImageManager::Instance()->GoalUIImage[index];
}

}  // namespace

void GoalManager::Init(std::span<CollectObject> goals) {
    // Has to come first, since `AddSlot` appends at `slotCount` and would go on after the old
    // slots.
    Clear();
    CheckCollectJack(goals);
    // A list that is too long for the panel is counted nowhere.
    switch (GameGlobalData.GAME_MODE) {
        case GAME_SCORE: ShowScoreGoal(); break;
        case GAME_COLLECT:
            if (goals.size() <= kMaxSlots) AddGoalSlots(goals);
            break;
        case GAME_TILE:
            // Paper needs at least one slot, so three listed goals fit here against four in the
            // collect mode.
            if (goals.size() >= kMaxSlots) break;
            AddPaperSlots(goals.size());
            AddGoalSlots(goals);
            break;
        case GAME_POGOSTIC:
            GameGlobalData.PogoDestinationPosition = AddSlot(GoalIcon(ImageManager::kPogoGoal), 1).icon->node;
            break;
    }
    // Runs in every mode: with no slot in use, as in the score mode, it hides all four.
    ArrangeSlots();
}

// A sub-level brings its own goals, so nothing of the board before may stay.
void GoalManager::Clear() {
    slotCount = 0;
    colCount = {};
    whitePaperCount = colorPaperCount = bubbleCollectCount = scoringUnsatifiedCount = 0;
    isColorTile = hasJackCollect = hasBubbleCollect = false;
    // Otherwise these would go on naming icons of the former panel when the new goals lack that
    // obstacle.
    for (const auto& [obstacle, target] : kFlightTargets) GameGlobalData.*target = nullptr;
    ScoreObj->SetActive(false);
}

void GoalManager::CheckCollectJack(std::span<const CollectObject> goals) {
    for (const CollectObject& goal : goals) {
        const ObstacleType obstacle = goal.collectObjectType.obstacleType;
        if (obstacle == ObstacleType::Pierrot) hasJackCollect = true;
        if (obstacle == ObstacleType::Bubble) {
            hasBubbleCollect = true;
            // With more than one bubble goal, the last one's count stays.
            bubbleCollectCount = goal.collectCount;
        }
    }
}

void GoalManager::ShowScoreGoal() {
    ScoreObj->SetActive(true);
    UserScoreText->text = "0";
    UserScoreText->color = kWhite;
    ScoreGoalText->text = "/" + std::to_string(GameGlobalData.star_point_1);
}

GoalSlot& GoalManager::AddSlot(Picture icon, int count) {
    // A negative count becomes 0, so such a slot starts out as met, in the count and on display
    // alike.
    colCount[slotCount] = std::max(count, 0);
    GoalSlot& slot = slots[slotCount++];
    // Slots are reused. A kind left from an earlier goal would let `LandObstacle` lower a paper
    // slot.
    slot.kind.reset();
    slot.Fill(icon, count);
    return slot;
}

void GoalManager::AddGoalSlots(std::span<CollectObject> goals) {
    // Bound by reference, so the pocket-ball count below is written into the caller's list.
    for (auto& [kind, count] : goals) {
        if (kind.obstacleType == ObstacleType::PocketBall) {
            count = static_cast<std::int16_t>(GameGlobalData.pocketBallCount);
        }
        GoalSlot& slot = AddSlot(GetImageName(kind.blockType, kind.colorType, kind.obstacleType), count);
        slot.kind = kind;
        for (const auto& [obstacle, target] : kFlightTargets) {
            // If two goals name the same obstacle, the later slot becomes the target.
            if (obstacle == kind.obstacleType) GameGlobalData.*target = slot.icon->node;
        }
    }
}

// White and coloured paper have a slot each while there is room for two, and share one otherwise.
void GoalManager::AddPaperSlots(std::size_t goalCount) {
    // Two listed goals leave room for two paper slots. With three, both paper counts stay 0,
    // `HasBothPapers` is false and all paper goes into one slot.
    if (goalCount + 2 <= kMaxSlots) {
        whitePaperCount = GetWhitePaperTile();
        colorPaperCount = GetColorPaperTile();
    }
    if (HasBothPapers()) {
        AddSlot(GoalIcon(ImageManager::kSandGoal), whitePaperCount);
        AddSlot(GoalIcon(ImageManager::kColorTileGoal), colorPaperCount);
        return;
    }
    // Must come before the icon is chosen: counting the coloured tiles is what sets `isColorTile`.
    const int allPaper = GetSandTileCount();
    AddSlot(GoalIcon(isColorTile ? ImageManager::kColorTileGoal : ImageManager::kSandGoal), allPaper);
}

void GoalManager::ArrangeSlots() {
    for (std::size_t i = 0; i < kMaxSlots; ++i) {
        slots[i].node->SetActive(i < slotCount);
        // Also keeps the division below from meeting a `slotCount` of 0.
        if (i >= slotCount) continue;
        const float rowWidth = slots[i].node->Parent()->size.x;
        const float pitch = rowWidth / static_cast<float>(slotCount);
        // Positions run from the middle of the row: a width of 400 with four slots gives a pitch
        // of 100 and centres at -150, -50, 50 and 150.
        slots[i].Place((static_cast<float>(i) + 0.5f) * pitch - rowWidth / 2, pitch);
    }
}

// The obstacle decides first; the block type and colour matter only when the obstacle has no icon
// here. A block that is neither normal nor special gets an empty picture.
Picture GoalManager::GetImageName(BlockType blockType, ColorType color, ObstacleType obstacleType) {
    const ImageManager& images = *ImageManager::Instance();
    constexpr int kSlimeBear = 5;
    // clang-format off
    switch (obstacleType) {
        case ObstacleType::Lego:       return GoalIcon(ImageManager::kLegoGoal);
        case ObstacleType::PocketBall: return GoalIcon(ImageManager::kBallGoal);
        case ObstacleType::Pierrot:    return GoalIcon(ImageManager::kJackGoal);
        case ObstacleType::Tick:       return GoalIcon(ImageManager::kRopeGoal);
        case ObstacleType::Bubble:     return GoalIcon(ImageManager::kBubbleGoal);
        case ObstacleType::TopSpin:    return images.SpinBlock[0];
        case ObstacleType::Pack:       return images.packImage[kSlimeBear];
        case ObstacleType::Cushion:    return images.cushionBlockImage[0];
        case ObstacleType::Bunny:      return images.BunnyImage;
        default:                       break;
    }
    // clang-format on
    if (blockType == BlockType::Normal) return images.NormalBlock[color];
    return IsSpecial(blockType) ? images.SpecialPicture(blockType, color) : Picture();
}

int GoalManager::GetWhitePaperTile() const {
    return CountTiles(IsWhitePaper);
}

int GoalManager::GetColorPaperTile() {
    const int count = CountTiles(IsColorTile);
    // Set here but not taken back when the count is 0; `Clear` does that for the next board.
    if (count > 0) isColorTile = true;
    return count;
}

int GoalManager::GetSandTileCount() {
    return GetWhitePaperTile() + GetColorPaperTile();
}

}  // namespace frelbix
