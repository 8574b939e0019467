#pragma once

namespace frelbix {

void BuildLobbyScene();

}  // namespace frelbix
