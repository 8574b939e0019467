// The layers at the back of the screen that have stood still for a few frames (the backdrop, the board's bed and
// cells), kept as one picture. What moves over them is then drawn on a copy of that picture rather than from the
// backdrop up. The picture is taken from the screen itself, a band a frame while what moves is worth it, just after
// those layers were drawn there, so that it holds exactly the pixels that drawing them again would give. It is kept
// over the canvas's columns alone: beside the canvas of a wide window stand only a backdrop's copies or its scenery,
// which are copied from their own pictures as quickly as from this one, and at 3840 x 2139 a picture of the whole
// window took three times the memory.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/desktop/blit.h"
#include "platform/desktop/sdl.h"

namespace frelbix {

class StillLayers {
public:
    explicit StillLayers(SDL_Surface& screen);
    // Whether its pixels can be copied as they are.
    static bool Suits(const SDL_Surface& screen);

    // Takes in the frame's blits with their fingerprints, in order, and adds to the damage what must be drawn for the
    // picture to grow, unless the screen's pictures are still arriving. `canvas` is the part of the screen that the
    // canvas covers; a canvas in other columns than the last one's takes the picture anew.
    void Prepare(const std::vector<Blit>& frame, std::vector<std::uint64_t> fingerprints, std::vector<SDL_Rect>& damage,
                 const SDL_Rect& canvas, bool isScreenArriving = false);

    // A part of the screen over which the picture holds the same.
    struct Piece {
        SDL_Rect area;
        // How many blits at the back the picture holds here; none until some were taken.
        std::size_t given = 0;
        // After how many blits at the back to take this part of the screen into the picture; none if it need not be.
        std::size_t take = 0;
    };
    // The area cut where what the picture holds changes, from the top down within the canvas's columns, and beside
    // them into pieces that hold nothing.
    std::vector<Piece> Split(const SDL_Rect& area) const;

    // Copies the screen's area to the picture, or the picture's to the screen; the area lies in the canvas's columns.
    // Each touches the area's rows alone, so that bands of one area may be copied on several threads at once.
    void Take(const SDL_Rect& area);
    void Give(const SDL_Rect& area);
    // Counts the bands that lie wholly in the area as holding what the picture holds, once all of the area was taken.
    void CountTaken(const SDL_Rect& area);
    // Counts the picture as whole once every band of it was taken.
    void Finish();
    // In place of a frame, while the screen shows the last one still. Once it has stood still a moment, the picture
    // lets its pixels go until a frame comes. Holding every layer, it then takes them back from the screen in one copy;
    // else it lets go of what it held too, and is taken again band by band, as at first. A screen comes to rest in a
    // frame that draws nothing more, so the picture then holds at most what stood still while the rest moved, and in a
    // lobby that came in with its popup nothing at all, its pixels cleared all the same.
    void StandStill();

private:
    // Taking the picture costs as much as drawing a band of the screen, so it is spread over this many frames.
    // A frame whose own damage covers a band takes it at no cost.
    static constexpr int kBands = 8;
    // A frame draws a band whose pages are not made yet only to take it where its own changes cover at least this
    // share of the picture, a twentieth, and no picture of the screen is still being made, whose arrival would change
    // the layers. At 3840 x 2139 the lobby's first moves change 2.6-3.4% of it a frame, and taking the picture for
    // them, or as its last pictures came, held its 10 MB of pages for the second and a half that those moves last; a
    // waiting board's hint changes about 7% a frame for as long as the level waits. A band taken before is taken again
    // for any change, as play's small moves let go of the layers that they leave. Frames that draw whole bands take
    // them all the same.
    static constexpr long long kChangeWorthABand = 20;
    bool IsWorthABand(const std::vector<SDL_Rect>& damage) const;
    int NextBandToTake(bool mayMakePages) const;

    void Wake();
    void KeepOver(const SDL_Rect& columns);
    void NewPicture();
    void LetGoHidden();
    void GrowTo(std::size_t count);
    void Keep(std::size_t count);
    SDL_Rect Band(int index) const;

    SDL_Surface& screen;
    SDL_Rect kept{};  // the columns of the screen that the picture holds, all of its rows
    // Fresh pages, which the system makes as bands are taken: a picture that holds nothing yet, such as the boot
    // screen's while the lobby's pictures come in, takes no memory for the bands that it has not taken.
    struct Unmap {
        std::size_t bytes;
        void operator()(std::uint8_t* block) const;
    };
    std::unique_ptr<std::uint8_t, Unmap> pixels;
    SurfacePtr picture;
    std::vector<std::uint64_t> held;  // the fingerprints of the blits that the picture holds or is taking
    std::vector<std::uint64_t> previous;
    // Long enough that layers which change now and then are not taken again and again.
    static constexpr std::size_t kFramesToStandStill = 5;

    // How many blits at the back were the same as the frame before's, in each of the last few frames.
    std::array<std::size_t, kFramesToStandStill> recentCommon{};
    std::size_t frames = 0;
    // How many of `held` each band holds. While the picture grows, a band not yet taken again still holds the blits
    // that it held before, which are the first of `held`.
    std::array<std::size_t, kBands> bandHolds{};
    std::array<bool, kBands> isBandMade{};  // its pages made, by a band taken since the picture was made
    bool isWhole = false;
    // Long enough that a pulse which holds one size for a few frames keeps the picture.
    static constexpr std::chrono::seconds kStillBeforeResting{1};
    std::chrono::steady_clock::time_point preparedAt;
    bool isResting = false;   // its pixels let go
    bool isOnScreen = false;  // while resting, the screen showing just what it held
};

}  // namespace frelbix
