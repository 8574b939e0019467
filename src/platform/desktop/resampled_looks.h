// Turned and scaled pictures are often drawn many times over in one frame at one size, turn and tint: every block of a
// colour as the board swells, every beam of a burst. Such a look is resampled once, into a picture of its own, and
// each blit of it is then only laid on the screen, which costs a fraction as much.
#pragma once

#include <map>

#include "platform/desktop/band_threads.h"
#include "platform/desktop/resample.h"

namespace frelbix {

class ResampledLooks {
public:
    // Counts a draw of the blit, and gives its look once it has one, to be drawn as `Resample` would draw the blit. A
    // look given for the first time is empty until `MakeNew`, and the blit must last until then.
    const Look* LookFor(const Blit& blit);
    // Makes the looks given for the first time since it was last called, on whichever of the threads are free. Several
    // looks of a burst's beams take milliseconds.
    void MakeNew(BandThreads& threads);
    // Lets go of the looks that the last frame did not draw.
    void BeginFrame();

private:
    // What a look depends on: all of a blit but its place, its clip and its alpha.
    struct Key {
        std::uint64_t textureSerial;
        int sourceX, sourceY, sourceWidth, sourceHeight, targetWidth, targetHeight;
        float angle;
        int flip, blend;
        std::uint8_t red, green, blue;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::optional<Look> look;
        int draws = 0;
        bool isUsed = true;
    };

    static Key KeyOf(const Blit& blit);

    struct New {
        Look* look;
        const Blit* blit;
        TexturePixels texture;
        std::size_t bytesGuessed;
    };

    std::map<Key, Entry> entries;
    std::vector<New> made;  // not yet
    // With a guess for each of those, from their bounds.
    std::size_t bytes = 0;
};

}  // namespace frelbix
