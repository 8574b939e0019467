// The pointer and the keys as of this frame. Events that came faster than frames are spread over several, so that a
// press, the drag after it and the release are each seen, in that order.
#pragma once

#include <string>

#include "platform/input_event.h"

namespace frelbix::Input {

Vec2 PointerOnCanvas();
Vec2 PointerInWorld();
float Wheel();

bool Pressed(PointerButton button = PointerButton::Left);
bool Held(PointerButton button = PointerButton::Left);
bool Released(PointerButton button = PointerButton::Left);

bool Pressed(Key key);
bool PressedOrRepeated(Key key);
bool Held(Key key);
bool Released(Key key);

const std::string& TypedText();

}  // namespace frelbix::Input
