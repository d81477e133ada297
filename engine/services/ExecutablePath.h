#pragma once
#include <string>

namespace engine {

// Where the running program's file is, so an installed game finds its data
// beside it whatever the working directory.
class ExecutablePath {
public:
    // The folder holding the executable; empty when the system cannot say.
    static std::string Folder();
};

}  // namespace engine
