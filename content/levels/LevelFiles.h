#pragma once
#include <filesystem>
#include <string>

#include "content/levels/LevelData.h"

namespace content {

// data/levels/level_NN.json (two digits at least).
std::filesystem::path LevelPath(int level, const std::filesystem::path& dir);
std::filesystem::path LevelPath(int level);
// The file's exact text, so regenerating can be compared byte for byte.
std::string LevelText(const LevelData& data);

}  // namespace content
