// When no move is left, deals the movable blocks out again over their own cells, behind a banner and a fade.
#pragma once

#include "board/block_list.h"
#include "core/singleton.h"

namespace frelbix {

class ShuffleManager : public Singleton<ShuffleManager> {
public:
    // The banner that says there are no more matches. The level's end shows it too, when no shuffle can help.
    Ref<Node> ShuffleText;
    // The part of the banner that announces the shuffle.
    Ref<Node> shuffleCaption;

    // Sets Shuffle_Start and, 2.1 s later, Shuffle_End; or Shuffle_Fail at once, leaving the board as it was.
    void InitShuffle();
    // Whether the board holds enough movable blocks for a shuffle. Stops the hint, but sets no phase.
    bool isShuffle();
    // Slides the banner in, holds it, and slides it out; 1.3 s in all. It is left showing, beyond the screen's edge.
    Routine SlideBanner();

protected:
    void OnCreate() override;

private:
    Routine SettingColor(BlockList dealtBlocks);
};

}  // namespace frelbix
