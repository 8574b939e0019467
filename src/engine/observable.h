#pragma once

#include "engine/component.h"
#include "engine/event_signal.h"

namespace frelbix {

// What a look once a frame found. A still world looks no more until anything else changes, so `look` must say when it
// saw a change.
enum class Looked { Same, Changed, Done };

// Calls `look` once a frame, after the frame steps, until `owner` is destroyed or `look` is done.
void AddFrameObserver(Ref<Component> owner, std::function<Looked()> look);

// A value that can be watched in two ways. Values are never queued: one that is overwritten within a frame is
// simply not seen by the per-frame observers, and the turn relies on that.
template <class T>
class Observable : public Object {
public:
    explicit Observable(T initial = {}) : value(initial) {}

    const T& Value() const { return value; }

    void Set(T newValue) {
        value = newValue;
        wasSet.Emit(newValue);
    }

    // Sees the current value at once, and then every Set from inside it, repeats too.
    Subscription Subscribe(std::function<void(T)> handler) {
        Guarded([&] { handler(value); });
        return wasSet.Subscribe(std::move(handler));
    }

    // Looks once a frame, and reports a value that differs from the one it saw last.
    void ObserveEachFrame(Ref<Component> owner, std::function<void(T)> handler) {
        AddFrameObserver(owner, [self = Ref<Observable>(this), seen = value, handler = std::move(handler)]() mutable {
            if (!self) return Looked::Done;
            if (self->value == seen) return Looked::Same;
            handler(seen = self->value);
            return Looked::Changed;
        });
    }

private:
    T value;
    Signal<T> wasSet;
};

}  // namespace frelbix
