#include "platform/desktop/resampled_looks.h"

#include <algorithm>

namespace frelbix {
namespace {

// A look drawn once costs more than resampling it there, so it is made at its second draw.
constexpr int kDrawsBeforeALook = 1;
constexpr std::size_t kBudgetBytes = 8 << 20;
// A look as large as the screen is hardly ever drawn twice, and its rows must fit a `RowExtent`.
constexpr int kLargestLook = 512 * 512;
constexpr int kLongestSide = 4096;
// A few tenths of a millisecond of smoothing.
constexpr int kTexelsInABand = 16384;
// Waking the threads, and waiting for the last of them, takes a millisecond or more on a busy machine.
constexpr std::size_t kTexelsWorthThreads = 8 * kTexelsInABand;

std::size_t BytesOf(const Look& look) {
    return (look.texels.size() + look.rowStarts.size()) * sizeof(std::uint32_t) + look.rows.size() * sizeof(RowExtent);
}

}  // namespace

ResampledLooks::Key ResampledLooks::KeyOf(const Blit& blit) {
    return {blit.textureSerial, blit.source.x, blit.source.y, blit.source.w,  blit.source.h,
            blit.target.w,      blit.target.h, blit.angle,    int(blit.flip), int(blit.blend),
            blit.color.r,       blit.color.g,  blit.color.b};
}

const Look* ResampledLooks::LookFor(const Blit& blit) {
    Entry& entry = entries[KeyOf(blit)];
    entry.isUsed = true;
    if (!entry.look && entry.draws++ >= kDrawsBeforeALook && bytes < kBudgetBytes) {
        const SDL_Rect bounds = blit.Bounds();
        const bool fits = std::max(blit.target.w, blit.target.h) <= kLongestSide && bounds.w <= kLongestSide &&
                          bounds.h <= kLongestSide && blit.target.w * blit.target.h <= kLargestLook;
        if (fits) {
            // At most the bounds' texels, and a start and an extent for each row.
            const std::size_t guess = std::size_t(bounds.w) * bounds.h * 4 + std::size_t(bounds.h) * 8;
            made.push_back({&entry.look.emplace(), &blit, PixelsOf(blit), guess});
            bytes += guess;
        }
    }
    return entry.look ? &*entry.look : nullptr;
}

// A beam's look alone takes several milliseconds, so the looks are sampled in bands of rows on the threads, unless
// there are too few texels to be worth waking them.
void ResampledLooks::MakeNew(BandThreads& threads) {
    std::size_t texels = 0;
    for (const New& look : made) {
        *look.look = LaidOutLook(*look.blit, look.texture);
        texels += look.look->texels.size();
    }
    struct Band {
        const New* look;
        int top, bottom;
    };
    std::vector<Band> bands;
    for (const New& look : made) {
        const std::vector<RowExtent>& rows = look.look->rows;
        const int height = static_cast<int>(rows.size());
        if (texels < kTexelsWorthThreads) {
            SampleLook(*look.look, *look.blit, look.texture, 0, height);
            continue;
        }
        for (int top = 0, y = 0, inBand = 0; y < height; ++y) {
            inBand += rows[y].end - rows[y].first;
            if (inBand < kTexelsInABand && y + 1 < height) continue;
            bands.push_back({&look, top, y + 1});
            top = y + 1;
            inBand = 0;
        }
    }
    threads.Run(static_cast<int>(bands.size()), [&](int index) {
        const Band& band = bands[index];
        SampleLook(*band.look->look, *band.look->blit, band.look->texture, band.top, band.bottom);
    });
    for (const New& look : made) bytes = bytes - look.bytesGuessed + BytesOf(*look.look);
    made.clear();
}

void ResampledLooks::BeginFrame() {
    std::erase_if(entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (!entry.isUsed && entry.look) bytes -= BytesOf(*entry.look);
        return !entry.isUsed;
    });
    for (auto& [key, entry] : entries) entry.isUsed = false;
}

}  // namespace frelbix
