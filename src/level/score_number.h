// The number that floats up from where points were earned.
#pragma once

#include "engine/ref.h"

namespace frelbix {

class HexaObject;
class TileObject;

// Large chains get a larger number; collected things never do.
float ScoreNumberScale(int score, bool isCollect);

void ShowScoreNumber(int score, float scale, Ref<HexaObject> block);
// `fenceSide` runs clockwise from 1, the top; any other value means the tile's centre.
void ShowScoreNumber(int score, float scale, Ref<TileObject> tile, int fenceSide);

}  // namespace frelbix
