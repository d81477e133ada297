#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The whole text of a data or settings file. Only a regular file of at
// most `maxBytes` is read: a pipe would block and a device could never end.
class SmallFile {
public:
    static std::optional<std::string> Read(const std::string& path, uintmax_t maxBytes, std::string* problem = nullptr);
};

}  // namespace engine
