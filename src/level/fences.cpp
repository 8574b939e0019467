/*
 * Turns a level's fence text into fences on tiles, in two steps. SettingFenceData splits the text
 * and stores the entries; SettingFendeDataDetail later parses each one and raises it, so the tiles
 * must exist by then. An entry that cannot be read is reported and skipped, and the rest still go
 * up.
 */
#include "level/fences.h"

#include "board/create_manager.h"
#include "board/tile_object.h"
#include "core/text_parse.h"
#include "level/game_manager.h"
#include "level/game_options.h"

namespace frelbix {
namespace {

// A fence between two cells stands on only one of them.
void Raise(const Fence& fence) {
    const Ref<TileObject> tile = TileAt(fence.cell);
    if (!tile) return;
    const Ref<TileObject> neighbor = TileAt(fence.cell.Step(kSideDirections[fence.side]));
    // If the neighbour already carries this fence on its facing side, nothing is added. At the
    // board's edge there is no neighbour, so the tile takes it.
    if (!neighbor || !neighbor->isFence[OppositeSide(fence.side)]) tile->SetFence(fence.side, fence.kind);
}

}  // namespace

std::vector<std::string_view> FenceEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    for (const std::string_view piece : SplitNonEmpty(text, ':')) {
        for (const std::string_view entry : SplitNonEmpty(piece, '&')) entries.push_back(entry);
    }
    return entries;
}

std::optional<Fence> ReadFence(std::string_view entry) {
    const auto parts = SplitNonEmpty(entry, '_');
    if (parts.size() < 4 || parts[2].size() != 1) return std::nullopt;
    const std::optional<int> x = TryParseInt(parts[0]), y = TryParseInt(parts[1]), kind = TryParseInt(parts[3]);
    // The text counts sides from 1, so '1' becomes 0; a character below '1' turns negative and is
    // rejected next.
    const int side = parts[2].front() - '1';
    if (!x || !y || side < 0 || side >= kSideCount) return std::nullopt;
    if (kind != TileObject::kBreakableFence && kind != TileObject::kFixedFence) return std::nullopt;
    return Fence{{*x, *y}, side, *kind};
}

void GameManager::SettingFenceData(std::string_view text) {
    if (text.empty()) return;
    fenceDataList.clear();
    // Copied into strings, as the entries are only views and the list is read later.
    for (const std::string_view entry : FenceEntries(text)) fenceDataList.emplace_back(entry);
}

void GameManager::SettingFendeDataDetail() {
    for (const std::string& entry : fenceDataList) {
        if (const std::optional<Fence> fence = ReadFence(entry)) {
            Raise(*fence);
        } else {
            WarnSkipped("fence_data", entry);
        }
    }
}

}  // namespace frelbix
