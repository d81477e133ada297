/*
 * Assembles a suited figure for a given role and returns pointers to the parts other code drives.
 * Every role gets the same body, visor, backpack and anchor points; the role then decides on
 * hands, brooms, effects, hat maker, light, animation and physics. Parts under Model move with the
 * body, while those on the root, such as the pet and HUD anchors, do not. Effects and lights that
 * belong to play are built switched off, so the caller turns them on when needed. Meshes are
 * shared by all figures and the suit colour is set on the materials.
 */
#include "content/models/CrewFigure.h"

#include <string>

#include "content/models/Effects.h"
#include "content/models/FigureAnimations.h"
#include "content/models/Hats.h"
#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/ship/RoomBuilder.h"
#include "content/ui/Palette.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constant.h"

namespace content {

namespace {

using engine::MeshBuilder;
using ui::Palette;

// Used by both the shell and the radar, which keeps the sensing sphere centred on the body.
// Bodies.cpp repeats 0.66 as a plain number for the toppling figure.
constexpr float BODY_CENTRE = 0.66f;
constexpr glm::vec3 HAND_AT{0.36f, 0.55f, 0.14f};
constexpr glm::vec3 PET_AT{0.75f, 0.0f, -0.65f};
// A stronger edge light than the shader's default on the suit, so a figure's
// outline lifts off any floor.
constexpr float SUIT_RIM = 0.6f;

// Lengths are in figure space with the feet at y = 0, so the root's position is the point the
// figure stands on.
struct Meshes {
    // Slot 0: the shell and legs (skin); slot 1: the belt (trim).
    std::shared_ptr<engine::Mesh> body = MeshBuilder::Merge({
        {MeshBuilder::Capsule(FigureParts::RADIUS, 0.98f, 14, 8), MeshBuilder::Pose({0, BODY_CENTRE, 0})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({-0.17f, 0.18f, 0.02f})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({0.17f, 0.18f, 0.02f})},
        {MeshBuilder::Torus(FigureParts::RADIUS - 0.005f, 0.035f, 14, 6), MeshBuilder::Pose({0, 0.44f, 0}),
         glm::vec4(1.0f), 1},
    });
    // The second, smaller box is a white glint set towards the upper corner of the glass.
    std::shared_ptr<engine::Mesh> visor = Recipe::Bake(
        {{Shape::RoundBox, {0, 0, 0}, {0.46f, 0.26f, 0.2f}, {}, 0},
         {Shape::RoundBox, {0.1f, 0.05f, 0.09f}, {0.12f, 0.06f, 0.04f}, {}, 1}},
        {Palette::VISOR, Palette::WHITE});
    std::shared_ptr<engine::Mesh> backpack = MeshBuilder::RoundedBox({0.48f, 0.52f, 0.22f}, 0.08f, 1);
    std::shared_ptr<engine::Mesh> glove = MeshBuilder::Sphere(0.12f, 8, 5);
    // The stick runs up from y = 0 and the head and bristles hang about it and below, so a tilt
    // turns the broom about the foot of its stick.
    std::shared_ptr<engine::Mesh> broom = Recipe::Bake(
        {{Shape::Cylinder, {0, 0.45f, 0}, {0.05f, 0.9f, 0.05f}, {}, 0},
         {Shape::RoundBox, {0, -0.02f, 0}, {0.36f, 0.16f, 0.12f}, {}, 1},
         {Shape::Box, {0, -0.13f, 0}, {0.4f, 0.1f, 0.1f}, {}, 2}},
        {Palette::BROWN, Palette::RED, Palette::YELLOW});
};

const Meshes& Shared() {
    static const Meshes meshes;
    return meshes;
}

// Gives physics to the player and crewmates only; for other roles it returns at once and leaves
// body, bodyCollider and radar as they were.
void Collide(FigureParts& f, FigureRole role) {
    if (role != FigureRole::Player && role != FigureRole::Crewmate) return;
    f.root->layer = role == FigureRole::Player ? FigureParts::PLAYER_LAYER : FigureParts::CREW_LAYER;
    f.body = f.root->AddComponent<engine::Rigidbody>();
    f.body->freezeRotation = true;
    // Kinematic keeps forces and contacts from pushing a crewmate off the path its agent sets; the
    // player stays dynamic and needs gravity as well.
    f.body->isKinematic = role == FigureRole::Crewmate;  // walked by its agent
    f.body->useGravity = role == FigureRole::Player;
    f.bodyCollider = f.root->AddComponent<engine::CapsuleCollider>();
    f.bodyCollider->radius = FigureParts::RADIUS;
    f.bodyCollider->height = FigureParts::HEIGHT;
    // Half the height puts the capsule's lower end at the root's origin, level with the feet.
    f.bodyCollider->center = {0, FigureParts::HEIGHT * 0.5f, 0};
    // A child object of its own, because a layer belongs to a whole object and the root already
    // has the player's or the crew's.
    engine::GameObject* radar = ModelKit::Empty("Radar", f.root->transform());
    radar->layer = RoomBuilder::VOLUME_LAYER;
    f.radar = radar->AddComponent<engine::SphereCollider>();
    f.radar->isTrigger = true;
    // One sphere with two meanings: how far a crewmate can notice something, or how far the player
    // can reach.
    f.radar->radius = role == FigureRole::Crewmate ? FigureParts::SIGHT_RADIUS : FigureParts::REACH_RADIUS;
    f.radar->center = {0, BODY_CENTRE, 0};
    if (role == FigureRole::Crewmate) f.root->tag = std::string(game::Constant::TAG_CREWMATE);
}

// The glove and the weapon root both hang on Arm, so a swing of Arm carries the weapon with the
// hand. The animator sits above them on Hand, and the preview figure gets a controller of its own.
void WeaponHand(FigureParts& f, FigureRole role) {
    f.hand = ModelKit::Empty("Hand", f.root->transform(), HAND_AT);
    engine::GameObject* arm = ModelKit::Empty("Arm", f.hand->transform());
    f.handRender = ModelKit::Part("Glove", arm->transform(), Shared().glove, ModelKit::Lit(Palette::WHITE));
    f.weaponRoot = ModelKit::Empty("WeaponRoot", arm->transform(), {0, 0, 0.04f})->transform();
    f.handAnim = f.hand->AddComponent<engine::Animator>();
    f.handAnim->SetController(role == FigureRole::Preview ? FigureAnimations::PreviewHand() : FigureAnimations::Hand());
}

// Each side is a pivot with a glove, and a fruit point under the glove, so a fruit attached there
// follows the throw. Here hand is the parent of both arms, and one animator on it drives the pair.
void ThrowingHands(FigureParts& f, const glm::vec4& colour) {
    f.hand = ModelKit::Empty("Hands", f.root->transform());
    auto arm = [&](const char* name, float side) {
        // The side of -1 or 1 mirrors the arm: x becomes -0.42 for the left and 0.42 for the
        // right.
        engine::GameObject* pivot = ModelKit::Empty(name, f.hand->transform(), {side * 0.42f, 0.75f, 0.05f});
        engine::MeshRenderer* glove = ModelKit::Part("Glove", pivot->transform(), Shared().glove, ModelKit::Lit(colour),
                                                     {0, 0.12f, 0.1f});
        return std::pair{glove, ModelKit::Empty("Fruit", glove->transform(), {0, 0.12f, 0})->transform()};
    };
    auto [left, leftFruit] = arm("ArmL", -1.0f);
    auto [right, rightFruit] = arm("ArmR", 1.0f);
    // One renderer takes the thrower's colour; the other glove shares its material.
    f.handRender = left;
    right->sharedMaterials = left->sharedMaterials;
    f.leftHand = leftFruit;
    f.rightHand = rightFruit;
    f.handAnim = f.hand->AddComponent<engine::Animator>();
    f.handAnim->SetController(FigureAnimations::ThrowHands());
}

// Two brooms, mirrored at x = 0.32 and -0.32, and the effects that go with the player.
void PlayerExtras(FigureParts& f) {
    engine::Transform* t = f.root->transform();
    f.broom_1 = ModelKit::Part("Broom_1", t, Shared().broom, ModelKit::Lit(), {0.32f, 0.25f, 0.5f}, {35, 0, 0})->gameObject();
    f.broom_2 = ModelKit::Part("Broom_2", t, Shared().broom, ModelKit::Lit(), {-0.32f, 0.25f, 0.5f}, {35, 0, 0})->gameObject();
    f.smokeBroom = Effects::Build(Effect::Smoke, t, "SmokeBroom");
    f.effectKey = Effects::Build(Effect::Sparkle, t, "EffectKey");
    // All four start hidden; whoever holds the returned parts shows them.
    for (engine::GameObject* o : {f.broom_1, f.broom_2, f.smokeBroom, f.effectKey}) o->SetActive(false);
}

}  // namespace

// The role is tested separately for each extra, so a new role gets the plain figure, plus the
// trail and light, unless the conditions below are changed to say otherwise. A null parent is
// passed straight on to ModelKit::Empty.
FigureParts CrewFigure::Build(FigureRole role, const glm::vec4& colour, engine::Transform* parent) {
    const Meshes& m = Shared();
    FigureParts f;
    f.root = ModelKit::Empty(role == FigureRole::Player ? "Player" : "Crewmate", parent);
    engine::Transform* root = f.root->transform();
    f.model = ModelKit::Empty("Model", root);
    engine::Transform* model = f.model->transform();

    f.bodyRender = ModelKit::Part("Body", model, m.body, ModelKit::Lit());
    // The list has to be set before slot 0 is coloured, or the new materials would replace the
    // tinted one. Slot 1, the belt, stays dark grey on every suit.
    f.bodyRender->sharedMaterials = {ModelKit::Lit(), ModelKit::Lit(Palette::DARK_GREY)};
    f.bodyRender->materials()[0]->SetColor(colour);
    f.bodyRender->materials()[0]->SetFloat("_Rim", SUIT_RIM);
    f.bodyRender->shadowBlob = true;
    ModelKit::Part("Visor", model, m.visor, ModelKit::Lit(), {0, 0.86f, 0.33f});
    f.backPack = ModelKit::Part("Backpack", model, m.backpack, ModelKit::Lit(), {0, 0.64f, -0.4f});
    f.backPack->materials()[0]->SetColor(colour);
    f.backPack->materials()[0]->SetFloat("_Rim", SUIT_RIM);

    // Set 0.04 below the top of the figure, so a hat sits into the crown instead of floating on
    // it; under Model, so it follows the body's motion.
    f.hatRoot = ModelKit::Empty("HatRoot", model, {0, FigureParts::HEIGHT - 0.04f, 0})->transform();
    f.petRoot = ModelKit::Empty("PetRoot", root, PET_AT)->transform();
    f.hudAnchor = ModelKit::Empty("HudAnchor", root, {0, FigureParts::HEIGHT + 0.6f, 0})->transform();

    // The maker copies the hat root pointer and not f, since f is a local that is handed back to
    // the caller. It can be called for as long as the figure exists.
    if (role == FigureRole::Crewmate || role == FigureRole::Thrower) {
        // Only the hat worn is ever built: a level's crew would otherwise
        // carry every design each.
        f.makeHat = [hatRoot = f.hatRoot](int32_t n) {
            return Hats::Build(Hats::CrewDesign(n), std::to_string(n), hatRoot);
        };
    }
    if (role == FigureRole::Player || role == FigureRole::Preview) WeaponHand(f, role);
    if (role == FigureRole::Thrower) ThrowingHands(f, colour);
    if (role == FigureRole::Player) PlayerExtras(f);
    if (role == FigureRole::Crewmate) {
        f.waterEffect = Effects::Build(Effect::Sweat, root, "WaterEffect");
        f.waterEffect->SetActive(false);
    }
    // Report figures do get the trail and the light; only Display and Preview go without, and
    // their pointers are never set here.
    if (role != FigureRole::Display && role != FigureRole::Preview) {
        f.trail = Effects::Build(Effect::Trail, root);
        f.trail->SetActive(false);
        f.lightPoint = ModelKit::Empty("LightPoint", root, {0, 1.6f, 0});
        auto* light = f.lightPoint->AddComponent<engine::Light>(engine::LightType::Point);
        light->color = {1.0f, 0.86f, 0.6f, 1.0f};
        light->range = 3.5f;
        light->intensity = 1.2f;
        f.lightPoint->SetActive(false);
    }

    // Only Report and Preview have body controllers of their own; the remaining roles share the
    // standard one.
    f.bodyAnim = f.root->AddComponent<engine::Animator>();
    f.bodyAnim->SetController(role == FigureRole::Report    ? FigureAnimations::ReportBody()
                              : role == FigureRole::Preview ? FigureAnimations::PreviewBody()
                                                            : FigureAnimations::Body());
    Collide(f, role);
    return f;
}

// Measures the straight-line distance between the two colours in red, green and blue, leaving
// alpha out. The killer's exact colour gives 0 and so counts as alike, while a colour exactly at
// the minimum distance does not, because the test is a strict less-than.
bool CrewFigure::LooksLikePlayer(const glm::vec4& colour) {
    return glm::distance(glm::vec3(colour), glm::vec3(ui::Palette::KILLER)) < FigureParts::MIN_COLOUR_DISTANCE;
}

}  // namespace content
