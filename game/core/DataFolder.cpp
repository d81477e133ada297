#include "game/core/DataFolder.h"

#include <cstdlib>

#include "engine/services/SmallFile.h"

namespace game {

std::string DataFolder::Path() {
    if (const char* overridden = std::getenv("STOWAWAY_DATA"); overridden && *overridden)
        return overridden;
    return STOWAWAY_DATA_DIR;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath, std::string* problem) {
    return ReadFile(Path() + "/" + std::string(relativePath), problem);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& path, std::string* problem) {
    return engine::SmallFile::Read(path, MAX_FILE_BYTES, problem);
}

}  // namespace game
