#include "engine/observable.h"

#include "engine/engine_state.h"

namespace frelbix {

bool FrameObservers::LookOnce() {
    bool changed = false;
    for (auto entry = observers.begin(); entry != observers.end();) {
        Looked looked = Looked::Done;
        if (entry->owner) {
            // One that throws is kept, and may have done part of its work.
            looked = Looked::Changed;
            Guarded([&] { looked = entry->look(); });
        }
        changed |= looked == Looked::Changed;
        entry = looked == Looked::Done ? observers.erase(entry) : std::next(entry);
    }
    return changed;
}

void AddFrameObserver(Ref<Component> owner, std::function<Looked()> look) {
    Engine().observers.Add(owner, std::move(look));
}

}  // namespace frelbix
