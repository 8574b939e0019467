// The scripted steps of a level: a character explains, a few cells stay lit above a shade, and a finger shows the swap.
// The turn asks for the next step whenever it is ready for input, and ends a step when the player has acted on it.
#pragma once

#include <array>
#include <vector>

#include "board/data_pos.h"
#include "core/singleton.h"
#include "level/tool.h"
#include "platform/picture.h"
#include "services/records/tutorial_records.h"
#include "ui/ingame/tutorial_pointers.h"

namespace frelbix {

class Image;
class Text;
struct TutorialStep;

class TutorialManager : public Singleton<TutorialManager> {
public:
    struct Character {
        const char* nameKey;
        Picture picture;
    };

    // Views. One of the three shades is up during a step.
    Ref<Node> Switch;
    Ref<Node> Blocker, moveBlocker, goalBlocker;
    Ref<Node> moveMarker, goalMarker;  // where the arrow stands to point at the moves and at the goals
    Ref<Node> desWindow, SkipBtn;
    Ref<Text> characterName, desText;
    Ref<Image> characterImage;
    Ref<Node> NextButtonObj, NextButtonImage;
    std::array<Character, 6> characters{};

    // The cells that the player may touch in this step; the first two are the swap that the finger shows.
    std::vector<DataPos> movePos;
    // The step waits for a swap or a tool, not for the "next" button.
    bool isSwapAction = false;
    // The tool of the step on screen, and the id of the one that was taught last.
    Tool stepTool = Tool::None;
    int itemTutoIndex = 0;
    // While set, a boomerang aims at this cell.
    bool isBoomerang = false;
    DataPos bmData;

    // Tutorial mode is on if the level has steps. A test play has none.
    void firstCheckTutorial(int level);
    void firstCheckTutorialSubLevel(int level, int subIdx);
    // Show the next step; false when there is none.
    bool CheckInGameTutotrial(int level);

    // Ends the step on screen and shows the following one at once.
    void CLoseNextStep();
    // Ends the step on screen; the following one waits for the next check.
    void CloseTutorial();
    // Ends the tutorial for this play of the level.
    void SkipButton();

private:
    bool Check(std::vector<TutorialInfo_Json> rows);
    bool ShowTutorial();
    void Show(const TutorialInfo_Json& row, const TutorialStep& step);
    void ShowSubject(const TutorialStep& step);
    void ShowSpeech(const TutorialInfo_Json& row);
    void LightCells(std::vector<DataPos> cells, bool withTiles);
    void TeachTool(Tool tool);
    void CleanUp();
    void EndStep();

    std::vector<TutorialInfo_Json> nowTutorialList;
    int currentOrderId = 1;  // of the step after the one on screen
    bool isSkip = false;
    std::vector<DataPos> coordiPos;
    TutorialPointers pointers;
};

}  // namespace frelbix
