#include "content/scenes/HuntScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelData.h"
#include "content/levels/LevelShelf.h"
#include "content/models/Bodies.h"
#include "content/models/CrewFigure.h"
#include "content/models/Effects.h"
#include "content/models/Markers.h"
#include "content/scenes/CameraFraming.h"
#include "content/scenes/HuntFeel.h"
#include "content/scenes/HuntHud.h"
#include "content/scenes/PauseView.h"
#include "content/scenes/TreasurePopupView.h"
#include "content/scenes/TreasureView.h"
#include "content/ship/ShipLight.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "game/core/Constant.h"
#include "game/core/GameManager.h"
#include "game/core/Sfx.h"
#include "game/core/SunDimmer.h"
#include "game/crew/Body.h"
#include "game/crew/Crewmate.h"
#include "game/crew/DieObj.h"
#include "game/crew/Ghost.h"
#include "game/hunt/ButtonBroom.h"
#include "game/hunt/ButtonKill.h"
#include "game/hunt/CameraControl.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/LevelManager.h"
#include "game/hunt/Player.h"
#include "game/hunt/TaskObject.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;

// The follow offset: tilted well down, and in a portrait window far enough
// back that the room around a player in its middle shows whole, up to the
// tops of its near corners (rooms are 10 across with walls 1.2 high, see
// data/ship.json); landscape keeps the nearer view.
constexpr float CAMERA_ANGLE = 58.0f;
constexpr float CAMERA_ELEVATION = 60.0f;
constexpr float CAMERA_NEAREST = 11.1f;
constexpr glm::vec3 CAMERA_KEEP_IN_VIEW{5.2f, 1.2f, -5.2f};
// Below the camera's eye line by the firework's own lift, a few units out.
constexpr glm::vec3 FIREWORK_IN_VIEW{0.0f, -2.5f, 5.0f};

// A ghost floats straight through the walls at this share of its crewmate's
// walking speed, as it works at half its pace.
constexpr float GHOST_PACE = 0.5f;

void Pose(Transform* t, const glm::vec3& pos, const glm::vec3& euler) {
    t->SetPosition(pos);
    t->SetEulerAngles(euler);
}

void BuildLight() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(ShipLight::SUN_EULER);
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = ShipLight::SUN_INTENSITY;
    sun->AddComponent<game::SunDimmer>();
}

game::CameraControl* BuildCamera() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    auto* rig = eye->AddComponent<game::CameraControl>();
    rig->angle = CAMERA_ANGLE;
    auto* framing = eye->AddComponent<CameraFraming>();
    framing->camera = eye->GetComponent<engine::Camera>();
    framing->rig = rig;
    framing->keepInView = CAMERA_KEEP_IN_VIEW;
    framing->nearest = CAMERA_NEAREST;
    framing->elevation = CAMERA_ELEVATION;
    // The money firework bursts in the middle of the view, ahead of the lens.
    GameObject* firework = Effects::Build(Effect::Firework, eye->transform(), "FireworkMoney");
    firework->transform()->SetLocalPosition(FIREWORK_IN_VIEW);
    firework->SetActive(false);
    rig->fireworkMoney = firework;
    return rig;
}

// The stations of one of the ship's room pieces, in their shipped order.
std::vector<game::TaskObject*> RoomTasks(int index) {
    game::GameManager* gm = game::GameManager::Instance;
    if (!gm || index < 0 || static_cast<size_t>(index) >= gm->listRoom.size() || !gm->listRoom[index]) return {};
    return gm->listRoom[static_cast<size_t>(index)]->GetComponentsInChildren<game::TaskObject>(true);
}

// The level's stations, tuned for this level.
std::vector<engine::Ref<game::TaskObject>> Stations(const LevelData& data) {
    std::vector<engine::Ref<game::TaskObject>> out;
    for (const StationInfo& s : data.stations) {
        game::TaskObject* task = nullptr;
        if (s.room >= 0 && static_cast<size_t>(s.room) < data.listRoom.size()) {
            const auto tasks = RoomTasks(data.listRoom[static_cast<size_t>(s.room)].index);
            if (s.station >= 0 && static_cast<size_t>(s.station) < tasks.size()) task = tasks[static_cast<size_t>(s.station)];
        }
        if (task) {
            task->timeToDone = s.timeToDone;
            task->percent = s.percent;
        } else {
            engine::Debug::LogWarning("level %d: station %d of room %d is missing", data.level, s.station, s.room);
        }
        out.push_back(task);
    }
    return out;
}

game::Player* BuildPlayer(const LevelData& data, engine::Joystick* joystick) {
    FigureParts parts = CrewFigure::Build(FigureRole::Player, ui::Palette::KILLER);
    GameObject* root = parts.root;
    root->name = "Player";
    Pose(root->transform(), data.player.pos, data.player.rotate);

    auto* player = root->AddComponent<game::Player>();
    player->mBody = parts.body;
    player->joystick = joystick;
    // Move multiplies the speed by the physics step.
    player->speed = FigureParts::PLAYER_WALK_SPEED / engine::Time::fixedDeltaTime;
    player->color = ui::Palette::KILLER;
    player->bodyRender = parts.bodyRender;
    player->backPack = parts.backPack;
    player->handAnim = parts.handAnim;
    player->bodyAnim = parts.bodyAnim;
    // Off until play starts: a physics step can come before the player's
    // first Update, and would take a key lying within reach of the start.
    parts.radar->SetEnabled(false);
    player->radar = parts.radar;
    player->trail = parts.trail;
    player->clipSteps = {SoundBank::Clip(SoundId::Step1), SoundBank::Clip(SoundId::Step2)};
    auto* steps = root->AddComponent<engine::AudioSource>();
    steps->playOnAwake = false;
    player->stepSource = steps;
    player->broom_1 = parts.broom_1;
    player->broom_2 = parts.broom_2;
    player->weaponRoot = parts.weaponRoot;
    player->hatRoot = parts.hatRoot;
    player->petRoot = parts.petRoot;
    const HuntHud::BroomBar bar = HuntHud::BuildBroomBar(parts.hudAnchor);
    player->canvasBroomProcess = bar.canvas;
    player->sliderBroom = bar.slider;
    player->smokeBroom = parts.smokeBroom;
    player->lightPoint = parts.lightPoint;
    player->effectKey = parts.effectKey;
    for (GameObject* hidden : {parts.trail, parts.broom_1, parts.broom_2, parts.smokeBroom, parts.lightPoint,
                               parts.effectKey})
        if (hidden) hidden->SetActive(false);
    return player;
}

// The death object: DieObj on its root, Body on its findable part.
GameObject* BuildDeath(const std::string& name, const glm::vec4& colour) {
    const DeathParts parts = Bodies::BuildDeath(colour);
    parts.root->name = name;
    auto* death = parts.root->AddComponent<game::DieObj>();
    death->bodyRender = parts.bodyRender;
    death->bodyRender_1 = parts.bodyRender_1;
    death->backPack = parts.backPack;
    death->backPack_1 = parts.backPack_1;
    death->blood = parts.blood;
    death->splat = HuntFeel::Splat(parts.splat);
    death->color = colour;
    auto* body = parts.body->AddComponent<game::Body>();
    const HuntHud::BodyDisplays hud = HuntHud::BuildBroomButton(parts.hudAnchor);
    body->canvasHUD = hud.canvasHUD;
    body->buttonBroom = hud.buttonBroom;
    return parts.root;
}

// The player has to find a body lying from the start before the crew does:
// an arrow over it, and a marker at the screen's edge while it is off
// screen. Both go with the findable part when it is swept away.
void BuildPlacedBody(const LevelData& data, size_t index, Transform* markers) {
    const BodyInfo& info = data.bodies[index];
    const std::string name = "Body" + std::to_string(index + 1);
    GameObject* death = BuildDeath(name, info.color);
    Pose(death->transform(), info.pos, info.rotate);
    death->GetComponent<game::DieObj>()->isActive = true;
    Transform* found = death->GetComponentInChildren<game::Body>()->transform();
    Markers::BuildBodyArrow(found);
    HuntHud::BuildEdgeMarker(markers, name + "Marker", found, {0.0f, 0.3f, 0.0f},
                             {.colour = ui::Palette::BODY_MARK, .sign = "!", .size = 100.0f});
}

}  // namespace

game::Crewmate* HuntScene::BuildCrewmate(const CrewmateInfo& info, const std::string& name,
                                         const std::vector<engine::Ref<game::TaskObject>>& route,
                                         Transform* markers) {
    FigureParts parts = CrewFigure::Build(FigureRole::Crewmate, glm::vec4(1.0f));
    GameObject* root = parts.root;
    root->name = name;
    Pose(root->transform(), info.pos, info.rotate);

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = info.moveSpeed;
    agent->stoppingDistance = info.stoppingDistance;
    agent->radius = FigureParts::RADIUS;
    agent->height = FigureParts::HEIGHT;

    auto* crewmate = root->AddComponent<game::Crewmate>();
    crewmate->mAnim = parts.bodyAnim;
    crewmate->listTask = route;
    crewmate->moveSpeed = info.moveSpeed;
    crewmate->meshAgent = agent;
    const HuntHud::CrewDisplays hud = HuntHud::BuildCrewDisplays(parts.hudAnchor);
    crewmate->canvasTask = hud.canvasTask;
    crewmate->canvasHUD = hud.canvasHUD;
    crewmate->canvasScare = hud.canvasScare;
    crewmate->buttonKill = hud.buttonKill;
    crewmate->sliderTask = hud.sliderTask;
    crewmate->waterEffect = parts.waterEffect;
    crewmate->trail = parts.trail;
    crewmate->bodyRender = parts.bodyRender;
    crewmate->backPack = parts.backPack;
    crewmate->makeHat = parts.makeHat;
    crewmate->radar = parts.radar;
    Markers::BuildSightRing(parts.radar, parts.bodyRender);
    if (markers)
        HuntHud::BuildEdgeMarker(markers, name + "Marker", root->transform(), {0.0f, FigureParts::HEIGHT * 0.5f, 0.0f},
                                 {.colour = ui::Palette::WHITE, .tint = parts.bodyRender});
    crewmate->lightPoint = parts.lightPoint;
    for (GameObject* hidden : {parts.waterEffect, parts.trail, parts.lightPoint})
        if (hidden) hidden->SetActive(false);

    GameObject* death = BuildDeath(root->name + "_Die", glm::vec4(1.0f));
    death->SetActive(false);
    crewmate->dieObj = death;

    const GhostParts look = Bodies::BuildGhost(ui::Palette::GHOST, root->transform());
    look.root->SetActive(false);
    auto* ghost = look.root->AddComponent<game::Ghost>();
    ghost->moveSpeed = info.moveSpeed * GHOST_PACE;
    const HuntHud::TaskBar bar = HuntHud::BuildTaskBar(look.hudAnchor);
    ghost->canvasTask = bar.canvas;
    ghost->sliderTask = bar.slider;
    crewmate->mGhost = ghost;
    return crewmate;
}

void HuntScene::Build(const LevelData& data) {
    game::Sfx::PlayMusic(game::Theme::Hunt);
    // Crewmates walk their routes through the player rather than shoving it
    // aside: the routes stay the ones the level was checked on, and nobody
    // blocks a doorway for good.
    engine::Physics::IgnoreLayerCollision(FigureParts::PLAYER_LAYER, FigureParts::CREW_LAYER);
    BuildLight();
    game::CameraControl* rig = BuildCamera();

    auto* level = GameObject::Create("LevelManager")->AddComponent<game::LevelManager>();
    level->level = data.level;
    level->numCrewmate = data.numCrewmate;
    level->bonusMoney = data.bonusMoney;
    level->colorCrewmates = data.colorCrewmates;
    level->listRoom = data.listRoom;
    level->hasLightOff = data.hasLightOff;

    TreasureView::Build(*HuntHud::BuildScreen(data.level));
    const HuntHud::Controls controls = HuntHud::BuildControls();
    PauseView::Build();
    Transform* markers = HuntHud::BuildMarkerCanvas();
    TreasurePopupView::Build();

    HuntFeel::Build(*rig, *BuildPlayer(data, controls.joystick));
    const auto stations = Stations(data);
    for (size_t i = 0; i < data.crewmates.size(); ++i) {
        std::vector<engine::Ref<game::TaskObject>> route;
        for (int32_t k : data.crewmates[i].listTask)
            if (k >= 0 && static_cast<size_t>(k) < stations.size() && stations[static_cast<size_t>(k)])
                route.push_back(stations[static_cast<size_t>(k)]);
        BuildCrewmate(data.crewmates[i], "Crewmate" + std::to_string(i + 1), route, markers);
    }
    for (size_t i = 0; i < data.bodies.size(); ++i) BuildPlacedBody(data, i, markers);
}

void HuntScene::Register(engine::World& world) {
    const auto shelf = std::make_shared<LevelShelf>();
    for (int number = 1; number <= game::Constant::MAX_LEVEL; ++number)
        world.RegisterScene(
            "Level_" + std::to_string(number), [shelf, number] { Build(*shelf->Level(number)); },
            [shelf, number] { return shelf->Level(number) != nullptr; });
}

}  // namespace content
