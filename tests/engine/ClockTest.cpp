/*
 * Drives a world by hand and checks what moves with its clock: fixed steps, delayed calls and
 * coroutine routines. Tests register work on a component, advance frames or seconds, and compare
 * counters or logs with the times asked for. Scaled time drives all three, while realtime waits
 * and the unscaled clock go on when the time scale is zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Counter : public Component {
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

class ClockTest : public ::testing::Test {
protected:
    // Declared before owner, because members are built in this order and the world has to exist
    // when owner's object is created.
    World world;
    Counter* owner = GameObject::Create("Owner")->AddComponent<Counter>();
};

TEST_F(ClockTest, FixedStepsFollowScaledTime) {
    world.RunSeconds(1.0f);
    EXPECT_EQ(owner->fixedSteps, 50);
    Time::timeScale = 0.5f;
    world.RunSeconds(1.0f);
    // Fifty steps go with a second of scaled time, so one second at half scale adds 25.
    EXPECT_EQ(owner->fixedSteps, 75);
}

TEST_F(ClockTest, ASlowFrameRunsABoundedNumberOfSteps) {
    world.Step(1 / 60.f);
    const int before = owner->fixedSteps;
    world.Step(5.0f);  // a five-second stall
    // Five seconds at 50 steps each would be 250; the cap on a frame's delta time must keep the
    // burst to 17 or fewer.
    EXPECT_LE(owner->fixedSteps - before, 17);
    EXPECT_LE(Time::deltaTime, Time::maximumDeltaTime + 1e-6f);
}

TEST_F(ClockTest, TimeScaleZeroFreezesDelayedCallsRoutinesAndStepsButNotUnscaledTime) {
    int invoked = 0, resumed = 0, realResumed = 0;
    owner->Invoke("Call", 0.5f, [&] { ++invoked; });
    // The counter is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with the temporary lambda at the end of this statement.
    owner->StartCoroutine([](int& r) -> Routine {
        co_await WaitForSeconds{0.5f};
        ++r;
    }(resumed));
    owner->StartCoroutine([](int& r) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        ++r;
    }(realResumed));
    world.Step(1 / 60.f);
    const int steps = owner->fixedSteps;
    Time::timeScale = 0.0f;
    const float unscaled = Time::unscaledTime;
    world.RunSeconds(2.0f);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(realResumed, 1);
    EXPECT_EQ(owner->fixedSteps, steps);
    EXPECT_NEAR(Time::unscaledTime - unscaled, 2.0f, 0.02f);
    Time::timeScale = 1.0f;
    // The scaled waits had one frame before the freeze, so 0.6 s more takes them past 0.5 s.
    world.RunSeconds(0.6f);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(ClockTest, DelayedCallFiresOnceAtItsTimeAndCancelInvokeStopsAllOfThatComponent) {
    auto* other = GameObject::Create("Other")->AddComponent<Counter>();
    std::vector<std::string> fired;
    owner->Invoke("A", 0.2f, [&] { fired.push_back("A"); });
    owner->Invoke("B", 0.1f, [&] { fired.push_back("B"); });
    other->Invoke("C", 0.3f, [&] { fired.push_back("C"); });
    EXPECT_TRUE(owner->IsInvoking("A"));
    world.RunSeconds(0.15f);
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
    // B has fired at 0.1 s and A is still due at 0.2 s; C belongs to another component, so it must
    // survive this call.
    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking("A"));
    world.RunSeconds(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"B", "C"}));
}

TEST_F(ClockTest, DelayedCallsOfADestroyedComponentNeverRun) {
    int fired = 0;
    owner->Invoke("A", 0.1f, [&] { ++fired; });
    Destroy(owner->gameObject());
    world.RunSeconds(0.5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(ClockTest, RepeatingCallKeepsItsRate) {
    int fired = 0;
    owner->InvokeRepeating("R", 0.1f, 0.25f, [&] { ++fired; });
    world.RunSeconds(1.0f);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(fired, 4);
    owner->CancelInvoke("R");
    world.RunSeconds(1.0f);
    EXPECT_EQ(fired, 4);
}

TEST_F(ClockTest, RoutineRunsToFirstWaitAtOnceThenStagesByTimeFramesAndConditions) {
    std::vector<std::string> log;
    bool gate = false;
    owner->StartCoroutine([](std::vector<std::string>& log, bool& gate) -> Routine {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame");
        co_await WaitForSeconds{0.1f};
        log.push_back("0.1s");
        co_await Until{[&gate] { return gate; }};
        log.push_back("gate");
    }(log, gate));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(log.back(), "frame");
    world.RunFrames(5);
    EXPECT_EQ(log.back(), "frame");
    world.Step(1 / 60.f);  // six frames of 1/60 make 0.1 s
    EXPECT_EQ(log.back(), "0.1s");
    world.RunFrames(3);
    EXPECT_EQ(log.back(), "0.1s");
    gate = true;
    world.Step(1 / 60.f);
    EXPECT_EQ(log.back(), "gate");
    world.Step(1 / 60.f);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(ClockTest, NestedRoutineFinishesBeforeItsCallerGoesOn) {
    std::vector<int> order;
    auto inner = [](std::vector<int>& order) -> Routine {
        order.push_back(1);
        co_await WaitForSeconds{0.05f};
        order.push_back(2);
    };
    owner->StartCoroutine([](std::vector<int>& order, auto inner) -> Routine {
        co_await inner(order);
        order.push_back(3);
    }(order, inner));
    // The inner routine runs up to its own wait inside StartCoroutine, so 1 is there before any
    // step.
    EXPECT_EQ(order, (std::vector<int>{1}));
    world.RunSeconds(0.1f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ClockTest, RoutineStopsWhenItsObjectIsDeactivatedOrItStopsItself) {
    int ticks = 0;
    auto ticker = [](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame{};
        }
    };
    owner->StartCoroutine(ticker(ticks));
    world.RunFrames(3);
    // One tick ran at the start and one in each of three frames; reactivating the object must not
    // bring the routine back.
    EXPECT_EQ(ticks, 4);
    owner->gameObject()->SetActive(false);
    world.RunFrames(3);
    owner->gameObject()->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(ticks, 4);

    int selfStopped = 0;
    owner->StartCoroutine([](Counter* c, int& n) -> Routine {
        co_await NextFrame{};
        ++n;
        // Stopping from inside does not cut the body short here: it runs on to the next wait and
        // is not resumed, so the count stays at 1.
        c->StopAllCoroutines();
        co_await NextFrame{};
        ++n;
    }(owner, selfStopped));
    world.RunFrames(3);
    EXPECT_EQ(selfStopped, 1);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

}  // namespace
