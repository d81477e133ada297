/*
 * Builds the object trees for a killed crewmate: the corpse with its blood, and the see-through
 * ghost. Each builder hangs parts under a fresh root, tints the suit pieces with the victim's
 * colour and returns pointers to what the caller will animate or switch. The corpse carries two
 * looks at once, a toppling figure and a severed lower half, and neither is hidden here, so
 * choosing between them is left to the holder of the returned parts. Meshes are made once and
 * shared, while the colour goes on each renderer's material.
 */
#include "content/models/Bodies.h"

#include <string>

#include "content/models/FigureAnimations.h"
#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/ship/RoomBuilder.h"
#include "content/ui/Palette.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constant.h"

namespace content {

namespace {

using engine::MeshBuilder;
using ui::Palette;

constexpr glm::vec4 BLOOD{0.55f, 0.04f, 0.06f, 1.0f};
constexpr glm::vec4 FLESH{0.85f, 0.25f, 0.28f, 1.0f};

// Sizes are in figure space with the feet at y = 0: a leg capsule 0.36 tall, centred at 0.18, just
// touches the floor. The shell, legs and belt repeat the numbers of the living figure in
// CrewFigure.cpp, so a change of shape there has to be made here too, or the body changes shape on
// death.
struct Meshes {
    // The toppling figure, as the living one (slot 1: the belt).
    std::shared_ptr<engine::Mesh> whole = MeshBuilder::Merge({
        {MeshBuilder::Capsule(0.38f, 0.98f, 14, 8), MeshBuilder::Pose({0, 0.66f, 0})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({-0.17f, 0.18f, 0.02f})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({0.17f, 0.18f, 0.02f})},
        {MeshBuilder::Torus(0.375f, 0.035f, 14, 6), MeshBuilder::Pose({0, 0.44f, 0}), glm::vec4(1.0f), 1},
    });
    // The lower half left lying: a cut-off shell on its legs.
    std::shared_ptr<engine::Mesh> half = MeshBuilder::Merge({
        {MeshBuilder::Cylinder(0.38f, 0.32f, 14), MeshBuilder::Pose({0, 0.36f, 0})},
        {MeshBuilder::Sphere(0.38f, 14, 8), MeshBuilder::Pose({0, 0.22f, 0}, {}, {1, 0.5f, 1})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({-0.17f, 0.18f, 0.02f})},
        {MeshBuilder::Capsule(0.14f, 0.36f, 8, 4), MeshBuilder::Pose({0.17f, 0.18f, 0.02f})},
    });
    // Narrower than the shell's 0.38 radius, so a rim of suit shows round the flesh.
    std::shared_ptr<engine::Mesh> cut = MeshBuilder::Cylinder(0.34f, 0.02f, 14);
    // The shaft starts at y = 0, so the bone is placed by its lower end; the last number of each
    // shape picks its colour from the list below.
    std::shared_ptr<engine::Mesh> bone = Recipe::Bake(
        {{Shape::Cylinder, {0, 0.1f, 0}, {0.08f, 0.2f, 0.08f}, {}, 0},
         {Shape::Sphere, {-0.03f, 0.22f, 0}, {0.08f, 0.08f, 0.08f}, {}, 0},
         {Shape::Sphere, {0.03f, 0.22f, 0}, {0.08f, 0.08f, 0.08f}, {}, 0}},
        {Palette::WHITE});
    std::shared_ptr<engine::Mesh> backpack = MeshBuilder::RoundedBox({0.48f, 0.52f, 0.22f}, 0.08f, 1);
    std::shared_ptr<engine::Mesh> pool = Recipe::Bake(
        {{Shape::Cylinder, {0, 0, 0}, {1.3f, 0.02f, 1.0f}, {}, 0},
         {Shape::Cylinder, {0.45f, 0, 0.35f}, {0.45f, 0.02f, 0.4f}, {}, 0},
         {Shape::Cylinder, {-0.5f, 0, -0.3f}, {0.35f, 0.02f, 0.3f}, {}, 0}},
        {BLOOD});
    // Drops thrown clear of the pool as the body hits the floor.
    std::shared_ptr<engine::Mesh> splat = Recipe::Bake(
        {{Shape::Cylinder, {0.95f, 0, 0.5f}, {0.22f, 0.02f, 0.18f}, {}, 0},
         {Shape::Cylinder, {1.25f, 0, 0.75f}, {0.1f, 0.02f, 0.1f}, {}, 0},
         {Shape::Cylinder, {-0.9f, 0, 0.6f}, {0.16f, 0.02f, 0.2f}, {}, 0},
         {Shape::Cylinder, {-0.75f, 0, -0.7f}, {0.2f, 0.02f, 0.14f}, {}, 0},
         {Shape::Cylinder, {0.6f, 0, -0.8f}, {0.12f, 0.02f, 0.12f}, {}, 0},
         {Shape::Cylinder, {0.1f, 0, 1.05f}, {0.14f, 0.02f, 0.12f}, {}, 0},
         {Shape::Cylinder, {-1.3f, 0, -0.1f}, {0.08f, 0.02f, 0.08f}, {}, 0}},
        {BLOOD});
};

// The static is built on the first call, not at program start, and every later corpse reuses the
// same meshes.
const Meshes& Shared() {
    static const Meshes meshes;
    return meshes;
}

// Colours slot 0 only, so a second slot such as the belt keeps its own material; returns the
// renderer so the call can wrap a Part.
engine::MeshRenderer* Tinted(engine::MeshRenderer* renderer, const glm::vec4& colour) {
    renderer->materials()[0]->SetColor(colour);
    return renderer;
}

}  // namespace

DeathParts Bodies::BuildDeath(const glm::vec4& colour, engine::Transform* parent) {
    const Meshes& m = Shared();
    DeathParts d;
    d.root = ModelKit::Empty("DeathObject", parent);
    d.body = ModelKit::Empty("Body", d.root->transform());
    d.body->tag = std::string(game::Constant::TAG_BODY);
    // The same layer as the figures' radar triggers.
    d.body->layer = RoomBuilder::VOLUME_LAYER;
    auto* trigger = d.body->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = BODY_TRIGGER_RADIUS;
    // With the 0.5 radius the sphere reaches from 0.2 below the floor to 0.8 above it, round a
    // body that is lying down.
    trigger->center = {0, 0.3f, 0};
    engine::Transform* t = d.body->transform();

    // The pool is 0.02 thick, so a centre at 0.012 leaves its underside 0.002 above the floor
    // instead of in the same plane.
    d.blood = ModelKit::Part("Blood", t, m.pool, ModelKit::Lit(), {0, 0.012f, 0.1f})->gameObject();
    // The drops' offsets are baked into their mesh, so scaling this empty spreads them outwards as
    // well as growing them.
    d.splat = ModelKit::Empty("Splat", t, {0, 0.01f, 0.1f});
    ModelKit::Part("Drops", d.splat->transform(), m.splat, ModelKit::Lit());

    // First look: the figure tipping backwards, for a blink.
    engine::GameObject* fall = ModelKit::Empty("Fall", t, {0, 0.1f, 0}, {-60, 0, 0});
    d.bodyRender = ModelKit::Part("Body", fall->transform(), m.whole, ModelKit::Lit());
    // Set before the tint: assigning the list afterwards would replace the coloured slot 0.
    d.bodyRender->sharedMaterials = {ModelKit::Lit(), ModelKit::Lit(Palette::DARK_GREY)};
    Tinted(d.bodyRender, colour);
    // Under the body, so hiding the first look hides its visor too.
    ModelKit::Part("Visor", d.bodyRender->transform(), MeshBuilder::RoundedBox({0.46f, 0.26f, 0.2f}, 0.08f, 1),
                   ModelKit::Lit(Palette::VISOR), {0, 0.86f, 0.33f});
    // A sibling of the first body, not its child, so hiding that body leaves this one showing; it
    // is handed out separately for that reason.
    d.backPack_1 = Tinted(ModelKit::Part("Backpack", fall->transform(), m.backpack, ModelKit::Lit(), {0, 0.64f, -0.4f}), colour);

    // Final look: the legs and lower shell, a bone sticking out of the cut.
    engine::GameObject* half = ModelKit::Empty("Half", t, {0, 0.22f, -0.05f}, {-90, 0, 0});
    d.bodyRender_1 = Tinted(ModelKit::Part("Body", half->transform(), m.half, ModelKit::Lit()), colour);
    // The shell's cylinder is 0.32 tall and centred at 0.36, so its top, where the cut lies, is at
    // 0.36 + 0.16 = 0.52. The bone starts at 0.5, just inside.
    ModelKit::Part("Cut", half->transform(), m.cut, ModelKit::Lit(FLESH), {0, 0.52f, 0});
    ModelKit::Part("Bone", half->transform(), m.bone, ModelKit::Lit(), {0, 0.5f, 0});
    // Hangs on the body itself, outside Half, so the -90 degree tilt does not carry it along.
    d.backPack = Tinted(ModelKit::Part("Backpack", t, m.backpack, ModelKit::Lit(), {0.55f, 0.12f, 0.4f}, {90, 35, 0}), colour);

    d.hudAnchor = ModelKit::Empty("HudAnchor", t, {0, 1.4f, 0})->transform();
    return d;
}

GhostParts Bodies::BuildGhost(const glm::vec4& colour, engine::Transform* parent) {
    GhostParts g;
    g.root = ModelKit::Empty("Ghost", parent);
    engine::GameObject* model = ModelKit::Empty("Model", g.root->transform());
    // A body with a wavy tail instead of legs.
    static const auto shell = MeshBuilder::Merge({
        {MeshBuilder::Capsule(0.38f, 0.9f, 14, 8), MeshBuilder::Pose({0, 0.75f, 0})},
        {MeshBuilder::Cone(0.3f, 0.4f, 12), MeshBuilder::Pose({0, 0.22f, -0.05f}, {190, 0, 0})},
    });
    static const auto backpack = MeshBuilder::RoundedBox({0.44f, 0.46f, 0.2f}, 0.08f, 1);
    // Only the colour's red, green and blue are used; its own alpha gives way to GHOST_ALPHA.
    const glm::vec4 seeThrough(colour.r, colour.g, colour.b, GHOST_ALPHA);
    g.bodyRender = Tinted(ModelKit::Part("Body", model->transform(), shell, ModelKit::Clear(glm::vec4(1.0f))), seeThrough);
    ModelKit::Part("Visor", model->transform(), MeshBuilder::RoundedBox({0.44f, 0.24f, 0.18f}, 0.08f, 1),
                   ModelKit::Clear({0.8f, 0.95f, 1.0f, 0.5f}), {0, 0.95f, 0.32f});
    g.backPack = Tinted(ModelKit::Part("Backpack", model->transform(), backpack, ModelKit::Clear(glm::vec4(1.0f)),
                                       {0, 0.75f, -0.38f}),
                        seeThrough);
    g.anim = g.root->AddComponent<engine::Animator>();
    g.anim->SetController(FigureAnimations::Pet());  // a gentle bob, and a hop while it floats
    // On the root beside Model, so moving Model alone leaves the anchor where it is.
    g.hudAnchor = ModelKit::Empty("HudAnchor", g.root->transform(), {0, 1.8f, 0})->transform();
    return g;
}

}  // namespace content
