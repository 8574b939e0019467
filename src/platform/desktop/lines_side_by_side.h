// Writes many lines of text at once, shared out among a book and its helpers, for a new screen that would otherwise
// wait for each in turn: the lobby's hundred or so take 8 to 10 ms on one thread. Each line comes out as the book alone
// would write it, pixel for pixel.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/desktop/font_book.h"

namespace frelbix {

struct LineRequest {
    std::string text;
    Font font = Font::Latin;
    int emSteps = 0;
    int outlinePixels = 0;
};

// Runs the job once for each of so many bands, side by side, and returns once all are done.
using RunBands = std::function<void(int bands, const std::function<void(int band)>& job)>;
// Is given each request's index and line, on the thread that wrote it.
using TakeLine = std::function<void(std::size_t index, FontBook::Line line)>;

// The book itself writes those that need a face that its helpers have not opened, and shares the others with them.
void WriteSideBySide(FontBook& fonts, std::span<const LineRequest> requests, const RunBands& run, const TakeLine& take);

}  // namespace frelbix
