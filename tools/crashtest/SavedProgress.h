#pragma once
#include <optional>
#include <string>

// What a profile's prefs.db holds, read the way the game's next start
// would read it, after SQLite's own integrity check.
struct SavedProgress {
    std::string integrity;  // "ok" when sound
    int money = 0;
    int level = 1;

    static std::optional<SavedProgress> Read(const std::string& path, std::string& error);
};
