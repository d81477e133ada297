#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The shipped data folder: $STOWAWAY_DATA when set, else the one the build
// was made from.
class DataFolder {
public:
    static std::string Path();
    // The whole text of a file under it; none when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // Same for any path, such as a file in the profile folder.
    static std::optional<std::string> ReadFile(const std::string& path);
};

}  // namespace game
