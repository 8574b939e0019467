/*
 * Keeps this frame's and the last one's blits and rasters as flat lists, with an entry per command
 * marking its range in each. After BeginFrame, each command in list order goes through either
 * Reuse or Begin, Found and End, so that an entry's index is its command's place.
 */
#include "platform/desktop/resolved_commands.h"

namespace frelbix {

void ResolvedCommands::BeginFrame(std::vector<Blit>& blits, bool stillHolds) {
    holds = stillHolds;
    lastBlits.swap(blits);
    blits.clear();
    lastEntries.swap(entries);
    entries.clear();
    lastRasters.swap(rasters);
    rasters.clear();
    sources.clear();
}

bool ResolvedCommands::CanReuse(std::size_t command) const {
    return holds && command < lastEntries.size() && lastEntries[command].isSure;
}

std::span<const Raster* const> ResolvedCommands::Reuse(std::size_t command, std::vector<Blit>& blits) {
    const Entry& last = lastEntries[command];
    const auto firstRaster = static_cast<std::uint32_t>(rasters.size());
    // The entry is sure by default, so the next frame may take the command again in turn.
    entries.push_back({static_cast<std::uint32_t>(blits.size()), last.blits, firstRaster, last.rasters});
    for (std::uint32_t i = last.firstBlit; i < last.firstBlit + last.blits; ++i) {
        blits.push_back(lastBlits[i]);
        sources.push_back(i);
    }
    const auto from = lastRasters.begin() + last.firstRaster;
    rasters.insert(rasters.end(), from, from + last.rasters);
    // Valid only until another raster is added, which may move the list.
    return std::span(rasters).subspan(firstRaster);
}

void ResolvedCommands::Begin(const std::vector<Blit>& blits) {
    current = {static_cast<std::uint32_t>(blits.size()), 0, static_cast<std::uint32_t>(rasters.size()), 0};
}

void ResolvedCommands::Found(const Raster& raster) {
    rasters.push_back(&raster);
}

void ResolvedCommands::End(const std::vector<Blit>& blits) {
    current.blits = static_cast<std::uint32_t>(blits.size()) - current.firstBlit;
    current.rasters = static_cast<std::uint32_t>(rasters.size()) - current.firstRaster;
    // Places already filled by Reuse stay: with 5 sources and 7 blits, only 5 and 6 become kNone.
    sources.resize(blits.size(), kNone);
    entries.push_back(current);
}

}  // namespace frelbix
