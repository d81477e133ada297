#include "engine/services/PrefStore.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/services/PrefDatabase.h"
#include "engine/services/ProfileLock.h"

namespace engine {
namespace fs = std::filesystem;

using SaveProblem = PrefStore::SaveProblem;

struct PrefStore::Impl {
    fs::path folder;                     // empty: memory only
    std::unique_ptr<ProfileLock> lock;
    bool lockedOut = false;              // another copy held the profile
    std::unique_ptr<PrefDatabase> file;  // none while it cannot be written
    PrefValues values;                   // the truth; the file lags until a flush
    PrefChanges pending;
    bool pendingClear = false;
    SaveProblem problem = SaveProblem::None;

    fs::path Path() const { return folder / "prefs.db"; }
};

namespace {

fs::path WithSuffix(const fs::path& path, const std::string& suffix) { return fs::path(path.native() + suffix); }

// SQLite keeps part of a database beside it; those files go with it, or a
// stale log could be replayed into the fresh store.
constexpr const char* SIDE_FILES[] = {"-wal", "-shm", "-journal"};

// Keeps the damaged file for a look later. Returns its new name, empty when
// it could not be moved.
fs::path MoveAside(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const fs::path base = WithSuffix(path, std::string(".damaged-") + stamp);
    std::error_code error;
    fs::path target = base;
    for (int n = 1; fs::exists(target, error); ++n) target = WithSuffix(base, "-" + std::to_string(n));

    fs::rename(path, target, error);
    if (error) return {};
    for (const char* side : SIDE_FILES) {
        const fs::path from = WithSuffix(path, side);
        if (!fs::exists(from, error)) continue;
        fs::rename(from, WithSuffix(target, side), error);
        if (error) return {};
    }
    return target;
}

// The disk's last bytes are left to the system, and a commit needs room for
// what it writes twice over: into the journal, then into the file.
constexpr uintmax_t RESERVED_SPACE = 256 * 1024;

SaveProblem ProblemOf(PrefDatabase::Status status) {
    switch (status) {
        case PrefDatabase::Status::Ok:
            return SaveProblem::None;
        case PrefDatabase::Status::ReadOnly:
            return SaveProblem::ReadOnly;
        case PrefDatabase::Status::Busy:
            return SaveProblem::InUse;
        case PrefDatabase::Status::Full:
            return SaveProblem::DiskFull;
        case PrefDatabase::Status::Damaged:
        case PrefDatabase::Status::Failed:
            break;
    }
    return SaveProblem::Failing;
}

SaveProblem ProblemOf(const std::error_code& error) {
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted)
        return SaveProblem::ReadOnly;
    if (error == std::errc::no_space_on_device) return SaveProblem::DiskFull;
    return SaveProblem::Failing;
}

// One warning when saving stops, or stops for another reason; none for
// every flush that fails the same way.
void SetProblem(PrefStore::Impl& impl, SaveProblem problem, const std::string& why) {
    if (problem == impl.problem) return;
    impl.problem = problem;
    if (problem == SaveProblem::None) {
        Debug::Log("progress is saved to %s again", impl.Path().c_str());
        return;
    }
    const char* effect = problem == SaveProblem::InUse && impl.lockedOut
                             ? "this copy plays with the saved progress but saves nothing"
                             : "progress is kept until it can be saved";
    Debug::LogWarning("cannot save to %s: %s; %s", impl.Path().c_str(), why.c_str(), effect);
}

// What the file holds, read without writing, for a store that cannot write it.
void ReadOnly(PrefStore::Impl& impl) {
    if (PrefDatabase::OpenResult read = PrefDatabase::Read(impl.Path()); read.status == PrefDatabase::Status::Ok)
        impl.values = std::move(read.values);
}

// Makes impl.file a writable prefs.db if it can, locking the profile
// first; at the start it also reads what the file holds, even when the file
// cannot be written.
bool Connect(PrefStore::Impl& impl, bool atStart) {
    std::error_code error;
    fs::create_directories(impl.folder, error);
    if (error) {
        SetProblem(impl, ProblemOf(error), "cannot create the folder (" + error.message() + ")");
        return false;
    }
    if (!impl.lock || impl.lock->state() == ProfileLock::State::Unavailable)
        impl.lock = std::make_unique<ProfileLock>((impl.folder / "prefs.lock").string());
    if (impl.lock->state() == ProfileLock::State::HeldElsewhere) {
        impl.lockedOut = true;
        if (atStart) ReadOnly(impl);
        SetProblem(impl, SaveProblem::InUse, "another copy of the game is using this profile");
        return false;
    }

    const fs::path path = impl.Path();
    PrefDatabase::OpenResult result = PrefDatabase::Open(path);
    if (result.status == PrefDatabase::Status::Damaged && atStart) {
        const fs::path aside = MoveAside(path);
        if (aside.empty()) {
            SetProblem(impl, SaveProblem::Failing, "it is damaged (" + result.reason + ") and cannot be moved aside");
            return false;
        }
        Debug::LogWarning("%s is damaged (%s); moved it to %s and started fresh", path.c_str(),
                          result.reason.c_str(), aside.c_str());
        result = PrefDatabase::Open(path);
    }
    if (result.status == PrefDatabase::Status::Ok) {
        impl.file = std::move(result.database);
        if (atStart) impl.values = std::move(result.values);
        return true;
    }
    if (atStart) ReadOnly(impl);
    SetProblem(impl, ProblemOf(result.status), result.reason);
    return false;
}

uintmax_t PendingBytes(const PrefStore::Impl& impl) {
    uintmax_t bytes = 0;
    for (const auto& [key, value] : impl.pending) {
        bytes += key.size() + sizeof(int);
        if (value)
            if (const std::string* text = std::get_if<std::string>(&*value)) bytes += text->size();
    }
    return bytes;
}

// Checked before the journal grows; a journal grown by an earlier failure
// gives its space back first.
bool EnoughSpace(PrefStore::Impl& impl) {
    const uintmax_t need = RESERVED_SPACE + 2 * PendingBytes(impl);
    const auto available = [&impl] {
        std::error_code error;
        const fs::space_info space = fs::space(impl.folder, error);
        return error ? std::numeric_limits<uintmax_t>::max() : space.available;
    };
    if (available() >= need) return true;
    impl.file->ReleaseJournal();
    const uintmax_t left = available();
    if (left >= need) return true;
    SetProblem(impl, SaveProblem::DiskFull, "the disk is full (" + std::to_string(left / 1024) + " KiB free)");
    return false;
}

// At the close, the last chance, even the reserve may be used.
void Save(PrefStore::Impl& impl, bool lastChance) {
    if (impl.pending.empty() && !impl.pendingClear) return;
    if (!impl.folder.empty()) {
        if (impl.lockedOut) return;
        if (!impl.file && !Connect(impl, /*atStart=*/false)) return;
        if (!lastChance && !EnoughSpace(impl)) return;
        const PrefDatabase::Outcome outcome = impl.file->Commit(impl.pendingClear, impl.pending);
        if (outcome.status != PrefDatabase::Status::Ok) {
            if (outcome.status == PrefDatabase::Status::Full) impl.file->ReleaseJournal();
            // Kept pending: the next flush tries again with everything.
            SetProblem(impl, ProblemOf(outcome.status), outcome.reason);
            return;
        }
        SetProblem(impl, SaveProblem::None, {});
    }
    impl.pending.clear();
    impl.pendingClear = false;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& folder) {
    auto impl = std::make_unique<Impl>();
    impl->folder = folder;
    if (!folder.empty()) Connect(*impl, /*atStart=*/true);
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(impl)));
}

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

PrefStore::~PrefStore() { Save(*impl, /*lastChance=*/true); }

PrefStore::SaveProblem PrefStore::Problem() const { return impl->problem; }

bool PrefStore::HasKey(std::string_view key) const { return impl->values.contains(key); }

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = impl->values.find(key);
    if (it == impl->values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = impl->values.find(key);
    if (it == impl->values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) {
    impl->values.insert_or_assign(std::string(key), value);
    impl->pending.insert_or_assign(std::string(key), value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl->values.insert_or_assign(std::string(key), std::string(value));
    impl->pending.insert_or_assign(std::string(key), std::string(value));
}

void PrefStore::DeleteKey(std::string_view key) {
    if (const auto it = impl->values.find(key); it != impl->values.end()) impl->values.erase(it);
    impl->pending.insert_or_assign(std::string(key), std::nullopt);
}

void PrefStore::DeleteAll() {
    impl->values.clear();
    impl->pending.clear();
    impl->pendingClear = true;
}

void PrefStore::Flush() { Save(*impl, /*lastChance=*/false); }

}  // namespace engine
