#pragma once
#include <string>
#include <vector>

// One run of the game in a child process, its standard output read line by
// line as it comes; standard error goes to a file.
class GameRun {
public:
    GameRun(const std::string& game, const std::vector<std::string>& arguments, const std::string& errorFile);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Reads what comes for up to `seconds`; false once the game has ended.
    bool Wait(double seconds);
    // SIGKILL, then everything it printed before it died.
    void Kill();

    const std::vector<std::string>& Lines() const { return lines; }
    bool Ended() const { return ended; }
    // As the shell puts it: the exit code, or 128 plus the signal.
    int Status() const { return status; }

private:
    void Drain(int timeoutMs);
    void Reap(bool block);

    int pid = -1;
    int out = -1;
    std::string partial;
    std::vector<std::string> lines;
    bool ended = false;
    int status = -1;
};
