// Engine frame cost: a World frame of many updating components, and one with
// tweens, delayed calls, routines and animators under way. Every benchmark
// also reports heap allocations per steady-state frame, counted by the
// global operator new of AllocationCounter.h; the goal is zero.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "tests/AllocationCounter.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 120;

struct Spinner : engine::Component {
    void Update() override { transform()->Rotate({0.0f, 90.0f * engine::Time::deltaTime, 0.0f}); }
};

// Keeps one delayed call, one routine and one tween under way for ever.
struct Busy : engine::Component {
    int ticks = 0;
    int wakes = 0;

    void Start() override {
        Tick();
        StartCoroutine(Loop());
        engine::Tween::Move(transform(), transform()->Position() + glm::vec3(0, 1, 0), 0.7f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    void Tick() {
        ++ticks;
        Invoke("Tick", 0.5f, [this] { Tick(); });
    }
    engine::Routine Loop() {
        for (;;) {
            co_await engine::WaitForSeconds{0.25f};
            co_await engine::NextFrame{};
            ++wakes;
        }
    }
};

// Runs the timed loop and reports allocations per frame.
void RunFrames(benchmark::State& state, engine::World& world) {
    world.RunFrames(WARM_UP_FRAMES, FRAME);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.Step(FRAME);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_FrameUpdates(benchmark::State& state) {
    engine::World world;
    for (int64_t i = 0; i < state.range(0); ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    RunFrames(state, world);
}
BENCHMARK(BM_FrameUpdates)->Arg(1000);

void BM_FrameTweensInvokesRoutines(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::TweenManager>();
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject* o = engine::GameObject::Create("Busy");
        o->transform()->SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        o->AddComponent<Busy>();
    }
    RunFrames(state, world);
    state.counters["tweens"] = static_cast<double>(world.GetSystem<engine::TweenManager>()->ActiveCount());
    state.counters["invokes"] = static_cast<double>(world.PendingInvokeCount());
    state.counters["routines"] = static_cast<double>(world.RoutineCount());
}
BENCHMARK(BM_FrameTweensInvokesRoutines)->Arg(100);

// Walking figures: a looping clip that moves two limbs and fires two events
// a loop, with a float transition checked every frame.
void BM_FrameAnimators(benchmark::State& state) {
    engine::World world;
    world.AddSystem<engine::AnimationSystem>();
    auto walk = std::make_shared<engine::AnimationClip>(0.5f);
    walk->AddCurve("LegL", engine::AnimationClip::Property::LocalEulerAngles,
                   {{0.0f, {30, 0, 0}}, {0.25f, {-30, 0, 0}}, {0.5f, {30, 0, 0}}})
        .AddCurve("LegR", engine::AnimationClip::Property::LocalEulerAngles,
                  {{0.0f, {-30, 0, 0}}, {0.25f, {30, 0, 0}}, {0.5f, {-30, 0, 0}}})
        .AddEvent(0.1f, "Step")
        .AddEvent(0.35f, "Step");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddFloat("Speed", -1.0f).AddState("Idle").AddState("Walk", walk);
    controller->AddTransition("Idle", "Walk").WhenGreater("Speed", 0.0f);
    controller->AddTransition("Walk", "Idle").WhenLess("Speed", 0.0f);
    int steps = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine::GameObject* o = engine::GameObject::Create("Walker");
        engine::GameObject::Create("LegL", o->transform());
        engine::GameObject::Create("LegR", o->transform());
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(controller);
        animator->SetFloat("Speed", 1.0f);
        animator->AddEventHandler("Step", [&steps] { ++steps; });
    }
    RunFrames(state, world);
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_FrameAnimators)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
