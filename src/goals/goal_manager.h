// The goals of the level in play and the panel that shows them. A count runs ahead of its display: `colCount` falls
// when an object is reported, the slot's number only when the flying piece lands. The level is won by the counts, and
// its ending waits for the display.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/singleton.h"
#include "engine/easing.h"
#include "goals/goal_slot.h"

namespace frelbix {

class HexaObject;
class TileObject;

class GoalManager : public Singleton<GoalManager> {
public:
    static constexpr std::size_t kMaxSlots = 4;

    // Views. The slots in use are spread evenly over the width of their parent.
    std::array<GoalSlot, kMaxSlots> slots;
    Ref<Node> ScoreObj;
    Ref<Text> ScoreGoalText;
    Ref<Text> UserScoreText;

    // The eases of a flight to a slot: of its height, and of its scale.
    Easing anim1 = InBack;
    Easing anim2 = InQuad;

    // What each slot still needs, left to right; 0 beyond the slots in use.
    std::array<int, kMaxSlots> colCount{};
    int whitePaperCount = 0;
    int colorPaperCount = 0;
    bool isColorTile = false;
    bool hasJackCollect = false;
    bool hasBubbleCollect = false;
    int bubbleCollectCount = 0;
    // Success tests that found every goal met but the score below the first star.
    int scoringUnsatifiedCount = 0;

    // Set-up. A pocket-ball goal's count is replaced, in `goals` too, by the number of balls on the board.
    void Init(std::span<CollectObject> goals);
    // The slots in use; none in the score mode.
    std::span<const GoalSlot> ShownSlots() const { return std::span(slots).first(slotCount); }
    static Picture GetImageName(BlockType blockType, ColorType color, ObstacleType obstacleType);
    int GetWhitePaperTile() const;
    int GetColorPaperTile();
    int GetSandTileCount();

    // Counting.
    void CollectCheck(BlockType blockType, ColorType colColor, ObstacleType obstacleType, Ref<HexaObject> block);
    // A paper tile is gone; `color` is 0 for white paper.
    void CheckSandTile(Ref<TileObject> tile, int color);
    // A paper plane on the tile for a moment; counts nothing.
    void CheckSandTile_Collect(Ref<TileObject> tile, int color);
    void CheckPogoMode();
    bool isMissionSuccess();

    // Progress.
    int GetRequiredObjectCount(int gameMode, std::span<const CollectObject> goals) const;
    int GetLeftObjectCount(int gameMode) const;
    float GetProgressRatioFloat(int gameMode, std::span<const CollectObject> goals) const;
    int GetProgressRatioPercentile(int gameMode, std::span<const CollectObject> goals) const;

    // Display. The three obstacles that fly to their slot by themselves report their landing here.
    void ChangeGoalTextForJack() { LandObstacle(ObstacleType::Pierrot); }
    void ChangeGoalTextForPockeBall() { LandObstacle(ObstacleType::PocketBall); }
    void ChangeGoalTextForTopSpin() { LandObstacle(ObstacleType::TopSpin); }
    // Brings every slot's number up to date with its count.
    void ChangeGoalText();
    // Shows every slot as met, whatever its count.
    void ShowAllMet();
    void SetScoreModeText(int score);

private:
    void Clear();
    void CheckCollectJack(std::span<const CollectObject> goals);
    void ShowScoreGoal();
    GoalSlot& AddSlot(Picture icon, int count);
    void AddGoalSlots(std::span<CollectObject> goals);
    void AddPaperSlots(std::size_t goalCount);
    void ArrangeSlots();
    bool HasBothPapers() const { return whitePaperCount > 0 && colorPaperCount > 0; }
    void GetCollectCount(std::size_t slot, const ObjectType& reported, Ref<HexaObject> block);
    void AnimateCollect(Ref<HexaObject> block, std::size_t slot, ObstacleType obstacleType);
    void Fly(Ref<Node> piece, Vec2 from, std::size_t slot, bool withPunch);
    void LandObstacle(ObstacleType obstacleType);

    std::size_t slotCount = 0;
};

}  // namespace frelbix
