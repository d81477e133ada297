/*
 * Builds one JSON object per event, from either a single pair or a parameter list, and appends its
 * text to the current event log. The collection flag gates events and user properties alike, while
 * the dependency check and the flush run regardless of it.
 */
#include "game/ads/LocalAnalytics.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/services/EventLog.h"
#include "engine/services/Json.h"

namespace game {

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Everything it needs is here; the answer still comes later, as a real one's would.
    Invoke("CheckAndFixDependencies", 0.0f, [done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    if (!collectionEnabled) return;
    engine::OrderedJson params = engine::OrderedJson::object();
    params[std::string(parameterName)] = parameterValue;
    engine::EventLog::Current().Append(SOURCE, name, params.dump());
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!collectionEnabled) return;
    engine::OrderedJson params = engine::OrderedJson::object();
    // Visiting stores each value in the type it holds, so a number is not turned into text. A name
    // given twice keeps the later value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    engine::EventLog::Current().Append(SOURCE, name, params.dump());
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (collectionEnabled) engine::EventLog::Current().SetUserProperty(name, value);
}

// Unscaled time keeps the flushes coming while game time is stopped.
void LocalAnalytics::Update() { engine::EventLog::Current().FlushIfDue(engine::Time::unscaledTime); }

}  // namespace game
