/*
 * Names the scenes in constants that, being inline, the whole program shares.
 */
#pragma once

namespace frelbix {

inline constexpr char kBootScene[] = "GameStart";
inline constexpr char kLobbyScene[] = "LobbyTestScene";
inline constexpr char kGameScene[] = "GamePlay";
inline constexpr char kEditorScene[] = "Maptool";

}  // namespace frelbix
