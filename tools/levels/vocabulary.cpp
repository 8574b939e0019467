/*
 * Defines the words that stand for pieces, layers, floors and game modes in a level drawing. Each
 * vocabulary is filled by its own Make function on first use and then shared by reference through
 * its accessor. Many words are generated in loops that count through enum values, so the order of
 * those enums matters here. Apart from the words, OnPogoPath translates a floor into its
 * counterpart on the pogo path.
 */
#include "levels/vocabulary.h"

#include <fmt/format.h>

#include "core/game_global_data.h"

namespace frelbix::Drawing {
namespace {

constexpr int kMostLayers = 5;
constexpr int kMostSand = 4;
constexpr int kBombSteps = 4;
// The columns times the half rows of the board bound the numbers that a ball can carry.
constexpr int kMostBalls = kBoardColumns * kBoardHalfRows;

// Counts on the enum's values being consecutive from `first` on. Nothing checks the result, so the
// caller has to keep `steps` within the run.
template <class Enum>
Enum After(Enum first, int steps) {
    return static_cast<Enum>(static_cast<int>(first) + steps);
}

// "stem1" to "stemN", with the meanings of 0 to N - 1; the bare stem is the first.
template <class Meaning>
void AddSeries(Vocabulary<Meaning>& words, std::string_view stem, int count, auto meaningOf) {
    words.Add(std::string(stem), meaningOf(0));
    // The words count from 1 and the meanings from 0: "brick3" is meaningOf(2), an obstacle with
    // modeIndex 2. The bare "brick" means the same as "brick1".
    for (int i = 0; i < count; ++i) words.Add(fmt::format("{}{}", stem, i + 1), meaningOf(i));
}

// An obstacle's block type is Blank, so it is the obstacle type that tells these pieces apart.
Piece Obstacle(ObstacleType type, int modeIndex = 0, ColorType color = ColorType::None) {
    return {BlockType::Blank, color, type, modeIndex};
}

// Adds the words of one color, all starting with its letter. The letter alone is the normal block,
// and a sign after it picks another block type.
void AddColoredPieces(Vocabulary<Piece>& words, const std::string& letter, ColorType color) {
    constexpr std::pair<const char*, BlockType> kBlocks[] = {
        {"", BlockType::Normal},   {"<", BlockType::Fly},      {"*", BlockType::Star},     {"|", BlockType::Stripe1},
        {"/", BlockType::Stripe2}, {"\\", BlockType::Stripe3}, {"!", BlockType::Triangle},
    };
    for (const auto& [sign, type] : kBlocks) words.Add(letter + sign, {type, color});

    words.Add(letter + "box", Obstacle(ObstacleType::RandomBox, 0, color));
    // Not a case for AddSeries: the bare word has a meaning of its own here, modeIndex 0, while
    // "bomb1" to "bomb4" carry 1 to 4.
    words.Add(letter + "bomb", Obstacle(ObstacleType::Bomb, 0, color));
    for (int step = 1; step <= kBombSteps; ++step) {
        words.Add(fmt::format("{}bomb{}", letter, step), Obstacle(ObstacleType::Bomb, step, color));
    }
    // Numbers start at 1. The "ball" without color or number, added in MakePieces, has modeIndex
    // 0.
    for (int number = 1; number <= kMostBalls; ++number) {
        words.Add(fmt::format("{}ball{}", letter, number), Obstacle(ObstacleType::PocketBall, number, color));
    }
}

Vocabulary<Piece> MakePieces() {
    using enum HexaObjectDefine::ObstacleType;
    Vocabulary<Piece> words;
    AddColoredPieces(words, "?", ColorType::Random);
    for (const ColorType color : kRealColors) AddColoredPieces(words, std::string(EffectLetter(color)), color);
    words.Add("@", {BlockType::Rainbow});

    AddSeries(words, "brick", kMostLayers, [](int i) { return Obstacle(Lego, i); });
    AddSeries(words, "top", 2, [](int i) { return Obstacle(TopSpin, i); });
    AddSeries(words, "fish<", kMostLayers, [](int i) { return Obstacle(BubbleFish_L, i); });
    AddSeries(words, "fish>", kMostLayers, [](int i) { return Obstacle(BubbleFish_R, i); });

    constexpr std::pair<const char*, ObstacleType> kOthers[] = {
        {"jack", Pierrot},         {"cushion", Cushion},    {"bear", Pack}, {"bunny", Bunny},
        {"pogo", PogoStick_Start}, {"flag", PogoStick_End}, {"rope", Tick}, {"bubble", Bubble},
        {"ball", PocketBall},      {"box", RandomBox},
    };
    for (const auto& [word, type] : kOthers) words.Add(word, Obstacle(type));
    return words;
}

Vocabulary<ObstacleLayerType> MakeLayers() {
    using enum HexaObjectDefine::ObstacleLayerType;
    Vocabulary<ObstacleLayerType> words;
    // Names both values instead of using After, so this series does not depend on their being
    // neighbours in the enum.
    AddSeries(words, "rope", 2, [](int i) { return i == 0 ? Tick_1 : Tick_2; });
    AddSeries(words, "slime", kMostLayers, [](int i) { return After(Pack_1, i); });
    AddSeries(words, "grass", kMostLayers, [](int i) { return After(Jandi_1, i); });
    words.Add("bubble", Bubble);
    return words;
}

Vocabulary<TileType> MakeFloors() {
    Vocabulary<TileType> words;
    AddSeries(words, "sand", kMostSand, [](int i) { return After(TileType::Sand_Tile_Lv1, i); });
    // Visits each enum value from red to pink, so a member inserted between the two would get a
    // word as well.
    for (TileType type = TileType::Sand_Tile_RED_Lv1; type <= TileType::Sand_Tile_PINK_Lv1; type = After(type, 1)) {
        words.Add(fmt::format("{}tile", EffectLetter(TileColor(type))), type);
    }
    words.Add("start", TileType::Pogo_Tile_Start);
    words.Add("end", TileType::Pogo_Tile_End);
    return words;
}

Vocabulary<int> MakeModes() {
    Vocabulary<int> words;
    words.Add("score", GAME_SCORE);
    words.Add("collect", GAME_COLLECT);
    words.Add("tile", GAME_TILE);
    words.Add("pogo", GAME_POGOSTIC);
    return words;
}

}  // namespace

// A local static is built on the first call, and only once even if threads call at the same time.
// This also spares other files any worry about the order in which globals are initialised. The
// other accessors work in the same way.
const Vocabulary<Piece>& Pieces() {
    static const auto words = MakePieces();
    return words;
}

const Vocabulary<ObstacleLayerType>& Layers() {
    static const auto words = MakeLayers();
    return words;
}

const Vocabulary<TileType>& Floors() {
    static const auto words = MakeFloors();
    return words;
}

const Vocabulary<int>& Modes() {
    static const auto words = MakeModes();
    return words;
}

// Colors are offset by one, so the color with value 1 lands on Pogo_Tile_Sand_RED_Lv1 itself and
// the one with value 3 two places further; both enums have to list the colors in the same order.
// Of the plain sands, the switch has a counterpart for the first two levels only, and a floor
// without one gives nullopt.
std::optional<TileType> OnPogoPath(TileType floor) {
    if (IsColorTile(floor)) return After(TileType::Pogo_Tile_Sand_RED_Lv1, static_cast<int>(TileColor(floor)) - 1);
    switch (floor) {
        case TileType::Tile_Normal: return TileType::Pogo_Tile;
        case TileType::Sand_Tile_Lv1: return TileType::Pogo_Tile_Sand_level1;
        case TileType::Sand_Tile_Lv2: return TileType::Pogo_Tile_Sand_level2;
        default: return std::nullopt;
    }
}

}  // namespace frelbix::Drawing
