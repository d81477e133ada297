/*
 * Opens a profile's SQLite file, runs the integrity check and reads the money and level, with
 * defaults for keys that hold no integer.
 */
#include "SavedProgress.h"

#include <sqlite3.h>

namespace {

// The integer a key holds, or `fallback` when it holds none.
int IntOf(sqlite3* db, const char* key, int fallback) {
    sqlite3_stmt* row = nullptr;
    int value = fallback;
    if (sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1 AND int_value IS NOT NULL", -1, &row,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(row, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(row) == SQLITE_ROW) value = sqlite3_column_int(row, 0);
    }
    sqlite3_finalize(row);
    return value;
}

}  // namespace

std::optional<SavedProgress> SavedProgress::Read(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    // Write access lets SQLite roll back or recover what a killed game left unfinished. Without
    // the create flag a missing file is an error.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return std::nullopt;
    }
    SavedProgress saved;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
        saved.integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
        saved.integrity = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    saved.money = IntOf(db, "Money", 0);
    saved.level = IntOf(db, "Level", 1);
    sqlite3_close(db);
    return saved;
}
