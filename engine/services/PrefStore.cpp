#include "engine/services/PrefStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/services/PrefDatabase.h"

namespace engine {
namespace fs = std::filesystem;

struct PrefStore::Impl {
    std::unique_ptr<PrefDatabase> file;  // none: memory only
    PrefValues values;                   // the truth; the file lags until a flush
    PrefChanges pending;
    bool pendingClear = false;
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

// Opens DIR/prefs.db into impl; on any trouble leaves impl memory-only, so the
// game always starts.
void OpenFile(const std::string& folder, PrefStore::Impl& impl) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Debug::LogWarning("cannot create profile folder %s (%s); progress will not be saved", folder.c_str(),
                          error.message().c_str());
        return;
    }
    const fs::path path = fs::path(folder) / "prefs.db";
    PrefDatabase::OpenResult result = PrefDatabase::Open(path);
    if (result.status == PrefDatabase::Status::Damaged) {
        const fs::path aside = MoveAside(path);
        if (aside.empty()) {
            Debug::LogWarning("%s is damaged (%s) and cannot be moved aside; progress will not be saved",
                              path.c_str(), result.reason.c_str());
            return;
        }
        Debug::LogWarning("%s is damaged (%s); moved it to %s and started fresh", path.c_str(),
                          result.reason.c_str(), aside.c_str());
        result = PrefDatabase::Open(path);
    }
    if (result.status != PrefDatabase::Status::Opened) {
        Debug::LogWarning("cannot use %s (%s); progress will not be saved", path.c_str(), result.reason.c_str());
        return;
    }
    impl.file = std::move(result.database);
    impl.values = std::move(result.values);
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& folder) {
    auto impl = std::make_unique<Impl>();
    if (!folder.empty()) OpenFile(folder, *impl);
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(impl)));
}

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

PrefStore::~PrefStore() { Flush(); }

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

void PrefStore::Flush() {
    if (impl->pending.empty() && !impl->pendingClear) return;
    if (impl->file) {
        const std::string error = impl->file->Commit(impl->pendingClear, impl->pending);
        if (!error.empty()) {
            // Kept pending: the next flush tries again with everything.
            Debug::LogWarning("could not save preferences (%s)", error.c_str());
            return;
        }
    }
    impl->pending.clear();
    impl->pendingClear = false;
}

}  // namespace engine
