// Values that the whole program shares. Times are in seconds.
#pragma once

#include <array>
#include <string_view>

namespace frelbix::GameConstant {

inline constexpr int ONE_DAY = 86400;
inline constexpr int ONE_HOUR = 3600;
inline constexpr int ONE_MINUTE = 60;

// Neither is a user's id.
inline constexpr char EMPTY_VS_UID[] = "none";
inline constexpr char OFF_VS_UID[] = "off";

// Earned goods flying to their counters.
inline constexpr char POOL_GOODS[] = "Goods";
inline constexpr char PREFAB_GOODS[] = "FX_GoodsEarn";
inline constexpr char GOODS_PREFAB_HEART[] = "FX_LifeAcquireA";
inline constexpr char GOODS_PREFAB_COIN[] = "FX_CoinAcquireA";
inline constexpr char GOODS_PREFAB_MEDAL[] = "FX_MedalAcquireA";
inline constexpr char GOODS_PREFAB_ACQUIRE[] = "FX_GoodsAcquire";
inline constexpr char GOODS_PREFAB_ACQUIRE_S[] = "FX_GoodsAcquireS";
inline constexpr float EARN_GOODS_MOVE_AROUND_SPEED = 0.15f;

// Language packs. {0} is the language's code; the two paths lie below the host that the settings name.
inline constexpr char LOCALE_CODE[] = "locale_code_str";
inline constexpr char LOCALE_VERSION_FORMAT[] = "locale_version_{0}";
inline constexpr int LOCALE_NOT_EXIST = 0;
inline constexpr float LOCALE_DOWNLOAD_TIMEOUT = 10;
inline constexpr int LOCALE_DOWNLOAD_RETRY_COUNT = 2;
inline constexpr char LOCALE_LANGUAGE_PACK_PATH_DEV_FORAMT[] = "/gambolin/language/dev/{0}.txt";
inline constexpr char LOCALE_LANGUAGE_PACK_PATH_REAL_FORAMT[] = "/gambolin/language/real/{0}.txt";

// Server requests: ordinary ones, the login pair, and the level-start report.
inline constexpr int NETWORK_DEFAULT_RETRY_COUNT = 2;
inline constexpr double NETWORK_DEFAULT_CONNECTION_TIMEOUT = 10;
inline constexpr double NETWORK_DEFAULT_TIMEOUT = 20;
inline constexpr int NETWORK_CHECK_INITIAL_VERSION_CHECK_RETRY_COUNT = 0;
inline constexpr double NETWORK_CHECK_AUTH_CONNECTION_TIMEOUT = 2;
inline constexpr double NETWORK_CHECK_AUTH_TIMEOUT = 10;
inline constexpr double NETWORK_GAME_START_CONNECTION_TIMEOUT = 3;
inline constexpr double NETWORK_GAME_START_TIMEOUT = 5;

inline constexpr int AD_INTERSTITIAL_PLAY_UNLOCK_LEVEL = 15;

// What the keys of the mascot's lines begin with, by mood.
inline constexpr std::array<std::string_view, 4> WENDRA_MENTS = {
    "Outgame_Description_Wendra_Ment_Unhappiness_",
    "Outgame_Description_Wendra_Ment_Bored_",
    "Outgame_Description_Wendra_Ment_Pleasure_",
    "Outgame_Description_Wendra_Ment_Happiness_",
};

}  // namespace frelbix::GameConstant
