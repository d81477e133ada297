#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The shipped data folder: $STOWAWAY_DATA when set, else the installed one
// beside the program, else the one the build was made from.
class DataFolder {
public:
    // No data file comes near this; a larger one is a mistake or a trick.
    static constexpr uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    static std::string Path();
    // The whole text of a file under it; none when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relativePath, std::string* problem = nullptr);
    // Same for any path, such as a file in the profile folder. Only a
    // regular file of at most MAX_FILE_BYTES is read: a pipe would block
    // and a device could never end. *problem says why a file is not read.
    static std::optional<std::string> ReadFile(const std::string& path, std::string* problem = nullptr);
};

}  // namespace game
