#pragma once

#include <array>

#include "engine/component.h"

namespace frelbix {

class Button;
class Image;
class Text;

// One row of the lobby's level list.
class LevelBallList : public Component {
public:
    static constexpr int kLevelsPerRow = 4;

    struct Ball {
        Ref<Button> levelButton;
        Ref<Image> face;
        Ref<Image> levelImage;  // the trophy of a cleared level
        Ref<Text> levelText;
        Ref<Node> lockMark, currentMark;
    };

    std::array<Ball, kLevelsPerRow> balls;

    // Rows count from 1. Each button is named after its level, as "level_7".
    void SetItem(int levelList);

private:
    void Fill(const Ball& ball, int level);
    Routine GotoGame(int level);
};

}  // namespace frelbix
