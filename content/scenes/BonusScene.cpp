/*
 * Builds the timed fruit level from code: light and camera, stage, interface, fruit pool, throwers
 * and player. The throwers' paths and the timing constants are kept in BonusScene, and the same
 * values set up the throwers, the fruit and the size of the pool, so these stay in step. Each
 * builder makes a figure or a prop, adds the game's component to it and fills that component's
 * fields with the parts. Nothing moves here: the components do that once the scene runs.
 */
#include "content/scenes/BonusScene.h"

#include <string>

#include "content/models/CrewFigure.h"
#include "content/models/FigureAnimations.h"
#include "content/models/Loot.h"
#include "content/models/ModelKit.h"
#include "content/scenes/BonusHud.h"
#include "content/scenes/PauseView.h"
#include "content/ship/Furniture.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "game/bonus/CrewmateBonus.h"
#include "game/bonus/Fruit.h"
#include "game/bonus/HandBonus.h"
#include "game/bonus/HandThrowFruit.h"
#include "game/bonus/LevelBonus.h"
#include "game/bonus/PlayerBonus.h"
#include "game/bonus/PoolFruit.h"
#include "game/core/GameManager.h"
#include "game/core/Sfx.h"

namespace content {
namespace {

using engine::GameObject;
using engine::MeshBuilder;
using engine::Transform;
using ui::Palette;

// The stage runs along +z from the player's lane to the throwers.
constexpr float STAGE_WIDTH = 9.0f;
constexpr float STAGE_NEAR = -7.0f;
constexpr float STAGE_FAR = 15.0f;
constexpr float WALL_HEIGHT = 2.5f;
constexpr float THROWER_SPEED = 1.2f;

// Behind and above the player, looking down the stage: the lane fills the
// width of a portrait screen, the throwers stand in its upper half.
constexpr glm::vec3 CAMERA_AT{0.0f, 3.6f, -5.4f};
// Degrees downward. From a height of 3.6 the middle of the view meets the floor 3.6 / tan 20,
// about 9.9, ahead, at z 4.5: between the player's lane at 0 and the nearest throwers at 8.5.
constexpr float CAMERA_PITCH = 20.0f;

// The reach sits at the height the fruit fly at, a little ahead of the player.
constexpr glm::vec3 REACH_AT{0.0f, 0.9f, 0.2f};

void BuildLightAndCamera() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>(engine::LightType::Directional)->intensity = 1.0f;

    GameObject* eye = GameObject::Create("Main Camera");
    // The tag marks this as the main camera for code that looks it up by tag.
    eye->tag = "MainCamera";
    eye->transform()->SetPosition(CAMERA_AT);
    eye->transform()->SetEulerAngles({CAMERA_PITCH, 0.0f, 0.0f});
    eye->AddComponent<engine::Camera>();
    game::GameManager* gm = game::GameManager::Instance;
    // Uses the game manager's sky when it has one. Without a manager, or with its sky unset, the
    // built-in one takes its place, so the level can be opened on its own.
    engine::RenderSettings::skybox = gm && gm->skyboxLightOn ? gm->skyboxLightOn : engine::Sky::LightsOn();
}

void BuildStage() {
    // From -7 to 15 this is 22, and the middle, where the floor and the side walls are centred,
    // lies at z 4.
    const float length = STAGE_FAR - STAGE_NEAR;
    GameObject* stage = GameObject::Create("Stage");
    Transform* t = stage->transform();
    ModelKit::Part("Floor", t, MeshBuilder::Plane(STAGE_WIDTH, length), ModelKit::Lit(Palette::DARK_GREY),
                   {0.0f, 0.0f, (STAGE_NEAR + STAGE_FAR) * 0.5f});
    // The lane the player slides in, and the throwers' strip at the far end.
    ModelKit::Part("Lane", t, MeshBuilder::Plane(2.0f * game::PlayerBonus::LANE_HALF_WIDTH + 1.0f, 1.4f),
                   ModelKit::Lit(Palette::GREY), {0.0f, 0.005f, 0.0f});
    // Covers z 7.8 to 12.2, so the three throwers' rows at 8.5, 10 and 11.5 all stand on it. Like
    // the lane, it lies 0.005 above the floor, as surfaces at one height would flicker through
    // each other.
    ModelKit::Part("Strip", t, MeshBuilder::Plane(STAGE_WIDTH - 1.0f, 4.4f), ModelKit::Lit(Palette::GREY),
                   {0.0f, 0.005f, 10.0f});
    const auto wall = ModelKit::Lit(Palette::WALL);
    ModelKit::Part("BackWall", t, MeshBuilder::Box({STAGE_WIDTH, WALL_HEIGHT, 0.2f}), wall,
                   {0.0f, WALL_HEIGHT * 0.5f, STAGE_FAR});
    // The side walls are centred on the floor's edges, at x -4.5 and 4.5.
    for (float side : {-1.0f, 1.0f})
        ModelKit::Part(side < 0 ? "WallLeft" : "WallRight", t, MeshBuilder::Box({0.2f, WALL_HEIGHT, length}), wall,
                       {side * STAGE_WIDTH * 0.5f, WALL_HEIGHT * 0.5f, (STAGE_NEAR + STAGE_FAR) * 0.5f});
    // Crates of fruit along the sides, out of the fruit's way.
    const PropData props[] = {{"Crate", {-3.8f, 0.0f, 9.0f}, {0.8f, 0.8f, 0.8f}, 10.0f},
                              {"Crate", {-3.8f, 0.8f, 9.1f}, {0.7f, 0.7f, 0.7f}, -15.0f},
                              {"Barrel", {3.8f, 0.0f, 11.0f}, {0.7f, 0.9f, 0.7f}, 0.0f},
                              {"Basket", {3.7f, 0.0f, 7.5f}, {0.7f, 0.5f, 0.7f}, 20.0f},
                              {"Crate", {-3.8f, 0.0f, 3.0f}, {0.8f, 0.8f, 0.8f}, -5.0f},
                              {"Barrel", {3.8f, 0.0f, 2.0f}, {0.7f, 0.9f, 0.7f}, 0.0f}};
    // The second crate in the list stands at y 0.8, the height of the first, so the two make a
    // stack. Changing the first one's height means moving the second.
    for (const PropData& prop : props) Furniture::Prop(prop, t);
}

void BuildLevel() {
    auto* level = GameObject::Create("LevelBonus")->AddComponent<game::LevelBonus>();
    level->colorCrewmates = {Palette::BLUE, Palette::GREEN, Palette::YELLOW, Palette::PURPLE, Palette::CYAN,
                             Palette::ORANGE, Palette::PINK, Palette::LIME};
}

// Makes all the fruit ahead of time, inactive and under one root, so that none has to be built
// during play. Each is wired to its own parts and then listed in the pool.
void BuildPool() {
    GameObject* root = GameObject::Create("PoolFruit");
    auto* pool = root->AddComponent<game::PoolFruit>();
    const auto& kinds = Loot::FruitKinds();
    for (int i = 0; i < BonusScene::PoolSize(); ++i) {
        // The kinds are dealt out in turn, so their numbers in the pool differ by one at most. The
        // list of kinds must not be empty, as the remainder is taken by its size.
        const Loot::Fruit parts = Loot::BuildFruit(kinds[static_cast<size_t>(i) % kinds.size()], root->transform());
        auto* fruit = parts.root->AddComponent<game::Fruit>();
        fruit->fruitObject = parts.fruitObject;
        fruit->mVolume = parts.volume;
        fruit->effect = parts.effect;
        fruit->speed = BonusScene::FRUIT_SPEED;
        // Flown straight at 6 a second for 3 seconds, a fruit covers 18. From the farthest row at
        // z 11.5 that takes it well past the player's lane at 0 before its time is up.
        fruit->delayToDisappear = BonusScene::FRUIT_LIFETIME;
        fruit->textFruiAnim = parts.textAnim;
        parts.root->SetActive(false);
        engine::Physics::Prepare(*parts.volume);  // taken from the pool mid-level
        pool->listObject.push_back(parts.root);
    }
}

// Builds one thrower at the first point of its path. The path needs at least two points: the first
// is read without a check, and walking starts toward index 1.
void BuildThrower(const BonusScene::Thrower& info, int index) {
    const FigureParts parts = CrewFigure::Build(FigureRole::Thrower, glm::vec4(1.0f));
    GameObject* root = parts.root;
    root->name = "Thrower" + std::to_string(index + 1);
    // Facing the player: the fruit fly along its heading.
    root->transform()->SetPosition(info.path.front());
    root->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});

    // The path is an object of its own, not a child of the thrower. As a child it would move along
    // with the figure, and the points would never be reached.
    GameObject* path = GameObject::Create(root->name + "_Path");
    auto* thrower = root->AddComponent<game::CrewmateBonus>();
    for (size_t i = 0; i < info.path.size(); ++i) {
        Transform* point = GameObject::Create("Point" + std::to_string(i), path->transform())->transform();
        point->SetPosition(info.path[i]);
        thrower->listPath.push_back(point);
    }
    thrower->currentNode = 1;  // under way from the start
    auto* hands = parts.hand->AddComponent<game::HandThrowFruit>();
    hands->handAnim = parts.handAnim;
    thrower->mAnim = parts.bodyAnim;
    thrower->hand = hands;
    thrower->moveSpeed = THROWER_SPEED;
    thrower->bodyRender = parts.bodyRender;
    thrower->backPack = parts.backPack;
    thrower->handRender.push_back(parts.handRender);
    // The right glove is found by name within the hand object. If that name changes in the figure,
    // the thrower is still built, but handRender then holds only the other hand.
    if (Transform* right = parts.hand->transform()->Find("ArmR/Glove"))
        thrower->handRender.push_back(right->gameObject()->GetComponent<engine::MeshRenderer>());
    thrower->LeftHand = parts.leftHand;
    thrower->RightHand = parts.rightHand;
    thrower->makeHat = parts.makeHat;
    thrower->minDelayThrow = BonusScene::MIN_DELAY_THROW;
    thrower->maxDelayThrow = BonusScene::MAX_DELAY_THROW;
    thrower->speedDecreDelay = BonusScene::SPEED_DECRE_DELAY;
}

// Builds the player at the figure's default place and hands its parts to PlayerBonus. The figure
// comes with a body and a radar, which are adjusted here instead of being added.
void BuildPlayer() {
    FigureParts parts = CrewFigure::Build(FigureRole::Player, Palette::KILLER);
    GameObject* root = parts.root;
    root->name = "Player";
    // Slid by hand along its lane, it neither falls nor is pushed.
    parts.body->isKinematic = true;
    parts.body->useGravity = false;
    // A sphere of 0.75 around the reach point: with an unscaled figure it spans heights 0.15 to
    // 1.65 and from 0.55 behind the player to 0.95 ahead.
    parts.radar->radius = BonusScene::REACH_RADIUS;
    parts.radar->center = REACH_AT;

    auto* player = root->AddComponent<game::PlayerBonus>();
    player->mBody = parts.body;
    player->color = Palette::KILLER;
    player->bodyRender = parts.bodyRender;
    player->backPack = parts.backPack;
    player->handAnim = parts.handAnim;
    player->bodyAnim = parts.bodyAnim;
    player->radar = parts.radar;
    player->weaponRoot = parts.weaponRoot;
    player->hatRoot = parts.hatRoot;
    player->handBonus = parts.hand->AddComponent<game::HandBonus>();
    for (SoundId id : {SoundId::FruitSlash1, SoundId::FruitSlash2}) {
        // One source per sound, so one slash can still be heard while the other starts. Neither
        // plays by itself when the scene opens.
        auto* slash = root->AddComponent<engine::AudioSource>();
        slash->playOnAwake = false;
        slash->clip = SoundBank::Clip(id);
        player->audioSlashs.push_back(slash);
    }
}

}  // namespace

// Made on the first call and kept for the whole run, so the returned reference stays valid. Each
// path keeps to one depth, which keeps the throwers out of each other's way.
const std::vector<BonusScene::Thrower>& BonusScene::Throwers() {
    static const std::vector<Thrower> throwers = {
        {{{-1.8f, 0.0f, 8.5f}, {0.0f, 0.0f, 8.5f}, {1.8f, 0.0f, 8.5f}}},
        {{{1.4f, 0.0f, 10.0f}, {-1.4f, 0.0f, 10.0f}, {0.3f, 0.0f, 10.0f}}},
        {{{0.0f, 0.0f, 11.5f}, {1.7f, 0.0f, 11.5f}, {-0.6f, 0.0f, 11.5f}, {-1.7f, 0.0f, 11.5f}}},
    };
    return throwers;
}

int BonusScene::PoolSize() {
    // Counts with the shortest delay, the busiest case. A thrower at that pace starts a fruit
    // every 1.1 seconds and each lasts 3, so nearly three of its fruit can be out at once. A
    // change to the throwers or to these times changes the pool with it.
    return game::PoolFruit::SizeFor(static_cast<int>(Throwers().size()), MIN_DELAY_THROW, FRUIT_LIFETIME,
                                    FigureAnimations::THROW_RELEASE);
}

void BonusScene::Build() {
    game::Sfx::PlayMusic(game::Theme::Screens);
    BuildLightAndCamera();
    BuildStage();
    BuildLevel();
    BonusHud::BuildScreen();
    BonusHud::BuildControls();
    PauseView::Build(/*retry=*/false);
    BuildPool();
    // The index only serves the names, which count from one: Thrower1 to Thrower3.
    for (size_t i = 0; i < Throwers().size(); ++i) BuildThrower(Throwers()[i], static_cast<int>(i));
    BuildPlayer();
}

// Only hands over the builder under the name the scene is loaded by.
void BonusScene::Register(engine::World& world) { world.RegisterScene("Bonus", Build); }

}  // namespace content
