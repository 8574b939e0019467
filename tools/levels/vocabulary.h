// The words of a level drawing, for reading and writing alike.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_records.h"

namespace frelbix::Drawing {

// Several words may share a meaning; the first is the one that gets written.
template <class Meaning>
class Vocabulary {
public:
    void Add(std::string word, Meaning meaning) { entries.push_back({std::move(word), meaning}); }

    std::optional<Meaning> Find(std::string_view word) const {
        for (const Entry& entry : entries) {
            if (entry.word == word) return entry.meaning;
        }
        return std::nullopt;
    }

    // Empty when there is none.
    std::string WordFor(const Meaning& meaning) const {
        for (const Entry& entry : entries) {
            if (entry.meaning == meaning) return entry.word;
        }
        return "";
    }

private:
    struct Entry {
        std::string word;
        Meaning meaning;
    };

    std::vector<Entry> entries;
};

using Piece = DropObjectType;

const Vocabulary<Piece>& Pieces();
const Vocabulary<ObstacleLayerType>& Layers();
// Off the pogo path; see OnPogoPath.
const Vocabulary<TileType>& Floors();
const Vocabulary<int>& Modes();

// The same floor as a step of the pogo path, if the path can run under it.
std::optional<TileType> OnPogoPath(TileType floor);

inline constexpr std::string_view kNoCell = ".";
inline constexpr std::string_view kEmptyCell = "_";
inline constexpr std::string_view kDropPoint = "drop";
inline constexpr char kJoiner = '+';

// These are followed by a number.
inline constexpr std::string_view kPathStep = "path";
inline constexpr std::string_view kWarpEntrance = "in";
inline constexpr std::string_view kWarpExit = "out";
// These by the digits of their sides. Indexed by fence type - 1.
inline constexpr std::array<std::string_view, 2> kFences = {"wood", "steel"};

// The settings that fill the three groups of a row's random_data, in order.
inline constexpr std::array<std::string_view, 3> kBoxSettings = {"box-blocks", "box-obstacles", "box-layers"};

}  // namespace frelbix::Drawing
