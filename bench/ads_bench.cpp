// What the ads and analytics cost: a frame of the local services with every
// format loaded and the medium rectangle up (the steady path), a frame while
// a rewarded video plays, and one logged event with its share of the batched
// writes to analytics.db.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "tests/AllocationCounter.h"
#include "content/ads/AdServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/services/EventLog.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedEventLog.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdManager.h"
#include "game/ads/AnalyticsManager.h"
#include "game/ads/LocalAdService.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

std::string Profile() {
    return (std::filesystem::temp_directory_path() / ("stowaway-ads-bench-" + std::to_string(::getpid()))).string();
}

// The persistent ad objects with the ads started, every format loaded.
struct AdWorld {
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::ScopedEventLog log{engine::EventLog::Open(Profile())};
    engine::World world;
    game::LocalAdService* service = nullptr;

    AdWorld() {
        engine::Time::Reset();
        world.AddSystem<engine::InputSystem>();
        world.AddSystem<engine::UiSystem>().draw = false;
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        content::AdServices::Build(root->transform());
        world.Step(FRAME);
        service = world.FindObjectOfType<game::LocalAdService>();
        service->fillRate = 1.0f;
        service->latency = 0.5f;
        game::AdManager::Instance->RequestAdsAtStartGame();
        game::AnalyticsManager::Instance->InitAnalytics();
        world.RunFrames(120, FRAME);
        game::AdManager::Instance->ShowMREC();
        world.RunFrames(240, FRAME);  // the impression written out
    }
    ~AdWorld() { std::filesystem::remove_all(Profile()); }
};

void Measure(benchmark::State& state, AdWorld& ads) {
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) ads.world.Step(FRAME);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_AdServicesSteadyFrame(benchmark::State& state) {
    AdWorld ads;
    Measure(state, ads);
}
BENCHMARK(BM_AdServicesSteadyFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_AdServicesVideoFrame(benchmark::State& state) {
    AdWorld ads;
    game::AdManager::Instance->ShowRewardAd(game::TypeReward::Money);
    ads.world.RunFrames(2, FRAME);  // displayed and paid for
    Measure(state, ads);
    state.counters["still_playing"] = ads.service->VideoPlaying() ? 1.0 : 0.0;
}
// Fewer frames than the video lasts.
BENCHMARK(BM_AdServicesVideoFrame)->Iterations(240)->Unit(benchmark::kMicrosecond);

void BM_LogEventAndFlushShare(benchmark::State& state) {
    AdWorld ads;
    int level = 0;
    for (auto _ : state) {
        game::AnalyticsManager::Instance->TrackingLevelWin(++level);
        ads.world.Step(FRAME);
    }
    engine::EventLog::Current().Flush();
}
BENCHMARK(BM_LogEventAndFlushShare)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
