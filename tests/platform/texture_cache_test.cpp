#include "platform/desktop/texture_cache.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "support/plain_lanes.h"

namespace frelbix {
namespace {

// Four of them fit in the budget below, and three in what it keeps once over it.
constexpr PixelSize kLarge{100, 100};
constexpr std::size_t kBudget = 170'000;

std::vector<std::uint32_t> PixelsOf(SDL_Texture& texture, PixelSize size) {
    void* pixels = nullptr;
    int pitch = 0;
    EXPECT_EQ(SDL_LockTexture(&texture, nullptr, &pixels, &pitch), 0);
    std::vector<std::uint32_t> result;
    for (int y = 0; y < size.height; ++y) {
        const auto* const row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) + y * pitch);
        result.insert(result.end(), row, row + size.width);
    }
    SDL_UnlockTexture(&texture);
    return result;
}

// Notes which threads free the blocks that SDL takes from the heap at or over a size, through SDL's own allocator.
class WatchedBlocks {
public:
    explicit WatchedBlocks(std::size_t least) : least(least) {
        SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
        watching = this;
        SDL_SetMemoryFunctions(Malloc, original.calloc, original.realloc, Free);
    }
    ~WatchedBlocks() {
        SDL_SetMemoryFunctions(original.malloc, original.calloc, original.realloc, original.free);
        watching = nullptr;
    }
    std::vector<std::thread::id> Freers() {
        const std::scoped_lock lock(mutex);
        return freers;
    }

private:
    static void* Malloc(std::size_t size) {
        void* const block = watching->original.malloc(size);
        if (size >= watching->least) {
            const std::scoped_lock lock(watching->mutex);
            watching->blocks.insert(block);
        }
        return block;
    }
    static void Free(void* block) {
        {
            const std::scoped_lock lock(watching->mutex);
            if (watching->blocks.erase(block)) watching->freers.push_back(std::this_thread::get_id());
        }
        watching->original.free(block);
    }

    struct {
        SDL_malloc_func malloc;
        SDL_calloc_func calloc;
        SDL_realloc_func realloc;
        SDL_free_func free;
    } original{};
    std::size_t least;
    std::mutex mutex;
    std::set<void*> blocks;
    std::vector<std::thread::id> freers;
    static inline WatchedBlocks* watching = nullptr;
};

class TextureCacheTest : public testing::Test {
protected:
    SurfacePtr screen = NewSurface({64, 64});
    RendererPtr renderer{SDL_CreateSoftwareRenderer(screen.get())};
    TextureCache cache{renderer.get(), kBudget};
};

TEST_F(TextureCacheTest, TakesPicturesInEitherOrderOfRedAndBlue) {
    // Wider than a few pixels and of no round width, so that both the quick run and its tail are met.
    constexpr PixelSize kSize{13, 3};
    const SurfacePtr textures = NewSurface(kSize);
    const SurfacePtr rasterisers(
        SDL_CreateRGBSurfaceWithFormat(0, kSize.width, kSize.height, 32, SDL_PIXELFORMAT_ABGR8888));
    for (int i = 0; i < kSize.width * kSize.height; ++i) {
        const std::uint32_t alpha = i % 3 == 0 ? 0 : 0x80000000u * (i % 2) + 0x7f000000u;
        const std::uint32_t red = (i * 37) & 0xff, green = (i * 11) & 0xff, blue = (i * 53) & 0xff;
        static_cast<std::uint32_t*>(textures->pixels)[i] = alpha | red << 16 | green << 8 | blue;
        static_cast<std::uint32_t*>(rasterisers->pixels)[i] = alpha | blue << 16 | green << 8 | red;
    }
    const auto* const pixels = static_cast<const std::uint32_t*>(textures->pixels);
    const std::vector<std::uint32_t> expected(pixels, pixels + kSize.width * kSize.height);

    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "one pixel at a time" : "in wide lanes");
        const PlainLanes lanes(plain);
        const std::uint32_t first = plain ? 4 : 2;
        const Raster& fromTextures = *cache.Add({.picture = first}, SurfacePtr(SDL_DuplicateSurface(textures.get())));
        const Raster& fromRasteriser =
            *cache.Add({.picture = first + 1}, SurfacePtr(SDL_DuplicateSurface(rasterisers.get())));
        EXPECT_EQ(PixelsOf(*fromTextures.texture, kSize), expected);
        EXPECT_EQ(PixelsOf(*fromRasteriser.texture, kSize), expected);
    }
}

// A picture that the rasteriser drew a pixel wider is cut in place, so its rows are longer than it is wide: the pixel
// left over at the end of each, transparent here, is not part of it.
TEST_F(TextureCacheTest, TakesAPictureCutInPlaceByItsOwnRows) {
    constexpr PixelSize kDrawn{6, 3}, kCut{5, 3};
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, kDrawn.width, kDrawn.height, 32, SDL_PIXELFORMAT_ABGR8888));
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < kDrawn.height; ++y) {
        for (int x = 0; x < kDrawn.width; ++x) {
            const std::uint32_t pixel = x < kCut.width ? 0xff000000u | std::uint32_t(y * 40 + x) : 0;
            static_cast<std::uint32_t*>(picture->pixels)[y * kDrawn.width + x] = pixel;
            if (x < kCut.width) expected.push_back((pixel & 0xff00ff00u) | (pixel & 0xff) << 16 | (pixel >> 16 & 0xff));
        }
    }
    picture->w = kCut.width;

    const Raster& raster = *cache.Add({.picture = 1}, std::move(picture));
    EXPECT_TRUE(raster.opaque);
    EXPECT_EQ(raster.size, kCut);
    EXPECT_EQ(PixelsOf(*raster.texture, kCut), expected);
}

// A screen that our own code lays pictures on reads the rasteriser's pixels where they were drawn, in the textures'
// order, rather than a texture made beside them: at a large window's size that second copy was 10 MB held at once, and
// the main thread's time to clear and fill it. Any other screen still gets textures, which its renderer draws.
TEST_F(TextureCacheTest, AScreenLaidByOurOwnCodeReadsTheRasterisersPixelsWhereTheyLie) {
    constexpr PixelSize kDrawn{301, 200}, kCut{300, 200};
    const auto texel = [](int x, int y) { return std::uint32_t(0x80000000u | (x * 7 & 0xff) << 16 | y << 8 | x); };
    const SurfacePtr rgb565(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    const struct {
        const char* name;
        const SDL_Surface* screen;
        bool keepsOwnPixels;
    } cases[] = {
        {"a 32-bit screen", screen.get(), true}, {"a 16-bit one", rgb565.get(), false}, {"none", nullptr, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, kDrawn.width, kDrawn.height, 32, SDL_PIXELFORMAT_ABGR8888));
        for (int y = 0; y < kDrawn.height; ++y) {
            for (int x = 0; x < kDrawn.width; ++x) {
                const std::uint32_t argb = texel(x, y);
                static_cast<std::uint32_t*>(drawn->pixels)[y * kDrawn.width + x] =
                    (argb & 0xff00ff00u) | (argb & 0xff) << 16 | (argb >> 16 & 0xff);
            }
        }
        drawn->w = kCut.width;
        const void* const where = drawn->pixels;

        TextureCache own{renderer.get(), kBudget, each.screen};
        const Raster& raster = *own.Add({.picture = 1}, std::move(drawn));
        EXPECT_EQ(raster.pixels.pixels == where, each.keepsOwnPixels);
        EXPECT_EQ(raster.texture == nullptr, each.keepsOwnPixels);
        ASSERT_TRUE(raster.HasPicture());
        std::vector<std::uint32_t> expected, read;
        for (int y = 0; y < kCut.height; ++y) {
            for (int x = 0; x < kCut.width; ++x) expected.push_back(texel(x, y));
        }
        if (each.keepsOwnPixels) {
            for (int y = 0; y < kCut.height; ++y) {
                const std::uint32_t* const row = raster.pixels.pixels + y * raster.pixels.stride;
                read.insert(read.end(), row, row + kCut.width);
            }
        } else {
            read = PixelsOf(*raster.texture, kCut);
        }
        EXPECT_EQ(read, expected);
    }
}

// A screen's rasters are let go together as the next one shows, and giving their pages back to the system took the
// main thread several milliseconds in that frame; a small one goes back to the heap at once.
TEST_F(TextureCacheTest, ALargeRasterThatLeavesGivesItsPagesBackOnAnotherThread) {
    constexpr PixelSize kWindowSized{720, 1280}, kSmall{20, 20};
    WatchedBlocks watched(4 * kSmall.width * kSmall.height);
    TextureCache own{renderer.get(), 1000, screen.get()};
    own.Add({.picture = 1}, NewSurface(kSmall));
    own.Add({.picture = 2}, NewSurface(kWindowSized));
    own.BeginFrame();
    own.BeginFrame();
    own.BeginFrame();
    ASSERT_FALSE(own.Find({.picture = 1}) || own.Find({.picture = 2}));

    // The small one is freed before BeginFrame returns; the large one soon after.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (watched.Freers().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::vector<std::thread::id> freers = watched.Freers();
    ASSERT_EQ(freers.size(), 2u);
    EXPECT_EQ(std::ranges::count(freers, std::this_thread::get_id()), 1);
}

// Every picture of such a screen is laid by our own code, but one given to the renderer is drawn all the same.
TEST_F(TextureCacheTest, TheRendererDrawsARasterThatKeepsItsOwnPixelsAsItsTexture) {
    constexpr PixelSize kSize{40, 30};
    SurfacePtr picture = NewSurface(kSize);
    for (int i = 0; i < kSize.width * kSize.height; ++i) {
        static_cast<std::uint32_t*>(picture->pixels)[i] =
            std::uint32_t(i % 5 == 0 ? 0 : 0x9f000000u | i * 2654435761u >> 8);
    }
    TextureCache own{renderer.get(), kBudget, screen.get()};
    const Raster& kept = *own.Add({.picture = 1}, SurfacePtr(SDL_DuplicateSurface(picture.get())));
    const Raster& textured = *cache.Add({.picture = 1}, std::move(picture));
    ASSERT_FALSE(kept.texture);

    std::vector<std::vector<std::uint32_t>> screens;
    for (const Raster* raster : {&kept, &textured}) {
        SDL_FillRect(screen.get(), nullptr, 0xff204060u);
        const Blit blit{.texture = raster->texture.get(),
                        .pixels = raster->pixels,
                        .source = {3, 2, 30, 25},
                        .target = {5, 7, 45, 31},
                        .color = {255, 200, 255, 255},
                        .clip = {0, 0, 64, 64}};
        blit.Draw(renderer.get(), {8, 9, 40, 20});
        const auto* const pixels = static_cast<const std::uint32_t*>(screen->pixels);
        screens.emplace_back(pixels, pixels + 64 * 64);
    }
    EXPECT_EQ(screens[0], screens[1]);
}

TEST_F(TextureCacheTest, PicturesBeingMadePushOutThoseNoLongerShownBeforeTheyArrive) {
    const RasterKey lastScreen{.picture = 1, .pixels = kLarge}, stillShown{.picture = 2, .pixels = kLarge};
    cache.Add(lastScreen, NewSurface(kLarge));
    cache.Add(stillShown, NewSurface(kLarge));
    cache.BeginFrame();
    cache.BeginFrame();
    ASSERT_TRUE(cache.Find(stillShown));

    for (std::uint32_t picture = 3; picture <= 5; ++picture) cache.Reserve({.picture = picture, .pixels = kLarge});
    EXPECT_FALSE(cache.Find(lastScreen));
    EXPECT_TRUE(cache.Find(stillShown));
}

TEST_F(TextureCacheTest, APictureMadeAsideCountsOnceWhenItArrivesAndNotAtAllWhenReleased) {
    for (std::uint32_t picture = 1; picture <= 4; ++picture) {
        cache.Reserve({.picture = picture, .pixels = kLarge});
        cache.Reserve({.picture = picture, .pixels = kLarge});
        cache.Add({.picture = picture, .pixels = kLarge}, NewSurface(kLarge));
    }
    cache.Reserve({.picture = 5, .pixels = kLarge});
    cache.Release({.picture = 5, .pixels = kLarge});
    cache.BeginFrame();
    cache.BeginFrame();
    for (std::uint32_t picture = 1; picture <= 4; ++picture) {
        EXPECT_TRUE(cache.Find({.picture = picture, .pixels = kLarge})) << picture;
    }
}

TEST_F(TextureCacheTest, LargePicturesLeaveBeforeSmallOnesThatWereUsedLongerAgo) {
    constexpr PixelSize kSmall{100, 100}, kBig{200, 200};
    TextureCache roomy{renderer.get(), 500'000};
    const RasterKey small{.picture = 1, .pixels = kSmall}, big{.picture = 2, .pixels = kBig};
    roomy.Add(small, NewSurface(kSmall));
    roomy.BeginFrame();
    roomy.Add(big, NewSurface(kBig));
    roomy.BeginFrame();
    roomy.BeginFrame();

    for (std::uint32_t made = 3; made <= 4; ++made) roomy.Reserve({.picture = made, .pixels = kBig});
    EXPECT_FALSE(roomy.Find(big));
    EXPECT_TRUE(roomy.Find(small));
}

TEST_F(TextureCacheTest, TextsLeaveBeforePicturesThatWereUsedLongerAgo) {
    const RasterKey picture{.picture = 1, .pixels = kLarge}, text{.pixels = {20, 0}, .text = "1,250"};
    cache.Add(picture, NewSurface(kLarge));
    cache.BeginFrame();
    cache.Add(text, NewSurface({2 * kLarge.width, kLarge.height}));
    cache.BeginFrame();
    cache.BeginFrame();

    for (std::uint32_t made = 2; made <= 3; ++made) cache.Reserve({.picture = made, .pixels = kLarge});
    EXPECT_FALSE(cache.Find(text));
    EXPECT_TRUE(cache.Find(picture));
}

// The last screen's large pictures, which the window shows until the new screen draws, leave as soon as a frame has
// found every raster that it shows and not them, over the budget; what it shows stays, and so do small pictures and
// one read ahead for a screen to come, which no frame has asked for yet.
TEST_F(TextureCacheTest, LargePicturesThatThisFrameDoesNotShowLeaveAtOnceOverTheBudget) {
    constexpr PixelSize kSmall{100, 100}, kBig{200, 200};
    TextureCache cache{renderer.get(), 400'000};
    const RasterKey first{.picture = 1, .pixels = kBig}, shown{.picture = 2, .pixels = kBig},
        last{.picture = 3, .pixels = kBig}, small{.picture = 4, .pixels = kSmall}, ahead{.picture = 5, .pixels = kBig};
    for (const RasterKey& key : {first, shown, last, small}) {
        cache.Add(key, NewSurface(key.pixels));
        cache.Find(key);
    }
    cache.Add(ahead, NewSurface(kBig));
    cache.BeginFrame();
    ASSERT_TRUE(cache.Find(shown));

    cache.DropLargeUnshown();
    EXPECT_TRUE(cache.Find(ahead));
    EXPECT_FALSE(cache.Find(first));
    EXPECT_FALSE(cache.Find(last));
    EXPECT_TRUE(cache.Find(shown));
    EXPECT_TRUE(cache.Find(small));

    TextureCache roomy{renderer.get(), 1'000'000};
    roomy.Add(first, NewSurface(kBig));
    roomy.BeginFrame();
    roomy.DropLargeUnshown();
    EXPECT_TRUE(roomy.Find(first));
}

// A panel at a size that it passed through while its popup opened, and the rough stand-in of a background, leave once
// no frame has used them for a while, whether frames go on or the screen stands still; what is shown stays.
TEST_F(TextureCacheTest, RastersThatNoFrameUsedForAWhileLeave) {
    using namespace std::chrono_literals;
    const auto start = TextureCache::Clock::now(), late = start + TextureCache::kUnusedLifetime;
    const RasterKey passed{.picture = 1, .pixels = {90, 90}}, shown{.picture = 1, .pixels = kLarge};
    for (const bool standsStill : {false, true}) {
        TextureCache roomy{renderer.get()};
        roomy.BeginFrame(start);
        roomy.Add(passed, NewSurface({90, 90}));
        roomy.BeginFrame(start + 20ms);
        roomy.Add(shown, NewSurface(kLarge));
        roomy.BeginFrame(late - 1ms);
        ASSERT_TRUE(roomy.Find(shown));
        ASSERT_TRUE(roomy.Find(passed)) << "only just under the lifetime";

        roomy.BeginFrame(late + 20ms);
        roomy.Find(shown);
        if (standsStill) {
            roomy.StandStill(late + 20ms + TextureCache::kUnusedLifetime);
            roomy.StandStill(late + 1h);
        } else {
            roomy.BeginFrame(late + 40ms + TextureCache::kUnusedLifetime);
        }
        EXPECT_FALSE(roomy.Find(passed)) << standsStill;
        EXPECT_TRUE(roomy.Find(shown)) << standsStill;
    }
}

// The last frame's rasters stay when the next begins however late it comes, so that a screen that moves again after a
// long rest makes nothing again.
TEST_F(TextureCacheTest, AFrameAfterALongRestKeepsWhatTheFrameBeforeShowed) {
    using namespace std::chrono_literals;
    const auto start = TextureCache::Clock::now();
    const RasterKey shown{.picture = 1, .pixels = kLarge};
    cache.BeginFrame(start);
    cache.Add(shown, NewSurface(kLarge));
    cache.StandStill(start + 1h);
    cache.BeginFrame(start + 2h);
    EXPECT_TRUE(cache.Find(shown));
}

// A frame that takes the last frame's blits again uses their rasters without finding them: they must stay as long as
// such frames show them, and a raster that leaves is counted, so that no frame takes a blit of one that has gone.
TEST_F(TextureCacheTest, ARasterUsedAgainWithoutFindingItStaysAndOneThatLeavesIsCounted) {
    using namespace std::chrono_literals;
    const auto start = TextureCache::Clock::now();
    const RasterKey kept{.picture = 1, .pixels = {90, 90}}, left{.picture = 2, .pixels = {90, 90}};
    TextureCache roomy{renderer.get()};
    roomy.BeginFrame(start);
    const Raster* const raster = roomy.Add(kept, NewSurface({90, 90}));
    roomy.Add(left, NewSurface({90, 90}));
    for (int second = 1; second <= 4; ++second) {
        roomy.BeginFrame(start + second * 1s);
        roomy.Use(*raster);
    }
    EXPECT_EQ(roomy.Find(kept), raster);
    EXPECT_FALSE(roomy.Find(left));
    EXPECT_EQ(roomy.Drops(), 1u);
}

}  // namespace
}  // namespace frelbix
