/*
 * Writes attribution events to the current event log, each as one JSON object. Plain events carry
 * just the caller's values; ad revenue starts from four fixed fields, adds the caller's extras
 * through the same helper and goes under its own event name.
 */
#include "game/ads/LocalAttribution.h"

#include "engine/services/EventLog.h"
#include "engine/services/Json.h"

namespace game {
namespace {

void AddValues(engine::OrderedJson& params, const IAttribution::Values& values) {
    for (const auto& [name, value] : values) params[name] = value;
}

}  // namespace

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
    engine::OrderedJson params = engine::OrderedJson::object();
    AddValues(params, values);
    engine::EventLog::Current().Append(SOURCE, name, params.dump());
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) {
    engine::OrderedJson params = {{"monetizationNetwork", revenue.monetizationNetwork},
                                  {"mediationNetwork", revenue.mediationNetwork},
                                  {"currencyIso4217Code", revenue.currencyIso4217Code},
                                  {"eventRevenue", revenue.eventRevenue}};
    // Added last, so an extra that shares a fixed field's name, such as "eventRevenue", replaces
    // that field's value.
    AddValues(params, additionalParameters);
    engine::EventLog::Current().Append(SOURCE, AD_REVENUE, params.dump());
}

}  // namespace game
