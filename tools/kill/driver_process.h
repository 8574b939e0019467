#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace frelbix {

// frelbix-drive as a process of its own, which only ever ends by SIGKILL.
class DriverProcess {
public:
    // An empty `editor` starts the game.
    DriverProcess(const std::filesystem::path& dataFolder, const std::string& editor);
    DriverProcess(const DriverProcess&) = delete;
    ~DriverProcess();

    void Send(const std::string& request);
    // Throws unless the request was met without a logged error.
    void AwaitAnswer();

private:
    pid_t id = 0;
    std::FILE* line = nullptr;
};

}  // namespace frelbix
