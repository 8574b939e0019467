// Small helpers that many subjects share, and the names of the special blocks' effects.
#pragma once

#include <string>
#include <string_view>

#include "core/hexa_object_define.h"

namespace frelbix {

// Everything here is static, so no object is needed. The effect names are views of string literals
// and stay valid for the whole run.
class GameUtils {
public:
    static constexpr std::string_view PREFAB_EFFECT_MOVER = "EffectMover";
    static constexpr std::string_view PREFAB_DUMMY_BLOCK = "DummyBlock";
    static constexpr std::string_view PREFAB_BLOCK_SPECIAL_GLOW = "FX_BlockSpecialGlow";
    static constexpr std::string_view PREFAB_BLOCK_2X2_CREATION = "FX_Block2x2Creation";
    static constexpr std::string_view PREFAB_BLOCK_2X2_ACTION = "FX_Block2x2ActionA";
    static constexpr std::string_view PREFAB_BLOCK_2X2_ACTION_TAIL = "FX_Block2x2ActionTail";
    static constexpr std::string_view PREFAB_BLOCK_2X2_ACTION_BOOM = "FX_Block2x2Boom";
    static constexpr std::string_view PREFAB_ROCKET_CREATION = "FX_BlockRocketCreation";
    // The L and R of the left and right halves are part of the fixed name, unlike the letter that
    // ColorVariant appends.
    static constexpr std::string_view PREFAB_ROCKET_CREATION_LEFT = "FX_BlockRocketCreationL";
    static constexpr std::string_view PREFAB_ROCKET_CREATION_RIGHT = "FX_BlockRocketCreationR";
    static constexpr std::string_view PREFAB_ROCKET_ACTION = "FX_BlockRocketAction";
    static constexpr std::string_view PREFAB_ROCKET_ACTION_LEFT = "FX_BlockRocketActionL";
    static constexpr std::string_view PREFAB_ROCKET_ACTION_RIGHT = "FX_BlockRocketActionR";
    static constexpr std::string_view PREFAB_TNT_CREATION = "FX_BlockTNTCreation";
    static constexpr std::string_view PREFAB_TNT_ACTION_BOOM = "FX_BlockTNTActionBoom";
    static constexpr std::string_view PREFAB_TURTLE_ACTION_A = "FX_BlockTurtleActionA";
    // This final B belongs to the name and does not mean blue, although EffectLetter uses the same
    // letter for that colour.
    static constexpr std::string_view PREFAB_TURTLE_ACTION_B = "FX_BlockTurtleActionB";
    static constexpr std::string_view PREFAB_WILD_CREATION = "FX_BlockWildCreation";
    static constexpr std::string_view PREFAB_WILD_ACTION_A = "FX_BlockWildActionA";
    static constexpr std::string_view PREFAB_WILD_LINE = "FX_BlockWildLine";
    static constexpr std::string_view PREFAB_WILD_BOOM = "FX_BlockWildBoom";
    // Names for a pair of special blocks join the two kinds with an x. The string is what counts
    // in a lookup, and its spelling differs from the constant's, so search for both when renaming.
    static constexpr std::string_view PREFAB_ROCKLET_ROCKETACTionA = "FX_BlockRocketxRocketActionA";
    static constexpr std::string_view PREFAB_ROCKLET_ROCKETACTionB = "FX_BlockRocketxRocketActionB";
    static constexpr std::string_view PREFAB_TNT_TURTLE_A = "FX_BlockTNTxTurtleAction";
    static constexpr std::string_view PREFAB_ROCKLET_TURTLEACTion = "FX_BlockRocketxTurtleAction";
    static constexpr std::string_view PREFAB_ROCKLET_TURTLEACTionL = "FX_BlockRocketxTurtleActionL";
    static constexpr std::string_view PREFAB_ROCKLET_TURTLEACTionR = "FX_BlockRocketxTurtleActionR";
    static constexpr std::string_view PREFAB_TNT_TNT_A = "FX_BlockTNTxTNTAction";
    static constexpr std::string_view PREFAB_TNT_TNT_B = "FX_BlockTNTxTNTActionBoom";
    static constexpr std::string_view PREFAB_TURTLE_TURTLE = "FX_BlockTurtlexTurtleAction";
    // These two come in colours: see ColorVariant.
    static constexpr std::string_view PREFAB_TNT_ACTION_A = "FX_BlockTNTActionA";
    // Green gives "FX_BlockTurtleCreationG", while None and Random leave the name without a
    // letter.
    static constexpr std::string_view PREFAB_TURTLE_CREATION = "FX_BlockTurtleCreation";

    // An effect's name with the colour's letter, such as "FX_BlockTNTActionAR".
    static std::string ColorVariant(std::string_view effect, ColorType color);

    // The current scene's input blocker and loading indicator.
    static void ShowPopupBlocker(bool bShow);
    // Passes the flag straight on and keeps no count, so one call with false undoes several with
    // true.
    static void ShowLoading(bool bShow);
    // Compares GameGlobalData.CURRENT_SCENE with the lobby's name. Any other scene counts as the
    // game for the two functions above, so that value must be up to date before they are called.
    static bool IsLobbyScene();

    // Numbers and durations as text.
    static std::string SetCommaText(int num);                 // 1,234,567 in every language
    // Expects zero or more. Hours do not roll over into days but go on growing past 24.
    static std::string MakeHourTimeString(int seconds);       // 26:03:04
    // The days appear from exactly one day on: 86399 gives 23:59:59 and 86400 gives 1D 00:00:00.
    static std::string SecToDHMS(int seconds);                // 1D 02:03:04, or without the days
    // Leftover seconds are dropped, not rounded, so 59 gives 00:00.
    static std::string SecToHM(int seconds);                  // 26:03
    // The size of the value alone decides between count and time, so a plain count must stay below
    // half an hour's worth of seconds.
    static std::string RewardCountToString(int rewardCount);  // x5, or a long time in seconds as 30min or 2hr
};

}  // namespace frelbix
