// What a player would make of the screen right now.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace frelbix {

// The board takes a swap, or a screen, popup or tutorial step is fully open and waits for a press.
bool IsWaitingForPlayer();
bool IsWaitingForEditorReply();

// An empty name stands for any button.
bool CanPressButton(std::string_view name = "");

// The middle of the visible widget with that name, or whose path ends that way. Of several, one that the pointer
// can reach goes first.
std::optional<Vec2> FindWidget(std::string_view nameOrPath);

// One line for an error message.
std::string DescribeScreen();

}  // namespace frelbix
