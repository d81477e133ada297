#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// A small tmpfs of the test's own, mounted in a mount namespace of this
// process's own: nothing shows outside the test, and nothing stays mounted
// if it dies. Where the machine allows no such thing, Unavailable() says why
// and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(uintmax_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Unavailable() const { return why; }
    const std::filesystem::path& Path() const { return root; }

    // Remounts read-only or writable again; false if the system refuses.
    bool SetReadOnly(bool readOnly);
    // Fills the disk until only about `leave` bytes are free; Unfill frees it.
    void Fill(uintmax_t leave);
    void Unfill();
    uintmax_t Free() const;

private:
    uintmax_t size;
    std::filesystem::path root;
    std::string why;
    bool mounted = false;
};
