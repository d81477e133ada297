#pragma once
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace e2e {

struct Outcome {
    int exitCode = -1;
    std::string output;  // what `redirect` leaves on standard output
};

// The game itself with these arguments; `redirect` says which of its
// streams the caller reads ("2>&1": both, "2>/dev/null": standard output).
inline Outcome RunGame(const std::string& arguments, const char* redirect) {
    const std::string command = std::string(STOWAWAY_EXECUTABLE) + " " + arguments + " " + redirect;
    Outcome run;
    if (FILE* out = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), out)) run.output += buffer.data();
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// A folder of its own under /tmp, removed with everything in it.
struct TempFolder {
    TempFolder() {
        char name[] = "/tmp/stowaway-e2e-XXXXXX";
        path = mkdtemp(name) ? name : "";
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string path;
};

}  // namespace e2e
