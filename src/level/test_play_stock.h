// A test play stores no progress, and that holds for the coins and tools that it spends and buys too: the player's
// own are back as they were when it ends. While it lasts, the preferences keep those changes aside and commit the
// rest as usual. Two editors may share a data folder, and their test plays would otherwise mix their stocks.
#pragma once

#include <memory>

#include "engine/ref.h"
#include "services/local_data_manager.h"

namespace frelbix {

class Preferences;

class TestPlayStock {
public:
    TestPlayStock();
    ~TestPlayStock();
    TestPlayStock(const TestPlayStock&) = delete;
    TestPlayStock& operator=(const TestPlayStock&) = delete;

private:
    std::shared_ptr<Preferences> saved;
    Ref<LocalDataManager> store;      // none once the game has quit
    LocalDataManager::Counts before;  // its cached coins and stocks
};

}  // namespace frelbix
