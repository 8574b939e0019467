// What each command of the last frame resolved to, so that one equal to the last frame's at the same place of the list
// takes the same blits again, without placing it and looking up its rasters: a waiting board's frame differs from the
// last in the tints of a few commands among hundreds.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/desktop/blit.h"

namespace frelbix {

struct Raster;

class ResolvedCommands {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    // Takes the last frame's blits, which this one may take again, and leaves `blits` empty. `holds` says whether what
    // the last frame found still stands: the same canvas, and every raster that it showed still held.
    void BeginFrame(std::vector<Blit>& blits, bool holds);
    // Whether the command at that place, equal to the last frame's there, may take the last frame's blits again: it
    // then found each of its rasters at once, so it finds the same ones now and changes nothing else on the way.
    bool CanReuse(std::size_t command) const;
    // Appends them to `blits`; returns the rasters that they show, which this frame uses as if it had found them.
    std::span<const Raster* const> Reuse(std::size_t command, std::vector<Blit>& blits);

    // Around each command resolved afresh, in order.
    void Begin(const std::vector<Blit>& blits);
    void Found(const Raster& raster);
    // It asked for what it had to wait for, make or stand in for, or for what keeps a mark of its own frame by frame.
    void Unsure() { current.isSure = false; }
    void End(const std::vector<Blit>& blits);

    // For each blit of this frame, its place in the last frame's list if it was taken from there, else kNone.
    std::span<const std::uint32_t> Sources() const { return sources; }

private:
    struct Entry {
        std::uint32_t firstBlit = 0, blits = 0, firstRaster = 0, rasters = 0;
        bool isSure = true;
    };

    bool holds = false;
    Entry current;
    std::vector<Entry> entries, lastEntries;
    std::vector<const Raster*> rasters, lastRasters;
    std::vector<Blit> lastBlits;
    std::vector<std::uint32_t> sources;
};

}  // namespace frelbix
