// Decides when a hint is shown. The idle hint comes after a wait that grows with the player's reached level; the
// forced hint comes to beginners after a run of missed swaps, and only its swap is accepted while it is up; and two
// special blocks side by side are hinted before anything else. The moves themselves are found in hint_search.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "turn/hint_list.h"

namespace frelbix {

class HintManager : public Singleton<HintManager> {
public:
    // Kept when its display is stopped, so that the same move is shown again until the board changes.
    std::optional<HintList> nowHintList;
    // Armed: the idle timer runs. False while a hint is up, and after a search that found nothing.
    bool isHint = true;
    bool isForceHint = false;
    // The hint order begins with the pair of special blocks.
    bool isFirstSpecialXSpecail = false;
    // The one quick hint that a player of a medium level gets on each board has been shown.
    bool isShowFirstFastHintLevel = false;

    // The frame step, run by the swap input before it reads the pointer.
    void initHintManager();
    void ShowHint(bool isForce);
    // Makes a pair of special blocks, if there is one, the next hint.
    void CheckSpecialXSpecial();
    // Takes the hint off the board and restarts the wait.
    void StopHint();
    // Forgets the hint, because the board has changed.
    void ResetHintList();

    // Comma-separated numbers. A piece that is no number is logged and left out.
    static std::vector<int> ParseHintOrder(std::string_view data);

protected:
    void OnFirstFrame() override;

private:
    bool IsTimerRunning() const;
    void DropSpoiltHint();
    void ShowSpecialHint();
    void ShowIdleHint();

    float HINT_TIME = 0;  // the wait so far
    float HintTime = 3;   // the normal wait
    int forceHintLevel = 15;
    std::vector<int> hintOrderList;
    bool isForceSpecial = false;
    bool isExistSepcialHint = false;
};

}  // namespace frelbix
