// The board registry of the level in play. Read and change it through CreateManager.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>

#include "board/data_pos.h"
#include "core/singleton.h"

namespace frelbix {

class HexaObject;
class TileObject;

// What is filed at each cell. Nothing can be filed off the board, and a lookup there yields none.
template <class T>
class CellMap {
public:
    Ref<T> At(DataPos cell) const { return cell.IsInRange() ? entries[IndexOf(cell)] : nullptr; }
    void Set(DataPos cell, Ref<T> entry) {
        if (cell.IsInRange()) entries[IndexOf(cell)] = entry;
    }
    void Clear() { entries = {}; }

    // The entries down to half-row `depth`, in the order of CellsByRow, with CellAt giving each one's cell. A refill
    // looks at every cell in every frame of a fall, and a handle made for each cost more than what it does there. The
    // span reads the entries in place, so a walk sees what was filed behind it meanwhile.
    std::span<const Ref<T>> Rows(int depth) const {
        const int rows = std::clamp(depth + 1, 0, kBoardHalfRows);
        return std::span(entries).first(static_cast<std::size_t>(rows * kBoardColumns));
    }
    static DataPos CellAt(std::size_t index) {
        return {static_cast<int>(index) % kBoardColumns, static_cast<int>(index) / kBoardColumns};
    }

    // Every entry, half-row by half-row.
    std::vector<Ref<T>> Values() const {
        std::vector<Ref<T>> values;
        for (const Ref<T>& entry : entries) {
            if (entry) values.push_back(entry);
        }
        return values;
    }

private:
    static int IndexOf(DataPos cell) { return cell.y * kBoardColumns + cell.x; }

    std::array<Ref<T>, kBoardColumns * kBoardHalfRows> entries;
};

using BlockMap = CellMap<HexaObject>;
using TileMap = CellMap<TileObject>;

class GlobalDataManager : public Singleton<GlobalDataManager> {
public:
    // The grid in world units: the step of a column and of a half-row, and how far left and up cell (0, 0) lies.
    static constexpr float BlockWidth = 1.532f;
    static constexpr float BlockHeight = 0.469f;
    static constexpr float TileWidth = 1.532f;
    static constexpr float TileHeight = 0.469f;
    static constexpr float TilePosAnchor_X = 3.08f;
    static constexpr float TilePosAnchor_Y = 3.43f;

    BlockMap BlockDataList;
    TileMap TileDataList;
    std::map<int, DataPos> StartWarp;  // each warp pair's entrance

    bool isStartDropBlock = false;  // the level begins with a drop

    // Which tool is armed.
    bool isScssorsButton = false;
    bool isPunchGunButton = false;
    bool isSapButton = false;
    bool isDartButton = false;
    bool isNetButton = false;
};

}  // namespace frelbix
