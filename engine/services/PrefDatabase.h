#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// Per key the value to store, or none to delete the key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// The prefs.db file itself: checks on opening that the file is ours and sound,
// reads it whole, and commits batches of changes in one transaction each.
class PrefDatabase {
public:
    enum class Status { Opened, Damaged, Unwritable };
    struct OpenResult {
        Status status = Status::Unwritable;
        std::unique_ptr<PrefDatabase> database;  // when Opened
        PrefValues values;                       // when Opened
        std::string reason;                      // when not
    };

    static OpenResult Open(const std::string& path);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // All or nothing: returns the reason it failed (the file then holds what it
    // held before), empty on success.
    std::string Commit(bool clearAll, const PrefChanges& changes);

private:
    explicit PrefDatabase(sqlite3* db) : db(db) {}
    OpenResult Check();
    std::string ApplyChanges(bool clearAll, const PrefChanges& changes);
    int Execute(const char* sql);
    std::string Error(int code) const;

    sqlite3* db;
};

}  // namespace engine
