/*
 * Tests where a desktop window opens, how its frame is stored, and how the room beside the canvas
 * is filled. The placement tests work on plain rectangles and a temporary file, so they need no
 * real window or screen. The fill tests first look at the list of blits alone, then render
 * unflipped twins in software and compare them pixel by pixel with the mirrored picture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "platform/desktop/window_fill.h"
#include "platform/desktop/window_placement.h"

namespace frelbix {
namespace {

constexpr Vec2 kPortrait{720, 1280};

// SDL_Rect is a C struct without a comparison. GoogleTest's templates cannot find this one in its
// unnamed namespace, hence EXPECT_TRUE(a == b) rather than EXPECT_EQ.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(WindowPlacement, OpensAtMostOfTheScreensHeightInTheCanvassShape) {
    // The deciding side takes nine tenths of the usable room, the other follows from 720:1280,
    // fractions are dropped and the frame is centred. For 1366 x 740: height 666, width 666 * 9 /
    // 16 = 374, x = (1366 - 374) / 2 = 496, y = 37. On the last screen the width gives 972 and so
    // the height 1728, and the screen's own corner (1920, 30) is added.
    const std::pair<SDL_Rect, SDL_Rect> cases[] = {
        {{0, 0, 1366, 740}, {496, 37, 374, 666}},
        {{0, 0, 1920, 1050}, {694, 52, 531, 945}},
        {{0, 0, 3840, 2130}, {1381, 106, 1078, 1917}},
        {{1920, 30, 1080, 2400}, {1974, 366, 972, 1728}},  // a second screen, tall and narrow: the width decides
    };
    for (const auto& [usable, expected] : cases) {
        const SDL_Rect frame = FirstPlacement(kPortrait, usable);
        EXPECT_TRUE(frame == expected) << frame.x << ',' << frame.y << ' ' << frame.w << 'x' << frame.h;
        EXPECT_NEAR(float(frame.w) / frame.h, kPortrait.x / kPortrait.y, 0.01f);
    }
}

TEST(WindowPlacement, IsKeptPerKindAndSurvivesOnlyWhole) {
    const TemporaryFolder folder;
    // The test does not create "config" itself, so saving has to cope with a folder that is not
    // there yet.
    const auto file = folder.Path() / "config" / "window.json";
    EXPECT_FALSE(LoadPlacement(file, "game")) << "nothing kept yet";

    SavePlacement(file, "game", {{10, 20, 400, 700}, true});
    // Saving a second kind must leave the first one's entry in the same file.
    SavePlacement(file, "editor", {{-5, 0, 1280, 720}, false});
    const auto game = LoadPlacement(file, "game");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->frame == (SDL_Rect{10, 20, 400, 700}));
    EXPECT_TRUE(game->maximised);
    EXPECT_FALSE(LoadPlacement(file, "editor")->maximised);

    // In turn: a width too small to accept, a number given as text, a number beyond the range of
    // int, an array in place of the object, and a file cut short.
    const char* damaged[] = {"{\"game\": {\"x\": 1, \"y\": 2, \"width\": 90, \"height\": 700}}",
                             "{\"game\": {\"x\": \"1\", \"y\": 2, \"width\": 400, \"height\": 700}}",
                             "{\"game\": {\"x\": 1e12, \"y\": 2, \"width\": 400, \"height\": 700}}", "[1, 2]", "{\"ga"};
    for (const char* text : damaged) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the load reads it.
        std::ofstream(file) << text;
        EXPECT_FALSE(LoadPlacement(file, "game")) << text;
    }
    SavePlacement(file, "game", {{0, 0, 400, 700}, false});
    EXPECT_TRUE(LoadPlacement(file, "game")) << "a damaged file is written anew";
}

TEST(WindowPlacement, AWindowLeftOnAScreenThatIsGoneIsNotReachable) {
    const SDL_Rect screens[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_TRUE(IsReachable({100, 100, 500, 900}, screens, 2));
    EXPECT_TRUE(IsReachable({3000, 500, 500, 900}, screens, 2));
    EXPECT_FALSE(IsReachable({3000, 500, 500, 900}, screens, 1));
    // It spans y from -850 to 50, so 70 x 50 shows on the first screen and 430 x 50 on the second,
    // too little on either.
    EXPECT_FALSE(IsReachable({1850, -850, 500, 900}, screens, 2)) << "only a corner shows";
}

// A window left on a larger screen opens within the one that now holds most of it, whole; one that fits stays put.
TEST(WindowPlacement, AWindowLargerThanItsScreenIsFittedIntoIt) {
    const SDL_Rect screens[] = {{0, 0, 1000, 1400}, {1000, 0, 1920, 1080}};
    // Size is cut first, each side by itself, then the position is moved. 1366 x 740 loses only
    // width and becomes 1000 x 740. The frame at (1500, 300) lies on the second screen, which ends
    // at x = 2920 and y = 1080, so it moves to 2920 - 1728 = 1192 and 1080 - 972 = 108.
    const std::pair<SDL_Rect, SDL_Rect> cases[] = {
        {{100, 100, 500, 900}, {100, 100, 500, 900}},     {{0, 0, 1366, 740}, {0, 0, 1000, 740}},
        {{-50, 900, 700, 1200}, {0, 200, 700, 1200}},     {{1500, 300, 1728, 972}, {1192, 108, 1728, 972}},
        {{1200, -40, 3840, 2160}, {1000, 0, 1920, 1080}},
    };
    for (const auto& [saved, fitted] : cases) {
        EXPECT_TRUE(FittedInto(saved, screens, 2) == fitted)
            << saved.x << ", " << saved.y << " " << saved.w << " x " << saved.h;
    }
}

TEST(WindowFill, MirroredCopiesCoverTheRoomBesideTheCanvas) {
    // Just a non-null value to mark the blit as textured; nothing is rendered in this test.
    SDL_Texture* const someTexture = reinterpret_cast<SDL_Texture*>(8);
    const Blit backdrop{.texture = someTexture, .target = {656, 0, 608, 1080}, .clip = {656, 0, 608, 1080}};
    std::vector<Blit> blits;
    AddFillingWindow(backdrop, {0, 0, 1920, 1080}, nullptr, nullptr, blits);
    // Copies start at x = -560, 48, 656, 1264 and 1872. The window shows 48 + 608 + 608 + 608 + 48
    // = 1920 columns of them.
    ASSERT_EQ(blits.size(), 5u);
    int covered = 0;
    for (const Blit& blit : blits) {
        const int step = (blit.target.x - 656) / 608;
        // A negative odd step leaves -1 here, which still counts as true, so both direct
        // neighbours are flipped.
        EXPECT_EQ(blit.flip, step % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) << "at step " << step;
        EXPECT_TRUE(blit.clip == (SDL_Rect{0, 0, 1920, 1080}));
        SDL_Rect shown{};
        if (SDL_IntersectRect(&blit.target, &blit.clip, &shown)) covered += shown.w;
    }
    EXPECT_EQ(covered, 1920) << "every column once";

    blits.clear();
    // Without a texture there is nothing to mirror, so one widened blit is enough.
    AddFillingWindow({.target = {656, 0, 608, 1080}, .color = {0, 0, 0, 128}}, {0, 0, 1920, 1080}, nullptr, nullptr,
                     blits);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_TRUE(blits[0].target == (SDL_Rect{0, 0, 1920, 1080})) << "a shade covers the window";
}

// Each copy beside the canvas is drawn from its twin exactly as the mirrored picture, and its twin holds no more of it
// than the window shows.
TEST(WindowFill, ATwinHoldsJustTheShownPartOfItsMirroredCopy) {
    constexpr PixelSize kPicture{16, 12};
    const SDL_Rect window{0, 0, 40, 30};
    // The order of these three matters: they are destroyed in reverse, the texture before its
    // renderer and the renderer before the surface it draws into.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, window.w, window.h, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const TexturePtr picture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                               kPicture.width, kPicture.height));
    // Each pixel carries its own position, x in green and y in blue, so a misplaced one cannot
    // match by chance.
    const auto pixelOf = [](int x, int y) { return 0xff000000u | std::uint32_t(x) << 8 | std::uint32_t(y); };
    void* pixels = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(picture.get(), nullptr, &pixels, &pitch), 0);
    for (int y = 0; y < kPicture.height; ++y) {
        // The pitch is in bytes and may exceed the row's width, hence the division by the four
        // bytes of a pixel.
        for (int x = 0; x < kPicture.width; ++x) static_cast<std::uint32_t*>(pixels)[y * pitch / 4 + x] = pixelOf(x, y);
    }
    SDL_UnlockTexture(picture.get());

    struct Case {
        SDL_Point corner;
        SDL_RendererFlip flip;
        SDL_Rect shown;
    };
    // The shown part is the 16 x 12 copy cut by the 40 x 30 window: from x = -10 it reaches to 6,
    // leaving 6 columns.
    const Case cases[] = {
        {{-10, 0}, SDL_FLIP_HORIZONTAL, {0, 0, 6, 12}},
        {{35, 5}, SDL_FLIP_HORIZONTAL, {35, 5, 5, 12}},
        {{0, 27}, SDL_FLIP_VERTICAL, {0, 27, 16, 3}},
        {{-14, -11}, SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), {0, 0, 2, 1}},
    };
    // One cache serves all cases. The first two share texture, serial and flip and differ only in
    // position, yet need twins of different widths.
    MirrorCache mirrors;
    for (const auto& [corner, flip, shown] : cases) {
        const Blit copy{.texture = picture.get(),
                        .textureSerial = 1,
                        .source = {0, 0, kPicture.width, kPicture.height},
                        .target = {corner.x, corner.y, kPicture.width, kPicture.height},
                        .flip = flip,
                        .clip = window};
        const Blit twin = mirrors.Unflipped(copy, renderer.get());
        EXPECT_EQ(twin.flip, SDL_FLIP_NONE);
        EXPECT_TRUE(twin.target == shown) << corner.x << ", " << corner.y;
        int width = 0, height = 0;
        SDL_QueryTexture(twin.texture, nullptr, nullptr, &width, &height);
        EXPECT_EQ(std::pair(width, height), std::pair(shown.w, shown.h));

        // Wipes the last case's pixels, which could otherwise pass for this one's.
        SDL_FillRect(surface.get(), nullptr, 0);
        SDL_SetTextureBlendMode(twin.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), twin.texture, &twin.source, &twin.target);
        // SDL may queue its draw calls; the surface is read directly below, so they have to be
        // carried out first.
        SDL_RenderFlush(renderer.get());
        int wrong = 0;
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            for (int x = shown.x; x < shown.x + shown.w; ++x) {
                const int u = x - corner.x, v = y - corner.y;
                // In the first case window column 0 is column 10 of the copy, and so shows picture
                // column 16 - 1 - 10 = 5.
                const int fromX = flip & SDL_FLIP_HORIZONTAL ? kPicture.width - 1 - u : u;
                const int fromY = flip & SDL_FLIP_VERTICAL ? kPicture.height - 1 - v : v;
                const auto* const row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
                wrong += row[x] != pixelOf(fromX, fromY);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels unlike the mirrored picture at " << corner.x << ", " << corner.y;
    }
}

}  // namespace
}  // namespace frelbix
