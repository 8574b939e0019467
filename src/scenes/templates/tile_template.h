#pragma once

namespace frelbix {

// "BackgroundTile".
void RegisterTileTemplate();

}  // namespace frelbix
