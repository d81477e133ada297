/*
 * Starts the game with fork and exec and collects its output through a pipe. Wait and Kill both
 * loop over Drain, which turns the bytes into lines, and Reap, which fetches the exit status once.
 * The ended flag stops both loops.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

GameRun::GameRun(const std::string& game, const std::vector<std::string>& arguments, const std::string& errorFile) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(game.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        execv(game.c_str(), argv.data());
        // Reached only when execv fails; _exit leaves without running the parent's exit handlers
        // or flushing its copied buffers.
        _exit(127);
    }
    // While the parent held this write end open, read would never report the end of the output.
    close(pipeFds[1]);
    out = pipeFds[0];
    if (pid < 0) ended = true;
}

GameRun::~GameRun() {
    if (!ended) Kill();
    if (out >= 0) close(out);
}

void GameRun::Drain(int timeoutMs) {
    pollfd watch{out, POLLIN, 0};
    if (poll(&watch, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    const ssize_t got = read(out, buffer, sizeof buffer);
    if (got <= 0) {
        Reap(/*block=*/true);
        return;
    }
    partial.append(buffer, static_cast<size_t>(got));
    // An unfinished line waits in partial: "ab\ncd" yields "ab" and keeps "cd".
    for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
        lines.push_back(partial.substr(0, end));
}

void GameRun::Reap(bool block) {
    if (ended || pid <= 0) return;
    int raw = 0;
    if (waitpid(pid, &raw, block ? 0 : WNOHANG) != pid) return;
    ended = true;
    // A game killed by SIGKILL, signal 9, gives 137.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

bool GameRun::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!ended && Clock::now() < until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // Under a millisecond left would round to 0 and make the loop spin.
        Drain(static_cast<int>(std::max<long long>(1, left)));
        Reap(/*block=*/false);
    }
    return !ended;
}

void GameRun::Kill() {
    if (!ended && pid > 0) kill(pid, SIGKILL);
    // The pipe holds all it printed; it closes once the game is gone.
    while (!ended) Drain(1000);
}
