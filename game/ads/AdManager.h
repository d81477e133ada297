#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/IAdMediation.h"
#include "game/ads/IAnalyticsService.h"
#include "game/ads/IAttribution.h"
#include "game/ads/IConsentForm.h"
#include "game/ads/IItemReward.h"
#include "game/ads/IWeaponReward.h"
#include "game/core/Enums.h"
#include "game/core/IAdService.h"
#include "game/core/Link.h"
#include "game/hunt/ILevelAds.h"
#include "game/core/Singleton.h"

namespace game {

// The game's one gateway to the ad mediation service: keeps a rewarded
// video, an interstitial, a banner and a medium rectangle loaded (failed
// loads retried after growing delays), shows the rewarded video and the
// medium rectangle when a screen asks, reports every paid impression, and
// pays a watched video out by its TypeReward. Interstitials and the banner
// are loaded but never displayed.
class AdManager : public Singleton<AdManager>, public IAdService, public ILevelAds {
public:
    // Retry delays are 2 to the power of the failures so far, capped here: 2, 4, ... 64, 64.
    static constexpr int32_t MAX_RETRY_EXPONENT = 6;
    static constexpr const char* CURRENCY = "USD";
    static constexpr const char* MONETIZATION_NETWORK = "monetizationNetworkEx";
    // What a money video adds, in the level's money, and what the count-up then shows.
    static constexpr int32_t MONEY_VIDEO_CREDIT = 2;
    static constexpr int32_t MONEY_VIDEO_SHOWN = 3;

    TypeReward typeReward = TypeReward::None;
    Link<IItemReward> currentItem;
    TypeWeapon currentTypeWeapon = TypeWeapon::Knife;
    Link<IWeaponReward> currentWeaponScreen;
    int32_t countLoadInter = 0;
    int32_t countLoadReward = 0;
    std::function<void()> callbackCloseInter;

    // The services, set by the scene.
    Link<IAdMediation> mediation;
    Link<IAnalyticsService> analytics;
    Link<IAttribution> attribution;
    Link<IConsentForm> consentForm;

    void RequestAdsAtStartGame() override;
    void ShowRewardAd(TypeReward _typeReward) override;
    void ShowRewardAd(TypeReward _typeReward, IItemReward* item);
    // The screen that asked is the one paid, whichever other screens are live.
    void ShowRewardAd(TypeReward _typeReward, TypeWeapon weapon, IWeaponReward* screen);
    bool HasReward() const;
    void ShowInterstitial(std::function<void()> callbackClose);
    void ShowBanner() override;
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void RequestInterstitial();
    void RequestRewardVideo();
    // The consent step: ask for the consent information, then load and show
    // the form if one is required, logging any error. Nothing starts it yet.
    void GatherConsent();

    static float RetryDelay(int32_t failures);

    void Start() override;

private:
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void RequestBanner();
    void InitializeMRecAds();
    void RequestMRec();

    void InterstitialAdReadyEvent();
    void InterstitialAd_OnAdFail();
    void InterstitialAd_OnAdClosed();
    void RewardAd_OnAdLoaded();
    void RewardAd_OnAdLoadFailed();
    void RewardAd_OnAdClosed();
    void RewardedVideoAdRewardedEvent();
    void MRECAd_OnAdLoaded();
    void MRECAd_OnAdLoadFailed();
    IAdMediation::AdEvent RevenueHandler();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const IAdMediation::AdInfo& impressionData);

    // Steps 2 to 5 of a rewarded request, once the video is known to be ready.
    void ShowReadyRewardAd();
    void PayMoney();
    void PayRetry();
};

}  // namespace game
