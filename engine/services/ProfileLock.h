#pragma once
#include <string>

namespace engine {

// Keeps a second copy of the game from writing over the first one's
// progress: an exclusive lock on a file in the profile folder, held for as
// long as this lives. The system lets go of it when the process ends, however
// it ends, so a crash never leaves the profile locked.
class ProfileLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    explicit ProfileLock(const std::string& path);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Unavailable: the file can be neither created nor opened (a read-only
    // folder without one), so nothing can be written there anyway.
    State state() const { return held; }

private:
    int fd = -1;
    State held = State::Unavailable;
};

}  // namespace engine
