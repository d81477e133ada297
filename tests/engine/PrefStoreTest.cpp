/*
 * Tests the SQLite-backed preference store: what it answers from memory, what reaches prefs.db and
 * when, and how it copes with a file or folder it cannot use. The fixture gives each of its tests
 * a new temporary folder. A typical test opens a store there, writes, flushes or closes, then
 * looks at the file through a second connection or reopens the store. Warnings are counted by
 * capturing standard error. Only one store at a time can save to a folder, so the order of closing
 * and opening matters throughout. The last test covers the default profile folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/PrefStore.h"
#include "engine/services/ProfileFolder.h"
#include "engine/services/ScopedPlayerPrefs.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefStore;

// A second connection to the file, to see what is really on disk and to
// tamper with it the way another program could.
class Disk {
public:
    // sqlite3_open creates a missing file, which is how the cases with foreign databases make
    // theirs.
    explicit Disk(const fs::path& path) { sqlite3_open(path.c_str(), &db); }
    ~Disk() { sqlite3_close(db); }

    // May hold several statements. A failure is reported with SQLite's own message, which SQLite
    // allocates and which must go back through sqlite3_free; that accepts null.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    // The row's two values as SQL literals, "5,NULL" or "NULL,'text'"; empty when absent.
    std::string Row(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        // quote() turns each column into an SQL literal, so a NULL, an empty text and a number
        // stay distinct in one string: the integer 42 gives "42,NULL" and an empty text gives
        // "NULL,''".
        sqlite3_prepare_v2(db, "SELECT quote(int_value) || ',' || quote(text_value) FROM prefs WHERE key = ?1", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::string row;
        // The text belongs to the statement, so it is copied into row before sqlite3_finalize
        // frees it.
        if (sqlite3_step(statement) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return row;
    }

private:
    sqlite3* db = nullptr;
};

// Counts occurrences of the "warning: " prefix; each search resumes one character past the last
// hit.
int CountWarnings(const std::string& log) {
    int count = 0;
    for (size_t at = log.find("warning: "); at != std::string::npos; at = log.find("warning: ", at + 1)) ++count;
    return count;
}

// Captures only what is written while the store opens, and sets warnings instead of adding to it.
// GoogleTest allows one capture of stderr at a time, so this must not be called while another is
// running.
std::unique_ptr<PrefStore> OpenCountingWarnings(const std::string& folder, int& warnings) {
    testing::internal::CaptureStderr();
    auto store = PrefStore::Open(folder);
    warnings = CountWarnings(testing::internal::GetCapturedStderr());
    return store;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists the databases that were moved aside. Their -wal and -shm side files would carry the same
// prefix and are left out, so one damaged database counts once.
std::vector<fs::path> DamagedFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found;
}

class PrefStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "prefstore-XXXXXX";
        // mkdtemp replaces the six X in place and creates the folder, so pattern holds the real
        // path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path File() const { return fs::path(folder) / "prefs.db"; }

    std::string folder;
};
using PrefStoreDeathTest = PrefStoreTest;

TEST_F(PrefStoreTest, ReadsWritesAndDeletesAliveAndAfterReopening) {
    // Each case acts on the key "K". asInt and asText are what the getters return with the
    // fallbacks -7 and "none", so a value of the other type shows as the fallback. onDisk is the
    // text from Disk::Row, empty when there is no row.
    struct Case {
        const char* name;
        std::function<void(PrefStore&)> act;
        bool hasKey;
        int asInt;
        std::string asText;
        std::string onDisk;
    };
    const Case cases[] = {
        {"absent", [](PrefStore&) {}, false, -7, "none", ""},
        {"int", [](PrefStore& s) { s.SetInt("K", 42); }, true, 42, "none", "42,NULL"},
        {"smallest int", [](PrefStore& s) { s.SetInt("K", INT_MIN); }, true, INT_MIN, "none", "-2147483648,NULL"},
        {"text", [](PrefStore& s) { s.SetString("K", "Rated"); }, true, -7, "Rated", "NULL,'Rated'"},
        {"empty text", [](PrefStore& s) { s.SetString("K", ""); }, true, -7, "", "NULL,''"},
        {"text replaces a saved int",
         [](PrefStore& s) {
             s.SetInt("K", 5);
             // With the integer already on disk, the later text must also clear int_value, or the
             // row would hold both values.
             s.Flush();
             s.SetString("K", "x");
         },
         true, -7, "x", "NULL,'x'"},
        {"int replaces a saved marker text",
         [](PrefStore& s) {
             s.SetString("K", "Weapon");
             s.Flush();
             s.SetInt("K", 2);
         },
         true, 2, "none", "2,NULL"},
        {"delete a saved key",
         [](PrefStore& s) {
             s.SetInt("K", 1);
             // The flush creates a row that the delete must remove from the file; the next case
             // deletes a value that never got there.
             s.Flush();
             s.DeleteKey("K");
         },
         false, -7, "none", ""},
        {"delete an unsaved key",
         [](PrefStore& s) {
             s.SetInt("K", 1);
             s.DeleteKey("K");
         },
         false, -7, "none", ""},
        {"delete all",
         [](PrefStore& s) {
             s.SetString("K", "a");
             s.Flush();
             s.DeleteAll();
         },
         false, -7, "none", ""},
        {"write after delete all",
         [](PrefStore& s) {
             s.SetInt("K", 1);
             s.Flush();
             // The clearing has to take effect before the write that follows it, or the 3 would be
             // lost too.
             s.DeleteAll();
             s.SetInt("K", 3);
         },
         true, 3, "none", "3,NULL"},
    };
    const auto expect = [](const Case& c, const PrefStore& store) {
        EXPECT_EQ(store.HasKey("K"), c.hasKey);
        EXPECT_EQ(store.GetInt("K", -7), c.asInt);
        EXPECT_EQ(store.GetString("K", "none"), c.asText);
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A profile folder that does not exist yet, parents included.
        const std::string profile = folder + "/" + std::to_string(++n) + "/profile";
        auto store = PrefStore::Open(profile);
        c.act(*store);
        expect(c, *store);
        store.reset();  // closing flushes
        // The Disk is a temporary, so its connection closes at the end of this statement, before
        // the store is opened again.
        EXPECT_EQ(Disk(fs::path(profile) / "prefs.db").Row("K"), c.onDisk);
        // The reopened store has only the file to go by and must give the same answers as the live
        // one did.
        expect(c, *PrefStore::Open(profile));
    }
}

TEST_F(PrefStoreTest, WritesAreVisibleAtOnceAndReachTheFileOnFlush) {
    auto store = PrefStore::Open(folder);
    store->SetInt("Money", 5);
    EXPECT_EQ(store->GetInt("Money"), 5);
    Disk disk(File());
    // The other connection sees only committed data, so an empty row shows that SetInt alone has
    // not reached the file.
    EXPECT_EQ(disk.Row("Money"), "");
    store->Flush();
    EXPECT_EQ(disk.Row("Money"), "5,NULL");
}

// EXPECT_EXIT runs its block in a child process, so the exit there leaves this process free to
// open the folder as a later start of the game would.
TEST_F(PrefStoreDeathTest, AFlushedValueSurvivesAnAbruptExit) {
    EXPECT_EXIT(
        {
            auto store = PrefStore::Open(folder);
            store->SetInt("Flushed", 1);
            store->Flush();
            store->SetInt("NotFlushed", 2);
            std::_Exit(0);  // no destructor, no close: as if the process were killed
        },
        testing::ExitedWithCode(0), "");
    auto store = PrefStore::Open(folder);
    EXPECT_EQ(store->GetInt("Flushed"), 1);
    EXPECT_FALSE(store->HasKey("NotFlushed"));
}

TEST_F(PrefStoreTest, AFailedFlushWritesNothingAndKeepsEverythingPending) {
    auto store = PrefStore::Open(folder);
    store->SetInt("Bonus", 1);
    store->SetInt("Level", 2);  // written after "Bonus", so "Bonus" must be rolled back
    store->SetInt("Money", 3);
    Disk disk(File());
    // The trigger refuses only "Level", so the flush fails partway through its three keys.
    disk.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Level' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    testing::internal::CaptureStderr();
    store->Flush();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountWarnings(log), 1) << log;
    for (const char* key : {"Bonus", "Level", "Money"}) EXPECT_EQ(disk.Row(key), "") << key;
    // The failed flush leaves the value readable in memory.
    EXPECT_EQ(store->GetInt("Level"), 2);

    disk.Exec("DROP TRIGGER refuse");
    // Nothing is set again before this flush, so the three rows can only come from writes that
    // stayed pending.
    store->Flush();
    EXPECT_EQ(disk.Row("Bonus"), "1,NULL");
    EXPECT_EQ(disk.Row("Level"), "2,NULL");
    EXPECT_EQ(disk.Row("Money"), "3,NULL");
}

TEST_F(PrefStoreTest, ADamagedOrForeignFileIsMovedAsideAndTheStoreStartsFresh) {
    // make puts a file at the given path; movedAside says whether opening must rename it and warn
    // once, or simply use it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool movedAside;
    };
    const Case cases[] = {
        {"text file",
         [](const fs::path& path) {
             std::ofstream(path) << std::string(3000, 'x') << "\nnot a database\n";
         },
         true},
        {"database of another program",
         [](const fs::path& path) {
             Disk(path).Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('K', 1);");
         },
         true},
        {"prefs table of another shape",
         [](const fs::path& path) {
             // The table has the expected name but neither int_value nor text_value, so a check
             // for the name alone would not notice it.
             Disk(path).Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB); INSERT INTO prefs VALUES('K', 1);");
         },
         true},
        {"corrupt page",
         [](const fs::path& path) {
             {
                 auto store = PrefStore::Open(path.parent_path());
                 // 300 texts of 100 characters take at least 30000 bytes, so the range overwritten
                 // below lies well inside the file. The block around this closes the store first.
                 for (int i = 0; i < 300; ++i) store->SetString("K" + std::to_string(i), std::string(100, 'v'));
             }
             std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
             // The first 4096 bytes, with SQLite's header, stay intact, so the damage cannot be
             // seen from the start of the file.
             file.seekp(4096);
             file << std::string(4096, '\xab');
         },
         true},
        {"empty file", [](const fs::path& path) { std::ofstream{path}; }, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path profile = fs::path(folder) / std::to_string(++n);
        fs::create_directories(profile);
        c.make(profile / "prefs.db");
        // Read before the store opens, to show later that the file was moved aside byte for byte
        // unchanged.
        const std::string before = ReadBytes(profile / "prefs.db");

        int warnings = 0;
        auto store = OpenCountingWarnings(profile, warnings);
        // SQLite takes an empty file for a new database, so that case gives no warning.
        EXPECT_EQ(warnings, c.movedAside ? 1 : 0);
        EXPECT_FALSE(store->HasKey("K"));
        // K0 is among the keys written in the corrupt page case; the other cases have at most "K".
        EXPECT_FALSE(store->HasKey("K0"));
        const auto damaged = DamagedFiles(profile);
        ASSERT_EQ(damaged.size(), c.movedAside ? 1u : 0u);
        if (c.movedAside) {
            EXPECT_EQ(ReadBytes(damaged[0]), before);
        }

        // The fresh store must save like any other, and the second opening finds nothing left to
        // warn about.
        store->SetString("Rated", "Rated");
        store.reset();
        store = OpenCountingWarnings(profile, warnings);
        EXPECT_EQ(warnings, 0);
        EXPECT_EQ(store->GetString("Rated"), "Rated");
    }
}

TEST_F(PrefStoreTest, RowsBeyondWhatTheStoreHoldsReadAsDefaults) {
    // The returned store is destroyed at once, so it is closed before the rows are put in.
    PrefStore::Open(folder);  // creates the table
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; -2147483649 is one below INT_MIN.
    // Largest is exactly INT_MAX and must still be read.
    Disk(File()).Exec(
        "INSERT INTO prefs VALUES('Big', 4294967296, NULL), ('Small', -2147483649, NULL), "
        "('Both', 1, 'x'), ('Largest', 2147483647, NULL)");
    auto store = PrefStore::Open(folder);
    EXPECT_EQ(store->GetInt("Big", -1), -1);
    EXPECT_EQ(store->GetInt("Small", -1), -1);
    // A row with both columns filled counts as neither an integer nor a text, so both getters give
    // their fallback.
    EXPECT_EQ(store->GetInt("Both", -1), -1);
    EXPECT_EQ(store->GetString("Both", "none"), "none");
    EXPECT_EQ(store->GetInt("Largest"), INT_MAX);
}

TEST_F(PrefStoreTest, KeysAndTextsAreStoredVerbatim) {
    // The lengths are given because a plain literal would end at its null byte: "nul", the null
    // and "inside" make 3 + 1 + 6 = 10. The quotes and SQL in the other entries would change a
    // statement built by joining strings.
    const std::pair<std::string, std::string> entries[] = {
        {"Robert'); DROP TABLE prefs;--", "'; DELETE FROM prefs; --"},
        {"\"quoted\" ?1 %s", "back\\slash \"and\" 'quotes'"},
        {"Ünïcødé ✓ 日本語 🚀", "Ночь 🌙 ü"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    };
    {
        auto store = PrefStore::Open(folder);
        for (const auto& [key, value] : entries) store->SetString(key, value);
    }
    auto store = PrefStore::Open(folder);
    for (const auto& [key, value] : entries) EXPECT_EQ(store->GetString(key), value) << key;
}

TEST_F(PrefStoreTest, AFolderThatCannotBeCreatedGivesAWorkingMemoryStore) {
    // A plain file stands where a parent folder is needed, so the folder cannot be created
    // whatever the user's rights.
    std::ofstream(fs::path(folder) / "file") << "in the way";
    int warnings = 0;
    auto store = OpenCountingWarnings(folder + "/file/profile", warnings);
    EXPECT_EQ(warnings, 1);
    store->SetInt("Money", 9);
    testing::internal::CaptureStderr();
    // The problem was reported once on opening; flushing a memory store adds no further warning.
    store->Flush();
    EXPECT_EQ(CountWarnings(testing::internal::GetCapturedStderr()), 0);
    EXPECT_EQ(store->GetInt("Money"), 9);
}

// A second copy of the game on the same profile plays with the saved
// progress and never writes over the first copy's, even once that one is gone.
TEST_F(PrefStoreTest, ASecondStoreOnTheSameProfileReadsButNeverWrites) {
    {
        auto store = PrefStore::Open(folder);
        store->SetInt("Level", 13);
    }
    auto first = PrefStore::Open(folder);
    EXPECT_EQ(first->Problem(), PrefStore::SaveProblem::None);
    int warnings = 0;
    // Opened while first still holds the profile, so it gets the saved rows but reports InUse.
    auto second = OpenCountingWarnings(folder, warnings);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(second->Problem(), PrefStore::SaveProblem::InUse);
    EXPECT_EQ(second->GetInt("Level"), 13);

    first->SetInt("Money", 500);
    first->Flush();
    second->SetInt("Money", 7);
    second->SetInt("Level", 1);
    testing::internal::CaptureStderr();
    second->Flush();
    first.reset();
    // By now first is closed, yet this store must not start saving in its place.
    second->Flush();
    EXPECT_EQ(CountWarnings(testing::internal::GetCapturedStderr()), 0);
    EXPECT_EQ(second->GetInt("Money"), 7);
    second.reset();

    auto reopened = PrefStore::Open(folder);
    EXPECT_EQ(reopened->Problem(), PrefStore::SaveProblem::None);
    // 500 and 13 come from the first store; the 7 and the 1 existed only in the second one's
    // memory.
    EXPECT_EQ(reopened->GetInt("Money"), 500);
    EXPECT_EQ(reopened->GetInt("Level"), 13);
}

// The journal goes back into the file every few pages, so however long the
// game runs it never takes much of the disk.
TEST_F(PrefStoreTest, TheJournalStaysSmallOverManyFlushes) {
    auto store = PrefStore::Open(folder);
    uintmax_t largest = 0;
    for (int i = 0; i < 400; ++i) {
        // The text grows from 3000 to 3399 characters, so each flush has something new to write.
        // Over 400 rounds that is more than 1.2 million bytes, far above the 256 KiB limit below.
        store->SetString("ListHats", std::string(3000 + i, 'h'));
        store->SetInt("Money", i);
        store->Flush();
        std::error_code error;
        // With an error_code, file_size does not throw for a missing file but returns the largest
        // uintmax_t, which would break the upper limit below.
        largest = std::max(largest, fs::file_size(File().string() + "-wal", error));
    }
    // Shows that a journal was really there to be measured.
    EXPECT_GT(largest, 0u);
    EXPECT_LT(largest, 256u * 1024u);
}

TEST_F(PrefStoreTest, PlayerPrefsUsesAScopedStoreAndFallsBackToMemory) {
    engine::PlayerPrefs::SetInt("StandIn", 1);
    {
        // While scoped lives, PlayerPrefs works on the opened store. Its end brings the memory
        // store back and closes this one, which writes Level to the file.
        const engine::ScopedPlayerPrefs scoped(PrefStore::Open(folder));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("StandIn"));
        engine::PlayerPrefs::SetInt("Level", 4);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StandIn"), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(PrefStore::Open(folder)->GetInt("Level"), 4);
    // The memory store outlasts this test, so StandIn is removed for those that follow.
    engine::PlayerPrefs::DeleteAll();
}

TEST(ProfileFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdgDataHome;  // null: unset
        const char* home;
        const char* expected;
    };
    // An empty variable counts the same as an unset one. Without either, the result is a folder
    // relative to the working directory.
    const Case cases[] = {
        {"/data", "/home/p", "/data/stowaway"},
        {"", "/home/p", "/home/p/.local/share/stowaway"},
        {nullptr, "/home/p", "/home/p/.local/share/stowaway"},
        {nullptr, "", "./stowaway-profile"},
        {nullptr, nullptr, "./stowaway-profile"},
    };
    // Copies the value, because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays distinct from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto put = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    const auto savedXdg = saved("XDG_DATA_HOME");
    const auto savedHome = saved("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdgDataHome);
        put("HOME", c.home);
        EXPECT_EQ(engine::DefaultProfileFolder(), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "unset") << " / " << (c.home ? c.home : "unset");
    }
    // The environment belongs to the whole process, so both variables go back to what they were,
    // unset included.
    put("XDG_DATA_HOME", savedXdg ? savedXdg->c_str() : nullptr);
    put("HOME", savedHome ? savedHome->c_str() : nullptr);
}

}  // namespace
