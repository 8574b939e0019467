/*
 * Stores undelivered batches as text under numbered keys. A slot that was emptied holds "-", while
 * "*" is what reading a missing key yields and is not itself written here.
 */
#include "services/analytics/app_event_data_cache.h"

#include "services/saved.h"

namespace frelbix::AppEvents {
namespace {

constexpr char kEmpty[] = "-";
constexpr char kUnallocated[] = "*";

std::string KeyOf(int slot) {
    return "AE_CACHED_DATA_" + std::to_string(slot);
}

// Slots from 50 on read as missing, which ends every scan without a bounds check of its own.
std::string Read(int slot) {
    return slot < AppEventDataCache::MAX_SLOTS ? Saved().GetString(KeyOf(slot), kUnallocated) : kUnallocated;
}

}  // namespace

AppEventDataCache::AppEventDataCache() {
    // With slots "a", "-", "-", end reaches 3 and the last two keys go. An empty slot before a
    // full one stays, or the scans would stop there.
    int end = 0;
    while (Read(end) != kUnallocated) ++end;
    while (end > 0 && Read(end - 1) == kEmpty) Saved().DeleteKey(KeyOf(--end));
}

void AppEventDataCache::Cache(const std::string& data) {
    int slot = 0;
    while (Read(slot) != kEmpty && Read(slot) != kUnallocated) ++slot;
    if (slot < MAX_SLOTS) Saved().SetString(KeyOf(slot), data);
}

std::optional<CachedEventData> AppEventDataCache::Retrieve(bool keepData) {
    int slot = 0;
    while (Read(slot) == kEmpty) ++slot;
    CachedEventData found{slot, Read(slot)};
    if (found.data == kUnallocated) return std::nullopt;
    if (!keepData) EmptyIndex(slot);
    return found;
}

void AppEventDataCache::EmptyIndex(int index) {
    Saved().SetString(KeyOf(index), kEmpty);
}

}  // namespace frelbix::AppEvents
