// The lobby: it reads the level list, asks for consent or queues the launch popups, and runs the popup dispatcher.
#pragma once

#include <vector>

#include "core/singleton.h"

namespace frelbix {

class Text;

class LobbyManager : public Singleton<LobbyManager> {
public:
    static constexpr int kVideoCoins = 5;

    Ref<Text> CoinText;
    Ref<Node> PopupTrans;
    Ref<Node> PopupBlocker;
    Ref<Node> LoadingObject;
    // The screen that shows while a level loads, and the pictures that it picks one from.
    Ref<Node> GotoLoading;
    std::vector<Ref<Node>> loadingidx;
    Ref<Node> AdBunntonObj;

    void ClickCoinShop();
    void ClickOption();
    void ClickAdButton();
    // The developers' shortcut to one late level.
    void ClickStarLevel();
    void ShowLoading();

    static void onRewardResult(float reward);
    static void ParseLocalGameData();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // These tell whether they changed anything.
    bool ShowCoins();
    bool CheckBanner();
    bool CehckAD();

    bool isCheckBanner = false;
};

}  // namespace frelbix
