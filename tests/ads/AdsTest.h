/*
 * Sets up what the ad and analytics tests share: a world holding the real managers, wired to fakes
 * that record what they are told. The fakes turn each event into a name and a compact JSON text,
 * so a test can compare a whole list of events with one equality. A test calls a manager, lets
 * time pass with Step or RunSeconds, and then reads the lists of the fakes. Debug output can be
 * captured meanwhile through a scoped object.
 */
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FakeMediation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/services/Json.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedEventLog.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "game/ads/AdManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/IAdMediation.h"
#include "game/ads/IAnalyticsService.h"
#include "game/ads/IAttribution.h"
#include "game/ads/LocalRemoteConfig.h"
#include "game/core/GameManager.h"
#include "game/core/Settings.h"

struct Logged {
    std::string name;
    std::string params;  // compact JSON
    bool operator==(const Logged&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    return out << logged.name << " " << logged.params;
}

struct FakeAnalytics : engine::Component, game::IAnalyticsService {
    DependencyStatus status = DependencyStatus::Available;
    bool collectionEnabled = false;
    std::vector<Logged> events;
    std::vector<std::pair<std::string, std::string>> properties;

    // The answer comes inside the call, so a test has to set status before it starts the
    // analytics.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override { done(status); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        engine::OrderedJson params = engine::OrderedJson::object();
        params[std::string(parameter)] = value;
        events.push_back({std::string(name), params.dump()});
    }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        engine::OrderedJson params = engine::OrderedJson::object();
        // The visit stores each value under its own type, so a text is dumped in quotes and a
        // number without them.
        for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        events.push_back({std::string(name), params.dump()});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        properties.emplace_back(name, value);
    }
};

struct FakeAttribution : engine::Component, game::IAttribution {
    std::vector<Logged> events;
    void SendEvent(std::string_view name, const Values& values) override {
        events.push_back({std::string(name), Dump(values)});
    }
    void LogAdRevenue(const AdRevenue& r, const Values& additional) override {
        // The revenue fields are packed into the name, while the additional values go into params.
        // Passing the amount through JSON gives the short form: 0.25 stays "0.25", where
        // std::to_string would give "0.250000".
        events.push_back({"revenue " + r.monetizationNetwork + " " + r.mediationNetwork + " " + r.currencyIso4217Code +
                              " " + engine::OrderedJson(r.eventRevenue).dump(),
                          Dump(additional)});
    }
    static std::string Dump(const Values& values) {
        engine::OrderedJson j = engine::OrderedJson::object();
        for (const auto& [name, value] : values) j[name] = value;
        return j.dump();
    }
};

// Debug lines written while it lives.
class DebugLines {
public:
    // GoogleTest allows one capture of stderr at a time, so the lifetimes of two of these must not
    // overlap.
    DebugLines() {
        engine::Debug::enabled = true;
        testing::internal::CaptureStderr();
    }
    // Ends the capture even when a failed ASSERT leaves the test before it has called Take.
    ~DebugLines() { Take(); }
    std::vector<std::string> Take() {
        // The captured text can be fetched once per capture, so a second call, such as the one
        // from the destructor, returns an empty list.
        if (taken) return {};
        taken = true;
        engine::Debug::enabled = false;
        std::istringstream text(testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

private:
    bool taken = false;
};

// A world with an in-memory profile and event log, a GameManager whose start
// routine stays off, and the ad and analytics managers wired to fakes.
class AdsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the world goes first, while the preferences and the
    // event log declared above it are still in place for its components.
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::ScopedEventLog log{engine::EventLog::Open("")};
    engine::World world;
    game::GameManager* gm = nullptr;
    FakeMediation* mediation = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeAttribution* attribution = nullptr;
    game::AdManager* ads = nullptr;
    game::AnalyticsManager* tracking = nullptr;
    const game::Settings& settings = game::Settings::Current();

    AdsTest() {
        // The clock is shared by the whole process, so each test resets it before it creates
        // objects.
        engine::Time::Reset();
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        gm = root->AddComponent<game::GameManager>();
        gm->SetEnabled(false);  // no start routine; its delayed calls still run
        engine::GameObject* services = engine::GameObject::Create("Services", root->transform());
        mediation = services->AddComponent<FakeMediation>();
        analytics = services->AddComponent<FakeAnalytics>();
        attribution = services->AddComponent<FakeAttribution>();
        ads = engine::GameObject::Create("AdManager", root->transform())->AddComponent<game::AdManager>();
        ads->mediation = mediation;
        ads->analytics = analytics;
        ads->attribution = attribution;
        tracking = engine::GameObject::Create("AnalyticsManager", root->transform())
                       ->AddComponent<game::AnalyticsManager>();
        tracking->analytics = analytics;
        tracking->remoteConfig = services->AddComponent<game::LocalRemoteConfig>();
        engine::DontDestroyOnLoad(root);
    }

    // The start-up of the ads, up to the service's initialised event.
    void StartAds() {
        ads->RequestAdsAtStartGame();
        // The callback is called directly, so no simulated time passes between the request and the
        // service's answer.
        mediation->callbacks.onSdkInitialized();
    }

    template <class T>
    T* Add(const char* name = "Fake") {
        // Each call makes a new object, so components added this way do not share one.
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    void Step(float dt = 1.0f / 60.0f) { world.Step(dt); }
    void RunSeconds(float seconds, float dt = 1.0f / 60.0f) { world.RunSeconds(seconds, dt); }
};
