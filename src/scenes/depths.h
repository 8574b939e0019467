// The depths of the screen's layers; lower is in front. The board's own lie between these: blocks at 0, cells lit for
// a tool at -500, effects at -750, goal flights at -800, cells lit by the tutorial at -1000 to -1100, and collect
// effects at -1400.
#pragma once

namespace frelbix::Depth {

inline constexpr float kBackground = 100;
inline constexpr float kHud = -380;
inline constexpr float kToolShade = -400;
inline constexpr float kToolBar = -600;
inline constexpr float kTutorialShade = -900;
inline constexpr float kTutorialLitHud = -1000;  // the part of the HUD that a tutorial step points at
inline constexpr float kTutorialPanel = -1410;
inline constexpr float kBanner = -1450;
inline constexpr float kPopupBlocker = -1500;
inline constexpr float kPopup = -1550;
inline constexpr float kRewardFlight = -1650;
inline constexpr float kLoading = -1700;
inline constexpr float kSaveNotice = -1750;
inline constexpr float kSystemSheet = -1800;

}  // namespace frelbix::Depth
