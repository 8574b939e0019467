/*
 * Keeps the player's progress, settings and counters in the saved preferences. Constants pair each
 * fixed key with the value it has before anything is saved, while trophy and daily keys are built
 * when needed. OnCreate loads the cached fields; from then on the coins and stocks change in their
 * fields first and are stored from there. A second table ties those six fields to their keys, for
 * the code that handles them as a group.
 */
#include "services/local_data_manager.h"

#include <algorithm>

#include "core/game_global_data.h"
#include "core/saturating.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/log_mask.h"
#include "services/saved.h"

namespace frelbix {
namespace {

struct SavedNumber {
    std::string_view key;
    int fallback;
    // Coins and stocks are counts: a purchase from a debt of them would leave a debt, so one below 0 reads as none.
    bool isCount = false;

    // A count saved as -5 is returned as 0, but the preference itself keeps -5 until the next Set,
    // which stores whatever it is given.
    int Get() const {
        const int value = Saved().GetInt(key, fallback);
        if (!isCount || value >= 0) return value;
        Log::Warning("[Data] The saved {} is below 0; 0 is used instead", key);
        return 0;
    }
    void Set(int value) const { Saved().SetInt(key, value); }
};

// The keys are what finds a player's saved values. Renaming one would bring its fallback back,
// such as 60 coins or 3 of a tool.
constexpr SavedNumber kLevel{"LevelNum", 1};
constexpr SavedNumber kCoins{"MyCoin", 60, true};
constexpr SavedNumber kPunchGuns{"punchgun", 3, true};
constexpr SavedNumber kSandShovels{"sandshovel", 3, true};
constexpr SavedNumber kDarts{"dart", 3, true};
constexpr SavedNumber kNetGuns{"netgun", 3, true};
constexpr SavedNumber kScissors{"scissor", 3, true};
constexpr SavedNumber kMusic{"bgm", 1};
constexpr SavedNumber kEffects{"effect", 1};
constexpr SavedNumber kPrivacyConsent{"pp", 0};
constexpr SavedNumber kStarterPackBought{"starterpack", 0};
constexpr SavedNumber kReviewChosen{"reviewp", 0};
constexpr SavedNumber kSessions{"allSession", 1};
constexpr char kUserIdKey[] = "VS_UID";

// Ties a saved count to the field that caches it. `saved` is a reference, so it has to name a
// constant that outlives the table, as those above do.
struct CachedCount {
    const SavedNumber& saved;
    int LocalDataManager::*cached;
};

// The order of the rows decides which slot of Counts each number takes.
constexpr CachedCount kCachedCounts[] = {
    {kCoins, &LocalDataManager::myCoin},
    {kPunchGuns, &LocalDataManager::punchGunCount},
    {kSandShovels, &LocalDataManager::sandShovelCount},
    {kDarts, &LocalDataManager::dartCount},
    {kNetGuns, &LocalDataManager::netGunCount},
    {kScissors, &LocalDataManager::scissorCount},
};
// The loops below run over the slots of Counts. With fewer rows than slots they would read past
// the table, and with more they would pass the last rows over.
static_assert(std::size(kCachedCounts) == std::tuple_size_v<LocalDataManager::Counts>);

std::string TrophyKey(int level) {
    return fmt::format("TrophyLevel_{}", level);
}

std::chrono::year_month_day Today() {
    return ThePlatform().clock->Now().LocalDate();
}

// On the 7th, "dailyItem" becomes "dailyItem7", so a prefix never takes up more than 31 keys.
std::string KeyOfToday(std::string_view prefix) {
    return fmt::format("{}{}", prefix, static_cast<unsigned>(Today().day()));
}

// A day's key comes round again every month, so the daily flag has its month, as in 202612, stored beside it.
int ThisMonth() {
    const std::chrono::year_month_day today = Today();
    // The year is part of the number, so that a flag from the same month of an earlier year does
    // not match.
    return static_cast<int>(today.year()) * 100 + static_cast<int>(static_cast<unsigned>(today.month()));
}

}  // namespace

LocalDataManager::Counts LocalDataManager::CachedCounts() const {
    Counts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = this->*kCachedCounts[i].cached;
    return counts;
}

// Fills the fields only, slot by slot as CachedCounts read them. Nothing is stored here.
void LocalDataManager::PutBackCachedCounts(const Counts& counts) {
    for (std::size_t i = 0; i < counts.size(); ++i) this->*kCachedCounts[i].cached = counts[i];
}

bool LocalDataManager::IsCountKey(std::string_view key) {
    return std::ranges::any_of(kCachedCounts, [key](const CachedCount& count) { return count.saved.key == key; });
}

// The fields are 0 until this has run. A stock setter called earlier would store its change as the
// whole stock: with 3 saved, adding 1 would store 1 instead of 4.
void LocalDataManager::OnCreate() {
    myLevel = GetMyLevelNum();
    myCoin = GetMyMyCoin();
    punchGunCount = GetMyPunchGun();
    sandShovelCount = GetMySandShovel();
    dartCount = GetMyDart();
    netGunCount = GetMyNetgun();
    scissorCount = GetMyScissor();
    // Only a saved 1 turns the sound on; any other number reads as off.
    GameGlobalData.isBGM = GetBGM() == 1;
    GameGlobalData.isEffect = GetEffect() == 1;
}

// clang-format off
int LocalDataManager::GetMyLevelNum() const     { return kLevel.Get(); }
int LocalDataManager::GetMyMyCoin() const       { return kCoins.Get(); }
int LocalDataManager::GetMyPunchGun() const     { return kPunchGuns.Get(); }
int LocalDataManager::GetMySandShovel() const   { return kSandShovels.Get(); }
int LocalDataManager::GetMyDart() const         { return kDarts.Get(); }
int LocalDataManager::GetMyNetgun() const       { return kNetGuns.Get(); }
int LocalDataManager::GetMyScissor() const      { return kScissors.Get(); }
int LocalDataManager::GetBGM() const            { return kMusic.Get(); }
int LocalDataManager::GetEffect() const         { return kEffects.Get(); }
int LocalDataManager::GetPP() const             { return kPrivacyConsent.Get(); }
int LocalDataManager::GetStarterPackBuy() const { return kStarterPackBought.Get(); }
int LocalDataManager::GetReviewpopup() const    { return kReviewChosen.Get(); }
int LocalDataManager::GetAllSession() const     { return kSessions.Get(); }

void LocalDataManager::SetMyLevelNum(int level)    { kLevel.Set(level); }
void LocalDataManager::SetMyMyCoin()               { kCoins.Set(myCoin); }
// A change of -1 takes a stock of 3 to 2, in the field and in the preferences alike. The sum is
// held only to the range of an int, so keeping it from falling below 0 is up to the caller.
void LocalDataManager::SetMyPunchGun(int change)   { kPunchGuns.Set(punchGunCount = SaturatingSum(punchGunCount, change)); }
void LocalDataManager::SetMySandShovel(int change) { kSandShovels.Set(sandShovelCount = SaturatingSum(sandShovelCount, change)); }
void LocalDataManager::SetMyDart(int change)       { kDarts.Set(dartCount = SaturatingSum(dartCount, change)); }
void LocalDataManager::SetMyNetgun(int change)     { kNetGuns.Set(netGunCount = SaturatingSum(netGunCount, change)); }
void LocalDataManager::SetMyScissor(int change)    { kScissors.Set(scissorCount = SaturatingSum(scissorCount, change)); }
void LocalDataManager::SetBGM(int value)           { kMusic.Set(value); }
void LocalDataManager::SetEffect(int value)        { kEffects.Set(value); }
void LocalDataManager::SetPP()                     { kPrivacyConsent.Set(1); }
void LocalDataManager::SetStarterPackBuy()         { kStarterPackBought.Set(1); }
void LocalDataManager::SetReviewpopup()            { kReviewChosen.Set(1); }
// No field caches this counter, so the saved number is read back first. The first call finds the
// fallback of 1 and stores 2.
void LocalDataManager::SetAllSession()             { kSessions.Set(SaturatingSum(kSessions.Get(), 1)); }
// clang-format on

void LocalDataManager::AddCoins(int change) {
    myCoin = SaturatingSum(myCoin, change);
    SetMyMyCoin();
}

int LocalDataManager::GetUserTrophy(int level) const {
    // A level with no saved trophy reads as 1, not 0.
    return Saved().GetInt(TrophyKey(level), 1);
}

void LocalDataManager::SetUserTrophy(int level, int trophy) {
    Saved().SetInt(TrophyKey(level), trophy);
}

int LocalDataManager::GetDailyItem() const {
    // A flag set on 7 March 2026 leaves dailyItem7 at 1 and its month at 202603. On 7 April the
    // month no longer matches 202604, so the old flag reads as 0.
    const bool isFromThisMonth = Saved().GetInt(KeyOfToday("dailyItemMonth")) == ThisMonth();
    return isFromThisMonth ? Saved().GetInt(KeyOfToday("dailyItem")) : 0;
}

void LocalDataManager::SetDailyItem() {
    // Both keys are needed: GetDailyItem ignores the flag unless the month beside it is the
    // current one.
    Saved().SetInt(KeyOfToday("dailyItem"), 1);
    Saved().SetInt(KeyOfToday("dailyItemMonth"), ThisMonth());
}

int LocalDataManager::GetDailySession() const {
    return Saved().GetInt(KeyOfToday("dailysession"), 1);
}

void LocalDataManager::SetDailySession() {
    Saved().SetInt(KeyOfToday("dailysession"), SaturatingSum(GetDailySession(), 1));
}

std::string LocalDataManager::GetVSUID() const {
    return Saved().GetString(kUserIdKey, GameConstant::EMPTY_VS_UID);
}

void LocalDataManager::SetVSUID(const std::string& id) {
    // The log gets the masked form, while the preference below gets the whole id.
    Log::Info("cc : {}", MaskedId(id));
    Saved().SetString(kUserIdKey, id);
}

}  // namespace frelbix
