#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/internal/wakeful.h"
#include "platform/input_event.h"

namespace frelbix {

// Turns the stream of events into one state per frame.
struct InputState : Wakeful {
    explicit InputState(Wakefuls& parts) : Wakeful(parts) {}

    struct Switch {
        bool pressed = false;
        bool repeated = false;
        bool held = false;
        bool released = false;

        void Set(bool down);
    };

    // Takes as many queued events as one frame can show without hiding any. Tells whether this frame's input differs
    // from the last one's: it has events, or the last one's presses and releases end.
    bool BeginFrame();
    // Input that is still to come keeps the world going, however long the frame takes to come.
    bool IsAwake() const override { return !queue.empty(); }

    Switch& Of(PointerButton button) { return buttons[static_cast<std::size_t>(button)]; }
    Switch& Of(Key key) { return keys[static_cast<std::size_t>(key)]; }

    std::deque<InputEvent> queue;
    Vec2 pointer{0};
    float wheel = 0;
    std::string typed;
    std::optional<bool> focusChange;
    bool isCloseRequested = false;

private:
    enum class Taken { No, AndMore, AsLast };

    Taken Take(const PointerMoved& event);
    Taken Take(const ButtonChanged& event);
    Taken Take(const WheelTurned& event);
    Taken Take(const KeyChanged& event);
    Taken Take(const TextTyped& event);
    Taken Take(const FocusChanged& event);
    Taken Take(const CloseRequested& event);

    std::array<Switch, 3> buttons;
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
    bool moved = false;
    bool hasEdges = false;
};

}  // namespace frelbix
