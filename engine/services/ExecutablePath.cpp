/*
 * Finds the program's folder by cutting the target of the /proc/self/exe link at its last slash.
 */
#include "engine/services/ExecutablePath.h"

#include <array>

#include <unistd.h>

namespace engine {

std::string ExecutablePath::Folder() {
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    // readlink adds no terminator, so the length bounds the copy.
    const std::string path(buffer.data(), static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace engine
