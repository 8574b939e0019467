/*
 * Swaps the platform's preferences for a wrapper while a TestPlayStock lives, then puts the old
 * ones back. The wrapper keeps number writes and deletions of count keys in a map in memory and
 * passes the other writes and the commits through. The store's cached counts are copied at the
 * start and written back at the end, because restoring the preferences does not undo them.
 */
#include "level/test_play_stock.h"

#include <map>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/local_data_manager.h"

namespace frelbix {
namespace {

// The saved preferences, but for the stocks, whose numbers are written and deleted here alone.
class StockAside final : public Preferences {
public:
    explicit StockAside(std::shared_ptr<Preferences> saved) : saved(std::move(saved)) {}

    // Three cases: a key not kept aside is read from the saved preferences, one set to 3 gives 3,
    // and a deleted one gives the fallback even if a saved number still exists.
    int GetInt(std::string_view key, int fallback) const override {
        const auto kept = aside.find(key);
        return kept == aside.end() ? saved->GetInt(key, fallback) : kept->second.value_or(fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return aside.contains(key) ? std::string(fallback) : saved->GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override {
        const auto kept = aside.find(key);
        return kept == aside.end() ? saved->HasKey(key) : kept->second.has_value();
    }

    void SetInt(std::string_view key, int value) override {
        LocalDataManager::IsCountKey(key) ? void(aside.insert_or_assign(std::string(key), value))
                                          : saved->SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override { saved->SetString(key, value); }
    void DeleteKey(std::string_view key) override {
        // An empty entry is stored instead of erasing the key, which would let the saved number
        // show through again.
        LocalDataManager::IsCountKey(key) ? void(aside.insert_or_assign(std::string(key), std::nullopt))
                                          : saved->DeleteKey(key);
    }

    void Commit() override { saved->Commit(); }
    Trouble SaveTrouble() const override { return saved->SaveTrouble(); }
    std::string DamagedCopy() const override { return saved->DamagedCopy(); }

private:
    std::shared_ptr<Preferences> saved;
    std::map<std::string, std::optional<int>, std::less<>> aside;  // none for a deleted one
};

}  // namespace

// The counts are read through `store`, so that member must stay declared before `before`.
TestPlayStock::TestPlayStock()
    : saved(ThePlatform().preferences), store(LocalDataManager::Instance()), before(store->CachedCounts()) {
    ThePlatform().preferences = std::make_shared<StockAside>(saved);
}

TestPlayStock::~TestPlayStock() {
    ThePlatform().preferences = saved;
    if (store) store->PutBackCachedCounts(before);
}

}  // namespace frelbix
