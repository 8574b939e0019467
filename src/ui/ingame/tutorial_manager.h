// The scripted steps of a level: a character explains, a few cells stay lit above a shade, and a finger shows the swap.
// The turn asks for the next step whenever it is ready for input, and ends a step when the player has acted on it.
#pragma once

#include <string_view>
#include <vector>

#include "board/data_pos.h"
#include "core/singleton.h"

namespace frelbix {

class TutorialManager : public Singleton<TutorialManager> {
public:
    // The cells that the player may touch in this step; the first two are the swap that the finger shows.
    std::vector<DataPos> movePos;
    // The step waits for a swap or a tool, not for the "next" button.
    bool isSwapAction = false;
    // The id of the tool that was taught last.
    int itemTutoIndex = 0;
    // While set, a boomerang aims at this cell.
    bool isBoomerang = false;
    DataPos bmData;

    // Switches tutorial mode on if the level has steps. A test play has none.
    void firstCheckTutorial(int level);
    // Shows the level's next step; false when there is none.
    bool CheckInGameTutotrial(int level);

    // Ends the step on screen and shows the following one at once.
    void CLoseNextStep();
    // Ends the step on screen; the following one waits for the next check.
    void CloseTutorial();
    // Ends the tutorial for this play of the level.
    void SkipButton();
};

}  // namespace frelbix
