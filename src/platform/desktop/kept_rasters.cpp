/*
 * Stores each raster as a header and its packed rows, in a file named after a 64-bit key, and each
 * window's picture list as lines of text. Keep and KeepShown write through WriteWhole, while Find
 * and ShownBefore check what they read before returning it. After a raster is written, Count adds
 * its size to a running total, and once that passes the budget LetOldestGo deletes files by
 * modification time, which Find renews on a hit. With an empty folder path, none of these touches
 * the disk.
 */
#include "platform/desktop/kept_rasters.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <vector>

namespace frelbix {
namespace fs = std::filesystem;
namespace {

// Raised whenever what a file holds changes meaning.
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::array<char, 8> kMagic{'F', 'R', 'L', 'B', 'R', 'A', 'S', 'T'};

// Written and read as raw memory, so the order and the sizes of the fields are the file's layout:
// 8 + 4 x 4 + 8 + 8 = 40 bytes without padding, in the machine's own byte order. A change here
// needs a new kFormatVersion, or older files would be read by the wrong layout.
struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t version = kFormatVersion;
    std::uint32_t format = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t key = 0;
    std::uint64_t checksum = 0;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// FNV-1a: each byte is mixed in before the multiplication. Passing one call's result into the next
// chains several pieces of data into one hash, as KeyOf does.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// Eight bytes a step, so that checking a full screen's raster costs a small part of reading it. It only has to catch
// a damaged file, not an adversary.
std::uint64_t RowChecksum(std::uint64_t hash, const unsigned char* row, std::size_t size) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::size_t at = 0;
    // A row of 3 pixels has 12 bytes: one step here takes 8, and the tail below takes the other 4.
    // The copy through memcpy lets a row start at any alignment.
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, row + at, 8);
        hash = std::rotl((hash ^ word) * kMultiplier, 29);
    }
    // Zeroed first, so that the bytes past a short tail are the same on every run; the size is
    // mixed in as well, so that a short tail differs from one padded with zeros.
    std::uint64_t tail = 0;
    std::memcpy(&tail, row + at, size - at);
    return std::rotl((hash ^ tail ^ size) * kMultiplier, 29);
}

std::uint64_t Checksum(const SDL_Surface& raster) {
    std::uint64_t hash = kFnvOffset;
    const auto* pixels = static_cast<const unsigned char*>(raster.pixels);
    // Row by row over the pixels alone: a surface with padding after its rows gets the same
    // checksum as a packed one, and the padding's undefined bytes never count.
    for (int y = 0; y < raster.h; ++y) {
        hash = RowChecksum(hash, pixels + std::size_t(y) * raster.pitch, std::size_t(raster.w) * 4);
    }
    return hash;
}

// The format is checked along with the rest because Find creates a surface from it and reads 4
// bytes for each pixel.
bool Suits(const Header& header, std::uint64_t key, PixelSize pixels) {
    return header.magic == kMagic && header.version == kFormatVersion && header.key == key &&
           header.width == std::uint32_t(pixels.width) && header.height == std::uint32_t(pixels.height) &&
           SDL_BITSPERPIXEL(header.format) == 32 && SDL_BYTESPERPIXEL(header.format) == 4;
}

std::uintmax_t FileBytes(PixelSize pixels) {
    // The cast comes first, so that the product is not computed in int. A raster of 100 x 50 takes
    // 40 + 20000 = 20040 bytes.
    return sizeof(Header) + std::uintmax_t(pixels.width) * pixels.height * 4;
}

// A list is a few dozen short lines; one far longer than that is not one that this program wrote.
constexpr std::uintmax_t kMostListBytes = 64 << 10;
constexpr std::size_t kMostShown = 512;
constexpr int kLargestSide = 8192;

// A drawing's name, as below "art/": nothing that could climb out of that folder or break a line.
bool IsPictureName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '/' || c == '@';
    };
    return !name.empty() && name.size() <= 200 && name.front() != '/' && name.find("..") == name.npos &&
           std::ranges::all_of(name, allowed);
}

// The whole word must be the number: "12px" fails because the parse stops before its end.
// from_chars ignores the locale, so a decimal comma set elsewhere changes nothing.
template <typename Number>
bool ReadNumber(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size();
}

// "AREA_X AREA_Y WIDTH HEIGHT NAME", the area as the shortest text that reads back as the same float.
std::optional<KeptRasters::Shown> ReadShown(const std::string& line) {
    std::istringstream words(line);
    std::string x, y, width, height, name, more;
    // A sixth word makes the line invalid, as a missing one does.
    if (!(words >> x >> y >> width >> height >> name) || (words >> more)) return std::nullopt;
    KeptRasters::Shown shown{.picture = name};
    const auto isSide = [](int side) { return side >= 1 && side <= kLargestSide; };
    // Written so that NaN, which from_chars can read, fails the comparison; infinity fails the
    // upper bound.
    const auto isArea = [](float side) { return side > 0 && side <= 100 * kLargestSide; };
    if (!ReadNumber(x, shown.area.x) || !ReadNumber(y, shown.area.y) || !ReadNumber(width, shown.pixels.width) ||
        !ReadNumber(height, shown.pixels.height) || !isArea(shown.area.x) || !isArea(shown.area.y) ||
        !isSide(shown.pixels.width) || !isSide(shown.pixels.height) || !IsPictureName(name)) {
        return std::nullopt;
    }
    return shown;
}

// A name of its own for each writer, which no other thread or process picks.
fs::path AsideOf(const fs::path& file) {
    // One generator for each thread, so that drawing a number needs no lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    // The suffix goes after the full name, which leaves the file in the same folder, so the rename
    // does not cross file systems.
    return fs::path(file).concat(fmt::format(".{:016x}.new", random()));
}

// Writes the file under a name of its own and renames it over `path` once it is whole, so that no reader finds a part
// of one; what stands aside after a failure is removed. The folder is made, for its owner alone, where it is missing.
template <typename Write>
bool WriteWhole(const fs::path& folder, const fs::path& path, Write write) {
    std::error_code error;
    // Only a folder made here has its permissions set; one that already stood keeps its own.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    const fs::path aside = AsideOf(path);
    bool written = false;
    // The file lives only as long as this block, so it is closed before the rename.
    if (const File file(std::fopen(aside.c_str(), "wb")); file) {
        written = write(file.get());
        // Buffered bytes may fail only now, for example on a full disk, so a successful write is
        // not yet proof. The flush stands first so that it runs either way.
        written = std::fflush(file.get()) == 0 && written;
    }
    if (written) fs::rename(aside, path, error);
    if (written && !error) return true;
    fs::remove(aside, error);
    return false;
}

}  // namespace

KeptRasters::KeptRasters(fs::path folder, std::uintmax_t budget) : folder(std::move(folder)), budget(budget) {}

std::uint64_t KeptRasters::KeyOf(std::string_view picture, Vec2 area, PixelSize pixels) {
    const SDL_version* const library = IMG_Linked_Version();
    // The library's version is part of the key, so rasters made by another SDL_image are not
    // found; they stay until they are the oldest.
    const std::array<std::uint32_t, 7> sizes{
        kFormatVersion, std::uint32_t(pixels.width),  std::uint32_t(pixels.height), library->major, library->minor,
        library->patch, std::uint32_t(picture.size())};
    // Elements of a single type leave no padding between them, so the raw bytes depend on the
    // values alone.
    std::uint64_t hash = Fnv(kFnvOffset, sizes.data(), sizeof(sizes));
    hash = Fnv(hash, &area.x, sizeof(area.x));
    hash = Fnv(hash, &area.y, sizeof(area.y));
    return Fnv(hash, picture.data(), picture.size());
}

fs::path KeptRasters::FileOf(std::uint64_t key) const {
    // Padded to 16 digits: key 255 becomes 00000000000000ff.raster.
    return folder / fmt::format("{:016x}.raster", key);
}

fs::path KeptRasters::ListOf(PixelSize window, PixelSize canvas) const {
    return folder / fmt::format("shown-{}x{}-{}x{}.list", window.width, window.height, canvas.width, canvas.height);
}

bool KeptRasters::Has(std::uint64_t key, PixelSize pixels) const {
    std::error_code error;
    // Compares the file's size only, so a true answer does not promise that Find will succeed: the
    // header and the checksum are not looked at.
    return IsOn() && fs::file_size(FileOf(key), error) == FileBytes(pixels) && !error;
}

std::vector<KeptRasters::Shown> KeptRasters::ShownBefore(PixelSize window, PixelSize canvas) const {
    if (!IsOn()) return {};
    const fs::path path = ListOf(window, canvas);
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    // Checked before reading, so that a huge file costs no more than this query.
    if (error || bytes > kMostListBytes) return {};
    std::ifstream file(path);
    std::vector<Shown> shown;
    for (std::string line; shown.size() < kMostShown && std::getline(file, line);) {
        // A bad line is skipped without ending the list, and does not count towards kMostShown.
        if (std::optional<Shown> one = ReadShown(line)) shown.push_back(std::move(*one));
    }
    return shown;
}

void KeptRasters::KeepShown(PixelSize window, PixelSize canvas, const std::vector<Shown>& shown) const {
    if (!IsOn()) return;
    std::string text;
    for (const Shown& one : shown | std::views::take(kMostShown)) {
        // ReadShown would refuse such a name, so it is left out here too.
        if (!IsPictureName(one.picture)) continue;
        text +=
            fmt::format("{} {} {} {} {}\n", one.area.x, one.area.y, one.pixels.width, one.pixels.height, one.picture);
    }
    WriteWhole(folder, ListOf(window, canvas),
               [&](std::FILE* file) { return std::fwrite(text.data(), 1, text.size(), file) == text.size(); });
}

SurfacePtr KeptRasters::Find(std::uint64_t key, PixelSize pixels) const {
    if (!IsOn()) return nullptr;
    const fs::path path = FileOf(key);
    const File file(std::fopen(path.c_str(), "rb"));
    Header header;
    if (!file || std::fread(&header, sizeof(header), 1, file.get()) != 1 || !Suits(header, key, pixels)) return nullptr;
    std::error_code error;
    // The exact size is required before memory is set aside for the pixels: a file cut short or
    // with bytes left over counts as a miss.
    if (fs::file_size(path, error) != FileBytes(pixels)) return nullptr;
    SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, header.format));
    // The pixels are read in one block, which is right only if the surface has no padding after
    // its rows.
    if (!raster || raster->pitch != pixels.width * 4) return nullptr;
    const std::size_t bytes = std::size_t(raster->pitch) * raster->h;
    if (std::fread(raster->pixels, 1, bytes, file.get()) != bytes || Checksum(*raster) != header.checksum) {
        return nullptr;
    }
    // The oldest leave first, so one that is still read stays.
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return raster;
}

void KeptRasters::Keep(std::uint64_t key, const SDL_Surface& raster) const {
    if (!IsOn() || SDL_BYTESPERPIXEL(raster.format->format) != 4) return;
    const Header header{.format = raster.format->format,
                        .width = std::uint32_t(raster.w),
                        .height = std::uint32_t(raster.h),
                        .key = key,
                        .checksum = Checksum(raster)};
    const auto write = [&](std::FILE* file) {
        bool written = std::fwrite(&header, sizeof(header), 1, file) == 1;
        const auto* pixels = static_cast<const unsigned char*>(raster.pixels);
        const std::size_t row = std::size_t(raster.w) * 4;
        // Leaves out the padding: with 100 pixels and a pitch of 512, only 400 bytes of each row
        // are written, as FileBytes counts and Find expects.
        for (int y = 0; written && y < raster.h; ++y) {
            written = std::fwrite(pixels + std::size_t(y) * raster.pitch, 1, row, file) == row;
        }
        return written;
    };
    if (!WriteWhole(folder, FileOf(key), write)) return;
    Count(FileBytes({raster.w, raster.h}));
}

void KeptRasters::Count(std::uintmax_t bytes) const {
    // The first caller scans the folder while others arriving meanwhile wait for it, so no one
    // adds to a total that is not yet there.
    std::call_once(counted, [this] { held = LetOldestGo(); });
    if ((held += bytes) <= budget) return;
    // Trims take turns, and each replaces the running total with what its own scan found, which
    // also takes in files written by other processes.
    const std::scoped_lock lock(trimming);
    held = LetOldestGo();
}

// Those written or read the longest ago leave first, down to the budget, and so do files that a writer left half
// done.
std::uintmax_t KeptRasters::LetOldestGo() const {
    struct Entry {
        fs::file_time_type time;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    // If the folder cannot be opened, the loop has nothing to visit and the total is 0. Lists and
    // files left aside are counted too, not just rasters.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code entryError;
        if (!entry.is_regular_file(entryError)) continue;
        const std::uintmax_t bytes = entry.file_size(entryError);
        const fs::file_time_type time = entry.last_write_time(entryError);
        // One that vanished during the scan, perhaps renamed or removed by another process, is
        // passed over.
        if (entryError) continue;
        entries.push_back({time, bytes, entry.path()});
        total += bytes;
    }
    std::ranges::sort(entries, {}, &Entry::time);
    for (const Entry& entry : entries) {
        // With a budget of 100 and files of 40, 30 and 50, oldest first, the total of 120 falls to
        // 80 after one removal, and the other two stay.
        if (total <= budget) break;
        // Bytes are taken off only for a file that this call removed; otherwise the next oldest
        // goes instead.
        if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
    return total;
}

}  // namespace frelbix
