// The lobby's level list: eleven rows, recycled over any number of levels.
#pragma once

#include <array>
#include <functional>

#include "core/singleton.h"
#include "platform/color.h"
#include "platform/picture.h"

namespace frelbix {

class DynamicScrollRect;

class StageManager : public Singleton<StageManager> {
public:
    static constexpr float kRowHeight = 176;

    struct BallLook {
        Picture face;
        Color outline;
    };

    // Fills a fresh node with a row and its LevelBallList.
    std::function<void(Ref<Node>)> rowTemplate;
    // Its content is anchored to the middle of the view.
    Ref<DynamicScrollRect> dynamicScrollRect;
    // Shown when there are no levels.
    Ref<Node> emptyNotice;
    std::array<Picture, 3> trophyImage;
    BallLook locked, current, cleared;

    // Builds the list and opens it at the player's row.
    void InitLevelball();
    Picture TrophyOf(int level) const;
};

}  // namespace frelbix
