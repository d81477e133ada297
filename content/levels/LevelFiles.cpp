/*
 * Maps a level number to its JSON file in the data folder, and turns a level into that file's text
 * or back into a LevelData.
 */
#include "content/levels/LevelFiles.h"

#include <cstdio>

#include "content/data/DataFiles.h"
#include "game/core/DataFolder.h"

namespace content {

std::filesystem::path LevelPath(int level, const std::filesystem::path& dir) {
    char name[32];
    // The width is a minimum: 7 gives level_07.json, 123 gives level_123.json.
    std::snprintf(name, sizeof name, "level_%02d.json", level);
    return dir / name;
}

std::filesystem::path LevelPath(int level) { return LevelPath(level, DataDir() / "levels"); }

std::string LevelText(const LevelData& data) {
    engine::OrderedJson json = data;
    return DumpData(json);
}

std::optional<LevelData> LevelData::Load(int level, std::string* problem) {
    const auto text = game::DataFolder::ReadFile(LevelPath(level).string(), problem);
    if (!text) return std::nullopt;
    return engine::ReadJson<LevelData>(*text, problem);
}

}  // namespace content
