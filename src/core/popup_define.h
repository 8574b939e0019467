// Which popup is on screen and which ones wait. Each scene's dispatcher opens the id pushed last whenever none is on
// screen, and drops an id that it does not handle. Both outlive scene loads.
#pragma once

#include <vector>

namespace frelbix {

// The numbers show in logs and in the driver's state, so they stay as they are.
enum PopupId : int {
    POPUP_NONE = -1,
    POPUP_COINSHOP = 3,
    POPUP_CONNECTION = 4,
    POPUP_CONTINUE = 16,
    POPUP_INGAMEOPTION = 17,
    POPUP_INGAMEITEMSHOP = 18,
    POPUP_LEVELCLEAR = 20,
    POPUP_LEVELFAIL = 21,
    POPUP_INGAMESTART = 24,
    POPUP_STARTERPACK = 39,
    POPUP_REVIEW = 40,
    POPUP_FORCEUPDATE = 46,
    POPUP_DAILYTUTORIAL = 62,
    POPUP_PLAYTUTORIAL = 82,
};

struct PopupRegistry {
    // The popup on screen; 0, not POPUP_NONE, when there is none.
    int POPUP_STATE = 0;
    // The waiting ids; the last one is the top.
    std::vector<int> listPopup;

    // An id that already waits keeps its place.
    void Add(int popupID);
    // Moves it to the top.
    void AddAndRemove(int popupID);
    // Counted from the bottom; throws outside 0..count.
    void Insert(int index, int popupID);
    void Remove(int popupID);
    void Clear() { listPopup.clear(); }

    // POPUP_NONE when nothing waits.
    int GetNextPopup();
    int PeekPopup() const { return IsEmpty() ? POPUP_NONE : listPopup.back(); }

    int GetPopupCount() const { return static_cast<int>(listPopup.size()); }
    bool IsEmpty() const { return listPopup.empty(); }
    bool IsContain(int popupID) const { return GetIndex(popupID) >= 0; }
    int GetIndex(int popupID) const;
    bool IsDisplayed() const { return POPUP_STATE != 0; }
    // How the game's design asks which popup is up; today's code reads POPUP_STATE.
    int GetNowPopupState() const { return POPUP_STATE; }

    void Log() const;
};

// Reset with `POPUP_DEFINE = {}`.
inline PopupRegistry POPUP_DEFINE;

}  // namespace frelbix
