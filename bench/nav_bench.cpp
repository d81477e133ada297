// Navigation costs: building the mesh of one room and of a five-room level
// (done at level start, so it must fit well inside a frame), and one crowd
// update with 10 and 100 agents walking between random points of the level.
// Reports heap allocations per steady-state update (ours and Detour's).
#include <cstdint>
#include <string>
#include <vector>

#include <DetourAlloc.h>
#include <RecastAlloc.h>
#include <benchmark/benchmark.h>

#include "../tests/nav/NavScene.h"
#include "tests/AllocationCounter.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 120;

void* DetourAlloc(size_t size, dtAllocHint) { return bench::CountedAlloc(size); }
void* RecastAlloc(size_t size, rcAllocHint) { return bench::CountedAlloc(size); }

void CountLibraryAllocations() {
    dtAllocSetCustom(DetourAlloc, bench::CountedFree);
    rcAllocSetCustom(RecastAlloc, bench::CountedFree);
}

// A fixed sequence of points inside the five rooms.
struct Points {
    uint32_t state = 12345u;
    float Unit() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    glm::vec3 Next() {
        const int room = static_cast<int>(Unit() * 5.0f) % 5;
        return {static_cast<float>(room) * NavScene::ROOM + (Unit() - 0.5f) * 8.0f, 0.0f, (Unit() - 0.5f) * 8.0f};
    }
};

void BM_NavMeshBuild(benchmark::State& state) {
    CountLibraryAllocations();
    NavScene scene;
    if (state.range(0) == 1)
        scene.Room(0, 0, "EW");
    else
        scene.FiveRooms();
    for (auto _ : state) benchmark::DoNotOptimize(scene.nav.Rebuild());
    state.SetLabel(std::to_string(state.range(0)) + " rooms");
}
BENCHMARK(BM_NavMeshBuild)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate(benchmark::State& state) {
    CountLibraryAllocations();
    NavScene scene;
    scene.FiveRooms();
    Points points;
    std::vector<NavMeshAgent*> agents;
    for (int64_t i = 0; i < state.range(0); ++i) {
        NavMeshAgent* a = scene.Agent("Crew" + std::to_string(i), points.Next());
        a->SetDestination(points.Next());
        agents.push_back(a);
    }
    Time::deltaTime = FRAME;
    // Arrived agents set off again, so the crowd keeps walking and planning.
    auto update = [&] {
        scene.nav.PreUpdate();
        for (NavMeshAgent* a : agents)
            if (a->hasPath() && a->velocity() == glm::vec3(0.0f) && a->remainingDistance() <= a->stoppingDistance)
                a->SetDestination(points.Next());
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) update();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) update();
    state.counters["allocs_per_update"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    int walking = 0;
    for (const NavMeshAgent* a : agents) walking += glm::length(a->velocity()) > 0.0f ? 1 : 0;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_CrowdUpdate)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
