/*
 * Runs frelbix-drive as a child process and talks to it over a socket that serves as both its
 * standard input and its standard output. Answers carry no mark of their request, so each Send has
 * to be matched by one AwaitAnswer, in order.
 */
#include "kill/driver_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "services/records/record_json.h"

namespace frelbix {

DriverProcess::DriverProcess(const std::filesystem::path& dataFolder, const std::string& editor) {
    // The driver is looked for beside the running program, so both must lie in one folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("frelbix-drive");
    // With no editor the fourth entry is null, which ends the list there for the child.
    const char* const arguments[] = {program.c_str(),    "--data-dir",
                                     dataFolder.c_str(), editor.empty() ? nullptr : "--editor",
                                     editor.c_str(),     nullptr};

    int ends[2];
    // Close-on-exec keeps the socket's own descriptors out of the child; the copies that dup2
    // makes lose the flag and stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("cannot make a socket");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawn(&id, program.c_str(), &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    // While this process held the child's end open, it would never see the end of the stream after
    // the child's death.
    close(ends[1]);
    if (error) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + program.string());
    }
    line = fdopen(ends[0], "r");
}

DriverProcess::~DriverProcess() {
    // The child gets no chance to finish anything; waitpid then reaps it, so no zombie is left.
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    std::fclose(line);
}

void DriverProcess::Send(const std::string& request) {
    const std::string text = request + '\n';
    // Without MSG_NOSIGNAL, writing to a dead driver would end this process by SIGPIPE instead of
    // giving an error.
    if (send(fileno(line), text.data(), text.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the driver is gone");
}

void DriverProcess::AwaitAnswer() {
    std::string text;
    for (int character; (character = std::fgetc(line)) != '\n'; text += static_cast<char>(character)) {
        if (character == EOF) throw std::runtime_error("the driver is gone");
    }
    const Json answer = ParseJson(text);
    // A request that was carried out still fails here if the game has logged any error.
    if (Member(answer, "ok") != true || Member(answer, "errors") != 0) throw std::runtime_error("the driver: " + text);
}

}  // namespace frelbix
