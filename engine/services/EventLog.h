#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What the local analytics and attribution services record: analytics.db
// beside the save, with
//   events(id INTEGER PRIMARY KEY, at TEXT, source TEXT, name TEXT, params TEXT)
//   user_properties(name TEXT PRIMARY KEY, value TEXT)
// `params` is a JSON object, `at` the UTC time of the append. Appends only
// fill buffers that are reused from batch to batch; a flush writes the batch
// in one transaction (WAL journal, synchronous FULL, like prefs.db), so after
// a crash a batch is there whole or not at all.
class EventLog {
public:
    struct Event {
        std::string at;
        std::string source;
        std::string name;
        std::string params;
    };
    static constexpr float FLUSH_INTERVAL = 2.0f;
    static constexpr size_t RECENT = 8;

    // Opens (creating as needed) DIR/analytics.db. A file that cannot be used
    // gives one warning line and a log that keeps nothing; so does an empty
    // folder, without the warning.
    static std::unique_ptr<EventLog> Open(const std::string& folder);
    ~EventLog();  // flushes
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Append(std::string_view source, std::string_view name, std::string_view params);
    void SetUserProperty(std::string_view name, std::string_view value);
    // Flushes when something is pending and the last flush is FLUSH_INTERVAL
    // seconds old at `now` (any clock that only moves on).
    void FlushIfDue(float now);
    void Flush();
    size_t PendingEvents() const { return pendingEvents; }

    // The latest appends, oldest first, at most RECENT of them.
    size_t RecentCount() const { return recentCount; }
    const Event& Recent(size_t index) const;

    // The log game code writes to; a memory-only one until Use() gives another.
    static EventLog& Current();
    static void Use(EventLog* log);

private:
    EventLog() = default;
    bool Setup();
    std::string WriteBatch();
    void Close();

    sqlite3* db = nullptr;
    sqlite3_stmt* insertEvent = nullptr;
    sqlite3_stmt* upsertProperty = nullptr;
    // Filled up to the pending counts; the strings past them keep their room.
    std::vector<Event> events;
    size_t pendingEvents = 0;
    std::vector<std::pair<std::string, std::string>> properties;
    size_t pendingProperties = 0;
    std::array<Event, RECENT> recent;
    size_t recentCount = 0, recentNext = 0;
    float lastFlush = 0.0f;
};

}  // namespace engine
