#pragma once

#include <functional>
#include <list>

#include "engine/component.h"
#include "engine/observable.h"

namespace frelbix {

class FrameObservers {
public:
    void Add(Ref<Component> owner, std::function<Looked()> look) { observers.push_back({owner, std::move(look)}); }
    // Tells whether any saw a change.
    bool LookOnce();

private:
    struct Entry {
        Ref<Component> owner;
        std::function<Looked()> look;
    };

    std::list<Entry> observers;  // a list, because an observer may add another while it runs
};

}  // namespace frelbix
