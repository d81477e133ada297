#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Json.h"

namespace game {

// Values that belong to the publisher's accounts, not to the code: read
// from the data folder's settings.json, then member by member from an
// optional settings.json in the profile folder.
struct Settings {
    std::string AD_UNIT_BANNER;
    std::string AD_UNIT_INTERSTITIAL;
    std::string AD_UNIT_REWARD;
    std::string AD_UNIT_MREC;
    std::string AD_SDK_KEY;
    // The mediation service's name, as analytics and attribution know it.
    std::string adPlatform;
    // The local ad service: the share of loads that fill, the seconds a load
    // takes, and what one impression pays (USD).
    float adFillRate = 1.0f;
    float adLatency = 0.0f;
    double adRevenue = 0.0;
    std::string storePageUrl;
    std::string privacyPolicyUrl;

    // Reloads from both files; an empty folder means the shipped file only.
    static void Load(const std::string& profileFolder);
    // `base` with the members a settings text names replaced; none, with
    // *problem saying what is wrong and where, when any member is of the
    // wrong type or the text is no JSON object.
    static std::optional<Settings> Overlaid(const Settings& base, std::string_view text, std::string* problem);
    // Loads the shipped file on first use when Load was not called.
    static const Settings& Current();
    // `--ads`: "ready" fills every load at once, "none" never fills, "flaky"
    // fills half the loads. Returns false for another mode.
    static bool OverrideAds(std::string_view mode);
};

STOWAWAY_JSON_RECORD(Settings, AD_UNIT_BANNER, AD_UNIT_INTERSTITIAL, AD_UNIT_REWARD, AD_UNIT_MREC,
                     AD_SDK_KEY, adPlatform, adFillRate, adLatency, adRevenue, storePageUrl,
                     privacyPolicyUrl)

}  // namespace game
