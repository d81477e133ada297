/*
 * Pins down the order in which the engine calls a component's lifecycle methods, and when objects
 * can no longer be found. Probe components append an entry per call to one shared log. The tests
 * build objects, advance the fixture's World by steps, and compare the log with the exact sequence
 * expected. Many clear the log after a first step, so that only the behaviour under test remains
 * in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Outlives the single test, so SetUp has to empty it before the next one.
std::vector<std::string> calls;

// Logs each call as its id plus the method name, such as "a.Awake", so the log shows the order
// between components as well as within one.
class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string id) : id(std::move(id)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    World world;
};

TEST_F(LifecycleTest, SceneBuildAwakesAfterFieldsAreSetThenStartsBeforeFirstUpdate) {
    std::string seenAtAwake;
    // Copies field at the moment of Awake. Had Awake run inside AddComponent, before the builder's
    // assignment, the copy would read "unset".
    class Reader : public Component {
    public:
        std::string* out;
        std::string field = "unset";
        explicit Reader(std::string* out) : out(out) {}
        void Awake() override { *out = field; }
    };
    world.RegisterScene("S", [&] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Probe>("a");
        a->AddComponent<Reader>(&seenAtAwake)->field = "set by builder";
    });
    world.LoadScene("S");
    // After this step the objects are awake and enabled but not started. Start comes in the next
    // step, just ahead of the first Update.
    world.Step(1 / 60.f);
    EXPECT_EQ(seenAtAwake, "set by builder");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveChildAwakesOnlyWhenFirstActivated) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    // Made inactive before the probe is added, so two whole frames pass without even an Awake.
    child->SetActive(false);
    child->AddComponent<Probe>("c");
    world.RunFrames(2);
    EXPECT_TRUE(calls.empty());

    // Awake and OnEnable run within SetActive itself, with no step in between; Start waits for the
    // next frame.
    child->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildAndReactivationDoesNotAwakeOrStartAgain) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>("c");
    world.Step(1 / 60.f);
    calls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own switch and stays true, while activeInHierarchy turns false
    // with the parent.
    EXPECT_TRUE(child->activeSelf());
    // This step must log nothing: the expected list has no Update between OnDisable and OnEnable.
    world.Step(1 / 60.f);
    parent->SetActive(true);
    world.Step(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherStartsNorUpdatesUntilEnabled) {
    auto* o = GameObject::Create("O");
    Probe* p;
    {
        // Within the build scope the probe can be disabled before it gets its OnEnable, so the log
        // then holds Awake alone.
        World::BuildScope scope;
        p = o->AddComponent<Probe>("p");
        p->SetEnabled(false);
    }
    world.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake"}));
    p->SetEnabled(true);
    world.Step(1 / 60.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToFrameEndAndHandlesThenReadNone) {
    auto* o = GameObject::Create("O");
    auto* child = GameObject::Create("Child", o->transform());
    Probe* p = child->AddComponent<Probe>("p");
    // One handle is for the object and one for a component on its child, to show that destroying
    // the parent empties both.
    Ref<GameObject> ref(o);
    Ref<Probe> probeRef(p);
    world.Step(1 / 60.f);
    calls.clear();

    class Killer : public Component {
    public:
        GameObject* victim = nullptr;
        bool sawVictimAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            Destroy(victim);
            // A handle made right after the request still resolves, because the object stays until
            // the frame ends.
            sawVictimAfterDestroy = Ref<GameObject>(victim).Get() != nullptr;
            victim = nullptr;
        }
    };
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    killer->victim = o;
    world.Step(1 / 60.f);  // Start
    world.Step(1 / 60.f);  // Update destroys
    EXPECT_TRUE(killer->sawVictimAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // The update that ran before the destroy request still counts; then it goes.
    EXPECT_EQ(calls.back(), "p.OnDestroy");
    // The object is disabled first and destroyed second, and nothing is logged for it after that.
    EXPECT_EQ(calls[calls.size() - 2], "p.OnDisable");
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    auto* o = GameObject::Create("O");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    // 0.45 s falls short of the 0.5 s delay; the further 0.1 s brings the total to 0.55 s.
    world.RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    world.RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, StaleHandleDoesNotResolveToAReusedSlot) {
    auto* a = GameObject::Create("A");
    Ref<GameObject> stale(a);
    Destroy(a);
    world.Step(1 / 60.f);
    auto* b = GameObject::Create("B");  // likely takes the freed slot
    // Even if b now sits in a's slot, the old handle must read as empty and not as b.
    EXPECT_FALSE(stale);
    EXPECT_EQ(Ref<GameObject>(b)->name, "B");
}

TEST_F(LifecycleTest, SceneLoadDestroysAllButSurvivors) {
    world.RegisterScene("One", [] {
        auto* keep = GameObject::Create("Keep");
        GameObject::Create("KeepChild", keep->transform());
        // Only the parent is marked; KeepChild survives because it hangs below it.
        DontDestroyOnLoad(keep);
        GameObject::Create("Gone");
    });
    world.RegisterScene("Two", [] { GameObject::Create("Fresh"); });
    world.LoadScene("One");
    world.Step(1 / 60.f);
    auto op = world.LoadSceneAsync("Two");
    // The load is carried out by the next step, so it cannot be done yet.
    EXPECT_FALSE(op->isDone);
    world.Step(1 / 60.f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.ActiveSceneName(), "Two");
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_NE(GameObject::Find("Keep/KeepChild"), nullptr);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(LifecycleTest, FindsByNameAndTagOnlyAmongActiveObjects) {
    auto* a = GameObject::Create("Crew");
    a->tag = "Crewmate";
    auto* b = GameObject::Create("Crew2");
    b->tag = "Crewmate";
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Crewmate"), a);
    // Crew2 has the same tag but is inactive, so one object is found, not two.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Crewmate").size(), 1u);
    EXPECT_EQ(GameObject::Find("Crew2"), nullptr);
}

TEST_F(LifecycleTest, GetComponentInChildrenAndParent) {
    auto* root = GameObject::Create("R");
    auto* mid = GameObject::Create("M", root->transform());
    auto* leaf = GameObject::Create("L", mid->transform());
    Probe* p = leaf->AddComponent<Probe>("p");
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
    // The search upward begins at the object itself, so leaf finds its own probe.
    EXPECT_EQ(leaf->GetComponentInParent<Probe>(), p);
    EXPECT_EQ(mid->GetComponent<Probe>(), nullptr);
    leaf->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    // Passing true takes inactive objects into the search as well.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
}

// Components with nothing to do per frame drop out of the frame's calls; the
// rest keep their creation order, and one added during an Update joins them.
class Quiet : public Component {};

class Spawner : public Probe {
public:
    using Probe::Probe;
    void Update() override {
        Probe::Update();
        // The pointer doubles as a flag: one probe is added on the first Update and none after.
        if (!spawned) spawned = gameObject()->AddComponent<Probe>("late");
    }
    Probe* spawned = nullptr;
};

TEST_F(LifecycleTest, FrameCallsKeepCreationOrderWhenQuietComponentsDropOut) {
    auto* o = GameObject::Create("O");
    o->AddComponent<Probe>("a");
    o->AddComponent<Quiet>();
    o->AddComponent<Spawner>("b");
    o->AddComponent<Quiet>();
    o->AddComponent<Probe>("c");
    world.Step(0.1f);
    // The step before this one already added "late" during b's Update. What is left to see is its
    // Start, ahead of the whole next frame's updates, and its place after c.
    calls.clear();
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "a.Update", "b.Update", "c.Update", "late.Update",
                                               "a.Update", "b.Update", "c.Update", "late.Update"}));
}

}  // namespace
