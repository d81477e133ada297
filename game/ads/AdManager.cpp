/*
 * Loads ads through a mediation service, shows rewarded videos and pays what each was watched for.
 * Once the SDK reports that it is initialized, the callbacks of the formats are set and the first
 * loads start. A failed interstitial or video load is tried again after a growing delay, and
 * closing one asks for the next. ShowRewardAd stores the kind of reward and its receiver, and the
 * reward callback reads them back to choose the payout, so one reward is pending at a time. Paid
 * impressions go to analytics and attribution. The service callbacks hold a Ref to the manager and
 * do nothing once it is gone.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/IMoneyReward.h"
#include "game/ads/ITreasureKeyReward.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/FindInstance.h"
#include "game/core/GameManager.h"
#include "game/core/ITreasureReward.h"
#include "game/core/Settings.h"

namespace game {
namespace {

const char* NameOf(TypeReward type) {
    switch (type) {
        case TypeReward::None: return "None";
        case TypeReward::Money: return "Money";
        case TypeReward::Item: return "Item";
        case TypeReward::ItemBonus: return "ItemBonus";
        case TypeReward::Weapon: return "Weapon";
        case TypeReward::Treasure: return "Treasure";
        case TypeReward::TreasureKey: return "TreasureKey";
        case TypeReward::Retry: return "Retry";
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return "?";
}

// The screen a payout calls may not be in this scene: then nothing is paid.
void NothingToPay(TypeReward type, const char* missing) {
    engine::Debug::Log("rewarded video for %s: no %s here, nothing paid", NameOf(type), missing);
}

// The caller picks the tracking method by member pointer; without an AnalyticsManager nothing is
// reported.
void ReportAd(void (AnalyticsManager::*tracking)(TypeAds)) {
    if (AnalyticsManager* manager = AnalyticsManager::Instance) (manager->*tracking)(TypeAds::Reward);
}

// A service callback that reaches this manager only while it lives.
auto Handler(AdManager* manager, void (AdManager::*handler)()) {
    // The open parameter list takes and drops whatever the service passes, so one kind of handler
    // without arguments fits events with different signatures.
    return [self = engine::Ref<AdManager>(manager), handler](auto&&...) {
        if (self) (self.Get()->*handler)();
    };
}

}  // namespace

void AdManager::Start() {
    if (mediation) return;
    engine::Debug::LogWarning("AdManager: no ad mediation service; ads stay off");
    // This turns off the component, not direct calls to it: HasReward then answers false, and the
    // load requests return without doing anything.
    SetEnabled(false);
}

// The delay doubles with each failure in a row, 2, 4, 8 and so on, until MAX_RETRY_EXPONENT caps
// the exponent and the delay stays the same.
float AdManager::RetryDelay(int32_t failures) {
    return std::exp2(static_cast<float>(std::min(MAX_RETRY_EXPONENT, failures)));
}

// ---- start ----

void AdManager::RequestAdsAtStartGame() {
    IAdMediation* ads = mediation.Get();
    if (!ads) return;
    // Set before InitializeSdk, so a service that answers from inside that call already finds its
    // handler.
    ads->Events().onSdkInitialized = [self = engine::Ref<AdManager>(this)] {
        // The answer may come after the manager or the service is gone. The Initialize methods and
        // RequestBanner use `mediation` without a check of their own and rely on this one.
        if (!self || !self->mediation) return;
        self->InitializeInterstitialAds();
        self->InitializeRewardedAds();
        self->RequestBanner();
        self->InitializeMRecAds();
    };
    ads->SetSdkKey(Settings::Current().AD_SDK_KEY);
    ads->InitializeSdk();
}

void AdManager::GatherConsent() {
    IConsentForm* form = consentForm.Get();
    if (!form) return;
    form->RequestConsentInfoUpdate([self = engine::Ref<AdManager>(this)](std::string_view error) {
        // An error here ends the flow: no consent form is loaded.
        if (!error.empty()) {
            engine::Debug::Log("consent information: %.*s", static_cast<int>(error.size()), error.data());
            return;
        }
        // The form service is fetched again, because the outer pointer may be stale by the time
        // the answer arrives.
        IConsentForm* form = self ? self->consentForm.Get() : nullptr;
        if (!form) return;
        form->LoadAndShowConsentFormIfRequired([](std::string_view error) {
            if (!error.empty())
                engine::Debug::Log("consent form: %.*s", static_cast<int>(error.size()), error.data());
        });
    });
}

// ---- interstitials: loaded, never displayed ----

void AdManager::InitializeInterstitialAds() {
    // The callbacks are in place before the first request at the end, so even an immediate answer
    // is handled.
    IAdMediation::FormatCallbacks& events = mediation->Events().interstitial;
    events.onLoaded = Handler(this, &AdManager::InterstitialAdReadyEvent);
    events.onLoadFailed = Handler(this, &AdManager::InterstitialAd_OnAdFail);
    events.onHidden = Handler(this, &AdManager::InterstitialAd_OnAdClosed);
    events.onRevenuePaid = RevenueHandler();
    RequestInterstitial();
}

void AdManager::RequestInterstitial() {
    if (IAdMediation* ads = mediation.Get()) ads->LoadInterstitial(Settings::Current().AD_UNIT_INTERSTITIAL);
}

void AdManager::InterstitialAdReadyEvent() {
    engine::Debug::Log("interstitial loaded");
    // Ends the run of failures: after five failed loads and one good one, the next failure waits 2
    // again, not 64.
    countLoadInter = 0;
}

void AdManager::InterstitialAd_OnAdFail() {
    // Counted before the delay is worked out, so the first failure waits 2 to the power of 1, not
    // of 0.
    countLoadInter += 1;
    Invoke("RequestInterstitial", RetryDelay(countLoadInter), [this] { RequestInterstitial(); });
}

void AdManager::InterstitialAd_OnAdClosed() {
    if (callbackCloseInter) {
        const std::function<void()> callback = std::move(callbackCloseInter);
        callbackCloseInter = nullptr;
        callback();
    }
    RequestInterstitial();
}

void AdManager::ShowInterstitial(std::function<void()> callbackClose) {
    // No interstitial is ever displayed: the caller's way on runs at once.
    if (callbackClose) callbackClose();
}

// ---- rewarded videos ----

void AdManager::InitializeRewardedAds() {
    IAdMediation::FormatCallbacks& events = mediation->Events().rewarded;
    events.onLoaded = Handler(this, &AdManager::RewardAd_OnAdLoaded);
    events.onLoadFailed = Handler(this, &AdManager::RewardAd_OnAdLoadFailed);
    events.onDisplayed = [](const std::string&, const IAdMediation::AdInfo&) {};  // subscribed; nothing to do
    events.onClicked = [](const std::string&, const IAdMediation::AdInfo&) {};
    events.onHidden = Handler(this, &AdManager::RewardAd_OnAdClosed);
    events.onReceivedReward = Handler(this, &AdManager::RewardedVideoAdRewardedEvent);
    events.onRevenuePaid = RevenueHandler();
    RequestRewardVideo();
}

void AdManager::RequestRewardVideo() {
    if (IAdMediation* ads = mediation.Get()) ads->LoadRewardedAd(Settings::Current().AD_UNIT_REWARD);
}

// Videos keep a failure count of their own, so trouble loading interstitials does not lengthen
// their delay.
void AdManager::RewardAd_OnAdLoaded() { countLoadReward = 0; }

void AdManager::RewardAd_OnAdLoadFailed() {
    countLoadReward += 1;
    Invoke("RequestRewardVideo", RetryDelay(countLoadReward), [this] { RequestRewardVideo(); });
}

void AdManager::RewardAd_OnAdClosed() {
    // Drops the pending kind, so a video closed without a reward leaves nothing to pay. The payout
    // relies on the reward event coming before the close event; after this line the kind is None.
    typeReward = TypeReward::None;
    RequestRewardVideo();
}

bool AdManager::HasReward() const {
    const IAdMediation* ads = mediation.Get();
    return ads && ads->IsRewardedAdReady(Settings::Current().AD_UNIT_REWARD);
}

void AdManager::ShowRewardAd(TypeReward _typeReward) {
    // With no video ready the stored kind and receiver stay untouched; only the miss is reported.
    // The same check opens each overload.
    if (!HasReward()) return ReportAd(&AnalyticsManager::TrackingAdsNotShow);
    typeReward = _typeReward;
    ShowReadyRewardAd();
}

void AdManager::ShowRewardAd(TypeReward _typeReward, IItemReward* item) {
    if (!HasReward()) return ReportAd(&AnalyticsManager::TrackingAdsNotShow);
    // Kind and receiver are stored before the video is shown, because the reward event has no
    // other way to learn them.
    typeReward = _typeReward;
    currentItem = item;
    ShowReadyRewardAd();
}

void AdManager::ShowRewardAd(TypeReward _typeReward, TypeWeapon weapon, IWeaponReward* screen) {
    if (!HasReward()) return ReportAd(&AnalyticsManager::TrackingAdsNotShow);
    typeReward = _typeReward;
    currentTypeWeapon = weapon;
    currentWeaponScreen = screen;
    ShowReadyRewardAd();
}

void AdManager::ShowReadyRewardAd() {
    // Callers must have passed HasReward, which proves that `mediation` is there; it is not
    // checked again here.
    mediation->ShowRewardedAd(Settings::Current().AD_UNIT_REWARD);
    if (IAttribution* tracker = attribution.Get()) tracker->SendEvent("SHOW_IR_REWARD_ADS", {{"af_currency", CURRENCY}});
    ReportAd(&AnalyticsManager::TrackingAdsShow);
}

// Pays by the kind stored when the video was shown and resets it at the end, so a second reward
// event for the same video finds None and pays nothing.
void AdManager::RewardedVideoAdRewardedEvent() {
    GameManager* gm = GameManager::Instance;
    switch (typeReward) {
        case TypeReward::Money:
            PayMoney();
            break;
        case TypeReward::Item:
            // The cell may have gone while the video played, so it is looked up only now.
            if (IItemReward* cell = currentItem.Get())
                cell->OnWatchAdsDone();
            else
                NothingToPay(typeReward, "shop cell");
            break;
        case TypeReward::ItemBonus:
            if (gm)
                gm->UnlockItemBonus();
            else
                NothingToPay(typeReward, "GameManager");
            break;
        case TypeReward::Weapon:
            if (IWeaponReward* screen = currentWeaponScreen.Get())
                screen->OnWatchAds(currentTypeWeapon);
            else
                NothingToPay(typeReward, "upgrade screen");
            break;
        case TypeReward::Treasure:
            // ShowRewardAd takes no receiver for a treasure or a key; their screens are searched
            // for at the moment of payment.
            if (auto* popup = FindInstance<ITreasureReward>())
                popup->OnTakeTreasure();
            else
                NothingToPay(typeReward, "treasure popup");
            break;
        case TypeReward::TreasureKey:
            if (auto* screen = FindInstance<ITreasureKeyReward>())
                screen->OnWatchReward();
            else
                NothingToPay(typeReward, "key-chest screen");
            break;
        case TypeReward::Retry:
            PayRetry();
            break;
        case TypeReward::None:
            break;
    }
    typeReward = TypeReward::None;
}

void AdManager::PayMoney() {
    GameManager* gm = GameManager::Instance;
    // The hunt HUD and the bonus HUD each pay their own level's money.
    const std::vector<IMoneyReward*> screens = engine::World::Current()->FindObjectsOfType<IMoneyReward>(true);
    // The log names the GameManager if that is missing, otherwise the win screen.
    if (!gm || screens.empty()) return NothingToPay(TypeReward::Money, gm ? "win screen" : "GameManager");
    for (IMoneyReward* screen : screens) {
        const int32_t money = screen->LevelBonusMoney();
        // The credited and the displayed amount come from the same level bonus through separate
        // factors, so changing one leaves the other as it was. With two screens whose bonuses are
        // 100 and 50, GetMoney is called twice, with MONEY_VIDEO_CREDIT times 100 and times 50.
        gm->GetMoney(MONEY_VIDEO_CREDIT * money);
        screen->ShowMoneyBonus(MONEY_VIDEO_SHOWN * money);
    }
}

void AdManager::PayRetry() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return NothingToPay(TypeReward::Retry, "GameManager");
    // The flag is raised and the player objects are handed back before the load is asked for.
    // Either object may be absent.
    gm->hasRetryReward = true;
    if (gm->mPlayer) gm->mPlayer->ReturnObject();
    if (gm->mEjectPlayer) gm->mEjectPlayer->ReturnObject();
    gm->LoadScenenAsync();
}

// ---- banner: created, never displayed ----

void AdManager::RequestBanner() {
    mediation->CreateBanner(Settings::Current().AD_UNIT_BANNER, IAdMediation::Position::BottomCenter);
}

void AdManager::ShowBanner() {}

void AdManager::HideBanner() {
    if (IAdMediation* ads = mediation.Get()) ads->HideBanner(Settings::Current().AD_UNIT_BANNER);
}

// ---- medium rectangle: hidden until a screen shows it ----

void AdManager::InitializeMRecAds() {
    IAdMediation::FormatCallbacks& events = mediation->Events().mrec;
    events.onLoaded = Handler(this, &AdManager::MRECAd_OnAdLoaded);
    events.onLoadFailed = Handler(this, &AdManager::MRECAd_OnAdLoadFailed);
    events.onRevenuePaid = RevenueHandler();
    RequestMRec();
}

void AdManager::RequestMRec() {
    IAdMediation* ads = mediation.Get();
    if (!ads) return;
    const std::string& unit = Settings::Current().AD_UNIT_MREC;
    ads->StopMRecAutoRefresh(unit);
    ads->CreateMRec(unit, IAdMediation::Position::BottomCenter);
}

// Loading alone must not put the rectangle on screen, so each load event hides it; ShowMREC brings
// it up.
void AdManager::MRECAd_OnAdLoaded() { HideMREC(); }

void AdManager::MRECAd_OnAdLoadFailed() { RequestMRec(); }

void AdManager::ShowMREC() {
    if (IAdMediation* ads = mediation.Get()) ads->ShowMRec(Settings::Current().AD_UNIT_MREC);
}

void AdManager::HideMREC() {
    if (IAdMediation* ads = mediation.Get()) ads->HideMRec(Settings::Current().AD_UNIT_MREC);
}

// ---- paid impressions ----

IAdMediation::AdEvent AdManager::RevenueHandler() {
    // Unlike Handler, this passes the event's arguments on, as the report needs the unit and the
    // impression data.
    return [self = engine::Ref<AdManager>(this)](const std::string& unit, const IAdMediation::AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
}

void AdManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const IAdMediation::AdInfo& impressionData) {
    const std::string& platform = Settings::Current().adPlatform;
    // Analytics and attribution are independent: if one service is absent, the other still gets
    // its report.
    if (IAnalyticsService* service = analytics.Get()) {
        const std::vector<IAnalyticsService::Parameter> parameters{
            {"ad_platform", platform},
            {"ad_source", impressionData.networkName},
            {"ad_unit_name", impressionData.adUnitIdentifier},
            {"ad_format", impressionData.adFormat},
            {"value", impressionData.revenue},
            {"currency", CURRENCY},
        };
        service->LogEvent("ad_impression", parameters);
        // Both events carry the same parameters, so a change to the list above reaches both.
        service->LogEvent("ad_impression_zel", parameters);
    }
    // The ad unit sent here is the id the callback was given, while analytics gets the identifier
    // from the impression data.
    if (IAttribution* tracker = attribution.Get())
        tracker->LogAdRevenue({MONETIZATION_NETWORK, platform, CURRENCY, impressionData.revenue},
                              {{"country", ""},
                               {"ad_unit", adUnitId},
                               {"ad_type", impressionData.adFormat},
                               {"placement", impressionData.placement}});
}

}  // namespace game
