/*
 * Runs a script of requests on a driver process once, recording how long each request took, the
 * saved state around each deed and which requests changed the size of the data folder. Each kill
 * then starts on a fresh folder, replays the requests up to a randomly chosen one and cuts that
 * one short. Both paths judge the data by starting a driver inside this process on a copy of it,
 * and compare the states as printed JSON.
 */
#include "kill/kill_trial.h"

#include <thread>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/random.h"
#include "kill/driver_process.h"
#include "level/tool.h"
#include "platform/log.h"
#include "platform/standin/level_store.h"
#include "services/local_data_manager.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

namespace fs = std::filesystem;

Json Progress() {
    const LocalDataManager& saved = *LocalDataManager::Instance();
    Json state = {{"consent", saved.GetPP()},
                  {"level", saved.myLevel},
                  {"trophy", saved.GetUserTrophy(1)},
                  {"coins", saved.myCoin},
                  {"starter pack", saved.GetStarterPackBuy()}};
    for (const Tool tool : kTools) state[Tools::Name(tool)] = Tools::Stock(tool);
    return state;
}

Json EditedLevels(const fs::path& folder) {
    LevelStore store(folder / kLevelStoreFile, *ThePlatform().resources);
    Json state;
    for (const char* table : {"spec_game_a", "spec_game_b", "spec_game_c"}) {
        state[table] = {{"levels", store.Levels(table).size()}, {"first", store.Read({table, 1}).value()}};
    }
    return state;
}

// On a copy, because a start changes the data too.
std::string StateAtNextStart(const fs::path& dataFolder, const std::string& editor) {
    const TemporaryFolder copy;
    fs::copy(dataFolder, copy.Path());
    Options options{.dataFolder = copy.Path(), .seed = 1};
    options.settings.Set("editor.kind", editor);

    // The count runs on through the whole process, so only a rise during this start matters.
    const std::size_t errors = Log::ErrorCount();
    Driver driver(options);
    // Read before any frame runs, so it shows what the start itself left. The frames still run for
    // the game, because an error logged in them fails the start too.
    const Json progress = Progress();
    driver.Frames();
    driver.Settle();
    const Json state = editor.empty() ? progress : EditedLevels(copy.Path());
    if (Log::ErrorCount() > errors) throw std::runtime_error("the next start logs an error");
    return PrintJson(state);
}

// Every commit makes a database's log longer.
std::uintmax_t BytesIn(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) bytes += file.file_size();
    return bytes;
}

}  // namespace

KillTrial::KillTrial(KillScript toRun) : script(std::move(toRun)) {
    const TemporaryFolder data;
    states.push_back(StateAtNextStart(data.Path(), script.editor));
    DriverProcess driver(data.Path(), script.editor);
    std::uintmax_t bytes = 0;
    for (const Deed& deed : script.deeds) {
        for (const std::string& request : deed.requests) {
            const auto start = std::chrono::steady_clock::now();
            driver.Send(request);
            driver.AwaitAnswer();
            const auto took = std::chrono::steady_clock::now() - start;
            // exchange returns the old size while it stores the new one. The index is the size of
            // steps because this step is only added below.
            if (std::exchange(bytes, BytesIn(data.Path())) != BytesIn(data.Path()))
                writingSteps.push_back(std::ssize(steps));
            // states holds one entry more than there are finished deeds, so its last index is the
            // deed under way: 0 while it holds just the starting state.
            steps.push_back({states.size() - 1, request, took});
        }
        const std::string state = StateAtNextStart(data.Path(), script.editor);
        // With equal neighbours, KillOnce could not tell Before from After.
        if (state == states.back()) throw std::runtime_error(deed.name + " saves nothing");
        states.push_back(state);
    }
}

KillTrial::Result KillTrial::KillOnce(Random& random) const {
    const int last = random.Range(0, 4) > 0 ? random.Pick(writingSteps) : random.Range(0, std::ssize(steps));
    const TemporaryFolder data;
    {
        // The inner scope ends the process before its data is examined, while the folder lives on.
        DriverProcess driver(data.Path(), script.editor);
        for (int step = 0; step < last; ++step) {
            driver.Send(steps[step].request);
            driver.AwaitAnswer();
        }
        driver.Send(steps[last].request);
        // If the request took 0.8 s undisturbed and the draw is 0.25, the kill comes after 0.2 s.
        std::this_thread::sleep_for(steps[last].took * random.Between(0, 1));
    }
    const std::size_t deed = steps[last].deed;
    const std::string state = StateAtNextStart(data.Path(), script.editor);
    // Earlier deeds were all answered, so a state that has lost one of them is a Mix too.
    const Found found = state == states[deed] ? Found::Before : state == states[deed + 1] ? Found::After : Found::Mix;
    return {script.deeds[deed].name, found, state};
}

}  // namespace frelbix
