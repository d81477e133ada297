#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// An attribution service as the game uses one: named events and ad-revenue
// records, each with text values.
class IAttribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currencyIso4217Code;
        double eventRevenue = 0.0;
    };

    virtual ~IAttribution() = default;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Values& additionalParameters) = 0;
};

}  // namespace game
