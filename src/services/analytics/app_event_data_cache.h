// Batches that could not be delivered, kept in 50 numbered preferences until a later attempt. The slots in use always
// form a prefix, so every scan stops at the first one whose key does not exist.
#pragma once

#include <optional>
#include <string>

namespace frelbix::AppEvents {

struct CachedEventData {
    int index;
    std::string data;
};

// All of its state is in the preferences, so any number of these may come and go.
class AppEventDataCache {
public:
    static constexpr int MAX_SLOTS = 50;

    // Gives up the keys of the empty slots at the end.
    AppEventDataCache();

    // A full cache drops the batch.
    void Cache(const std::string& data);
    // The first full slot, which is emptied unless `keepData` is set.
    std::optional<CachedEventData> Retrieve(bool keepData);
    void EmptyIndex(int index);
};

}  // namespace frelbix::AppEvents
