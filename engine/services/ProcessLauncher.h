#pragma once
#include <string>
#include <vector>

namespace engine {

// Starts another program without a shell: each argument reaches it whole,
// whatever it holds, and the game does not wait for it to finish.
class ProcessLauncher {
public:
    // The program's path: as given when it holds a '/', else the first
    // executable of that name on PATH; empty when there is none.
    static std::string Locate(const std::string& program);
    // False when the program cannot be found or started.
    static bool Launch(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace engine
