// A picture that only pulses, fades or drifts by a little lets the window doze, drawing it less often. How far it may
// move between two drawn frames and still count so is measured on the canvas: counted in the window's own pixels, a
// dense window, whose pixels are smaller, woke for the same drift of the hint's hand that a small one dozes through,
// and drew a waiting board at 3840 x 2139 35 to 40 times a second rather than 20.
#pragma once

namespace frelbix {

// Whether a move of that many pixels of the window, in a window of that many pixels to a canvas unit, is little: up to
// a canvas unit a frame, or three while the window dozes already, whose frames lie further apart.
bool IsLittleStep(int pixels, bool isDozing, float pixelsPerUnit);

}  // namespace frelbix
