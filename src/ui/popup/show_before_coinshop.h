#pragma once

#include <vector>

namespace frelbix {

// A list of popups to be shown ahead of the coin shop, the last listed first.
class ShowBeforeCoinshop {
public:
    // Where a popup is left out; with any other type it shows in both scenes.
    static constexpr int kNotInGame = 1;
    static constexpr int kNotInLobby = 2;

    void AddPopup(int popupID, int type);

    void PushBeforePopups();

private:
    struct PopupInfo {
        int popupID;
        int type;
    };

    std::vector<PopupInfo> listPopupID;
    bool isPushBeforePopups = false;
};

}  // namespace frelbix
