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
    // A mark on the star bar, and the face that it shows once it is reached.
    struct Star {
        Ref<Node> marker;
        Ref<Image> medal;
    };

    Ref<Text> scoreText;
    Ref<Image> fillImage;
    std::array<Star, 3> stars;  // bronze, silver, gold
    Ref<Node> ThrophyFX;

    int currentScore = 0;
    // 0 none, 1 bronze, 2 silver, 3 gold.
    int TrophyIndex = 0;
    bool isCheckMission = false;

    // After the level's star scores are set.
    void Init();

    // The points are multiplied by the combo count unless `isCollect`. The number floats up from `dest`, or else from
    // `tile`: from its centre, or beside the fence side that `tileIndex` names (1 top to 6 upper left, clockwise).
    void AddScore(int score, Ref<HexaObject> dest, bool isCollect, Ref<TileObject> tile = nullptr, bool isFake = false,
                  int tileIndex = 0);

private:
    Routine ShowScore(int tmpScore, int score);
    void FillBar();
    void AwardMedal();
    void CheckWendraMission();
};

}  // namespace frelbix
