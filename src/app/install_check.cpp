/*
 * Proves in two stages that the shipped effects can be used. The first reads each listed file,
 * parses it and looks for the expected names, gathering the faults of all files before it throws.
 * The parsed files are then handed to the engine, and the second stage asks the effects there for
 * their faults, so it has to come after the hand-over. Both stages end in the same refusal, which
 * does nothing for an empty list.
 */
#include "app/install_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/animation/effect_library.h"
#include "engine/engine_state.h"
#include "platform/resources.h"

namespace frelbix {
namespace {

// What the game asks for from each file. A file that parses but lacks one of these would leave a turn waiting for
// ever at the first block that needs it.
const ShippedEffects kShipped[] = {
    {"board", {"BlockLanding", "BlockReady", "BubbleLanding", "TileHint", "TileMark"}},
    {"boomerang", {"FX_Block2x2ActionA", "FX_Block2x2ActionTail", "FX_Block2x2Boom"}},
    {"colors", {"$colors"}},
    {"crush", {"FX_BlockCrush", "DummyBlock", "EffectMover", "FX_BlockSpecialGlow", "ComboSparkle"}},
    {"ending", {"ClearConfetti", "FinaleCannon", "FX_ClrearBonus", "FX_Finale_SA", "FinaleTitleMotion"}},
    {"goals", {"FX_BlockCollect", "FX_JackInTheBoxCollet", "FX_PaperPlane", "GoalCheck"}},
    {"grass", {"FX_BHCrush_Lv", "FX_BHCollect_Lv1", "FX_BHOut_Lv1", "FX_BHIn_Lv"}},
    {"layers", {"FX_Rope", "FX_Slime0", "FX_Slimebear01", "FX_BubblePop", "FX_BubbleFishBubble"}},
    {"obstacle_hits",
     {"FX_WoodBlock0", "FX_Shield", "FX_BombBlast", "FX_TopB01", "FX_TopB02", "FX_PocketballA", "FX_PocketballB01",
      "FX_PocketballB02", "FX_JackInTheBoxA", "FX_JackInTheBoxB"}},
    {"obstacle_looks",
     {"BombClips", "TopSpinning", "PocketBallTwinkle", "JackPeeking", "GrassDew", "BunnySitting", "FishSwimming",
      "FishShooting", "FishSleeping", "PogoEntrance", "PogoWaiting", "PogoTakeOff", "PogoInFlight", "PogoLanded",
      "PogoFlag", "PogoFlagCheering", "FX_BallPoolRoad", "WarpResting", "WarpPassing"}},
    {"rewards",
     {"FX_ItemPlusMove", "FX_GoodsEarn", "FX_LifeAcquireA", "FX_CoinAcquireA", "FX_MedalAcquireA", "FX_GoodsAcquire"}},
    {"rocket", {"FX_BlockRocketAction", "FX_BlockRocketxRocketActionA", "FX_BlockRocketxRocketActionB"}},
    {"score", {"ScoreNumberMotion", "FX_Score", "TrophyFlash"}},
    {"screens", {"ClearStars", "Confetti", "CurrentLevel"}},
    {"special_creation",
     {"FX_Block2x2Creation", "FX_BlockRocketCreation", "FX_BlockTNTCreation", "FX_BlockTurtleCreation",
      "FX_BlockWildCreation", "FX_RandomBox_"}},
    {"tiles", {"FX_ColordPaperTileW", "FX_ColordPaperTile", "FX_Wall0"}},
    {"tnt", {"FX_BlockTNTActionA", "FX_BlockTNTActionBoom", "FX_BlockTNTxTNTAction", "FX_BlockTNTxTNTActionBoom"}},
    {"tools",
     {"FX_AimMark", "FX_PunchGunIdle", "FX_NetGunIdle", "FX_DartIdle", "FX_PunchGun", "FX_Scissors", "FX_NetGun",
      "FX_Dart", "FX_ToyShovelA", "FX_ToyShovelB", "PunchGunHint"}},
    {"turtle",
     {"FX_BlockTurtleActionA", "FX_BlockTurtleActionB", "FX_BlockRocketxTurtleAction", "FX_BlockTNTxTurtleAction",
      "FX_BlockTurtlexTurtleAction"}},
    {"tutorial", {"Icon_Arrow", "Icon_Move1", "Icon_Finger"}},
    {"wild", {"FX_BlockWildActionA", "WildBeam", "FX_BlockWildBoom", "FX_BlockWxWAction"}},
};

// Every definition in a file is an object; the catalogue could not even list the names otherwise.
bool IsSound(const nlohmann::json& file) {
    // An array fails the first half, and {"A": 1} the second. Text that did not parse arrives as a
    // discarded value, which is no object either, so it counts as damaged. An empty object passes
    // here and is caught later for the names that it lacks.
    return file.is_object() && std::ranges::all_of(file, &nlohmann::json::is_object);
}

// Tests from the coarsest fault to the finest, and the first one found is the answer: the later
// tests dereference the value that the first makes sure of. A board file without its last two
// names gives "effects/board.json lacks TileHint, TileMark".
std::optional<std::string> FaultOf(const ShippedEffects& shipped, const std::string& file,
                                   const std::optional<nlohmann::json>& parsed) {
    if (!parsed) return file + " is missing";
    if (!IsSound(*parsed)) return file + " is damaged";
    std::vector<std::string_view> lacking;
    // Names that the file holds beyond the listed ones are no fault.
    std::ranges::copy_if(shipped.effects, std::back_inserter(lacking),
                         [&parsed](std::string_view name) { return !parsed->contains(name); });
    if (lacking.empty()) return std::nullopt;
    return fmt::format("{} lacks {}", file, fmt::join(lacking, ", "));
}

// No text stays no value, which FaultOf calls missing. Bad text gives a discarded value instead of
// an exception, so one damaged file does not end the check of the others.
std::optional<nlohmann::json> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

void Refuse(const std::vector<std::string>& faults) {
    if (faults.empty()) return;
    throw std::runtime_error(
        fmt::format("the game is not installed whole ({}); please install it again", fmt::join(faults, ", ")));
}

}  // namespace

std::span<const ShippedEffects> ShippedEffectFiles() {
    // The table is static, so the span stays valid for the whole run.
    return kShipped;
}

EffectFiles CheckInstalledEffectFiles(const Resources& resources) {
    EffectFiles files;
    std::vector<std::string> faults;
    for (const ShippedEffects& shipped : kShipped) {
        std::string file = fmt::format("effects/{}.json", shipped.file);
        std::optional<nlohmann::json> parsed = Parse(resources.Read(file));
        if (auto fault = FaultOf(shipped, file, parsed)) {
            faults.push_back(std::move(*fault));
        } else {
            // Both are moved from only here, after FaultOf has looked at them.
            files.emplace_back(std::move(file), std::move(*parsed));
        }
    }
    // Throws before anything is returned: the caller gets all the files, in the table's order, or
    // none.
    Refuse(faults);
    return files;
}

void TakeEffectFiles(EffectFiles files) {
    Engine().effects.Take(std::move(files));
}

// Only once all the files are sound, so that none is reported twice.
void CheckInstalledEffects() {
    Refuse(Effects::Faults());
}

}  // namespace frelbix
