#pragma once
#include <string>

namespace app {

// A fresh profile folder of its own for one run, removed with everything in
// it when the run is over, so a showcase never touches the player's save.
class ScratchProfile {
public:
    ScratchProfile();
    ~ScratchProfile();
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return folder; }

private:
    std::string folder;
};

}  // namespace app
