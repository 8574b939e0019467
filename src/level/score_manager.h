// The score of the level in play, with its floating numbers, its count-up and the star bar.
#pragma once

#include <array>

#include "core/singleton.h"

namespace frelbix {

class HexaObject;
class Image;
class Text;
class TileObject;

class ScoreManager : public Singleton<ScoreManager> {
public:
    // The stars' anchored x runs from the bar's start to the gold star, which the bar reaches when 7/8 full.
    static constexpr float kBarStartX = 328;
    static constexpr float kGoldStarOffset = 140;
    static constexpr float kFillAtGold = 0.875f;

    Ref<Text> scoreText;
    Ref<Image> fillImage;
    std::array<Ref<Image>, 3> stars;  // bronze, silver, gold
    Ref<Image> trophyImage;
    Ref<Node> ThrophyFX;

    // Stops at the largest int: a level row may hold any number of moves, each worth points at the end.
    int currentScore = 0;
    // 0 none, 1 bronze, 2 silver, 3 gold.
    int TrophyIndex = 0;

    // After the level's star scores are set.
    void Init();

    // The points are multiplied by the combo count unless `isCollect`. The number floats up from `dest`, or else from
    // `tile`: from its centre, or beside the fence side that `tileIndex` names (1 top to 6 upper left, clockwise).
    // Points from nowhere, and with `isFake` those from a tile, show no number.
    void AddScore(int score, Ref<HexaObject> dest, bool isCollect, Ref<TileObject> tile = nullptr, bool isFake = false,
                  int tileIndex = 0);

private:
    Routine ShowScore(int tmpScore, int score);
    void FillBar();
    void AwardMedal();
    void ShowTrophy();
};

}  // namespace frelbix
