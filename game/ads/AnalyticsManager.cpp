/*
 * Turns game events into analytics events with one parameter each, and drives a start-up chain of
 * asynchronous steps. InitAnalytics waits for the dependency check, then switches collection on,
 * starts a remote configuration fetch and counts the day played. A finished fetch goes through
 * FetchComplete, which activates the values on success, and SetRemoteConfig then copies a flag
 * into ConsentForm. The day count lives in PlayerPrefs and is mirrored to the service as a user
 * property.
 */
#include "game/ads/AnalyticsManager.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/services/PrefStore.h"

namespace game {
namespace {

using engine::PlayerPrefs;

const char* NameOf(TypeAds type) {
    switch (type) {
        case TypeAds::Interstitial: return "Interstitial";
        case TypeAds::Reward: return "Reward";
        case TypeAds::Banner: return "Banner";
    }
    return "?";
}

// Pads month and day with zeros, so 5 March 2024 gives 2024-03-05 and equal dates give equal text,
// which CheckDayPlay relies on. A four-digit year takes ten characters plus the terminator, within
// the buffer.
std::string DateText(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

void AnalyticsManager::Start() {
    // Both links are needed: with either one unset the component warns and disables itself.
    if (analytics && remoteConfig) return;
    engine::Debug::LogWarning("AnalyticsManager: no analytics or remote configuration service; nothing is reported");
    SetEnabled(false);
}

std::chrono::year_month_day AnalyticsManager::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 2 becomes March
    // 2024.
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

// ---- start ----

void AnalyticsManager::InitAnalytics() {
    IAnalyticsService* service = analytics.Get();
    if (!service) return;
    // The check may finish after this object is gone, so the continuation captures a Ref and tests
    // it before touching a member.
    service->CheckAndFixDependenciesAsync([self = engine::Ref<AnalyticsManager>(this)](
                                              IAnalyticsService::DependencyStatus status) {
        if (!self) return;
        if (status != IAnalyticsService::DependencyStatus::Available) {
            engine::Debug::Log("Could not resolve all analytics dependencies: %s",
                               IAnalyticsService::NameOf(status));
            return;
        }
        // Collection is switched on before CheckDayPlay sends its user property.
        if (IAnalyticsService* service = self->analytics.Get()) service->SetAnalyticsCollectionEnabled(true);
        self->FetchDataAsync();
        self->CheckDayPlay();
    });
}

void AnalyticsManager::FetchDataAsync() {
    IRemoteConfig* config = remoteConfig.Get();
    if (!config) return;
    // A cache age of zero: always fetch.
    config->FetchAsync(0.0f, [self = engine::Ref<AnalyticsManager>(this)](const IRemoteConfig::FetchTask& task) {
        if (self) self->FetchComplete(task);
    });
}

// The task only picks the log line; the status kept by the service decides what follows, so a
// canceled or faulted task does not return early.
void AnalyticsManager::FetchComplete(const IRemoteConfig::FetchTask& fetchTask) {
    if (fetchTask.isCanceled)
        engine::Debug::Log("Fetch canceled.");
    else if (fetchTask.isFaulted)
        engine::Debug::Log("Fetch encountered an error.");
    else
        engine::Debug::Log("Fetch completed successfully!");

    IRemoteConfig* config = remoteConfig.Get();
    if (!config) return;
    const IRemoteConfig::Info& info = config->GetInfo();
    switch (info.lastFetchStatus) {
        case IRemoteConfig::LastFetchStatus::Success:
            // SetRemoteConfig waits for the activation, since reading earlier would miss the newly
            // fetched values. The fetch time is copied because info is only a reference to what
            // the service holds.
            config->ActivateAsync([self = engine::Ref<AnalyticsManager>(this), fetchTime = info.fetchTime] {
                engine::Debug::Log("Remote data loaded and ready (last fetch time %s).", fetchTime.c_str());
                if (self) self->SetRemoteConfig();
            });
            break;
        case IRemoteConfig::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == IRemoteConfig::FetchFailureReason::Throttled)
                engine::Debug::Log("Fetch throttled until %s", info.throttledEndTime.c_str());
            else
                engine::Debug::Log("Fetch failed for unknown reason");
            break;
        case IRemoteConfig::LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            break;
    }
}

void AnalyticsManager::SetRemoteConfig() {
    if (IRemoteConfig* config = remoteConfig.Get()) ConsentForm = config->GetBoolean(REMOTE_CONSENT_FORM);
}

// Counts the different days on which this ran, not the days elapsed: a count of 3 last saved on
// 2024-03-05 becomes 4 on 2024-03-09 and stays 4 on a second run that day. With a whole date
// saved, any other date adds one, even an earlier one.
void AnalyticsManager::CheckDayPlay() {
    const std::chrono::year_month_day date = today();
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const std::string dateText = DateText(date);
    int n;
    if (PlayerPrefs::HasKey(KEY_DAY_PLAY)) {
        n = PlayerPrefs::GetInt(KEY_DAY_PLAY);
        // The day of the month alone would take a return on the 5th of a
        // later month for the same day; the whole date, once saved, does not.
        const bool sameDay = PlayerPrefs::HasKey(KEY_LAST_PLAYED_DATE)
                                 ? PlayerPrefs::GetString(KEY_LAST_PLAYED_DATE) == dateText
                                 : PlayerPrefs::GetInt(KEY_LAST_PLAYED) == day;
        if (!sameDay) n += 1;
    } else {
        n = 1;
        SetPropertieUser(KEY_DAY_PLAY, "1");
    }
    PlayerPrefs::SetInt(KEY_DAY_PLAY, n);
    // Both forms of the date are written each time, so a save that had only the day number is
    // compared by whole date from the next run on.
    PlayerPrefs::SetInt(KEY_LAST_PLAYED, day);
    PlayerPrefs::SetString(KEY_LAST_PLAYED_DATE, dateText);
    PlayerPrefs::Save();
    SetPropertieUser(KEY_DAY_PLAY, std::to_string(n));
}

// ---- events ----

void AnalyticsManager::SetPropertieUser(std::string_view _key, std::string_view _value) {
    if (IAnalyticsService* service = analytics.Get()) service->SetUserProperty(_key, _value);
}

// The Tracking methods all end here; without a service the event is dropped silently.
void AnalyticsManager::Log(std::string_view event, std::string_view parameter, std::string_view value) {
    if (IAnalyticsService* service = analytics.Get()) service->LogEvent(event, parameter, value);
}

void AnalyticsManager::TrackingLevelWin(int _level) { Log(EventLevelWin, NameParamLevel, std::to_string(_level)); }

void AnalyticsManager::TrackingLevelLose(int _level) { Log(EventLevelLose, NameParamLevel, std::to_string(_level)); }

void AnalyticsManager::TrackingAdsShow(TypeAds _typeAd) { Log(EventShowAd, NameParamADType, NameOf(_typeAd)); }

void AnalyticsManager::TrackingAdsNotShow(TypeAds _typeAd) { Log(EventNotShowAds, NameParamADType, NameOf(_typeAd)); }

void AnalyticsManager::TrackingAdsFail(TypeAds _typeAd) { Log(EventLoadAdFail, NameParamADType, NameOf(_typeAd)); }

void AnalyticsManager::TrackingRewardShowFail(TypeAds _typeAd) {
    Log(EventShowRewardFail, NameParamADType, NameOf(_typeAd));
}

void AnalyticsManager::TrackingAdsClick(TypeAds _typeAd) { Log(EventClickAd, NameParamADType, NameOf(_typeAd)); }

void AnalyticsManager::TrackingIAPClick(std::string_view _package) { Log(EventIAPClick, NameParamPackage, _package); }

void AnalyticsManager::TrackingIAPBought(std::string_view _package) { Log(EventIAPBought, NameParamPackage, _package); }

}  // namespace game
