// Keeps a view in step with a model that knows nothing of it.
#pragma once

#include "engine/observable.h"

namespace frelbix {

// Calls `draw` with what `look` returns: at once, and then in every frame in which that has changed, for as long as
// `owner` lives.
template <class Look, class Draw>
void Watch(Ref<Component> owner, Look look, Draw draw) {
    auto seen = look();
    draw(seen);
    AddFrameObserver(owner, [=]() mutable {
        auto now = look();
        if (now == seen) return Looked::Same;
        draw(seen = std::move(now));
        return Looked::Changed;
    });
}

}  // namespace frelbix
