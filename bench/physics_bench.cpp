// One physics step with trigger dispatch: 10 crewmate-like agents (kinematic
// body, trigger capsule, sight sphere of radius 4) walking circles through a
// field of 200 trigger volumes. Reports heap allocations per steady-state
// step (our code and Bullet's), which should be zero.
#include <cmath>
#include <string>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include "tests/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// These steps run before the allocation count is read, but their contact events do count, so the
// same number reappears in the divisor of events_per_step.
constexpr int WARM_UP_STEPS = 200;

// One sits on each volume and on each crew object, but not on the Radar child. The totals run from
// the first warm-up step to the last timed one.
struct ContactCounter : Component {
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerExit(Collider*) override { ++exits; }
};

// The position is computed from the total time rather than added up step by step, so no error
// builds up and every run follows the same path.
struct Walker {
    Transform* transform;
    glm::vec3 centre;
    float radius, speed, phase;
    void Move(float t) const {
        // Dividing by the radius turns metres per second into radians per second, so walkers on
        // wide and narrow circles cover ground equally fast. At speed 3.5 and radius 3 a lap takes
        // about 5.4 seconds.
        const float a = phase + speed * t / radius;
        transform->SetPosition(centre + radius * glm::vec3(std::cos(a), 0.0f, std::sin(a)));
    }
};

void BM_PhysicsStepWithTriggers(benchmark::State& state) {
    // Set before the world exists, so that Bullet's blocks are both taken and released through the
    // counting pair.
    btAlignedAllocSetCustom(bench::CountedAlloc, bench::CountedFree);
    World world;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    const int volumes = static_cast<int>(state.range(1));
    for (int i = 0; i < volumes; ++i) {
        GameObject* v = GameObject::Create("Volume" + std::to_string(i));
        // Rows of 20, spaced 2.5 apart: volume 45 is column 5 of row 2, at (12.5, 0.5, 5).
        v->transform()->SetPosition({static_cast<float>(i % 20) * 2.5f, 0.5f, static_cast<float>(i / 20) * 2.5f});
        auto* box = v->AddComponent<BoxCollider>();
        box->isTrigger = true;
        v->AddComponent<ContactCounter>();
    }
    std::vector<Walker> walkers;
    const int agents = static_cast<int>(state.range(0));
    for (int i = 0; i < agents; ++i) {
        GameObject* crew = GameObject::Create("Crew" + std::to_string(i));
        crew->tag = "Crewmate";
        crew->AddComponent<Rigidbody>()->isKinematic = true;
        auto* capsule = crew->AddComponent<CapsuleCollider>();
        capsule->isTrigger = true;
        capsule->radius = 0.35f;
        capsule->center = {0, 1, 0};
        crew->AddComponent<ContactCounter>();
        // Being a child of the crew object, the sight sphere follows the walker without a Move of
        // its own.
        GameObject* radar = GameObject::Create("Radar", crew->transform());
        auto* sight = radar->AddComponent<SphereCollider>();
        sight->isTrigger = true;
        sight->radius = 4.0f;
        const float fi = static_cast<float>(i);
        walkers.push_back({crew->transform(), {5.0f + fi * 4.0f, 0, 5.0f + std::fmod(fi * 7.0f, 15.0f)},
                           3.0f + std::fmod(fi, 3.0f), 3.5f, fi});
    }

    float t = 0.0f;
    // Walkers move first, so the physics step works on this step's positions. The clock carries on
    // from warm-up into the timed loop, so nobody jumps between the two.
    auto step = [&] {
        t += Time::fixedDeltaTime;
        for (const Walker& w : walkers) w.Move(t);
        physics.FixedStep();
    };
    for (int i = 0; i < WARM_UP_STEPS; ++i) step();
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) step();
    state.counters["allocs_per_step"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    int events = 0;
    for (ContactCounter* c : world.FindObjectsOfType<ContactCounter>()) events += c->enters + c->exits;
    // With 1000 timed iterations the sum is divided by 1200.
    state.counters["events_per_step"] =
        static_cast<double>(events) / static_cast<double>(state.iterations() + WARM_UP_STEPS);
}
BENCHMARK(BM_PhysicsStepWithTriggers)->Args({10, 200})->Args({100, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
