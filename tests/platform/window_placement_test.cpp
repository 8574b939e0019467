#include <gtest/gtest.h>

#include <fstream>

#include "drive/temporary_folder.h"
#include "platform/desktop/window_fill.h"
#include "platform/desktop/window_placement.h"

namespace frelbix {
namespace {

constexpr Vec2 kPortrait{720, 1280};

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(WindowPlacement, OpensAtMostOfTheScreensHeightInTheCanvassShape) {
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
    const auto file = folder.Path() / "config" / "window.json";
    EXPECT_FALSE(LoadPlacement(file, "game")) << "nothing kept yet";

    SavePlacement(file, "game", {{10, 20, 400, 700}, true});
    SavePlacement(file, "editor", {{-5, 0, 1280, 720}, false});
    const auto game = LoadPlacement(file, "game");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->frame == (SDL_Rect{10, 20, 400, 700}));
    EXPECT_TRUE(game->maximised);
    EXPECT_FALSE(LoadPlacement(file, "editor")->maximised);

    const char* damaged[] = {"{\"game\": {\"x\": 1, \"y\": 2, \"width\": 90, \"height\": 700}}",
                             "{\"game\": {\"x\": \"1\", \"y\": 2, \"width\": 400, \"height\": 700}}",
                             "{\"game\": {\"x\": 1e12, \"y\": 2, \"width\": 400, \"height\": 700}}", "[1, 2]", "{\"ga"};
    for (const char* text : damaged) {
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
    EXPECT_FALSE(IsReachable({1850, -850, 500, 900}, screens, 2)) << "only a corner shows";
}

TEST(WindowFill, MirroredCopiesCoverTheRoomBesideTheCanvas) {
    SDL_Texture* const someTexture = reinterpret_cast<SDL_Texture*>(8);
    const Blit backdrop{.texture = someTexture, .target = {656, 0, 608, 1080}, .clip = {656, 0, 608, 1080}};
    std::vector<Blit> blits;
    AddFillingWindow(backdrop, {0, 0, 1920, 1080}, nullptr, nullptr, blits);
    ASSERT_EQ(blits.size(), 5u);
    int covered = 0;
    for (const Blit& blit : blits) {
        const int step = (blit.target.x - 656) / 608;
        EXPECT_EQ(blit.flip, step % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) << "at step " << step;
        EXPECT_TRUE(blit.clip == (SDL_Rect{0, 0, 1920, 1080}));
        SDL_Rect shown{};
        if (SDL_IntersectRect(&blit.target, &blit.clip, &shown)) covered += shown.w;
    }
    EXPECT_EQ(covered, 1920) << "every column once";

    blits.clear();
    AddFillingWindow({.target = {656, 0, 608, 1080}, .color = {0, 0, 0, 128}}, {0, 0, 1920, 1080}, nullptr, nullptr,
                     blits);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_TRUE(blits[0].target == (SDL_Rect{0, 0, 1920, 1080})) << "a shade covers the window";
}

}  // namespace
}  // namespace frelbix
