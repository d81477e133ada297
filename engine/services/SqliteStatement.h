#pragma once
#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace engine::sqlite {

// The small helpers both of our SQLite files (prefs.db, analytics.db) use.

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

inline Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// Steps through every row; gives SQLITE_DONE when all went well.
template <class OnRow>
int StepAll(sqlite3_stmt* statement, OnRow onRow) {
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    return code;
}

// A statement without results; SQLITE_OK when it ran to the end.
inline int Execute(sqlite3* db, const char* sql) {
    int code;
    Statement statement = Prepare(db, sql, code);
    if (code != SQLITE_OK) return code;
    code = StepAll(statement.get(), [](sqlite3_stmt*) {});
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

inline std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

inline void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace engine::sqlite
