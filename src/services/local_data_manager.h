// The player's progress and settings. The level, the coins and the tool stocks are cached in fields that callers read
// and change directly; everything else goes straight to the preferences. Coins, stocks and counters stop at the
// ceiling of an int rather than wrap round to a debt, and saved coins or stocks below 0 are read as none.
#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "services/game_variables.h"

namespace frelbix {

class LocalDataManager : public Singleton<LocalDataManager> {
public:
    int myLevel = 0;  // the highest level that the player may start
    int myCoin = 0;
    int punchGunCount = 0;
    int sandShovelCount = 0;
    int dartCount = 0;
    int netGunCount = 0;
    int scissorCount = 0;
    GameVariables var;

    int GetMyLevelNum() const;
    // Stores the level and leaves `myLevel` alone.
    void SetMyLevelNum(int level);
    int GetMyMyCoin() const;
    // Stores `myCoin`.
    void SetMyMyCoin();
    // Adds to `myCoin` and stores it.
    void AddCoins(int change);

    int GetMyPunchGun() const;
    int GetMySandShovel() const;
    int GetMyDart() const;
    int GetMyNetgun() const;
    int GetMyScissor() const;
    // Each adds to its cached stock and stores the sum.
    void SetMyPunchGun(int change);
    void SetMySandShovel(int change);
    void SetMyDart(int change);
    void SetMyNetgun(int change);
    void SetMyScissor(int change);

    // The coins and the five stocks, as cached: what a test play keeps aside and puts back.
    using Counts = std::array<int, 6>;
    Counts CachedCounts() const;
    void PutBackCachedCounts(const Counts& counts);
    // Whether a preference key holds the coins or a stock.
    static bool IsCountKey(std::string_view key);

    // 1 is on. The setters only store; the caller switches the sound itself.
    int GetBGM() const;
    void SetBGM(int value);
    int GetEffect() const;
    void SetEffect(int value);

    int GetUserTrophy(int level) const;
    void SetUserTrophy(int level, int trophy);

    // Flags, 0 until set: privacy consent given, starter pack bought, review chosen, today's reward offered.
    int GetPP() const;
    void SetPP();
    int GetStarterPackBuy() const;
    void SetStarterPackBuy();
    int GetReviewpopup() const;
    void SetReviewpopup();
    int GetDailyItem() const;
    void SetDailyItem();

    // Counters that start at 1; setting adds 1.
    int GetAllSession() const;
    void SetAllSession();
    int GetDailySession() const;
    void SetDailySession();

    // The id that the game server gave the player.
    std::string GetVSUID() const;
    void SetVSUID(const std::string& id);

private:
    void OnCreate() override;
};

}  // namespace frelbix
