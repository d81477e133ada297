/*
 * Collects analytics events and user properties in memory and writes them to SQLite in batches.
 * Append and SetUserProperty only fill reusable slots; FlushIfDue or Flush later hands the pending
 * ones to WriteBatch as one transaction. Append also copies each event into a ring that Recent
 * reads, which works without a database. When the database cannot be used, db is null and Flush
 * just empties the batch. The destructor flushes before it closes.
 */
#include "engine/services/EventLog.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/services/SqliteStatement.h"

namespace engine {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

// Holds the pointer shared by Current and Use; it does not own the log.
EventLog*& InUse() {
    static EventLog* log = nullptr;
    return log;
}

// The wall clock in UTC to the millisecond, written into `out`'s own room.
void StampNow(std::string& out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    char stamp[32];
    const size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    // The milliseconds are padded to three digits: 45000000 ns gives ".045Z".
    std::snprintf(stamp + length, sizeof stamp - length, ".%03ldZ", now.tv_nsec / 1000000);
    out.assign(stamp);
}

// The next reusable slot of a batch buffer.
template <class T>
T& NextSlot(std::vector<T>& buffer, size_t& pending) {
    // The vector does not shrink after a flush, so old slots and their strings' capacity are used
    // again. Growing may move the elements, so a returned reference holds only until the next call
    // on the same buffer.
    if (pending == buffer.size()) buffer.emplace_back();
    return buffer[pending++];
}

}  // namespace

std::unique_ptr<EventLog> EventLog::Open(const std::string& folder) {
    std::unique_ptr<EventLog> log(new EventLog());
    if (folder.empty()) return log;
    std::error_code error;
    // The error is not checked here: if the folder is missing, opening the database fails and
    // gives the warning.
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / "analytics.db").string();
    // SQLite normally hands back a handle even when opening fails. It supplies the error message
    // and still has to be closed; it is null only when memory ran out.
    if (sqlite3_open_v2(path.c_str(), &log->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !log->Setup()) {
        Debug::LogWarning("cannot use %s (%s); analytics are not recorded", path.c_str(),
                          log->db ? sqlite3_errmsg(log->db) : "no memory");
        log->Close();
    }
    return log;
}

// The timeout comes first so that the statements after it wait for a lock held elsewhere, up to 2
// seconds. The tables must exist before the inserts are prepared, since SQLite checks table names
// at that point.
bool EventLog::Setup() {
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
          "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, at TEXT, source TEXT, name TEXT, params TEXT)",
          "CREATE TABLE IF NOT EXISTS user_properties(name TEXT PRIMARY KEY, value TEXT)"})
        if (sqlite::Execute(db, sql) != SQLITE_OK) return false;
    const char* insert = "INSERT INTO events(at, source, name, params) VALUES(?1, ?2, ?3, ?4)";
    const char* upsert =
        "INSERT INTO user_properties(name, value) VALUES(?1, ?2) "
        "ON CONFLICT(name) DO UPDATE SET value = excluded.value";
    return sqlite3_prepare_v2(db, insert, -1, &insertEvent, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, upsert, -1, &upsertProperty, nullptr) == SQLITE_OK;
}

// Finalizing or closing null does nothing, so this can run after a failed Setup and again from the
// destructor.
void EventLog::Close() {
    sqlite3_finalize(insertEvent);
    sqlite3_finalize(upsertProperty);
    sqlite3_close_v2(db);
    insertEvent = upsertProperty = nullptr;
    db = nullptr;
}

EventLog::~EventLog() {
    Flush();
    Close();
}

void EventLog::Append(std::string_view source, std::string_view name, std::string_view params) {
    Event& event = NextSlot(events, pendingEvents);
    StampNow(event.at);
    event.source.assign(source);
    event.name.assign(name);
    event.params.assign(params);
    // Copied rather than referred to, because the batch slot is overwritten after the next flush.
    // Once the ring is full, the oldest entry gives way.
    recent[recentNext] = event;
    recentNext = (recentNext + 1) % RECENT;
    if (recentCount < RECENT) ++recentCount;
}

void EventLog::SetUserProperty(std::string_view name, std::string_view value) {
    // A name set twice in one batch takes two slots; they are written in order, so the upsert
    // leaves the later value.
    auto& property = NextSlot(properties, pendingProperties);
    property.first.assign(name);
    property.second.assign(value);
}

const EventLog::Event& EventLog::Recent(size_t index) const {
    // Index 0 is the oldest event kept, and index must be below recentCount. Adding RECENT keeps
    // the difference from going below zero: if RECENT were 4, with a full ring and recentNext at
    // 1, index 0 gives (1 + 4 - 4 + 0) % 4 = 1, the slot to be overwritten next.
    return recent[(recentNext + RECENT - recentCount + index) % RECENT];
}

void EventLog::FlushIfDue(float now) {
    if (pendingEvents == 0 && pendingProperties == 0) return;
    // Callers must pass the same clock each time. A direct call to Flush does not move lastFlush.
    if (now - lastFlush < FLUSH_INTERVAL) return;
    lastFlush = now;
    Flush();
}

void EventLog::Flush() {
    if (pendingEvents == 0 && pendingProperties == 0) return;
    if (db) {
        const std::string error = WriteBatch();
        if (!error.empty())
            Debug::LogWarning("could not record %zu analytics events (%s)", pendingEvents, error.c_str());
    }
    // A batch that failed is dropped: analytics never hold the game up.
    pendingEvents = pendingProperties = 0;
}

std::string EventLog::WriteBatch() {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not half-way through the batch. One transaction also means one commit to sync instead of one
    // for each row.
    if (sqlite::Execute(db, "BEGIN IMMEDIATE") != SQLITE_OK) return sqlite3_errmsg(db);
    // Starting from the success code lets the loops begin; the first failing step ends both and
    // leads to the rollback.
    int code = SQLITE_DONE;
    for (size_t i = 0; i < pendingEvents && code == SQLITE_DONE; ++i) {
        const Event& event = events[i];
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(insertEvent);
        sqlite::BindText(insertEvent, 1, event.at);
        sqlite::BindText(insertEvent, 2, event.source);
        sqlite::BindText(insertEvent, 3, event.name);
        sqlite::BindText(insertEvent, 4, event.params);
        code = sqlite3_step(insertEvent);
    }
    for (size_t i = 0; i < pendingProperties && code == SQLITE_DONE; ++i) {
        sqlite3_reset(upsertProperty);
        sqlite::BindText(upsertProperty, 1, properties[i].first);
        sqlite::BindText(upsertProperty, 2, properties[i].second);
        code = sqlite3_step(upsertProperty);
    }
    if (code == SQLITE_DONE && sqlite::Execute(db, "COMMIT") == SQLITE_OK) return {};
    // Copied before the rollback, which would replace the connection's message.
    std::string error = sqlite3_errmsg(db);
    // Some errors make SQLite roll back by itself; autocommit is then on again and there is
    // nothing left to undo.
    if (!sqlite3_get_autocommit(db)) sqlite::Execute(db, "ROLLBACK");
    return error;
}

EventLog& EventLog::Current() {
    if (EventLog* log = InUse()) return *log;
    // The fallback while no log is in use, created on first need and kept until the program ends.
    static const std::unique_ptr<EventLog> memoryOnly = Open("");
    return *memoryOnly;
}

// The caller keeps ownership, so the log has to outlive its use here. Passing null brings back the
// fallback.
void EventLog::Use(EventLog* log) { InUse() = log; }

}  // namespace engine
