#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/ads/IAnalyticsService.h"
#include "game/ads/IRemoteConfig.h"
#include "game/core/Enums.h"
#include "game/core/IAnalytics.h"
#include "game/core/Link.h"
#include "game/hunt/ILevelTracking.h"
#include "game/core/Singleton.h"

namespace game {

// The game's wrapper around the analytics service and its remote
// configuration: starts the service once, counts the days played, fetches
// the remote configuration, and offers one operation per event so that the
// rest of the game never builds events itself.
class AnalyticsManager : public Singleton<AnalyticsManager>, public IAnalytics, public ILevelTracking {
public:
    static constexpr std::string_view KEY_DAY_PLAY = "DayPlay";
    // The day of the month of the last counted play, as saves have it.
    static constexpr std::string_view KEY_LAST_PLAYED = "LastPlayed";
    // The whole local date of the last counted play, "YYYY-MM-DD".
    static constexpr std::string_view KEY_LAST_PLAYED_DATE = "LastPlayedDate";
    static constexpr std::string_view REMOTE_CONSENT_FORM = "AOA_OPEN";

    bool ConsentForm = false;
    std::string EventLevelLose = "Level_Lose";
    std::string EventLevelWin = "Level_Win";
    std::string EventLoadAdFail = "Load_Ads_Fail";
    std::string EventShowRewardFail = "Show_Reward_Ads_Fail";
    std::string EventNotShowAds = "Not_Show_Ads";
    std::string EventShowAd = "Show_Ads";
    std::string EventClickAd = "Click_Ads";
    std::string EventIAPClick = "IAP_Click";
    std::string EventIAPBought = "IAP_Bought";
    std::string NameParamLevel = "Level";
    std::string NameParamADType = "Ads_Type";
    std::string NameParamPackage = "Package";

    // The services, set by the scene.
    Link<IAnalyticsService> analytics;
    Link<IRemoteConfig> remoteConfig;
    // Today in local time; tests set the date.
    std::function<std::chrono::year_month_day()> today = LocalToday;

    void InitAnalytics() override;
    void FetchDataAsync();
    void FetchComplete(const IRemoteConfig::FetchTask& fetchTask);
    void SetRemoteConfig();
    void CheckDayPlay();
    void SetPropertieUser(std::string_view _key, std::string_view _value) override;
    void TrackingLevelWin(int _level) override;
    void TrackingLevelLose(int _level) override;
    void TrackingAdsShow(TypeAds _typeAd);
    void TrackingAdsNotShow(TypeAds _typeAd);
    void TrackingAdsFail(TypeAds _typeAd);
    void TrackingRewardShowFail(TypeAds _typeAd);
    void TrackingAdsClick(TypeAds _typeAd);
    void TrackingIAPClick(std::string_view _package);
    void TrackingIAPBought(std::string_view _package);

    static std::chrono::year_month_day LocalToday();

    void Start() override;

private:
    void Log(std::string_view event, std::string_view parameter, std::string_view value);
};

}  // namespace game
