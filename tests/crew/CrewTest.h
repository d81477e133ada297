/*
 * Builds the worlds the crew tests run in. CrewTest sets up the engine systems and the manager;
 * CrewLevelTest adds a hunt level and assembles crewmates, stations and death objects by hand,
 * filling the fields a scene would fill. The order of calls matters: MakeLevel comes first because
 * MakeCrewmate counts into level, then come stations and crewmates, then Run, which starts the
 * game. After that, time passes in fixed frames through Step and Seconds, so results do not depend
 * on the machine's speed.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/AnimationSystem.h"
#include "engine/core/Animator.h"
#include "engine/core/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/PrefStore.h"
#include "engine/services/ScopedPlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/crew/DieObj.h"
#include "game/crew/Ghost.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/TaskObject.h"

// A world with physics, navigation, tweens and animation, an in-memory
// preference store and a GameManager whose start routine stays off.
class CrewTest : public ::testing::Test {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    // Members are destroyed in reverse order, so the world and its objects go before the
    // preferences. Keep prefs ahead of world.
    engine::ScopedPlayerPrefs prefs{engine::PrefStore::Open("")};
    engine::World world;
    game::GameManager* manager = nullptr;

    CrewTest() {
        // The systems come before the first object, so they are there for components added later.
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::NavMesh>();
        world.AddSystem<engine::TweenManager>();
        world.AddSystem<engine::AnimationSystem>();
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        manager = root->AddComponent<game::GameManager>();
        // Disabling it does not stop direct calls: tests still use its fields and StartGame.
        // DontDestroyOnLoad below keeps the pointer valid when a test goes to another scene.
        manager->SetEnabled(false);
        engine::DontDestroyOnLoad(root);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(DT);
    }
    void Seconds(float seconds) { world.RunSeconds(seconds, DT); }

    static engine::GameObject* Hidden(const char* name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        // Created first and then switched off, so components added afterwards join an inactive
        // object.
        object->SetActive(false);
        return object;
    }

    // A ghost waiting under `parent` (none: in the open) with its task bar.
    static game::Ghost* MakeGhost(engine::Transform* parent, float moveSpeed) {
        engine::GameObject* object = Hidden("Ghost", parent);
        auto* ghost = object->AddComponent<game::Ghost>();
        ghost->moveSpeed = moveSpeed;
        ghost->canvasTask = Hidden("CanvasTask", object->transform());
        ghost->sliderTask = ghost->canvasTask->AddComponent<engine::Slider>();
        return ghost;
    }

    // A renderer drawing with `slots` shared white materials.
    static engine::MeshRenderer* Renderer(const char* name, engine::Transform* parent, int slots = 1) {
        auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
        // A new material for each slot, so pointer comparisons can tell slots apart and tinting
        // one leaves the others white.
        for (int i = 0; i < slots; ++i)
            renderer->sharedMaterials.push_back(std::make_shared<engine::Material>());
        return renderer;
    }
};

// The hunt level around a handful of crewmates: a floor to walk on, the level
// manager, the main camera with its rig, and crewmates built the way the
// scene builds them.
class CrewLevelTest : public CrewTest {
protected:
    game::LevelManager* level = nullptr;
    game::CameraControl* rig = nullptr;
    engine::GameObject* player = nullptr;

    // Level number; the colours the crew draws from.
    void MakeLevel(int number, std::vector<glm::vec4> colours) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        auto* walkable = floor->AddComponent<engine::NavMeshSource>();
        // The box is 0.2 high around y = -0.1, so its top lies at y = 0, the height the tests use
        // for stations and crewmates. It reaches 20 units from the origin in x and z, and beyond
        // that there is no floor.
        walkable->center = {0.0f, -0.1f, 0.0f};
        walkable->size = {40.0f, 0.2f, 40.0f};

        player = engine::GameObject::Create("Player");
        player->transform()->SetPosition({0.0f, 0.0f, -15.0f});
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        rig = camera->AddComponent<game::CameraControl>();

        level = engine::GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
        level->level = number;
        // MakeCrewmate raises this by one for each crewmate, so the count matches the scene when
        // the level starts.
        level->numCrewmate = 0;
        // A crewmate takes its colour out of this list for good, so pass at least one per
        // crewmate.
        level->colorCrewmates = std::move(colours);
        manager->currentLevelTakeKey = number;  // no key draw
    }

    // timeToDone is in seconds. percent is a share of the whole, where 1 means all work done, so
    // 0.25 is a quarter.
    game::TaskObject* Station(glm::vec3 at, float timeToDone, float percent) {
        engine::GameObject* object = engine::GameObject::Create("Task");
        object->transform()->SetPosition(at);
        auto* task = object->AddComponent<game::TaskObject>();
        task->timeToDone = timeToDone;
        task->percent = percent;
        return task;
    }

    // The order of tasks is the route, and a station may appear in it twice. The crewmate draws
    // its colour and hat only once the world steps, so a test can still clear or replace parts
    // between this call and Run.
    game::Crewmate* MakeCrewmate(glm::vec3 at, std::vector<game::TaskObject*> tasks, float moveSpeed = 2.5f) {
        engine::World::BuildScope scope;
        level->numCrewmate += 1;
        engine::GameObject* root = engine::GameObject::Create("Crewmate");
        root->tag = game::Constant::TAG_CREWMATE;
        root->transform()->SetPosition(at);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // The NavMeshAgent moves the crewmate. A kinematic body takes part in triggers without
        // being pushed about.
        body->isKinematic = true;
        body->useGravity = false;
        auto* hull = root->AddComponent<engine::CapsuleCollider>();
        hull->radius = 0.3f;
        hull->height = 1.2f;
        // 0.6 is half of 1.2, which puts the hull's foot at the root's own height, on the floor.
        hull->center = {0.0f, 0.6f, 0.0f};
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        // The agent stops this far from its goal, so a station 0.2 or 0.3 away is worked without a
        // walk.
        agent->stoppingDistance = 0.5f;
        auto* crewmate = root->AddComponent<game::Crewmate>();
        engine::Transform* t = root->transform();

        crewmate->moveSpeed = moveSpeed;
        crewmate->meshAgent = agent;
        for (game::TaskObject* task : tasks) crewmate->listTask.push_back(task);
        crewmate->mAnim = root->AddComponent<engine::Animator>();
        crewmate->mAnim->SetController(Controller());
        crewmate->bodyRender = Renderer("Body", t, 2);
        crewmate->backPack = Renderer("BackPack", t);

        engine::GameObject* radar = engine::GameObject::Create("Radar", t);
        auto* sight = radar->AddComponent<engine::SphereCollider>();
        // The trigger is the crewmate's sight: a body inside it is a body seen. As a child of the
        // root it moves along, and the lights change its radius.
        sight->isTrigger = true;
        sight->radius = game::Constant::RADIUS_RADAR_LIGHT_ON;
        crewmate->radar = sight;

        crewmate->canvasTask = Hidden("CanvasTask", t);
        crewmate->sliderTask = crewmate->canvasTask->AddComponent<engine::Slider>();
        crewmate->canvasHUD = Hidden("CanvasHUD", t)->transform();
        // The button stays active itself; the hidden canvas above it decides whether it shows.
        crewmate->buttonKill =
            engine::GameObject::Create("ButtonKill", crewmate->canvasHUD.Get())->AddComponent<game::ButtonKill>();
        crewmate->canvasScare = Hidden("CanvasScare", t)->transform();
        crewmate->waterEffect = Hidden("Water", t);
        crewmate->trail = Hidden("Trail", t);
        crewmate->lightPoint = Hidden("LightPoint", t);
        for (int n = 0; n < game::Crewmate::NUM_HATS; ++n)
            crewmate->listHats.push_back(Hidden(std::to_string(n).c_str(), t));
        // The ghost waits as a child with the same walking speed. A kill that releases it takes it
        // off this parent.
        crewmate->mGhost = MakeGhost(t, moveSpeed);
        // A kill switches the crewmate's object off, and children go inactive with their parent,
        // so the death object has to live elsewhere to be seen.
        crewmate->dieObj = MakeDeathObject();
        return crewmate;
    }

    // The crewmate's own death object, outside its hierarchy.
    engine::GameObject* MakeDeathObject() {
        engine::GameObject* root = Hidden("DieObj", nullptr);
        auto* death = root->AddComponent<game::DieObj>();
        death->bodyRender = Renderer("Body", root->transform(), 2);
        death->bodyRender_1 = Renderer("Body_1", root->transform());
        death->backPack = Renderer("BackPack", root->transform());
        death->backPack_1 = Renderer("BackPack_1", root->transform());
        death->blood = engine::GameObject::Create("Blood", root->transform());
        engine::GameObject* found = engine::GameObject::Create("Body", root->transform());
        // This is the part a radar meets. Its trigger is only 0.1 wide in radius, so being seen
        // depends almost wholly on the radar's own size.
        found->tag = game::Constant::TAG_BODY;
        auto* volume = found->AddComponent<engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 0.1f;
        auto* body = found->AddComponent<game::Body>();
        body->canvasHUD = Hidden("CanvasHUD", found->transform())->transform();
        body->buttonBroom =
            engine::GameObject::Create("ButtonBroom", body->canvasHUD.Get())->AddComponent<game::ButtonBroom>();
        return root;
    }

    // The level waits for the start button; this presses it.
    void Run() {
        // One frame lets the components start before StartGame sets them going.
        Step();
        manager->StartGame();
    }

    static engine::GameObject* BodyOf(const game::Crewmate* crewmate) {
        return crewmate->dieObj->transform()->Find("Body")->gameObject();
    }
    // Reads 1 while the crewmate walks and -1 once it stands at its last station.
    static float Speed(const game::Crewmate* crewmate) {
        return crewmate->mAnim->GetFloat(game::Constant::ANIM_SPEED);
    }
    // Leaves out y, so a small height offset between agent and floor does not count as distance.
    static float GroundDistance(glm::vec3 a, glm::vec3 b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

private:
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        // Built on first use and shared by the crewmates; it is const, so one of them cannot
        // change it for another.
        static const auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>();
            c->AddFloat(std::string(game::Constant::ANIM_SPEED));
            c->AddTrigger(std::string(game::Constant::ANIM_SUPRIE));
            c->AddState("Idle");
            return c;
        }();
        return controller;
    }
};
