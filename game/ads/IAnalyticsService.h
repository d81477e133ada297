#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// An analytics service as the game uses one, shaped like a real SDK; its
// continuations run on the main thread.
class IAnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    struct Parameter {
        std::string name;
        std::variant<std::string, double> value;
    };

    static const char* NameOf(DependencyStatus status) {
        switch (status) {
            case DependencyStatus::Available: return "Available";
            case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
            case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
            case DependencyStatus::UnavailableOther: break;
        }
        return "UnavailableOther";
    }

    virtual ~IAnalyticsService() = default;
    // Checks (and fixes what it can of) what the service needs, then reports.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace game
