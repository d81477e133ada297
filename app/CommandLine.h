#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for. Parse() fills it or says what is wrong.
struct CommandLine {
    // Who plays under --autoplay: a bot that knows the whole level, one
    // with only what a person has, one that kills the nearest without
    // looking, or one that only presses start (the last two for --report).
    enum class Bot { Expert, Person, Careless, Idle };

    std::optional<int> level;
    std::string scene;
    std::string profile;
    std::optional<unsigned> seed;
    int width = 540, height = 960;
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    bool autoplay = false;
    bool report = false;
    Bot bot = Bot::Expert;
    int levelsFrom = 0, levelsTo = 0;
    int attempts = 5;
    std::string ads;  // ready, none or flaky; empty: as the settings say
    std::string screenshot;
    // --scene Showcase: the walk through every screen, on a profile of its own.
    bool showcase = false;
    std::string showcaseShots;  // the folder its shots go to; empty: none
    bool mute = false;
    bool verbose = false;
    bool fps = false;
    bool safeArea = false;
    bool help = false;
    bool version = false;

    // Returns an error text, empty when the arguments are good.
    std::string Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace app
