#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// An ad mediation service as the game uses one, shaped like a real SDK: every
// request returns at once and completes later through the callbacks, which
// the service calls on the main thread. A rewarded video reports its reward
// before it reports that it closed; its readiness is answered at once.
class IAdMediation {
public:
    enum class Position { BottomCenter };
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string adFormat;
        std::string networkName;
        std::string placement;
        double revenue = 0.0;
    };
    struct Reward {
        std::string label;
        int amount = 0;
    };
    using AdEvent = std::function<void(const std::string& adUnit, const AdInfo& info)>;
    using LoadFailedEvent = std::function<void(const std::string& adUnit, int errorCode)>;
    using RewardEvent = std::function<void(const std::string& adUnit, const Reward& reward, const AdInfo& info)>;
    // One format's callbacks; those left unset are not called.
    struct FormatCallbacks {
        AdEvent onLoaded;
        LoadFailedEvent onLoadFailed;
        AdEvent onDisplayed;
        AdEvent onClicked;
        AdEvent onHidden;
        AdEvent onRevenuePaid;
        RewardEvent onReceivedReward;  // rewarded videos only
    };
    struct Callbacks {
        std::function<void()> onSdkInitialized;
        FormatCallbacks interstitial;
        FormatCallbacks rewarded;
        FormatCallbacks mrec;
    };

    virtual ~IAdMediation() = default;
    virtual Callbacks& Events() = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void InitializeSdk() = 0;
    virtual void LoadInterstitial(std::string_view adUnit) = 0;
    virtual void LoadRewardedAd(std::string_view adUnit) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnit) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnit) = 0;
    virtual void CreateBanner(std::string_view adUnit, Position position) = 0;
    virtual void HideBanner(std::string_view adUnit) = 0;
    virtual void StopMRecAutoRefresh(std::string_view adUnit) = 0;
    virtual void CreateMRec(std::string_view adUnit, Position position) = 0;
    virtual void ShowMRec(std::string_view adUnit) = 0;
    virtual void HideMRec(std::string_view adUnit) = 0;
};

}  // namespace game
