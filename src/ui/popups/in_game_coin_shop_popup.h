#pragma once

#include <array>

#include "ui/popup/popup_singleton.h"

namespace frelbix {

class Text;

struct CoinPack {
    const char* productId;
    int coins;
};

inline constexpr std::array<CoinPack, 5> kCoinPacks{{
    {"frx_coin_60", 60},
    {"frx_coin_110", 110},
    {"frx_coin_230", 230},
    {"frx_coin_500", 500},
    {"frx_coin_1100", 1100},
}};

// Sells coins through the store, in the lobby and in a level.
class InGameCoinShopPopup : public PopupSingleton<InGameCoinShopPopup> {
public:
    std::array<Ref<Text>, kCoinPacks.size()> coinPriceText;

    void ShowPopup();
    void Close() { CloseThen(Lift::IfNoneWaits); }
    // Ignored while another purchase runs.
    void BuyCoin(int idx);
};

}  // namespace frelbix
