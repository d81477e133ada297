#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "game/ads/IAttribution.h"

namespace game {

// The attribution service of this game: events and ad-revenue records go to
// the profile's event log (source "attribution"), nothing leaves the machine.
class LocalAttribution : public engine::Component, public IAttribution {
public:
    static constexpr std::string_view SOURCE = "attribution";
    static constexpr std::string_view AD_REVENUE = "ad_revenue";

    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) override;
};

}  // namespace game
