#pragma once
#include <array>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/ads/IAdMediation.h"
#include "game/ads/IConsentForm.h"
#include "game/core/Settings.h"

namespace game {

// The ad service of this game: nothing leaves the machine. A load completes
// after `latency` seconds and fills with chance `fillRate`; every impression
// pays `revenue`. A rewarded video plays for VIDEO_SECONDS, then reports its
// reward and closes; closed early, it only closes. Everything runs on the
// frame clock without time scale (an asking popup may stop game time), so a
// headless run sees the same events in the same order as a window, where
// the content draws the video and the medium rectangle from this state.
// Callbacks come from Update, never from inside a request.
class LocalAdService : public engine::Component, public IAdMediation, public IConsentForm {
public:
    static constexpr float VIDEO_SECONDS = 5.0f;
    static constexpr int ERROR_NO_FILL = 204;
    static constexpr const char* NETWORK = "Local";

    enum class Format { Interstitial, Rewarded, Banner, MRec };
    enum class State { Idle, Loading, Ready, Showing };

    float fillRate = Settings::Current().adFillRate;
    float latency = Settings::Current().adLatency;
    double revenue = Settings::Current().adRevenue;
    // A number in [0, 1) per load; below fillRate fills. Its own generator,
    // so ads never move the game's draws.
    std::function<float()> roll;

    // IAdMediation
    Callbacks& Events() override { return callbacks; }
    void SetSdkKey(std::string_view key) override;
    void InitializeSdk() override;
    void LoadInterstitial(std::string_view adUnit) override;
    void LoadRewardedAd(std::string_view adUnit) override;
    bool IsRewardedAdReady(std::string_view adUnit) const override;
    void ShowRewardedAd(std::string_view adUnit) override;
    void CreateBanner(std::string_view adUnit, Position position) override;
    void HideBanner(std::string_view adUnit) override;
    void StopMRecAutoRefresh(std::string_view adUnit) override;
    void CreateMRec(std::string_view adUnit, Position position) override;
    void ShowMRec(std::string_view adUnit) override;
    void HideMRec(std::string_view adUnit) override;

    // IConsentForm: no form is ever required here.
    void RequestConsentInfoUpdate(Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;

    // What the drawn ads and the ad lab show.
    bool Initialized() const { return initialized; }
    State StateOf(Format format) const { return SlotOf(format).state; }
    bool VideoPlaying() const;
    float VideoTime() const { return SlotOf(Format::Rewarded).elapsed; }
    bool MRecShown() const;
    int VideosEarned() const { return videosEarned; }
    int VideosClosedEarly() const { return videosClosedEarly; }
    // The video's close control: an early close earns nothing.
    void CloseVideo();

    void Update() override;

private:
    struct Slot {
        std::string unit;
        State state = State::Idle;
        float remaining = 0.0f;  // of a load
        float elapsed = 0.0f;    // of a video
        bool displayed = false;  // the show has been reported
        bool closing = false;
        bool visible = false;    // a banner or medium rectangle asked to show
        bool impressed = false;  // that showing has been paid for
    };

    Slot& SlotOf(Format format) { return slots[static_cast<size_t>(format)]; }
    const Slot& SlotOf(Format format) const { return slots[static_cast<size_t>(format)]; }
    FormatCallbacks* CallbacksOf(Format format);
    AdInfo Info(Format format) const;
    void Load(Format format, std::string_view adUnit);
    float Roll();
    void AdvanceLoad(Format format, float dt);
    void AdvanceVideo(float dt);
    void PayMRecImpression();

    Callbacks callbacks;
    std::array<Slot, 4> slots;
    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    int videosEarned = 0;
    int videosClosedEarly = 0;
    std::minstd_rand generator{1u};
    std::vector<Done> consentReplies;
};

}  // namespace game
