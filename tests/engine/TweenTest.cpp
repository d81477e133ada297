/*
 * Drives tweens through a stepped world and checks what they write and when they call back. The
 * fixture owns a World with a TweenManager, tests start tweens through the static Tween functions,
 * and stepping the world advances them. Setter lambdas and callbacks write into locals of the
 * test, which are compared afterwards. Several tests stop one or two frames of 1/60 s short of an
 * end, to pin down the frame on which it falls.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

using engine::Ease;
using engine::LoopType;
using engine::PathType;
using engine::Tween;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    engine::World world;
    // Must stay declared after world: members are initialised in declaration order, and this
    // initialiser already calls into the world.
    engine::TweenManager& manager = world.AddSystem<engine::TweenManager>();

    engine::Transform* MakeObject(const char* name = "Object", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->transform();
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on the values being contiguous from zero with
    // InOutBounce last; a curve declared after it would not be reached. The trace names the
    // failing number.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-3f);
    }
}

// One row of the loop table, for a tween from 0 to 10 whose single play lasts 1 s. A loops value
// of -1 repeats without end, so such rows expect no completion and their endValue is not compared.
struct LoopCase {
    int loops;
    LoopType type;
    float probeTime;
    float probeValue;
    float endValue;
    int completions;  // after 10 s
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// A yoyo runs its odd-numbered repeats backwards. With 2 loops, 1.25 s is a quarter into the way
// back, so 10 - 2.5 = 7.5, and the end is 0; with 3 loops the last play goes forward again, so
// 2.25 s gives 2.5 and the end is 10.
TEST_P(TweenLoops, EndValueAndCompletions) {
    const LoopCase c = GetParam();
    float value = -1.0f;
    int completions = 0;
    // Taken inside the callback, to prove that the setter has already received the final value
    // when OnComplete runs.
    float valueAtCompletion = -1.0f;
    Tween::To(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnComplete([&] {
            ++completions;
            valueAtCompletion = value;
        });
    world.RunSeconds(c.probeTime);
    EXPECT_NEAR(value, c.probeValue, 1e-3f);
    world.RunSeconds(10.0f - c.probeTime);
    EXPECT_EQ(completions, c.completions);
    if (c.completions > 0) {
        EXPECT_NEAR(value, c.endValue, 1e-4f);
        EXPECT_NEAR(valueAtCompletion, c.endValue, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{1, LoopType::Restart, 0.5f, 5.0f, 10.0f, 1},
                      LoopCase{3, LoopType::Restart, 2.25f, 2.5f, 10.0f, 1},
                      LoopCase{2, LoopType::Yoyo, 1.25f, 7.5f, 0.0f, 1},
                      LoopCase{3, LoopType::Yoyo, 2.25f, 2.5f, 10.0f, 1},
                      LoopCase{-1, LoopType::Yoyo, 5.25f, 7.5f, 0.0f, 0},
                      LoopCase{-1, LoopType::Restart, 4.5f, 5.0f, 0.0f, 0}));

TEST_F(TweenTest, FiniteLoopsCompleteOnlyAfterTheLastPlay) {
    int completions = 0;
    Tween t = Tween::To(0.0f, 1.0f, 0.5f, [](float) {}).SetLoops(4).OnComplete([&] { ++completions; });
    // Four plays of 0.5 s end at 2 s. Two frames earlier three plays are done and the fourth is
    // still running, so nothing may have completed yet.
    world.RunSeconds(2.0f - 2 * FRAME);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(t.CompletedLoops(), 3);
    world.RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LongFrameRunsThroughSeveralPlays) {
    int completions = 0;
    float value = 0.0f;
    Tween::To(0.0f, 1.0f, 0.1f, [&](float v) { value = v; })
        .SetLoops(3, LoopType::Yoyo)
        .SetUpdate(true)
        .OnComplete([&] { ++completions; });
    // A single step of 1 s covers all three plays of 0.1 s. The third yoyo play runs forward, so
    // the value ends at 1, and the skipped play boundaries must not add completions.
    world.Step(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndKillTrueCompletes) {
    float a = 0.0f, b = 0.0f;
    int completedA = 0, completedB = 0;
    Tween ta = Tween::To(0.0f, 10.0f, 1.0f, [&](float v) { a = v; }).OnComplete([&] { ++completedA; });
    Tween tb = Tween::To(0.0f, 10.0f, 1.0f, [&](float v) { b = v; }).OnComplete([&] { ++completedB; });
    world.RunSeconds(0.5f);
    const float aAtKill = a;
    // A plain Kill leaves the value where it was and calls nothing. Kill(true) writes the end
    // value and runs OnComplete before it returns, which is why both are checked before the next
    // step.
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(completedB, 1);
    EXPECT_FLOAT_EQ(b, 10.0f);
    // Long enough for both tweens to have finished on their own, so a killed tween that still ran
    // would change the counts or the value here.
    world.RunSeconds(1.0f);
    EXPECT_EQ(completedA, 0);
    EXPECT_FLOAT_EQ(a, aAtKill);
    EXPECT_EQ(completedB, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenTest, CompleteFromItsOwnOnUpdateCompletesOnce) {
    float value = 0.0f;
    int completions = 0;
    // Declared before it is assigned because the OnUpdate lambda captures it by reference; by the
    // time the world is stepped and the lambda runs, it holds the handle.
    Tween t;
    t = Tween::To(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
            .OnUpdate([&] {
                // Ends the tween from inside its own update. The setter then has to receive 10 and
                // OnComplete has to run once, although the world goes on well past the normal end.
                if (value > 5.0f) t.Complete();
            })
            .OnComplete([&] { ++completions; });
    world.RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KillTrueDuringDelayStartsFromTheCurrentPose) {
    engine::Transform* t = MakeObject();
    t->SetPosition({1, 0, 0});
    int completions = 0;
    Tween move = Tween::Move(t, {5, 0, 0}, 1.0f).SetDelay(1.0f).OnComplete([&] { ++completions; });
    world.RunSeconds(0.25f);
    // Comes 0.25 s into a delay of 1 s, before the tween has started, and must still put the
    // object on its target and call back once.
    move.Complete();
    ExpectNear(t->Position(), {5, 0, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StaleHandleDoesNotTouchTheTweenThatReusesItsRecord) {
    float first = 0.0f, second = 0.0f;
    Tween old = Tween::To(0.0f, 1.0f, 0.1f, [&](float v) { first = v; });
    world.RunSeconds(0.2f);  // ends and its record goes back to the pool
    Tween fresh = Tween::To(0.0f, 1.0f, 1.0f, [&](float v) { second = v; });
    // These calls go through a handle whose tween has ended. If they reached the newer tween, Kill
    // would end it or a time scale of 0 would freeze it, and second would not arrive at 1.
    old.Kill();
    old.SetTimeScale(0.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(second, 1.0f);
    EXPECT_FLOAT_EQ(first, 1.0f);
}

TEST_F(TweenTest, CallbacksRunUpdateBeforeCompleteInCreationOrder) {
    std::vector<std::string> log;
    for (const char* name : {"a", "b"}) {
        // Copied into both lambdas by value, because this string is gone at the end of the
        // iteration while the callbacks run later.
        const std::string n = name;
        Tween::To(0.0f, 1.0f, 0.5f, [](float) {})
            .OnUpdate([&log, n] {
                if (log.empty() || log.back() != n + ":update") log.push_back(n + ":update");
            })
            .OnComplete([&log, n] { log.push_back(n + ":complete"); });
    }
    // Stops one frame before the end and clears the log, so that it holds the last frame alone.
    // Expected is one tween's update and completion, then the next tween's, not both updates
    // first.
    world.RunSeconds(0.5f - FRAME);
    log.clear();
    world.Step(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:complete", "b:update", "b:complete"}));
}

TEST_F(TweenTest, TweenMadeInOnCompleteStartsNextFrame) {
    float second = -1.0f;
    // The new tween is made while the tweens are being advanced and must not move in that same
    // frame, so second keeps its -1. One frame later it is 1 of 10 frames along, which gives 0.1.
    Tween::To(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] {
        Tween::To(0.0f, 1.0f, 10 * FRAME, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(second, -1.0f);
    world.Step(FRAME);
    EXPECT_NEAR(second, 0.1f, 1e-4f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenStarts) {
    engine::Transform* t = MakeObject();
    Tween::Move(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    world.RunSeconds(0.25f);
    ExpectNear(t->Position(), {0, 0, 0});
    t->SetPosition({4, 0, 0});  // moved by someone else during the delay
    // The delay uses up the first 0.25 s, leaving 0.5 s of movement. Halfway from 4 to 10 is 7; a
    // start read when the tween was made would give 5.
    world.RunSeconds(0.25f + 0.5f);
    ExpectNear(t->Position(), {7, 0, 0});
    world.RunSeconds(0.5f);
    ExpectNear(t->Position(), {10, 0, 0});
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float scaled = 0.0f, unscaled = 0.0f;
    int unscaledDone = 0;
    Tween::To(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tween::To(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([&] { ++unscaledDone; });
    world.RunSeconds(0.25f);
    // Game time now stands still while the world is stepped on. The tween with SetUpdate(true)
    // reaches its end during these 2 s, and the other stays at 0.25.
    engine::Time::timeScale = 0.0f;
    world.RunSeconds(2.0f);
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_EQ(unscaledDone, 1);
    // Needed for the last check, where 0.25 + 0.5 gives 0.75. The value is static and not part of
    // the fixture, so a test that changes it should also put it back.
    engine::Time::timeScale = 1.0f;
    world.RunSeconds(0.5f);
    EXPECT_NEAR(scaled, 0.75f, 1e-3f);
}

TEST_F(TweenTest, PerTweenTimeScaleStretchesItAndCanChangeMidway) {
    float value = 0.0f;
    int done = 0;
    Tween t = Tween::To(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetTimeScale(0.5f)
                  .OnComplete([&] { ++done; });
    world.RunSeconds(1.0f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(t.TimeScale(), 0.5f);
    // At half speed 1 s has covered 0.5 of the way; at full speed the rest takes another 0.5 s, so
    // the end falls exactly on the last frame stepped below.
    t.SetTimeScale(1.0f);
    world.RunSeconds(0.5f - FRAME);
    EXPECT_EQ(done, 0);
    world.Step(FRAME);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float value = 0.0f;
    Tween t = Tween::To(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    world.RunSeconds(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    world.RunSeconds(1.0f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    t.Play();
    world.RunSeconds(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

// One row of the transform table: make starts the tween and read fetches the property it should
// have changed. Both are plain function pointers, so the lambdas in the table cannot capture. The
// name becomes part of the test name, so it must be unique and free of spaces and punctuation.
struct TransformCase {
    const char* name;
    Tween (*make)(engine::Transform*);
    glm::vec3 (*read)(const engine::Transform*);
    glm::vec3 expected;
};

class TransformTweens : public TweenTest, public ::testing::WithParamInterface<TransformCase> {};

// The child sits under a parent at (10, 0, 0) scaled 2, so world and local
// values differ.
TEST_P(TransformTweens, EndsOnTarget) {
    const TransformCase c = GetParam();
    engine::Transform* parent = MakeObject("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    engine::Transform* child = MakeObject("Child", parent);
    child->SetLocalPosition({1, 2, 3});
    // The returned handle is dropped; the tween runs on in the manager without it.
    c.make(child);
    world.RunSeconds(1.0f);
    ExpectNear(c.read(child), c.expected);
}

// World and local targets give different numbers under this parent: a world target of (0, 4, 0) is
// (-5, 2, 0) locally, so a tween that mixes the two up fails. LocalMoveZ must keep the child's 1
// and 2 on the other axes.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformTweens,
    ::testing::Values(
        TransformCase{"Move", [](engine::Transform* t) { return Tween::Move(t, {0, 4, 0}, 0.5f); },
                      [](const engine::Transform* t) { return t->Position(); }, {0, 4, 0}},
        TransformCase{"LocalMove",
                      [](engine::Transform* t) { return Tween::LocalMove(t, {0, 4, 0}, 0.5f); },
                      [](const engine::Transform* t) { return t->LocalPosition(); }, {0, 4, 0}},
        TransformCase{"LocalMoveZ",
                      [](engine::Transform* t) { return Tween::LocalMoveZ(t, 0.3f, 0.5f); },
                      [](const engine::Transform* t) { return t->LocalPosition(); }, {1, 2, 0.3f}},
        TransformCase{"Scale", [](engine::Transform* t) { return Tween::Scale(t, 1.3f, 0.5f); },
                      [](const engine::Transform* t) { return t->LocalScale(); }, glm::vec3(1.3f)},
        TransformCase{"LocalRotateEuler",
                      [](engine::Transform* t) { return Tween::LocalRotate(t, glm::vec3(0, 90, 0), 0.5f); },
                      [](const engine::Transform* t) { return t->LocalEulerAngles(); }, {0, 90, 0}},
        TransformCase{"RotateQuaternion",
                      [](engine::Transform* t) {
                          return Tween::Rotate(t, engine::Transform::FromEuler({90, 0, 0}), 0.5f);
                      },
                      [](const engine::Transform* t) { return t->EulerAngles(); }, {90, 0, 0}}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LocalMoveZLeavesTheOtherAxesToOthers) {
    engine::Transform* t = MakeObject();
    Tween::LocalMoveZ(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    world.RunSeconds(0.5f);
    // Moves x and y halfway through while handing back the current z. A tween that wrote the whole
    // stored vector would pull them back to 0.
    t->SetLocalPosition({7, 8, t->LocalPosition().z});
    world.RunSeconds(0.5f);
    ExpectNear(t->LocalPosition(), {7, 8, 1});
}

TEST_F(TweenTest, EulerRotationTakesTheAngleLiterally) {
    engine::Transform* wheel = MakeObject("Wheel");
    Tween::Rotate(wheel, glm::vec3(0, 0, -630), 1.0f).SetEase(Ease::Linear);
    // A quarter of the way is -157.5 degrees: the long way round, not the
    // shortest turn to -630 = +90.
    world.RunSeconds(0.25f);
    // -157.5 + 360 = 202.5, as the angles are read back from 0 upwards; the shortest turn would
    // show 22.5 here. At the end, -630 + 720 = 90.
    EXPECT_NEAR(wheel->EulerAngles().z, 202.5f, 0.05f);
    world.RunSeconds(0.75f);
    EXPECT_NEAR(wheel->EulerAngles().z, 90.0f, 0.05f);
}

struct PathCase {
    PathType type;
    bool local;
};

class PathTweens : public TweenTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTweens, PassesThroughEveryPointInOrderAndEndsOnTheLast) {
    const PathCase c = GetParam();
    engine::Transform* parent = MakeObject("Parent");
    // Gives the mover different world and local positions, so following the points in the wrong
    // space would miss them.
    parent->SetPosition({0, 0, 5});
    engine::Transform* t = MakeObject("Mover", parent);
    const std::vector<glm::vec3> points = {{2, 3, 0}, {4, -1, 0}, {6, 0, 2}};
    (c.local ? Tween::LocalPath(t, points, 1.0f, c.type, 10) : Tween::Path(t, points, 1.0f, c.type, 10))
        .SetEase(Ease::Linear);
    // For each point, the smallest distance seen so far and the frame it was seen on; the strict
    // comparison below keeps the earliest frame on a tie.
    std::vector<float> closest(points.size(), std::numeric_limits<float>::max());
    std::vector<int> closestFrame(points.size(), -1);
    for (int frame = 0; frame < 1000; ++frame) {
        world.Step(1.0f / 1000.0f);
        const glm::vec3 p = c.local ? t->LocalPosition() : t->Position();
        for (size_t i = 0; i < points.size(); ++i) {
            const float d = glm::distance(p, points[i]);
            if (d < closest[i]) {
                closest[i] = d;
                closestFrame[i] = frame;
            }
        }
    }
    // The limit has to exceed what stepping alone can miss. The straight path is about 13.6 long,
    // so 1000 frames move 0.014 at a time and pass within about 0.007 of a point.
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(closest[i], 0.02f) << "point " << i;
    EXPECT_LT(closestFrame[0], closestFrame[1]);
    EXPECT_LT(closestFrame[1], closestFrame[2]);
    ExpectNear(c.local ? t->LocalPosition() : t->Position(), points.back(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, PathTweens,
                         ::testing::Values(PathCase{PathType::CatmullRom, false},
                                           PathCase{PathType::CatmullRom, true},
                                           PathCase{PathType::Linear, false}));

TEST_F(TweenTest, PathMovesAtEvenSpeedAcrossUnequalSegments) {
    engine::Transform* t = MakeObject();
    const std::vector<glm::vec3> points = {{1, 0, 0}, {4, 0, 0}};
    Tween::Path(t, points, 1.0f, PathType::CatmullRom, 10).SetEase(Ease::Linear);
    world.RunSeconds(0.5f);
    // The path begins at the object's own position, so its segments are 1 and 3 long. Giving each
    // segment the same time would put the object at 1 by now instead of 2.
    EXPECT_NEAR(t->Position().x, 2.0f, 0.05f);  // half of the length 4, in the longer segment
}

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
    engine::GameObject* object = engine::GameObject::Create("Doomed");
    int completions = 0;
    Tween move = Tween::Move(object->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    world.RunSeconds(0.25f);
    // The target goes away in mid-flight. The tween must end without OnComplete, and the handle
    // kept here must report it as inactive.
    engine::Destroy(object);
    world.RunSeconds(1.0f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 0);
}

struct Counter : engine::Component {
    float value = 0.0f;
};

TEST_F(TweenTest, ValueTweenTiedToADestroyedComponentStopsCallingIt) {
    engine::GameObject* object = engine::GameObject::Create("Holder");
    Counter* counter = object->AddComponent<Counter>();
    int completions = 0;
    // The setter holds a raw pointer that the tween system cannot see into. SetTarget is what ties
    // the tween to the component's life, so that the setter is no longer called once the component
    // is destroyed.
    Tween::To(0.0f, 1.0f, 1.0f, [counter](float v) { counter->value = v; })
        .SetTarget(counter)
        .OnComplete([&] { ++completions; });
    world.RunSeconds(0.25f);
    engine::Destroy(counter);
    world.RunSeconds(1.0f);  // ASan catches a call into the freed component
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTweensRunning) {
    engine::Transform* a = MakeObject("A");
    engine::Transform* b = MakeObject("B");
    Tween::Move(a, {1, 0, 0}, 1.0f);
    Tween::Scale(a, 2.0f, 1.0f);
    Tween other = Tween::Move(b, {1, 0, 0}, 1.0f);
    // Kills by target and returns how many tweens it ended, here the move and the scale. No frame
    // has run yet and nothing is completed, so the first object stays at the origin.
    EXPECT_EQ(Tween::Kill(a), 2);
    world.RunSeconds(1.0f);
    ExpectNear(a->Position(), {0, 0, 0});
    ExpectNear(b->Position(), {1, 0, 0});
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllCompletingCallsEachOnCompleteOnce) {
    int completions = 0;
    for (int i = 0; i < 3; ++i)
        Tween::To(0.0f, 1.0f, 1.0f, [](float) {}).SetLoops(-1).OnComplete([&] { ++completions; });
    // Completing has to work for endless tweens too, which would not get there by themselves. The
    // second stepped afterwards shows that none of them calls back again.
    EXPECT_EQ(Tween::KillAll(true), 3);
    world.RunSeconds(1.0f);
    EXPECT_EQ(completions, 3);
}

}  // namespace
