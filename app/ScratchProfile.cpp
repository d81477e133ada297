/*
 * Makes a uniquely named temporary folder on construction and deletes it on destruction.
 */
#include "app/ScratchProfile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

ScratchProfile::ScratchProfile() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "stowaway-profile-XXXXXX").string();
    // mkdtemp overwrites the trailing X's in place, so pattern then names the real folder.
    if (!error && mkdtemp(pattern.data())) folder = pattern;
}

ScratchProfile::~ScratchProfile() {
    std::error_code error;
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
}

}  // namespace app
