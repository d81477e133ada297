/*
 * Opens an SQLite file, checks that it is sound and holds a prefs table of the expected shape,
 * loads its rows into a map and writes batches of changes back in one transaction each. Open and
 * Read both pass their raw handle to Opened, which takes ownership at once and lets Check do the
 * work. Result codes travel up as ints until Failure turns them into a status and a reason.
 * Failure reads the connection's latest error, so it has to run before another call on that
 * connection.
 */
#include "engine/services/PrefDatabase.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/services/SqliteStatement.h"

namespace engine {
namespace {

using sqlite::ColumnText;
using sqlite::Prepare;
using sqlite::Statement;
using sqlite::StepAll;

// Another copy of the game may hold the write lock for a moment.
constexpr int BUSY_TIMEOUT_MS = 2000;

// The SQLite code decides first. The errno counts when that code names none of these causes:
// SQLITE_CANTOPEN with EACCES gives ReadOnly.
PrefDatabase::Status StatusOf(int code, int systemError) {
    using Status = PrefDatabase::Status;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
    // SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Status::Damaged;
        case SQLITE_FULL:
            return Status::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return Status::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Status::Busy;
    }
    // Opening and writing fail with a generic code; the system's says why.
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
            return Status::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return Status::ReadOnly;
    }
    return Status::Failed;
}

PrefDatabase::OpenResult NotOpened(PrefDatabase::Status status, std::string reason) {
    PrefDatabase::OpenResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// A file: URI for a path, every byte a URI could take otherwise escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    // Unsigned, because std::isalnum may not be given a negative value and %02X would print one
    // with too many digits.
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            // Room for three characters and the terminator. A '?' becomes %3F and a '#' %23, so
            // neither ends the path early.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?" + query;
}

struct Column {
    std::string_view name;
    std::string_view type;
    int notNull;
    int primaryKey;
};
// Has to agree with the CREATE TABLE in Check, column order included, or a file made by one Open
// counts as damaged at the next.
constexpr Column PREFS_COLUMNS[] = {
    {"key", "TEXT", 1, 1}, {"int_value", "INTEGER", 0, 0}, {"text_value", "TEXT", 0, 0}};

// Ignores ASCII case, as SQLite does for names. The sizes are compared first, since the bounded
// compare would accept a mere prefix.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

bool Matches(sqlite3_stmt* row, const Column& column) {
    return SameName(ColumnText(row, 0), column.name) && SameName(ColumnText(row, 1), column.type) &&
           sqlite3_column_int(row, 2) == column.notNull && sqlite3_column_int(row, 3) == column.primaryKey;
}

}  // namespace

PrefDatabase::OpenResult PrefDatabase::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Opened(raw, code, /*writable=*/true);
}

PrefDatabase::OpenResult PrefDatabase::Read(const std::string& path) {
    // A journal left beside the file needs mode=ro to be read with it; a
    // file closed cleanly in a folder nothing may be created in opens only
    // as immutable.
    OpenResult result;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(FileUri(path, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                         nullptr);
        result = Opened(raw, code, /*writable=*/false);
        // Closes the connection, so the caller gets values alone and the first handle is gone
        // before the second query is tried.
        result.database.reset();
        // Damage is a verdict on the content, so immutable is tried only after another kind of
        // failure. The last attempt's result is returned.
        if (result.status == Status::Ok || result.status == Status::Damaged) break;
    }
    return result;
}

PrefDatabase::OpenResult PrefDatabase::Opened(sqlite3* raw, int code, bool writable) {
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(raw));  // closes the handle on every path
    if (code != SQLITE_OK) {
        // The message belongs to the handle, so it is copied out while database still keeps that
        // open.
        const Outcome failure = database->Failure(code);
        return NotOpened(failure.status, failure.reason);
    }
    OpenResult result = database->Check(writable);
    if (result.status == Status::Ok) result.database = std::move(database);
    return result;
}

PrefDatabase::OpenResult PrefDatabase::Check(bool writable) {
    const auto failed = [this](int code) {
        const Outcome failure = Failure(code);
        return NotOpened(failure.status, failure.reason);
    };
    const auto damaged = [](std::string reason) { return NotOpened(Status::Damaged, std::move(reason)); };
    // SQLite may open a write-protected file read-only and still report success, so this is asked
    // before any write is tried.
    if (writable && sqlite3_db_readonly(db, "main") == 1) return NotOpened(Status::ReadOnly, "the file is read-only");
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    // Reads every page, so a file that is no database at all fails here too.
    int code;
    Statement integrity = Prepare(db, "PRAGMA integrity_check", code);
    if (code != SQLITE_OK) return failed(code);
    std::string verdict;
    code = StepAll(integrity.get(), [&](sqlite3_stmt* row) {
        // A sound file gives the single row "ok", a bad one a row per problem; the first is enough
        // for the reason.
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    if (code != SQLITE_DONE) return failed(code);
    if (verdict != "ok") return damaged("integrity check: " + verdict);

    int objects = 0;
    // Tells a new, empty file from a database that belongs to something else.
    Statement schema = Prepare(db, "SELECT count(*) FROM sqlite_schema", code);
    if (code != SQLITE_OK) return failed(code);
    if ((code = StepAll(schema.get(), [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); })) != SQLITE_DONE)
        return failed(code);

    size_t columns = 0;
    bool shapeMatches = true;
    Statement shape = Prepare(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", code);
    if (code != SQLITE_OK) return failed(code);
    code = StepAll(shape.get(), [&](sqlite3_stmt* row) {
        // Rows past the third have nothing to be compared with. They are still counted, so a table
        // of four columns fails on the count below.
        if (columns < std::size(PREFS_COLUMNS)) shapeMatches = shapeMatches && Matches(row, PREFS_COLUMNS[columns]);
        ++columns;
    });
    if (code != SQLITE_DONE) return failed(code);
    // A missing table gives no rows here. With 0 objects the file is new and passes; with 5
    // objects but no prefs table it is refused.
    if (columns == 0 && objects > 0) return damaged("a database of something else");
    if (columns > 0 && (columns != std::size(PREFS_COLUMNS) || !shapeMatches))
        return damaged("the prefs table has another shape");

    // The journal goes into the file every few pages and is cut back after,
    // so it never takes much of a nearly full disk.
    if (writable)
        for (const char* setup :
             {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA wal_autocheckpoint=16",
              "PRAGMA journal_size_limit=65536",
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT)"})
            if ((code = Execute(setup)) != SQLITE_OK) return failed(code);

    OpenResult result;
    if (columns == 0 && !writable) return result;  // a file never written to: nothing saved
    Statement rows = Prepare(db, "SELECT key, int_value, text_value FROM prefs", code);
    if (code != SQLITE_OK) return failed(code);
    code = StepAll(rows.get(), [&](sqlite3_stmt* row) {
        // A row breaking the one-value rule, or an integer beyond 32 bits,
        // reads as absent rather than as a guess.
        const int intType = sqlite3_column_type(row, 1);
        const int textType = sqlite3_column_type(row, 2);
        std::string key(ColumnText(row, 0));
        if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
            // Read as 64 bits so the range can be tested: 3000000000 is above 2147483647, so its
            // key is left out of values while the row stays in the file.
            const sqlite3_int64 value = sqlite3_column_int64(row, 1);
            if (value >= INT32_MIN && value <= INT32_MAX) result.values.emplace(std::move(key), static_cast<int>(value));
        } else if (intType == SQLITE_NULL && textType == SQLITE_TEXT) {
            result.values.emplace(std::move(key), std::string(ColumnText(row, 2)));
        }
    });
    // Rows gathered before a failed step are dropped, since failed builds a fresh result without
    // values.
    if (code != SQLITE_DONE) return failed(code);
    return result;
}

// Accepts null, which a failed open can leave. If a statement were still alive, the v2 form would
// put off the real close until it is finalized.
PrefDatabase::~PrefDatabase() { sqlite3_close_v2(db); }

PrefDatabase::Outcome PrefDatabase::Commit(bool clearAll, const PrefChanges& changes) {
    // IMMEDIATE takes the write lock at the start, so another writer is met here, after waiting up
    // to BUSY_TIMEOUT_MS, and not halfway through the changes.
    int code = Execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = ApplyChanges(clearAll, changes);
    if (code == SQLITE_OK) code = Execute("COMMIT");
    // Read before the rollback, which would overwrite the message.
    const Outcome outcome = code == SQLITE_OK ? Outcome{} : Failure(code);
    // Autocommit is off only while a transaction is open. It is already back on if BEGIN failed or
    // SQLite rolled back by itself, as it may on a full disk, and then there is nothing to undo.
    if (!sqlite3_get_autocommit(db)) Execute("ROLLBACK");
    return outcome;
}

// Copies the WAL into the file and cuts it to zero bytes. The result is dropped, so a caller
// learns the gain by measuring free space again.
void PrefDatabase::ReleaseJournal() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

// Runs inside the transaction Commit began; an early return leaves half the batch applied, for
// Commit to roll back.
int PrefDatabase::ApplyChanges(bool clearAll, const PrefChanges& changes) {
    int code;
    // The clear goes first so that keys set after it survive: clearAll with a change of "a" to 1
    // leaves a table holding just "a".
    if (clearAll && (code = Execute("DELETE FROM prefs")) != SQLITE_OK) return code;
    Statement write = Prepare(db,
                              "INSERT INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
                              "text_value = excluded.text_value",
                              code);
    if (code != SQLITE_OK) return code;
    Statement erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1", code);
    if (code != SQLITE_OK) return code;

    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? write.get() : erase.get();
        // Both statements serve many keys, and SQLite refuses new bindings on one that has been
        // stepped and not reset.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);  // the value not bound stays NULL
        sqlite::BindText(statement, 1, key);
        // Just one of parameters 2 and 3 is bound, so replacing the number 5 with a text sets
        // int_value to NULL. Check skips rows that hold both.
        if (value) {
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_int(statement, 2, *number);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite::BindText(statement, 3, text);
            }
        }
        // Deleting a key that has no row also ends in SQLITE_DONE, so it does not fail the batch.
        if ((code = sqlite3_step(statement)) != SQLITE_DONE) return code;
    }
    return SQLITE_OK;
}

int PrefDatabase::Execute(const char* sql) { return sqlite::Execute(db, sql); }

PrefDatabase::Outcome PrefDatabase::Failure(int code) const {
    // Without a handle there is no connection to ask, and the reason is the general text for the
    // code.
    return {StatusOf(code, db ? sqlite3_system_errno(db) : 0), db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

}  // namespace engine
