/*
 * Keeps configuration in two stages: a fetch fills `fetched`, and activation copies that to
 * `active`, the set that lookups read. Both answers come through Invoke, and the fetch status
 * stays Pending until the file has been read.
 */
#include "game/ads/LocalRemoteConfig.h"

#include <ctime>
#include <string>

#include "engine/core/Debug.h"
#include "engine/services/RemoteConfigFile.h"

namespace game {
namespace {

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

void LocalRemoteConfig::FetchAsync(float, std::function<void(const FetchTask&)> done) {
    info.lastFetchStatus = LastFetchStatus::Pending;
    Invoke("Fetch", latency, [this, done = std::move(done)] { Fetched(done); });
}

void LocalRemoteConfig::Fetched(const std::function<void(const FetchTask&)>& done) {
    std::string error;
    FetchTask task;
    // A failed read leaves `fetched` alone, so activating after it applies the last good fetch, or
    // an empty set if there was none.
    if (auto values = engine::RemoteConfigFile::Read(error)) {
        fetched = std::move(*values);
        info.lastFetchStatus = LastFetchStatus::Success;
        info.fetchTime = LocalTimeNow();
    } else {
        engine::Debug::Log("remote config: %s", error.c_str());
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Error;
        task.isFaulted = true;
    }
    done(task);
}

void LocalRemoteConfig::ActivateAsync(std::function<void()> done) {
    // The copy is made at once, so lookups see the new values even before `done` runs.
    active = fetched;
    Invoke("Activate", 0.0f, std::move(done));
}

bool LocalRemoteConfig::GetBoolean(std::string_view key) const {
    const auto it = active.find(std::string(key));
    // A missing key or a value of another type, such as the string "true", reads as false.
    return it != active.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace game
