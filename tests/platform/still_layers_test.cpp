#include "platform/desktop/still_layers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace frelbix {
namespace {

// Large enough that the picture's memory stands well clear of what the test itself allocates.
constexpr int kSide = 2048;
constexpr std::size_t kPictureBytes = std::size_t(kSide) * kSide * 4;
// The address sanitizer holds freed blocks back for a while, to catch late uses of them, so their pages stay.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedPagesGoBack = false;
#else
constexpr bool kFreedPagesGoBack = true;
#endif

std::size_t ResidentBytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Drives the layers as the painter does: each frame's damage is cut into pieces, each laid from the picture where it
// holds something and drawn over with `ink`, and taken once drawn where the picture takes it.
class StillLayersTest : public testing::Test {
protected:
    // A large block given back first, as a program gives some back before its picture is made, raises the allocator's
    // threshold for mapping blocks of their own, beyond which it would clear a picture's block from its heap.
    StillLayersTest() {
        void* volatile block = std::malloc(kPictureBytes + kPictureBytes / 2);
        std::free(block);
    }

    // Returns the pieces, as they were split.
    std::vector<StillLayers::Piece> Frame(std::vector<SDL_Rect> damage, std::uint32_t ink) {
        std::vector<StillLayers::Piece> pieces;
        std::vector<std::uint64_t> fingerprints;
        for (const Blit& blit : frame) fingerprints.push_back(blit.Fingerprint());
        layers.Prepare(frame, std::move(fingerprints), damage, whole, arriving);
        for (const SDL_Rect& area : damage) {
            for (const StillLayers::Piece& piece : layers.Split(area)) {
                pieces.push_back(piece);
                if (piece.given > 0) layers.Give(piece.area);
                // What moves over the layers.
                if (ink != 0) SDL_FillRect(screen.get(), &piece.area, ink);
                if (piece.take > 0) {
                    layers.Take(piece.area);
                    layers.CountTaken(piece.area);
                }
            }
        }
        layers.Finish();
        return pieces;
    }

    // Enough frames of the same layers for the picture to hold them.
    void StandStill() {
        for (int i = 0; i < 6; ++i) Frame({}, 0);
    }

    std::uint32_t PixelAt(int x, int y) const {
        return static_cast<const std::uint32_t*>(screen->pixels)[y * (screen->pitch / 4) + x];
    }

    SurfacePtr screen{SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)};
    StillLayers layers{*screen};
    const SDL_Rect whole{0, 0, kSide, kSide};
    bool arriving = false;  // the screen's pictures still being made
    // One blit at the back, which the picture holds once it has stood still; nothing is drawn over it.
    std::vector<Blit> frame{Blit{.target = whole, .clip = whole}};
};

// A picture that holds nothing yet takes no memory: while the first layers stand still, before any band is taken, and
// while only small changes move over them, which are not worth drawing bands for, or larger ones while the screen's
// pictures are still coming, which will change the layers. Larger changes then take it band by band, and the picture
// holds just what stood on the screen.
TEST_F(StillLayersTest, APictureTakesMemoryOnlyForTheBandsThatItHasTaken) {
    constexpr std::uint32_t kBack = 0xff336699, kMover = 0xffcc2200;
    SDL_FillRect(screen.get(), nullptr, kBack);
    const std::size_t before = ResidentBytes();
    StandStill();
    for (int i = 0; i < 24; ++i) Frame({{10, 10, 40, 40}}, 0);
    EXPECT_LT(ResidentBytes() - before, kPictureBytes / 4);

    arriving = true;
    for (int i = 0; i < 8; ++i) Frame({{0, 0, kSide / 2, kSide / 4}}, 0);
    EXPECT_LT(ResidentBytes() - before, kPictureBytes / 4);

    arriving = false;
    for (int i = 0; i < 8; ++i) Frame({{0, 0, kSide / 2, kSide / 4}}, 0);
    EXPECT_GT(ResidentBytes() - before, kPictureBytes * 3 / 4);
    // What moves over the layers is drawn on the picture's copy of them, and leaves nothing behind.
    Frame({{10, 10, 40, 40}}, kMover);
    Frame({{10, 10, 40, 40}, {10, kSide - 50, 40, 40}}, 0);
    EXPECT_EQ(PixelAt(20, 20), kBack);
    EXPECT_EQ(PixelAt(20, kSide - 40), kBack);
}

// Once a band's pages are made, small changes take it again as soon as the layers that it held move and come to rest,
// as play's small moves do; before, the picture went without them until a larger change came.
TEST_F(StillLayersTest, SmallChangesTakeAgainTheBandsThatItHadTaken) {
    StandStill();
    Frame({whole}, 0);
    frame.front().target.h -= 1;
    StandStill();
    const SDL_Rect mover{10, 10, 40, 40};
    for (int i = 0; i < 8; ++i) Frame({mover}, 0);
    for (const StillLayers::Piece& piece : Frame({mover}, 0)) {
        EXPECT_EQ(piece.given, 1u);
        EXPECT_EQ(piece.take, 0u);
    }
}

// A screen whose opaque backdrop comes over the last one, as a loading screen does over the lobby it leaves: what the
// picture held can no longer be seen, so it is neither laid nor taken again under the new backdrop, and its pages go.
TEST_F(StillLayersTest, LetsGoOfWhatAnOpaqueLayerOverItHidesWholly) {
    SDL_FillRect(screen.get(), nullptr, 0xff336699);
    const std::size_t before = ResidentBytes();
    StandStill();
    Frame({whole}, 0);
    ASSERT_GT(ResidentBytes() - before, kPictureBytes * 3 / 4);

    frame.push_back(Blit{.target = whole, .blend = SDL_BLENDMODE_NONE, .clip = whole});
    for (const StillLayers::Piece& piece : Frame({whole}, 0xffcc2200)) {
        EXPECT_EQ(piece.given, 0u);
        EXPECT_EQ(piece.take, 0u);
    }
    if (kFreedPagesGoBack) {
        EXPECT_LT(ResidentBytes() - before, kPictureBytes / 4);
    }
}

}  // namespace
}  // namespace frelbix
