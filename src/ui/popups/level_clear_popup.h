// The end of a won level: it stores and reports the result, counts the score up, and leads on.
#pragma once

#include <array>

#include "platform/picture.h"
#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Image;
class Text;

class LevelClearPopup : public PopupSingleton<LevelClearPopup> {
public:
    Ref<Text> levelText;
    Ref<Text> socreText;
    Ref<Image> TrophyImage;
    std::array<Picture, 3> spriteTrophy;
    // As many are lit as the trophy is worth.
    std::array<Ref<Node>, 3> stars;

    void ShowPopup();
    void NextButton();
    // Back to the lobby.
    void Close();

private:
    Routine ShowScore();
};

}  // namespace frelbix
