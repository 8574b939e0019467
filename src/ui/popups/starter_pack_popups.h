// The bundle of four tools and some coins, offered in the lobby until it is bought.
#pragma once

#include "level/tool.h"
#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Text;

class InGameStarterPackPopup : public PopupSingleton<InGameStarterPackPopup> {
public:
    static constexpr int kCoins = 60;
    static constexpr std::array kTools{Tool::PunchGun, Tool::Dart, Tool::NetGun, Tool::SandShovel};

    Ref<Text> priceBeforeText;
    Ref<Text> priceAfterText;

    void ShowPopup();
    void Close() { CloseThen(Lift::IfNoneWaits); }
    void BuyButton();
};

// The offer under its other product ids, without the scene's blocker; only PopupManager::Showpopup opens it.
class StarterPackPopup : public PopupSingleton<StarterPackPopup> {
public:
    Ref<Text> priceBeforeText;
    Ref<Text> priceAfterText;

    void ShowPopup();
    void Close() { CloseThen(Lift::Never); }
    void BuyButton();
};

}  // namespace frelbix
