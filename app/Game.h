#pragma once
#include "app/CommandLine.h"

namespace app {

// One run of the game: builds the world with the chosen backend, loads the
// first scene and drives the main loop until the run is over.
class Game {
public:
    explicit Game(const CommandLine& options) : options(options) {}
    int Run();

private:
    const CommandLine& options;
};

}  // namespace app
