#pragma once
#include <string>
#include <vector>

namespace engine {

// Runs another program without a shell and waits for it, keeping what it
// printed on standard output (its standard error is dropped).
class ChildProcess {
public:
    struct Result {
        bool started = false;
        int exitCode = -1;  // -1 when it did not exit by itself
        std::string output;
    };
    static Result Run(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace engine
