// The pixel loops lay two or four pixels at a time in SSE2's lanes, which every x86-64 processor has, and one at a
// time elsewhere, to the very same sums. The plain loops also finish each row, so both ways must agree to the bit.
#pragma once

namespace frelbix {

// Whether the pixel loops use the wide lanes: where the processor has them, unless they were switched off.
bool UsesWideLanes();
// Lets the tests hold the plain loops to the pixels of the wide ones. Only while nothing is being drawn: each loop
// reads it once, before its first pixel.
void UseWideLanes(bool on);

}  // namespace frelbix
