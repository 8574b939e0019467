/*
 * Starts background reads of the pictures listed by the last launch, hands them over as they
 * finish, and records this launch's own. Begin fills `reading`, keyed by raster, and `order`,
 * which holds the sequence; NextReady and Take remove entries from the map alone, so `order` may
 * name keys that are gone. Note gathers pictures until Tick or End passes them to Keep, which sets
 * `isOver`; from then on further notes are ignored.
 */
#include "platform/desktop/foreseen_rasters.h"

#include <algorithm>

#include "platform/desktop/drawings.h"

namespace frelbix {
namespace {

bool Fits(const RasterKey& key, std::size_t room) {
    return ForeseenRasters::BytesOf(key.pixels) <= room;
}

std::size_t RoomIn(PixelSize window, PixelSize canvas) {
    const double pixels = double(window.width) * window.height, units = double(canvas.width) * canvas.height;
    // A canvas of 1600 x 900 in a window of 3200 x 1800 gives 4 times the budget; a smaller window
    // or an empty canvas gives it once.
    const double scale = units > 0 ? std::max(1.0, pixels / units) : 1.0;
    return static_cast<std::size_t>(double(TextureCache::kBudgetBytes) * scale);
}

bool IsDone(const std::future<ScannedSurface>& read) {
    // Polls without blocking. The future must be valid, which Begin sees to by storing no other.
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void ForeseenRasters::Begin(PixelSize windowSize, PixelSize canvasSize,
                            const std::function<std::optional<RasterKey>(const KeptRasters::Shown&)>& keyOf,
                            Clock::time_point time) {
    started = time;
    window = windowSize;
    canvas = canvasSize;
    before = drawings.ShownBefore(window, canvas);
    room = RoomIn(window, canvas);
    // The raster threads keep this order: the boot screen's first, then the lobby's.
    std::size_t left = room;
    for (const KeptRasters::Shown& shown : before) {
        const std::optional<RasterKey> key = keyOf(shown);
        // One too large for what is left is passed over rather than ending the loop, since a
        // smaller one later may still fit.
        if (!key || reading.contains(*key) || !Fits(*key, left)) continue;
        std::future<ScannedSurface> read = drawings.ForeseeAside(shown.picture, shown.area, shown.pixels, dropped);
        if (!read.valid()) continue;
        left -= BytesOf(key->pixels);
        reading.emplace(*key, std::move(read));
        order.push_back(*key);
    }
}

void ForeseenRasters::Tick(Clock::time_point time) {
    if (!started || isOver || time - *started < kFirstScreens) return;
    Keep(std::move(now));
}

void ForeseenRasters::End() {
    if (!started || isOver || now.empty()) return;
    std::vector<KeptRasters::Shown> shown = std::move(now);
    // Having noted A and C where the last launch had A and B, this keeps A, C, B.
    for (const KeptRasters::Shown& last : before) {
        if (std::ranges::find(shown, last) == shown.end()) shown.push_back(last);
    }
    Keep(std::move(shown));
}

void ForeseenRasters::Keep(std::vector<KeptRasters::Shown> shown) {
    isOver = true;
    reading.clear();
    order.clear();
    // An unchanged list is not written again. The comparison needs `before`, so that is cleared
    // only afterwards.
    if (!shown.empty() && shown != before) drawings.KeepShown(window, canvas, shown);
    noted.clear();
    now.clear();
    before.clear();
}

bool ForeseenRasters::IsReady(const RasterKey& key) const {
    const auto found = reading.find(key);
    return found != reading.end() && IsDone(found->second);
}

bool ForeseenRasters::IsAllRead() const {
    return std::ranges::all_of(reading, [](const auto& entry) { return IsDone(entry.second); });
}

std::optional<std::pair<RasterKey, ScannedSurface>> ForeseenRasters::NextReady(std::size_t room) {
    for (const RasterKey& key : order) {
        const auto found = reading.find(key);
        if (found == reading.end() || !Fits(key, room) || !IsDone(found->second)) continue;
        ScannedSurface read = found->second.get();
        // get() leaves the future invalid, so its entry must go before anything polls it again.
        reading.erase(found);
        return std::pair(key, std::move(read));
    }
    return std::nullopt;
}

bool ForeseenRasters::HasAny(std::size_t room) const {
    return std::ranges::any_of(reading, [&](const auto& entry) { return Fits(entry.first, room); });
}

std::future<ScannedSurface> ForeseenRasters::Take(const RasterKey& key) {
    auto found = reading.extract(key);
    return found ? std::move(found.mapped()) : std::future<ScannedSurface>();
}

void ForeseenRasters::Note(Picture picture, Vec2 area, const RasterKey& key) {
    if (isOver || !noted.insert(key).second) return;
    now.push_back({picture.Name(), area, key.pixels});
}

}  // namespace frelbix
