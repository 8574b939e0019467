#pragma once

#include <functional>
#include <list>

#include "engine/component.h"

namespace frelbix {

class FrameObservers {
public:
    void Add(Ref<Component> owner, std::function<bool()> look) { observers.push_back({owner, std::move(look)}); }
    void LookOnce();

private:
    struct Entry {
        Ref<Component> owner;
        std::function<bool()> look;
    };

    std::list<Entry> observers;  // a list, because an observer may add another while it runs
};

}  // namespace frelbix
