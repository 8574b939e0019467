// The one place for state that outlives scenes. Nothing here is saved, and no scene load resets it: the level flow
// resets what belongs to a level.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/collect_object.h"
#include "core/game_constant.h"
#include "core/quest_counters.h"
#include "engine/event_signal.h"
#include "engine/ref.h"

namespace frelbix {

class Node;

// Scenes, level states and modes are plain numbers, as level rows and the server have them.
enum SceneId { LOBBY_SCENE = 1, INGAME_SCENE };
enum InGameState { GAME_START = 1, GAME_PLAY, FINALE, GAME_FAIL };
enum GameMode { GAME_SCORE, GAME_COLLECT, GAME_TILE, GAME_POGOSTIC };

struct GameGlobals : QuestCounters {
    enum class CrystalAccess { NONE = -1, LOBBY, QUEST, CHALLENGE, CONTEST, RETRY_FROM_FAIL, RETRY_OPTION, ETC };
    // clang-format off
    enum class eProductType {
        COIN_PACK, COIN_PACK_SALE, STARTER_PACK_1, BUNNY_PACK, TEDDY_PACK, TOY_BUNDLE, SUPER_BUNDLE, MEGA_BUNDLE,
        GIANT_BUNDLE, LEGENDARY_BUNDLE, LABOR_PACK, EXCLUSIVE_PACK, ETC,
    };
    // clang-format on

    int CURRENT_SCENE = 0;  // a SceneId, once past the boot
    int INGAME_STATE = 0;   // an InGameState, from the first level on
    int GAME_MODE = -1;     // a GameMode, likewise

    // The level in play.
    int NowPlayLevel = 0;  // from 1
    bool NowPlayLevelSuccess = false;
    std::vector<CollectObject> collectList;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    std::vector<ColorType> randomColorList;  // the colours that its drop rates can give
    int NUMBER_OF_MOVES_USED = 0;
    int NUMBER_OF_SHUFFLES = 0;
    int pocketBallCount = 0;  // spawned so far
    int remainMoveCount = 0;  // when the finale began
    int startItemUseCount = 0;
    int funComboCount = 0;
    std::chrono::sys_time<std::chrono::milliseconds> GameStartTime;
    bool isFinale = false;
    bool isChallenge = false;
    bool isTreauseLevel = false;
    int NowPlayTreasureLevel = 0;

    // Falling, in world units and seconds.
    float dropFirstVelocity = 2;
    float dropAccelate = 18;
    float dropMaxVelocity = 10;
    bool isDropStart = false;  // the drop phase is running

    // Turn guards.
    bool isCheckingTurn = false;   // an obstacle is making its move
    bool isCheckItemTurn = false;  // this turn was a tool's, so the bunnies stay put
    bool isUseInGameItem = false;  // a tool is armed or at work

    // The tutorial, and the tool whose step it shows.
    bool isTutorial = false;
    bool isTutorialFinished = true;
    bool isPunchGunTutorial = false;
    bool isSandShovelGunTutorial = false;
    bool isCrossDartTutorial = false;
    bool isNetGunTutorial = false;
    bool isScissorsTutorial = false;

    // Switches.
    bool isEffect = true;
    bool isBGM = true;
    bool isHint = true;
    bool isCheat = true;  // the developer panel has not been put away

    // Swaps that matched nothing: in the level, by the side swiped towards (from the top, clockwise), and in a row.
    int missCount = 0;
    int missCount1 = 0;
    int missCount2 = 0;
    int missCount3 = 0;
    int missCount4 = 0;
    int missCount5 = 0;
    int missCount6 = 0;
    int missMatchHintCount = 0;

    // The goal slots that collected obstacles fly to.
    Ref<Node> PocketBallDestinationPosition;
    Ref<Node> TopSpinDestinationPosition;
    Ref<Node> PierrotDestinationPosition;
    Ref<Node> PogoDestinationPosition;

    // A test play from the editor: the level's row as JSON, empty in a normal game, and the level to return to.
    std::string mapToolData;
    int mapToolLevel = 0;

    // The server.
    std::string vs_uid = GameConstant::EMPTY_VS_UID;
    double NET_RETRY_INTERVAL = 5;
    Signal<int> onRankingUpdated;  // with the level's id

    // Tuning.
    std::string bunny_move_probability = "1:50_2:50";  // hop length : weight
    std::string randombox_default_string;
    int Ingame_Item_inducement_level = 25;
    int ad_interstitial_play_unlock = GameConstant::AD_INTERSTITIAL_PLAY_UNLOCK_LEVEL;
    int GameMaxLevel = 0;
    bool localpush4HourFlag = false;
    int default_hint_level = 30;  // below it an idle hint waits for the first time, from it on for the second
    int default_hint_time_ago = 3;
    int default_hint_time_after = 5;

    // What the screens remember between levels.
    int sessionPlayCount = 0;
    int currentInterstitialPlayCount = 0;
    int lastFailedLevel = 0;
    int lastFailedCount = 0;
    int recommed_retry_count = 0;
    bool isShowFirst = false;  // the lobby has queued its start popups
    CrystalAccess crystalAccess = CrystalAccess::NONE;
    eProductType productType = eProductType::ETC;
    std::string productSpecific;
    int CoinShopLocation = 0;

    std::array<int, 4> wendraFeelingDescCount{};  // the highest line number in the language pack, by mood

    void SetVSUID(std::string id) { vs_uid = std::move(id); }
};

// Assigning {} gives a fresh process.
inline GameGlobals GameGlobalData;

}  // namespace frelbix
