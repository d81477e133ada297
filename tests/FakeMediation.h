#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "game/ads/IAdMediation.h"

// An ad mediation service that records each request, is ready with a
// rewarded video when told, and fires nothing by itself: tests fire its
// callbacks.
struct FakeMediation : engine::Component, game::IAdMediation {
    Callbacks callbacks;
    std::vector<std::string> calls;
    std::vector<float> loadTimes[2];  // interstitial, rewarded: game time of each load request
    bool rewardedReady = false;

    Callbacks& Events() override { return callbacks; }
    void SetSdkKey(std::string_view key) override { Call("SetSdkKey", key); }
    void InitializeSdk() override { Call("InitializeSdk", {}); }
    void LoadInterstitial(std::string_view unit) override {
        Call("LoadInterstitial", unit);
        loadTimes[0].push_back(engine::Time::time);
    }
    void LoadRewardedAd(std::string_view unit) override {
        Call("LoadRewardedAd", unit);
        loadTimes[1].push_back(engine::Time::time);
    }
    bool IsRewardedAdReady(std::string_view) const override { return rewardedReady; }
    void ShowRewardedAd(std::string_view unit) override { Call("ShowRewardedAd", unit); }
    void CreateBanner(std::string_view unit, Position) override { Call("CreateBanner", unit); }
    void HideBanner(std::string_view unit) override { Call("HideBanner", unit); }
    void StopMRecAutoRefresh(std::string_view unit) override { Call("StopMRecAutoRefresh", unit); }
    void CreateMRec(std::string_view unit, Position) override { Call("CreateMRec", unit); }
    void ShowMRec(std::string_view unit) override { Call("ShowMRec", unit); }
    void HideMRec(std::string_view unit) override { Call("HideMRec", unit); }

    void Call(std::string_view what, std::string_view unit) {
        calls.push_back(unit.empty() ? std::string(what) : std::string(what) + " " + std::string(unit));
    }
    // A watched video as a real service reports it: the reward, then the close.
    void WatchToTheEnd(const std::string& unit) {
        callbacks.rewarded.onReceivedReward(unit, {"coins", 10}, {});
        callbacks.rewarded.onHidden(unit, {});
    }
};
