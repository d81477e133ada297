#pragma once
#include <string>

namespace engine {

// Where the profile lives when no folder is given: $XDG_DATA_HOME/stowaway,
// else ~/.local/share/stowaway, else a folder in the working directory.
std::string DefaultProfileFolder();

}  // namespace engine
