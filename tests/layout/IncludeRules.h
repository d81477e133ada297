#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace layout {

// One #include that breaks the allowed-dependency table.
struct Breach {
    std::string file;  // relative to the source root
    int line = 0;
    std::string include;  // as written, with its quotes or angle brackets
    std::string why;
};

// Every breach among the sources under `root` (app, content, game, engine,
// tools, bench, tests).
std::vector<Breach> FindBreaches(const std::filesystem::path& root);

std::string Describe(const Breach& breach);

}  // namespace layout
