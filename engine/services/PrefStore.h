#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: per key one 32-bit integer or one text.
// Writes are visible at once; Flush commits every pending write in one
// transaction and makes it durable. One SQLite file, prefs.db, per profile.
class PrefStore {
public:
    // Why writes do not reach the file just now, if they do not. They stay
    // in memory and every flush, and the close, tries again; except that a
    // copy of the game that found the profile in use by another never
    // writes over the other's progress.
    enum class SaveProblem { None, ReadOnly, InUse, DiskFull, Failing };

    // Opens (creating as needed) DIR/prefs.db, and locks the profile for
    // as long as the store lives. A damaged or foreign file is moved aside
    // with one warning line and a fresh store is used; one that can be read
    // but not written is read. With an empty folder the store lives in
    // memory only.
    static std::unique_ptr<PrefStore> Open(const std::string& folder);
    ~PrefStore();  // flushes pending writes, even onto a nearly full disk

    bool HasKey(std::string_view key) const;
    // A key holding the other type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A write replaces the value whatever its type.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Leaves the disk's last free space to the system: with too little, the
    // writes wait for the next flush.
    void Flush();
    SaveProblem Problem() const;

    struct Impl;

private:
    explicit PrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

// The store game code talks to. Until Use() is given one, an in-memory store
// stands in, so tests and tools need no file.
class PlayerPrefs {
public:
    static void Use(PrefStore* store);
    static PrefStore& Store();

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Flush(); }
};

}  // namespace engine
