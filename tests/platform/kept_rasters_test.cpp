#include "platform/desktop/kept_rasters.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <cstdio>
#include <fstream>
#include <vector>

#include "drive/temporary_folder.h"
#include "platform/desktop/drawings.h"
#include "platform/resources.h"

namespace frelbix {
namespace fs = std::filesystem;
namespace {

constexpr std::uint64_t kKey = 0x1234;
constexpr PixelSize kSize{5, 3};
// A raster's file: a header of 40 bytes, then its rows.
constexpr std::uintmax_t kFileBytes = 40 + 5 * 3 * 4;

// In the rasteriser's byte order, and cut in place from one a pixel wider, so that its rows are longer than it is.
SurfacePtr Pattern(PixelSize size, std::uint32_t seed) {
    SurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, size.width + 1, size.height, 32, SDL_PIXELFORMAT_ABGR8888));
    auto* const pixels = static_cast<std::uint32_t*>(drawn->pixels);
    for (int i = 0; i < (size.width + 1) * size.height; ++i) pixels[i] = (seed + std::uint32_t(i)) * 2654435761u;
    drawn->w = size.width;
    return drawn;
}

std::vector<std::uint32_t> Rows(const SDL_Surface& surface) {
    std::vector<std::uint32_t> rows;
    for (int y = 0; y < surface.h; ++y) {
        const auto* const row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        rows.insert(rows.end(), row, row + surface.w);
    }
    return rows;
}

class KeptRastersTest : public testing::Test {
protected:
    fs::path FileOf(std::uint64_t key) const {
        for (const auto& entry : fs::directory_iterator(folder.Path() / "rasters")) {
            if (entry.path().filename().string().starts_with(fmt::format("{:016x}", key))) return entry.path();
        }
        return {};
    }

    TemporaryFolder folder;
    KeptRasters kept{folder.Path() / "rasters"};
};

TEST_F(KeptRastersTest, FindsARasterKeptOnAnEarlierLaunchOnlyByItsKeyAndSize) {
    const SurfacePtr raster = Pattern(kSize, 7);
    kept.Keep(kKey, *raster);
    const KeptRasters later(folder.Path() / "rasters");
    const SurfacePtr found = later.Find(kKey, kSize);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format->format, Uint32(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_EQ(Rows(*found), Rows(*raster));
    EXPECT_FALSE(later.Find(kKey + 1, kSize));
    EXPECT_FALSE(later.Find(kKey, {kSize.width, kSize.height + 1}));
    EXPECT_FALSE(KeptRasters("").Find(kKey, kSize));
}

TEST_F(KeptRastersTest, KeysDifferWithThePicturesTextAndSize) {
    const std::uint64_t key = KeptRasters::KeyOf("<svg width=\"10\"/>", {10, 10}, {20, 20});
    EXPECT_EQ(key, KeptRasters::KeyOf("<svg width=\"10\"/>", {10, 10}, {20, 20}));
    EXPECT_NE(key, KeptRasters::KeyOf("<svg width=\"11\"/>", {10, 10}, {20, 20}));
    EXPECT_NE(key, KeptRasters::KeyOf("<svg width=\"10\"/>", {10, 11}, {20, 20}));
    EXPECT_NE(key, KeptRasters::KeyOf("<svg width=\"10\"/>", {10, 10}, {20, 21}));
    EXPECT_NE(key, KeptRasters::KeyOf("<svg width=\"10\"/>", {10, 10}, {21, 20}));
}

// Whatever happened to the file, what it holds is not shown, and the raster made again replaces it.
TEST_F(KeptRastersTest, IgnoresADamagedFileAndKeepsTheNextOne) {
    struct Damage {
        const char* name;
        std::uintmax_t at;  // the byte changed, or the length cut to
        bool cuts;
    };
    const Damage damages[] = {
        {"cut short by a pixel", kFileBytes - 4, true},
        {"cut within its header", 20, true},
        {"emptied", 0, true},
        {"a pixel changed", kFileBytes - 2, false},
        {"another magic", 0, false},
        {"another version", 8, false},
        {"another width", 16, false},
        {"another checksum", 32, false},
    };
    const SurfacePtr raster = Pattern(kSize, 3);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        kept.Keep(kKey, *raster);
        const fs::path file = FileOf(kKey);
        ASSERT_EQ(fs::file_size(file), kFileBytes);
        if (damage.cuts) {
            fs::resize_file(file, damage.at);
        } else {
            std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
            stream.seekg(std::streamoff(damage.at));
            const char byte = char(stream.get() ^ 0x40);
            stream.seekp(std::streamoff(damage.at));
            stream.put(byte);
        }
        EXPECT_FALSE(kept.Find(kKey, kSize));
        kept.Keep(kKey, *raster);
        const SurfacePtr again = kept.Find(kKey, kSize);
        ASSERT_TRUE(again);
        EXPECT_EQ(Rows(*again), Rows(*raster));
    }
}

TEST_F(KeptRastersTest, LetsThoseUsedLongestAgoGoOnceOverItsBudget) {
    const KeptRasters small(folder.Path() / "rasters", 2 * kFileBytes + kFileBytes / 2);
    const auto first = Pattern(kSize, 1), second = Pattern(kSize, 2), third = Pattern(kSize, 3);
    small.Keep(1, *first);
    small.Keep(2, *second);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(FileOf(1), now - std::chrono::hours(2));
    fs::last_write_time(FileOf(2), now - std::chrono::hours(1));
    // Read now, so the second is the one used longest ago.
    ASSERT_TRUE(small.Find(1, kSize));
    small.Keep(3, *third);
    EXPECT_TRUE(small.Find(1, kSize));
    EXPECT_FALSE(small.Find(2, kSize));
    EXPECT_TRUE(small.Find(3, kSize));
}

// A launch in a maximised window at 3840 x 2139 shows these on its boot screen and lobby, with a few dozen small ones:
// each launch must find all of them, or one of the largest is rasterised anew and the lobby waits a third of a second.
TEST_F(KeptRastersTest, HoldsTheFirstScreensOfAWindowAtFourK) {
    constexpr PixelSize kLargest[] = {{1203, 2139}, {1404, 2139}, {1404, 2139}, {1136, 1604},
                                      {1036, 1571}, {869, 334},   {735, 283},   {902, 267}};
    for (std::uint64_t key = 0; key < std::size(kLargest); ++key) kept.Keep(key, *Pattern(kLargest[key], 0));
    for (std::uint64_t key = 0; key < std::size(kLargest); ++key) {
        EXPECT_TRUE(kept.Has(key, kLargest[key])) << kLargest[key].width << " x " << kLargest[key].height;
    }
}

// A picture read back is the very one that rasterising gives, sliced pictures and those cut in place among them.
TEST_F(KeptRastersTest, GivesDrawingsTheSamePixelsAsRasterisingAnew) {
    const auto resources = std::make_shared<Resources>(Resources::DefaultRoot());
    const auto shared = std::make_shared<KeptRasters>(folder.Path() / "rasters");
    Drawings plain(resources), keeping(resources, shared), reading(resources, shared);
    const std::pair<const char*, PixelSize> pictures[] = {
        {"app/icon", {128, 128}},
        {"app/icon", {77, 77}},
        {"ui/panel", {300, 420}},
        {"background/lobby", {721, 1281}},
    };
    for (const auto& [name, pixels] : pictures) {
        SCOPED_TRACE(name);
        const Vec2 area = plain.SizeOf(name);
        const SurfacePtr drawn = plain.Rasterise(name, area, pixels);
        ASSERT_TRUE(drawn);
        const SurfacePtr kept = keeping.Rasterise(name, area, pixels);
        const SurfacePtr read = reading.Rasterise(name, area, pixels);
        ASSERT_TRUE(kept && read);
        EXPECT_EQ(Rows(*kept), Rows(*drawn));
        EXPECT_EQ(Rows(*read), Rows(*drawn));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "rasters"), {}), std::ssize(pictures));
}

// Each size of window and canvas has a list of its own, and an area reads back as the very float that was kept.
TEST_F(KeptRastersTest, KeepsWhatTheFirstScreensShowedForEachSizeOfWindow) {
    const std::vector<KeptRasters::Shown> shown{
        {"background/lobby", {720, 1280}, {708, 1259}},
        {"ui/logo", {440, 169.23077f}, {433, 166}},
        {"ui/level_button@green", {140, 132}, {138, 130}},
    };
    kept.KeepShown({708, 1260}, {720, 1280}, shown);
    EXPECT_EQ(KeptRasters(folder.Path() / "rasters").ShownBefore({708, 1260}, {720, 1280}), shown);
    EXPECT_TRUE(kept.ShownBefore({720, 1280}, {720, 1280}).empty());
    EXPECT_TRUE(kept.ShownBefore({708, 1260}, {1280, 720}).empty());
    EXPECT_TRUE(KeptRasters("").ShownBefore({708, 1260}, {720, 1280}).empty());
}

// A list is read from the user's own folder, but anything in it may be damaged or planted: only sound lines of sound
// names count, and a file far longer than any list is not read at all.
TEST_F(KeptRastersTest, ReadsOnlyTheSoundLinesOfAList) {
    kept.KeepShown({10, 10}, {20, 20}, {{"ui/panel", {1, 1}, {1, 1}}});
    const fs::path list = folder.Path() / "rasters" / "shown-10x10-20x20.list";
    ASSERT_TRUE(fs::exists(list));
    const char* const lines[] = {
        "680 960 669 944 ui/panel",
        "0.5 2 3 4 icon/coin@gold_2",
        "680 960 669 ui/panel",
        "680 960 669 944 ui/panel x",
        "680 960 0 944 ui/panel",
        "680 960 9000 944 ui/panel",
        "-5 960 669 944 ui/panel",
        "nan 960 669 944 ui/panel",
        "680 960 669 944 ../../secret",
        "680 960 669 944 /etc/passwd",
        "680 960 669 944 ui\\panel",
        "68O 960 669 944 ui/panel",
        "",
    };
    std::ofstream(list) << fmt::format("{}\n", fmt::join(lines, "\n"));
    const std::vector<KeptRasters::Shown> sound{{"ui/panel", {680, 960}, {669, 944}},
                                                {"icon/coin@gold_2", {0.5f, 2}, {3, 4}}};
    EXPECT_EQ(kept.ShownBefore({10, 10}, {20, 20}), sound);

    std::ofstream(list) << std::string(100'000, '1') + " 1 1 1 ui/panel\n";
    EXPECT_TRUE(kept.ShownBefore({10, 10}, {20, 20}).empty());
}

}  // namespace
}  // namespace frelbix
