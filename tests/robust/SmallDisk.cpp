/*
 * Gives a test a tmpfs of limited size that it can fill, empty and switch to read-only. The
 * constructor first moves the process into private mounts, then makes a folder and mounts on it,
 * and the first step to fail leaves its reason in `why`. The other methods expect that mount to be
 * in place, so callers check Unavailable() first.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
namespace fs = std::filesystem;

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

// Once per process: a mount namespace of its own whose mounts do not
// propagate back; as an ordinary user, inside a user namespace too.
std::string PrivateMounts() {
    // The static keeps the first result, failure included, so the process changes namespaces at
    // most once.
    static const std::string why = [] () -> std::string {
        if (unshare(CLONE_NEWNS) != 0) {
            // The ids are read before unshare, because inside the new user namespace they have no
            // mapping yet.
            const uid_t uid = getuid();
            const gid_t gid = getgid();
            // The kernel refuses a new user namespace to a process with several threads, so this
            // must run before any are started.
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return std::string("no mount namespace of its own (") + std::strerror(errno) + ")";
            // An ordinary user may write gid_map only after setgroups is denied. The maps then
            // turn one id into root: for user 1000 the line is "0 1000 1".
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return "no user mapping in the user namespace";
        }
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts stay shared (") + std::strerror(errno) + ")";
        return {};
    }();
    return why;
}

constexpr const char* FILLER = ".filler";

}  // namespace

SmallDisk::SmallDisk(uintmax_t bytes) : size(bytes) {
    why = PrivateMounts();
    if (!why.empty()) return;
    std::string pattern = fs::temp_directory_path() / "smalldisk-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        why = "no temporary folder";
        return;
    }
    root = pattern;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", root.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why = std::string("cannot mount a tmpfs (") + std::strerror(errno) + ")";
        return;
    }
    mounted = true;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files are still open, and it must come before the folder is
    // removed.
    if (mounted) umount2(root.c_str(), MNT_DETACH);
    if (!root.empty()) {
        std::error_code error;
        fs::remove_all(root, error);
    }
}

bool SmallDisk::SetReadOnly(bool readOnly) {
    const std::string options = "size=" + std::to_string(size);
    return mount(nullptr, root.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), options.c_str()) == 0;
}

uintmax_t SmallDisk::Free() const {
    struct statvfs info{};
    if (statvfs(root.c_str(), &info) != 0) return 0;
    return static_cast<uintmax_t>(info.f_bavail) * info.f_frsize;
}

void SmallDisk::Fill(uintmax_t leave) {
    const fs::path filler = root / FILLER;
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    const off_t full = lseek(fd, 0, SEEK_END);
    // Cuts the filler back by `leave` bytes, or to nothing if it is shorter than that.
    if (ftruncate(fd, full > static_cast<off_t>(leave) ? full - static_cast<off_t>(leave) : 0) != 0) {
    }
    close(fd);
}

void SmallDisk::Unfill() {
    std::error_code error;
    fs::remove(root / FILLER, error);
}
