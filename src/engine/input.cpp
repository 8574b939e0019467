/*
 * Turns queued events into one input state per frame and answers the game's queries from it.
 * BeginFrame ends the last frame's edges, then hands events from the front of the queue to the
 * Take for their type, whose answer says whether the event is used up and whether this frame may
 * take another. The Input functions only read that state, so what they tell holds until the next
 * BeginFrame.
 */
#include "engine/input.h"

#include "engine/engine_state.h"
#include "engine/node.h"

namespace frelbix {

void InputState::Switch::Set(bool down) {
    // A down while already held is a repeat and not a new press; an up without a hold leaves no
    // edge.
    if (down) (held ? repeated : pressed) = true;
    if (!down && held) released = true;
    held = down;
}

bool InputState::BeginFrame() {
    const bool changes = hasEdges || !queue.empty();
    // The old flag says that the last frame took events, so its edges are cleared once even if
    // nothing new has come. Only held outlives the frame.
    if (std::exchange(hasEdges, !queue.empty())) {
        for (Switch& button : buttons) button = {.held = button.held};
        for (Switch& key : keys) key = {.held = key.held};
        wheel = 0;
        typed.clear();
        focusChange.reset();
        isCloseRequested = false;
        moved = false;
    }
    while (!queue.empty()) {
        // With a move and then a release queued, this frame takes the move and leaves the release
        // at the front; the next one clears moved and takes it.
        const Taken taken = std::visit([this](const auto& event) { return Take(event); }, queue.front());
        if (taken != Taken::No) queue.pop_front();
        if (taken != Taken::AndMore) break;
    }
    return changes;
}

InputState::Taken InputState::Take(const PointerMoved& event) {
    // A report of the same position is no movement, so it does not put off a release.
    moved = moved || pointer != event.position;
    pointer = event.position;
    return Taken::AndMore;
}

InputState::Taken InputState::Take(const ButtonChanged& event) {
    // The end of a drag must be seen while the button is still held.
    if (!event.down && moved) return Taken::No;
    Of(event.button).Set(event.down);
    return Taken::AsLast;
}

InputState::Taken InputState::Take(const WheelTurned& event) {
    wheel += event.notches;
    return Taken::AndMore;
}

InputState::Taken InputState::Take(const KeyChanged& event) {
    // Text goes in before the key that follows it (Backspace, say) acts on it.
    if (event.down && !typed.empty()) return Taken::No;
    Of(event.key).Set(event.down);
    return Taken::AsLast;
}

InputState::Taken InputState::Take(const TextTyped& event) {
    typed += event.utf8;
    return Taken::AndMore;
}

InputState::Taken InputState::Take(const FocusChanged& event) {
    focusChange = event.focused;
    return Taken::AsLast;
}

InputState::Taken InputState::Take(const CloseRequested&) {
    isCloseRequested = true;
    return Taken::AsLast;
}

namespace Input {

Vec2 PointerOnCanvas() {
    return Engine().input.pointer;
}

Vec2 PointerInWorld() {
    return PointerOnCanvas() / kCanvasUnitsPerWorldUnit;
}

float Wheel() {
    return Engine().input.wheel;
}

bool Pressed(PointerButton button) {
    return Engine().input.Of(button).pressed;
}

bool Held(PointerButton button) {
    return Engine().input.Of(button).held;
}

bool Released(PointerButton button) {
    return Engine().input.Of(button).released;
}

bool Pressed(Key key) {
    return Engine().input.Of(key).pressed;
}

bool PressedOrRepeated(Key key) {
    return Pressed(key) || Engine().input.Of(key).repeated;
}

bool Held(Key key) {
    return Engine().input.Of(key).held;
}

bool Released(Key key) {
    return Engine().input.Of(key).released;
}

const std::string& TypedText() {
    return Engine().input.typed;
}

}  // namespace Input
}  // namespace frelbix
