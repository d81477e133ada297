#include "game/core/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game {

std::string DataFolder::Path() {
    if (const char* overridden = std::getenv("STOWAWAY_DATA"); overridden && *overridden)
        return overridden;
    return STOWAWAY_DATA_DIR;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath) {
    return ReadFile(Path() + "/" + std::string(relativePath));
}

std::optional<std::string> DataFolder::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace game
