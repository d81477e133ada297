#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// A remote configuration service as the game uses one, shaped like a real
// SDK: a fetch ends in a task, the outcome of the last fetch is kept in its
// info, and fetched values count only once activated. Continuations run on
// the main thread.
class IRemoteConfig {
public:
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { Invalid, Throttled, Error };
    struct Info {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        std::string fetchTime;
        std::string throttledEndTime;
    };
    struct FetchTask {
        bool isCanceled = false;
        bool isFaulted = false;
    };

    virtual ~IRemoteConfig() = default;
    // Values older than `cacheExpirationSeconds` are fetched again.
    virtual void FetchAsync(float cacheExpirationSeconds, std::function<void(const FetchTask&)> done) = 0;
    virtual const Info& GetInfo() const = 0;
    virtual void ActivateAsync(std::function<void()> done) = 0;
    // An active value read as a boolean; false when there is none.
    virtual bool GetBoolean(std::string_view key) const = 0;
};

}  // namespace game
