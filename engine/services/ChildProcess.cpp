/*
 * Spawns a program with its standard output on a pipe, collects that output to its end and then
 * reaps the child. Reading comes before waiting because a child facing a full pipe would block and
 * never exit.
 */
#include "engine/services/ChildProcess.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

ChildProcess::Result ChildProcess::Run(const std::string& program, const std::vector<std::string>& arguments) {
    Result result;
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy that dup2 puts on
    // standard output does not inherit the flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return result;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    result.started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the read loop would never see the end of the output.
    close(pipeEnds[1]);
    if (result.started) {
        std::array<char, 4096> buffer{};
        for (;;) {
            const ssize_t n = read(pipeEnds[0], buffer.data(), buffer.size());
            if (n > 0) result.output.append(buffer.data(), static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR) break;
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        // A child ended by a signal keeps the exit code -1.
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    close(pipeEnds[0]);
    return result;
}

}  // namespace engine
