/*
 * Checks the event log through the SQLite file it leaves, read over a separate connection that
 * shares nothing with the log's own state. Events are appended in memory, written by a flush and
 * then compared as rows of text. Further tests cover the timing of flushes, the list of recent
 * events, an unusable file and a process killed while it writes. The last one sends events through
 * the local analytics and attribution components into the same log.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/services/ScopedEventLog.h"
#include "game/ads/LocalAnalytics.h"
#include "game/ads/LocalAttribution.h"

namespace {

namespace fs = std::filesystem;

// Reads analytics.db the way a person with sqlite3 would, apart from the game.
class Reader {
public:
    // Opened read-only, so a missing file is reported as a failure and not created by the check
    // itself. ADD_FAILURE is used because a constructor cannot contain a fatal assertion.
    explicit Reader(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) ADD_FAILURE() << file;
    }
    // SQLite wants the handle closed even after a failed open, and closing a null handle does
    // nothing.
    ~Reader() { sqlite3_close(db); }
    // Each row as its columns joined by '|'.
    std::vector<std::string> Rows(const char* sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        // A query that cannot be prepared marks the test as failed, so the empty result is not
        // mistaken for an empty table.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                if (i) row += '|';
                // A NULL column adds no text but keeps its separator: the values a, NULL, b give
                // "a||b".
                if (const auto* text = sqlite3_column_text(statement, i)) row += reinterpret_cast<const char*>(text);
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db = nullptr;
};

// "2025-03-05T14:02:09.317Z": 'd' stands for a digit.
bool IsUtcStamp(const std::string& text) {
    const std::string shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != shape.size()) return false;
    // Characters other than 'd' in the shape must match exactly. The cast is needed because
    // isdigit is undefined for negative char values.
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

class EventLogTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("stowaway-events-" + std::to_string(::getpid()));
    // Initialised from folder, so it must stay declared after it.
    fs::path file = folder / "analytics.db";
    // Also clears the folder beforehand, since a killed run that had the same process id may have
    // left one.
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(EventLogTest, EventsAndPropertiesAreWrittenOnlyByAFlushAndReadBackAsLogged) {
    auto log = engine::EventLog::Open(folder.string());
    log->Append("analytics", "Level_Win", R"({"Level":"1"})");
    log->Append("attribution", "SHOW_IR_REWARD_ADS", R"({"af_currency":"USD"})");
    log->SetUserProperty("DayPlay", "1");
    log->SetUserProperty("DayPlay", "2");
    // The query itself has to succeed, so the table must exist in the file before the first flush.
    EXPECT_TRUE(Reader(file).Rows("SELECT * FROM events").empty());
    // Two events and two property calls were made, and only the events are counted.
    EXPECT_EQ(log->PendingEvents(), 2u);

    log->Flush();
    EXPECT_EQ(log->PendingEvents(), 0u);
    const Reader reader(file);
    EXPECT_EQ(reader.Rows("SELECT id, source, name, params FROM events ORDER BY id"),
              (std::vector<std::string>{R"(1|analytics|Level_Win|{"Level":"1"})",
                                        R"(2|attribution|SHOW_IR_REWARD_ADS|{"af_currency":"USD"})"}));
    // The second value for DayPlay replaced the first, so one row is left.
    EXPECT_EQ(reader.Rows("SELECT name, value FROM user_properties"), (std::vector<std::string>{"DayPlay|2"}));
    for (const std::string& at : reader.Rows("SELECT at FROM events")) EXPECT_TRUE(IsUtcStamp(at)) << at;
}

TEST_F(EventLogTest, ALaterRunAddsToTheSameFile) {
    // The temporary log is destroyed at the end of the statement, so the file is closed before the
    // next line opens it again.
    engine::EventLog::Open(folder.string())->Append("analytics", "Level_Win", "{}");  // flushed on closing
    engine::EventLog::Open(folder.string())->Append("analytics", "Level_Lose", "{}");
    EXPECT_EQ(Reader(file).Rows("SELECT name FROM events ORDER BY id"),
              (std::vector<std::string>{"Level_Win", "Level_Lose"}));
}

TEST_F(EventLogTest, BatchesGoOutAtMostOnceAFlushInterval) {
    auto log = engine::EventLog::Open(folder.string());
    log->Append("analytics", "A", "{}");
    // The argument is a point in time, not a duration. A goes out at one interval; B is held back
    // one second later, when too little time has passed, and goes out at two intervals.
    log->FlushIfDue(engine::EventLog::FLUSH_INTERVAL);
    log->Append("analytics", "B", "{}");
    log->FlushIfDue(engine::EventLog::FLUSH_INTERVAL + 1.0f);
    EXPECT_EQ(Reader(file).Rows("SELECT name FROM events"), (std::vector<std::string>{"A"}));
    log->FlushIfDue(2.0f * engine::EventLog::FLUSH_INTERVAL);
    EXPECT_EQ(Reader(file).Rows("SELECT name FROM events"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventLogTest, TheRecentEventsAreTheLastAppendsOldestFirst) {
    auto log = engine::EventLog::Open("");
    for (int i = 0; i < 11; ++i) log->Append("analytics", "E" + std::to_string(i), "{}");
    log->Flush();
    // Eleven appends, E0 to E10, leave E3 as the oldest, so eight are kept. The flush before this
    // does not empty the list.
    ASSERT_EQ(log->RecentCount(), engine::EventLog::RECENT);
    EXPECT_EQ(log->Recent(0).name, "E3");
    EXPECT_EQ(log->Recent(engine::EventLog::RECENT - 1).name, "E10");
}

TEST_F(EventLogTest, WithoutAFolderNothingIsWritten) {
    auto log = engine::EventLog::Open("");
    log->Append("analytics", "A", "{}");
    log->Flush();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(EventLogTest, AFileThatIsNoDatabaseGivesAWarningAndTheGameGoesOn) {
    fs::create_directories(folder);
    std::ofstream(file) << "not a database at all, just some text";
    // The capture spans opening, appending and flushing, so the warning may come from any of them.
    testing::internal::CaptureStderr();
    auto log = engine::EventLog::Open(folder.string());
    log->Append("analytics", "A", "{}");
    log->Flush();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("analytics are not recorded"), std::string::npos);
}

// A process killed at any moment leaves whole batches: one that committed is
// there to the last row, one that did not is not there at all.
TEST_F(EventLogTest, AKillBetweenOrDuringBatchesLeavesOnlyWholeBatches) {
    constexpr int BATCH = 25;
    // Different waits make the kill land at different points of the endless writing.
    for (int waitMs : {0, 15, 40}) {
        // Each round counts its rows from an empty file.
        fs::remove_all(folder);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: its loop has no exit, so it cannot run on into the
        // checks or the clean-up of the parent.
        if (child == 0) {
            auto log = engine::EventLog::Open(folder.string());
            // The parameter is the position in the batch, 0 to 24, which lets the parent check
            // order and completeness.
            for (int i = 0; i < BATCH; ++i) log->Append("analytics", "Batch", std::to_string(i));
            log->Flush();
            // The first batch is in: from here on the parent may kill at any moment.
            [[maybe_unused]] const auto written = write(ready[1], "x", 1);
            for (int batch = 1;; ++batch) {
                for (int i = 0; i < BATCH; ++i) log->Append("analytics", "Batch", std::to_string(i));
                log->Flush();
            }
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // where it would otherwise block for ever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(waitMs) * 1000);
        // SIGKILL cannot be caught, so no destructor gets to flush what is pending.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Reader reader(file);
        EXPECT_EQ(reader.Rows("PRAGMA integrity_check"), (std::vector<std::string>{"ok"}));
        const std::vector<std::string> rows = reader.Rows("SELECT params FROM events ORDER BY id");
        // The child reported its first batch as flushed, so at least those 25 rows must be there.
        ASSERT_GE(rows.size(), static_cast<size_t>(BATCH));
        // Three whole batches give 75 rows and a remainder of 0; a torn one, say 80 rows, would
        // leave 5.
        EXPECT_EQ(rows.size() % BATCH, 0u) << rows.size() << " rows after " << waitMs << " ms";
        // Row 30, for example, must hold 30 % 25 = 5, so missing or misplaced rows show up as
        // well.
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], std::to_string(i % BATCH)) << i;
    }
}

TEST_F(EventLogTest, TheLocalServicesLogUnderTheirSourceWithJsonParameters) {
    auto owned = engine::EventLog::Open(folder.string());
    // Taken before ownership moves into the scope, because owned is empty afterwards and the test
    // still has to flush the log.
    engine::EventLog* log = owned.get();
    const engine::ScopedEventLog scope(std::move(owned));
    engine::World world;
    engine::GameObject* services = engine::GameObject::Create("Services");
    auto* analytics = services->AddComponent<game::LocalAnalytics>();
    auto* attribution = services->AddComponent<game::LocalAttribution>();
    analytics->LogEvent("Level_Win", "Level", "7");
    analytics->LogEvent("ad_impression", {{"ad_format", std::string("MREC")}, {"value", 0.25}});
    analytics->SetUserProperty("Level", "7");
    attribution->SendEvent("SHOW_IR_REWARD_ADS", {{"af_currency", "USD"}});
    // The additional values end up in the same JSON object as the revenue fields, after them, and
    // an empty placement is still written.
    attribution->LogAdRevenue({"monetizationNetworkEx", "LocalMediation", "USD", 0.25}, {{"placement", ""}});
    // Switching collection off affects later events only: Level_Lose is missing from the expected
    // rows, while the events logged before are still flushed.
    analytics->SetAnalyticsCollectionEnabled(false);
    analytics->LogEvent("Level_Lose", "Level", "8");
    log->Flush();
    const Reader reader(file);
    EXPECT_EQ(reader.Rows("SELECT source, name, params FROM events ORDER BY id"),
              (std::vector<std::string>{
                  R"(analytics|Level_Win|{"Level":"7"})",
                  R"(analytics|ad_impression|{"ad_format":"MREC","value":0.25})",
                  R"(attribution|SHOW_IR_REWARD_ADS|{"af_currency":"USD"})",
                  R"(attribution|ad_revenue|{"monetizationNetwork":"monetizationNetworkEx",)"
                  R"("mediationNetwork":"LocalMediation","currencyIso4217Code":"USD","eventRevenue":0.25,)"
                  R"("placement":""})",
              }));
    EXPECT_EQ(reader.Rows("SELECT name, value FROM user_properties"), (std::vector<std::string>{"Level|7"}));
}

}  // namespace
