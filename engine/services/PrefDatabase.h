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
    // Ok, or why the file cannot be used: its content is bad, it cannot be
    // written (read-only file, folder or mount), another program holds its
    // lock, the disk is full, or anything else.
    enum class Status { Ok, Damaged, ReadOnly, Busy, Full, Failed };
    struct Outcome {
        Status status = Status::Ok;
        std::string reason;  // when not Ok
    };
    struct OpenResult : Outcome {
        std::unique_ptr<PrefDatabase> database;  // when Ok
        PrefValues values;                       // when Ok
    };

    // Opens for reading and writing, creating the file as needed.
    static OpenResult Open(const std::string& path);
    // Reads what a file holds without writing to it or beside it, for a file
    // that cannot be written; no database is kept.
    static OpenResult Read(const std::string& path);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // All or nothing: on failure the file holds what it held before.
    Outcome Commit(bool clearAll, const PrefChanges& changes);
    // Gives the journal's disk space back (after a failed commit on a full
    // disk, the journal keeps what it grew to).
    void ReleaseJournal();

private:
    explicit PrefDatabase(sqlite3* db) : db(db) {}
    static OpenResult Opened(sqlite3* raw, int code, bool writable);
    OpenResult Check(bool writable);
    int ApplyChanges(bool clearAll, const PrefChanges& changes);
    int Execute(const char* sql);
    Outcome Failure(int code) const;

    sqlite3* db;
};

}  // namespace engine
