#include "engine/services/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

ProfileLock::ProfileLock(const std::string& path) {
    // Not inherited by programs the game starts (the web browser), which
    // would otherwise keep the profile locked after the game ends.
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    int result;
    while ((result = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    held = result == 0 ? State::Held : errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
}

ProfileLock::~ProfileLock() {
    if (fd >= 0) close(fd);
}

}  // namespace engine
