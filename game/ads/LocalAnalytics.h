#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/ads/IAnalyticsService.h"

namespace game {

// The analytics service of this game: events and user properties go to the
// profile's event log (source "analytics"), nothing leaves the machine. It
// also paces the log's batched writes.
class LocalAnalytics : public engine::Component, public IAnalyticsService {
public:
    static constexpr std::string_view SOURCE = "analytics";

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void Update() override;

private:
    bool collectionEnabled = true;
};

}  // namespace game
