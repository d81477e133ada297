/*
 * Checks that an animator changes state, fires clip events and poses child objects on the right
 * frame. Tests set parameters or call the animator, advance the world, then look at the state, the
 * pose and a log that event handlers append to. Expected results follow from clip lengths and
 * frames of a sixtieth of a second. Tests that take one long step first raise the engine's global
 * cap on delta time, which would otherwise shorten it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AnimationClip.h"
#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using Property = AnimationClip::Property;
using Log = std::vector<std::string>;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Idle (loops 1 s) ⇄ Walk (loops 1 s) on "Speed"; any state → Attack (0.5 s,
// once) on the trigger "Attack", back to Idle when it ends; any state → Scared
// while "Scare"; Idle → Wave while "Hand" is 2.
std::shared_ptr<AnimatorController> MakeController() {
    auto idle = std::make_shared<AnimationClip>(1.0f);
    idle->AddEvent(0.25f, "Breathe");
    auto walk = std::make_shared<AnimationClip>(1.0f);
    walk->AddEvent(0.0f, "Start").AddEvent(0.25f, "FootL").AddEvent(0.75f, "FootR");
    auto attack = std::make_shared<AnimationClip>(0.5f);
    // The events are added at 0.5, 0.2 and 0.3 s, yet the tests expect them in order of time, so
    // the order of adding must not count. The blade goes inactive at 0.25 s, between the hit and
    // TargetDie.
    attack->AddCurve("Hand", Property::LocalPosition, {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}})
        .AddCurve("Hand/Blade", Property::Active, {{0.0f, {1, 0, 0}}, {0.25f, {0, 0, 0}}})
        .AddEvent(0.5f, "StopAttack")
        .AddEvent(0.2f, "OnAttackHit")
        .AddEvent(0.3f, "TargetDie");

    auto c = std::make_shared<AnimatorController>();
    // The defaults keep a new animator in Idle: Speed -1 is not above 0.1 and Hand 1 is not 2. A
    // parameter may share its name with a state or a child object, as Attack and Hand do.
    c->AddFloat("Speed", -1.0f).AddTrigger("Attack").AddBool("Scare").AddInteger("Hand", 1);
    c->AddState("Idle", idle).AddState("Walk", walk).AddState("Attack", attack, 1.0f, false);
    c->AddState("Scared").AddState("Wave");
    c->AddAnyStateTransition("Attack").WhenTrigger("Attack");
    // Scare stays true for many frames, so without this the transition would enter Scared anew on
    // each of them.
    c->AddAnyStateTransition("Scared").WhenBool("Scare", true).SetCanTransitionToSelf(false);
    c->AddTransition("Attack", "Idle").SetExitTime(1.0f);
    c->AddTransition("Idle", "Walk").WhenGreater("Speed", 0.1f);
    c->AddTransition("Walk", "Idle").WhenLess("Speed", 0.1f);
    c->AddTransition("Scared", "Idle").WhenBool("Scare", false);
    c->AddTransition("Idle", "Wave").WhenEquals("Hand", 2);
    return c;
}

// Builds Body with Hand under it and Blade under Hand, matching the attack clip's paths Hand and
// Hand/Blade, which start from the animator's own object.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        world.AddSystem<engine::AnimationSystem>();
        body = engine::GameObject::Create("Body");
        hand = engine::GameObject::Create("Hand", body->transform())->transform();
        blade = engine::GameObject::Create("Blade", hand)->transform();
        animator = body->AddComponent<Animator>();
        animator->SetController(controller);
    }

    // Appends each named event to the log when it fires; a null animator means the fixture's own.
    // The handler keeps the bare pointer, so a name must outlive it, as string literals do.
    void Record(std::initializer_list<const char*> names, Animator* a = nullptr) {
        for (const char* name : names)
            (a ? a : animator)->AddEventHandler(name, [this, name] { log.emplace_back(name); });
    }

    engine::World world;
    std::shared_ptr<AnimatorController> controller = MakeController();
    engine::GameObject* body;
    engine::Transform* hand;
    engine::Transform* blade;
    Animator* animator;
    Log log;
};

TEST_F(AnimatorTest, TriggerStartsTheAttackAndItsEndReturnsToIdle) {
    Record({"OnAttackHit", "TargetDie", "StopAttack"});
    animator->SetTrigger("Attack");
    animator->SetTrigger("Attack");  // set twice, used once
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(animator->GetBool("Attack"));
    // That makes 29 frames, about 0.483 s: past the hit, the blade's end at 0.25 s and TargetDie,
    // but one frame short of the clip's end.
    world.RunFrames(28);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_FALSE(blade->gameObject()->activeSelf());
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie"}));
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie", "StopAttack"}));
    // Idle has no curve for Hand, so the attack's last pose stays.
    EXPECT_NEAR(hand->LocalPosition().y, 1.0f, 1e-4f);
    world.RunSeconds(2.0f);
    EXPECT_EQ(log.size(), 3u);
}

// One row of the table. act is a plain function pointer, so its lambda can capture nothing and
// gets the animator and the world as arguments.
struct ConditionCase {
    const char* name;
    void (*act)(Animator*, engine::World&);
    const char* expected;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, LeadToTheirState) {
    GetParam().act(animator, world);
    world.Step(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"Nothing", [](Animator*, engine::World&) {}, "Idle"},
        ConditionCase{"Trigger", [](Animator* a, engine::World&) { a->SetTrigger("Attack"); }, "Attack"},
        ConditionCase{"ResetTrigger",
                      [](Animator* a, engine::World&) {
                          a->SetTrigger("Attack");
                          a->ResetTrigger("Attack");
                      },
                      "Idle"},
        ConditionCase{"BoolTrue", [](Animator* a, engine::World&) { a->SetBool("Scare", true); }, "Scared"},
        ConditionCase{"BoolBackToFalse",
                      [](Animator* a, engine::World& w) {
                          a->SetBool("Scare", true);
                          // This step enters Scared; without it the bool would be false again
                          // before any transition saw it, and ending in Idle would prove nothing.
                          w.Step(FRAME);
                          a->SetBool("Scare", false);
                      },
                      "Idle"},
        ConditionCase{"FloatGreater", [](Animator* a, engine::World&) { a->SetFloat("Speed", 1.0f); }, "Walk"},
        ConditionCase{"FloatLess",
                      [](Animator* a, engine::World& w) {
                          a->SetFloat("Speed", 1.0f);
                          w.Step(FRAME);
                          a->SetFloat("Speed", -1.0f);
                      },
                      "Idle"},
        ConditionCase{"IntEquals", [](Animator* a, engine::World&) { a->SetInteger("Hand", 2); }, "Wave"},
        ConditionCase{"IntOther", [](Animator* a, engine::World&) { a->SetInteger("Hand", 3); }, "Idle"},
        ConditionCase{"WrongTypeIgnored", [](Animator* a, engine::World&) { a->SetFloat("Scare", 1.0f); },
                      "Idle"}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AnyStateBoolDoesNotRestartItsStateEveryFrame) {
    auto clip = std::make_shared<AnimationClip>(1.0f);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Scare").AddState("Idle").AddState("Scared", clip);
    c->AddAnyStateTransition("Scared").WhenBool("Scare", true).SetCanTransitionToSelf(false);
    animator->SetController(c);
    animator->SetBool("Scare", true);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(animator->IsInState("Scared"));
    // Thirty frames on a 1 s clip give 0.5; a restart on every frame would hold the time near
    // zero.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventOnceInOrderAndGoesOnInTheNextState) {
    Record({"OnAttackHit", "TargetDie", "StopAttack", "Breathe"});
    engine::Time::maximumDeltaTime = 5.0f;
    animator->SetTrigger("Attack");
    world.Step(2.0f);  // 0.5 s of attack, then 1.5 s of Idle: two breaths
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie", "StopAttack", "Breathe", "Breathe"}));
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Idle gets 1.5 s of a 1 s clip: Breathe falls at 0.25 and 1.25 s, and normalized time counts
    // whole loops instead of wrapping at 1.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryLoop) {
    Record({"Start", "FootL", "FootR"});
    animator->SetFloat("Speed", 1.0f);
    world.RunSeconds(3.0f);
    const Log loop = {"Start", "FootL", "FootR"};
    Log expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
    // Start sits at time 0 and fires on entering the state. The one due at exactly 3.0 s opens the
    // fourth loop, so it is not among these nine entries; the long step below fires it.
    EXPECT_EQ(log, expected);
    engine::Time::maximumDeltaTime = 5.0f;
    world.Step(3.0f);
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), loop.begin(), loop.end());
    EXPECT_EQ(log, expected);
}

struct FreezeCase {
    const char* name;
    void (*freeze)(Animator*, bool frozen);
};

class AnimatorFreeze : public AnimatorTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(AnimatorFreeze, HoldsThePoseAndTheEvents) {
    Record({"OnAttackHit", "StopAttack"});
    animator->SetTrigger("Attack");
    world.RunSeconds(0.1f);
    GetParam().freeze(animator, true);
    const float y = hand->LocalPosition().y;
    // A tenth of a second is a fifth of the 0.5 s clip, so the hand has risen from 0 to 0.2; the
    // hit at 0.2 s is still ahead.
    EXPECT_NEAR(y, 0.2f, 1e-3f);
    world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, y);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_TRUE(log.empty());
    GetParam().freeze(animator, false);
    // 0.1 s before the freeze and 0.4 s after it make the full 0.5 s; frozen time must not count.
    world.RunSeconds(0.4f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(log, (Log{"OnAttackHit", "StopAttack"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorFreeze,
    ::testing::Values(FreezeCase{"PlaybackSpeed", [](Animator* a, bool f) { a->speed = f ? 0.0f : 1.0f; }},
                      FreezeCase{"TimeScale",
                                 [](Animator*, bool f) { engine::Time::timeScale = f ? 0.0f : 1.0f; }}),
    [](const ::testing::TestParamInfo<FreezeCase>& info) { return std::string(info.param.name); });

// Where nothing is drawn, a draw-only controller keeps its clock, states and
// events exactly, and only its pose waits until drawing resumes.
TEST_F(AnimatorTest, UndrawnDrawOnlyControllerKeepsItsTimingButWritesNoPose) {
    controller->SetDrawOnly();
    world.GetSystem<engine::AnimationSystem>()->drawn = false;
    Record({"OnAttackHit", "TargetDie", "StopAttack"});
    animator->SetTrigger("Attack");
    world.RunFrames(12);  // 0.2 s: the hit is due exactly now
    EXPECT_EQ(log, (Log{"OnAttackHit"}));
    // After 29 frames a drawn hand would be near 0.97 and the blade hidden; both must still have
    // their starting pose.
    world.RunFrames(17);
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_EQ(hand->LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(blade->gameObject()->activeSelf());
    world.GetSystem<engine::AnimationSystem>()->drawn = true;
    // The first drawn step is also the one that ends the attack: its final pose must still be
    // written, though Idle, which moves nothing, takes over.
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie", "StopAttack"}));
    EXPECT_NEAR(hand->LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_FALSE(blade->gameObject()->activeSelf());
}

// Turning drawing off is not enough to hold the pose back: the controller must be marked draw-only
// too.
TEST_F(AnimatorTest, UndrawnControllerThatIsNotDrawOnlyStillPoses) {
    world.GetSystem<engine::AnimationSystem>()->drawn = false;
    animator->SetTrigger("Attack");
    world.RunSeconds(0.1f);
    EXPECT_NEAR(hand->LocalPosition().y, 0.2f, 1e-3f);
}

TEST_F(AnimatorTest, HalfSpeedTakesTwiceAsLong) {
    animator->speed = 0.5f;
    animator->SetTrigger("Attack");
    world.RunSeconds(0.9f);
    EXPECT_TRUE(animator->IsInState("Attack"));
    world.RunSeconds(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultStateAndValues) {
    animator->SetFloat("Speed", 1.0f);
    animator->SetInteger("Hand", 5);
    world.RunSeconds(0.5f);
    ASSERT_TRUE(animator->IsInState("Walk"));
    // The trigger is left pending: if Rebind kept it, the zero-length Evaluate below could start
    // the attack.
    animator->SetTrigger("Attack");
    animator->Rebind();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), -1.0f);
    EXPECT_EQ(animator->GetInteger("Hand"), 1);
    EXPECT_FALSE(animator->GetBool("Attack"));
    animator->Evaluate(0.0f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, HandlerThatHidesTheObjectEndsTheFrameAndShowingItAgainStartsAfresh) {
    Record({"OnAttackHit", "StopAttack"});
    animator->AddEventHandler("TargetDie", [this] {
        log.emplace_back("TargetDie");
        body->SetActive(false);
    });
    engine::Time::maximumDeltaTime = 5.0f;
    animator->SetTrigger("Attack");
    // The step covers the whole attack, but TargetDie at 0.3 s hides the object, so StopAttack at
    // 0.5 s must not follow.
    world.Step(1.0f);
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie"}));
    world.RunSeconds(1.0f);
    EXPECT_EQ(log.size(), 2u);
    // Showing the object puts it back in Idle at once, with no step in between; its handlers stay
    // registered, as the second attack shows.
    body->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("Attack");
    world.RunSeconds(0.5f);
    EXPECT_EQ(log, (Log{"OnAttackHit", "TargetDie", "OnAttackHit", "TargetDie"}));
}

TEST_F(AnimatorTest, PlayPartWaySkipsTheEventsBeforeThatPoint) {
    Record({"OnAttackHit", "TargetDie", "StopAttack"});
    // Half of the 0.5 s clip is 0.25 s: the hit at 0.2 s is behind, TargetDie and StopAttack are
    // ahead.
    animator->Play("Attack", 0.5f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(log, (Log{"TargetDie", "StopAttack"}));
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnValues) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::GameObject::Create("Hand", other->transform());
    Animator* second = other->AddComponent<Animator>();
    second->SetController(controller);
    animator->SetFloat("Speed", 1.0f);
    world.Step(FRAME);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_TRUE(second->IsInState("Idle"));
    EXPECT_FLOAT_EQ(second->GetFloat("Speed"), -1.0f);
}

// Swapping the controller takes over like a change of state: the rest of
// the frame's events and handlers belong to a controller the swap freed.
TEST_F(AnimatorTest, HandlerThatSwapsTheControllerEndsTheOldClipsEvents) {
    animator->AddEventHandler("OnAttackHit",
                              [this] { animator->SetController(std::make_shared<AnimatorController>()); });
    // Registered after the swap, so OnAttackHit has two handlers: the empty log shows that the
    // second one is skipped, as well as TargetDie at 0.3 s.
    Record({"OnAttackHit", "TargetDie", "StopAttack"});
    controller.reset();  // the animator holds the only reference
    engine::Time::maximumDeltaTime = 5.0f;
    animator->SetTrigger("Attack");
    world.Step(0.4f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST_F(AnimatorTest, HandlerOfADestroyedAnimatorIsNotCalled) {
    int calls = 0;
    animator->AddEventHandler("OnAttackHit", [&] { ++calls; });
    animator->SetTrigger("Attack");
    // The attack has begun and its hit is still due, so a handler that outlived the animator would
    // be called within the second that follows.
    world.Step(FRAME);
    engine::Destroy(body);
    world.RunSeconds(1.0f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
