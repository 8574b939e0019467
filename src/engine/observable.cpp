#include "engine/observable.h"

#include "engine/engine_state.h"

namespace frelbix {

void FrameObservers::LookOnce() {
    for (auto entry = observers.begin(); entry != observers.end();) {
        bool keep = bool(entry->owner);
        if (keep) Guarded([&] { keep = entry->look(); });
        entry = keep ? std::next(entry) : observers.erase(entry);
    }
}

void AddFrameObserver(Ref<Component> owner, std::function<bool()> look) {
    Engine().observers.Add(owner, std::move(look));
}

}  // namespace frelbix
