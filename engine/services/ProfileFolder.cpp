/*
 * Builds the default profile path from the environment; a variable set to nothing counts as unset,
 * so the path never becomes "/stowaway" at the root.
 */
#include "engine/services/ProfileFolder.h"

#include <cstdlib>

namespace engine {
namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::string DefaultProfileFolder() {
    if (const char* data = NonEmptyEnv("XDG_DATA_HOME")) return std::string(data) + "/stowaway";
    if (const char* home = NonEmptyEnv("HOME")) return std::string(home) + "/.local/share/stowaway";
    return "./stowaway-profile";
}

}  // namespace engine
