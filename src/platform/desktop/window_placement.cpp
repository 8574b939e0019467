/*
 * Placements go through a JSON object keyed by kind of window: LoadPlacement checks one entry, and
 * SavePlacement rewrites the whole file around it. The other functions are plain arithmetic on
 * screen rectangles: FirstPlacement makes a frame from nothing, while IsReachable and FittedInto
 * judge and correct an existing one against the areas they are given.
 */
#include "platform/desktop/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

namespace frelbix {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Leaves room for the title bar and the desktop's own panels.
constexpr float kShareOfHeight = 0.9f;
// A window smaller than this, or with less than this much of it on a screen, is a leftover of another screen.
constexpr int kSmallestSide = 200;
constexpr int kReachableSide = 100;

// A missing file, broken JSON and a top level that is no object all come back as an empty object,
// so loading finds nothing and saving starts afresh.
json ReadAll(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) return json::object();
    json all = json::parse(stream, nullptr, /*allow_exceptions=*/false);
    return all.is_object() ? all : json::object();
}

std::optional<int> Whole(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<std::int64_t>();
    // Checked while still 64 bits wide, so the narrowing loses nothing and sums such as x plus
    // width stay far inside an int.
    if (value < -100'000 || value > 100'000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<WindowPlacement> LoadPlacement(const fs::path& file, std::string_view kind) {
    const json all = ReadAll(file);
    const auto found = all.find(kind);
    if (found == all.end() || !found->is_object()) return std::nullopt;
    const json& entry = *found;
    const auto x = Whole(entry, "x"), y = Whole(entry, "y"), width = Whole(entry, "width"),
               height = Whole(entry, "height");
    if (!x || !y || !width || !height || *width < kSmallestSide || *height < kSmallestSide) return std::nullopt;
    const auto maximised = entry.find("maximised");
    return WindowPlacement{{*x, *y, *width, *height},
                           maximised != entry.end() && maximised->is_boolean() && *maximised};
}

void SavePlacement(const fs::path& file, std::string_view kind, const WindowPlacement& placement) {
    json all = ReadAll(file);
    const SDL_Rect& frame = placement.frame;
    all[std::string(kind)] = {
        {"x", frame.x}, {"y", frame.y}, {"width", frame.w}, {"height", frame.h}, {"maximised", placement.maximised}};
    fs::create_directories(file.parent_path());
    // Written aside and moved over, so that a crash midway leaves the old placement whole.
    const fs::path aside = fs::path(file).concat(".new");
    {
        std::ofstream stream(aside, std::ios::trunc);
        stream << all.dump(2) << '\n';
        // Flushing here brings a failed write to light before the rename can replace the old file.
        if (!stream.flush()) throw std::runtime_error("cannot write " + aside.string());
    }
    fs::rename(aside, file);
}

SDL_Rect FirstPlacement(Vec2 canvas, const SDL_Rect& usable) {
    // The tighter side decides: an 800 by 600 canvas in a usable 1920 by 1000 gets min(1.5, 2.16),
    // hence 1200 by 900, placed 360 from the left and 50 from the top.
    const float scale = std::min(usable.h * kShareOfHeight / canvas.y, usable.w * kShareOfHeight / canvas.x);
    const int width = std::max(kSmallestSide, static_cast<int>(canvas.x * scale));
    const int height = std::max(kSmallestSide, static_cast<int>(canvas.y * scale));
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

bool IsReachable(const SDL_Rect& frame, const SDL_Rect* areas, int count) {
    for (int index = 0; index < count; ++index) {
        SDL_Rect shared{};
        // Both sides must be met within a single area; strips on two neighbouring screens are not
        // added up.
        if (SDL_IntersectRect(&frame, &areas[index], &shared) && shared.w >= kReachableSide &&
            shared.h >= kReachableSide) {
            return true;
        }
    }
    return false;
}

SDL_Rect FittedInto(const SDL_Rect& frame, const SDL_Rect* areas, int count) {
    const SDL_Rect* holder = nullptr;
    // Starts below zero so that the first area is taken even when the frame touches none. On a tie
    // the earlier area stays.
    std::int64_t mostShared = -1;
    for (int index = 0; index < count; ++index) {
        SDL_Rect shared{};
        const std::int64_t pixels =
            SDL_IntersectRect(&frame, &areas[index], &shared) ? std::int64_t{shared.w} * shared.h : 0;
        if (pixels > mostShared) {
            mostShared = pixels;
            holder = &areas[index];
        }
    }
    if (!holder) return frame;
    const int width = std::min(frame.w, holder->w), height = std::min(frame.h, holder->h);
    // The size was cut first, so the upper bound cannot fall below the lower. A 1600 by 1200 frame
    // at (1800, -50) in a 1920 by 1080 area at the origin becomes 1600 by 1080 at (320, 0).
    return {std::clamp(frame.x, holder->x, holder->x + holder->w - width),
            std::clamp(frame.y, holder->y, holder->y + holder->h - height), width, height};
}

}  // namespace frelbix
