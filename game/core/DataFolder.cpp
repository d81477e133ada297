/*
 * Picks the data folder, then reads files under it or at a full path through one size-capped
 * reader.
 */
#include "game/core/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/services/ExecutablePath.h"
#include "engine/services/SmallFile.h"

namespace game {

namespace {

constexpr const char* INSTALLED_DATA = "share/stowaway";

}  // namespace

std::string DataFolder::Path() {
    // The variable is looked up on every call and wins over the remembered folder below; set but
    // empty, it counts as unset.
    if (const char* overridden = std::getenv("STOWAWAY_DATA"); overridden && *overridden)
        return overridden;
    // An installed game keeps its data in <prefix>/share/stowaway beside <prefix>/bin.
    static const std::string path = [] {
        const std::string installed = engine::ExecutablePath::Folder() + "/../" + INSTALLED_DATA;
        std::error_code error;
        // The settings file marks a real installed folder. Passing an error code makes a failed
        // lookup count as false instead of throwing, which leads to the build's folder. The choice
        // is made once, on the first call that gets here.
        return std::filesystem::is_regular_file(installed + "/settings.json", error) ? installed
                                                                                     : std::string(STOWAWAY_DATA_DIR);
    }();
    return path;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath, std::string* problem) {
    return ReadFile(Path() + "/" + std::string(relativePath), problem);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& path, std::string* problem) {
    return engine::SmallFile::Read(path, MAX_FILE_BYTES, problem);
}

}  // namespace game
