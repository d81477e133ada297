/*
 * Builds small animal figures from a static table of designs. Build picks a design by name, or by
 * the fallback number if the name is unknown, and bakes its parts into one mesh the first time
 * that design is asked for. Later pets of the design share that mesh and get only new scene nodes:
 * a root, a "Model" under it with body and eyes, and effects that start inactive. The mesh cache
 * is keyed by the address of the table entry, so the table must stay put once built.
 */
#include "content/models/Pets.h"

#include <map>

#include "content/models/Effects.h"
#include "content/models/FigureAnimations.h"
#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using S = Shape;

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xd4a373 gives 212/255, 163/255 and
// 115/255, about (0.83, 0.64, 0.45, 1).
constexpr glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

struct Design {
    std::string_view name;
    // The last number of each part indexes this palette. Baking wraps the index by the palette's
    // size, so a palette that is too short repeats colours rather than failing.
    std::vector<glm::vec4> palette;
    std::vector<Ingredient> parts;
    // Set by hand for each design, since nothing derives them from the parts: moving or resizing a
    // head means changing these too.
    float eyeY, eyeZ, eyeSpread;  // where the two eyes sit
    glm::vec4 eyeColour;
    bool breathesFire;
};

// Four-legged animals share a body plan; colours and extras tell them apart.
std::vector<Ingredient> Quadruped(float ears) {
    // Uses colours 0 and 1. An ear's centre rises by half of what its height gains, so before the
    // tilt its base stays at 0.43 and only the tip moves: ears of 0.02 give centre 0.47 and height
    // 0.08, ears of 0.09 give centre 0.505 and height 0.15.
    return {{S::Capsule, {0, 0.2f, 0}, {0.26f, 0.42f, 0.26f}, {90, 0, 0}, 0},
            {S::Sphere, {0, 0.34f, 0.2f}, {0.26f, 0.24f, 0.24f}, {}, 0},
            {S::Sphere, {0, 0.3f, 0.31f}, {0.12f, 0.09f, 0.1f}, {}, 1},
            {S::Capsule, {-0.08f, 0.06f, 0.1f}, {0.07f, 0.14f, 0.07f}, {}, 0},
            {S::Capsule, {0.08f, 0.06f, 0.1f}, {0.07f, 0.14f, 0.07f}, {}, 0},
            {S::Capsule, {-0.08f, 0.06f, -0.1f}, {0.07f, 0.14f, 0.07f}, {}, 0},
            {S::Capsule, {0.08f, 0.06f, -0.1f}, {0.07f, 0.14f, 0.07f}, {}, 0},
            {S::Cone, {-0.08f, 0.46f + ears * 0.5f, 0.18f}, {0.08f, 0.06f + ears, 0.05f}, {0, 0, 15}, 1},
            {S::Cone, {0.08f, 0.46f + ears * 0.5f, 0.18f}, {0.08f, 0.06f + ears, 0.05f}, {0, 0, -15}, 1},
            {S::Capsule, {0, 0.26f, -0.24f}, {0.06f, 0.2f, 0.06f}, {-50, 0, 0}, 1}};
}

// Takes the first list by value, so the shared body plan is extended in a copy; the added parts
// may use colours that the plan itself does not.
std::vector<Ingredient> Plus(std::vector<Ingredient> a, const std::vector<Ingredient>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Ingredient> Dragon(float scale) {
    // Scales positions and sizes together and leaves the angles alone, so the proportions hold.
    // The eyes are not covered: the table gives y 0.5 for scale 1.15 and 0.37 for 0.85, both about
    // 0.435 times the scale.
    auto s = [scale](glm::vec3 v) { return v * scale; };
    return {{S::Capsule, s({0, 0.22f, 0}), s({0.3f, 0.46f, 0.3f}), {80, 0, 0}, 0},
            {S::Sphere, s({0, 0.42f, 0.22f}), s({0.28f, 0.26f, 0.3f}), {}, 0},
            {S::Sphere, s({0, 0.38f, 0.36f}), s({0.16f, 0.12f, 0.14f}), {}, 1},
            {S::Cone, s({-0.08f, 0.58f, 0.18f}), s({0.06f, 0.14f, 0.06f}), {-20, 0, 0}, 2},
            {S::Cone, s({0.08f, 0.58f, 0.18f}), s({0.06f, 0.14f, 0.06f}), {-20, 0, 0}, 2},
            {S::Box, s({-0.2f, 0.36f, -0.04f}), s({0.26f, 0.02f, 0.18f}), {0, 20, 30}, 1},
            {S::Box, s({0.2f, 0.36f, -0.04f}), s({0.26f, 0.02f, 0.18f}), {0, -20, -30}, 1},
            {S::Cone, s({0, 0.2f, -0.3f}), s({0.1f, 0.26f, 0.1f}), {-100, 0, 0}, 0},
            {S::Capsule, s({-0.09f, 0.06f, 0.06f}), s({0.08f, 0.14f, 0.08f}), {}, 0},
            {S::Capsule, s({0.09f, 0.06f, 0.06f}), s({0.08f, 0.14f, 0.08f}), {}, 0}};
}

const std::vector<Design>& Designs() {
    // The order matters for unknown names, which take the entry at the absolute fallback modulo
    // the table's size. With these ten, fallback 12 gives entry 2, "Kitten"; inserting or
    // reordering rows changes the look such names get.
    static const std::vector<Design> designs = {
        {"GlassBiNgo", {Rgb(0xa5f3fc), Rgb(0xfacc15), Rgb(0x1d4ed8)},
         {{S::Sphere, {0, 0.25f, 0}, {0.42f, 0.42f, 0.42f}, {}, 0},
          {S::Torus, {0, 0.25f, 0}, {0.5f, 0.8f, 0.5f}, {}, 1},
          {S::Cylinder, {0, 0.5f, 0}, {0.03f, 0.12f, 0.03f}, {}, 2},
          {S::Sphere, {0, 0.58f, 0}, {0.07f, 0.07f, 0.07f}, {}, 1}},
         0.28f, 0.2f, 0.08f, Rgb(0x1d4ed8), false},
        {"Puppy", {Rgb(0xd4a373), Rgb(0x7f5539)}, Quadruped(0.02f), 0.38f, 0.3f, 0.07f, Rgb(0x1b1b1e), false},
        {"Kitten", {Rgb(0xf4a261), Rgb(0xe76f51)}, Quadruped(0.09f), 0.38f, 0.3f, 0.07f, Rgb(0x2a9d8f), false},
        {"Dragon", {Rgb(0xd62828), Rgb(0xfcbf49), Rgb(0xffffff)}, Dragon(1.15f), 0.5f, 0.36f, 0.08f, Rgb(0xffd60a), true},
        {"Owl", {Rgb(0x8d6e63), Rgb(0xffe0b2), Rgb(0xffb300)},
         {{S::Sphere, {0, 0.25f, 0}, {0.36f, 0.46f, 0.34f}, {}, 0},
          {S::Sphere, {0, 0.22f, 0.1f}, {0.26f, 0.3f, 0.2f}, {}, 1},
          {S::Cone, {0, 0.3f, 0.19f}, {0.06f, 0.08f, 0.06f}, {180, 0, 0}, 2},
          {S::Cone, {-0.1f, 0.5f, 0}, {0.07f, 0.1f, 0.07f}, {0, 0, 20}, 0},
          {S::Cone, {0.1f, 0.5f, 0}, {0.07f, 0.1f, 0.07f}, {0, 0, -20}, 0},
          {S::Sphere, {-0.19f, 0.25f, -0.02f}, {0.08f, 0.3f, 0.2f}, {}, 0},
          {S::Sphere, {0.19f, 0.25f, -0.02f}, {0.08f, 0.3f, 0.2f}, {}, 0}},
         0.36f, 0.16f, 0.08f, Rgb(0x1b1b1e), false},
        {"Slime", {Rgb(0x80ed99), Rgb(0x57cc99)},
         {{S::Sphere, {0, 0.15f, 0}, {0.46f, 0.32f, 0.46f}, {}, 0},
          {S::Sphere, {0, 0.3f, 0}, {0.28f, 0.2f, 0.28f}, {}, 1}},
         0.22f, 0.2f, 0.08f, Rgb(0x1b1b1e), false},
        {"Robo Pup", {Rgb(0xadb5bd), Rgb(0x495057), Rgb(0x4cc9f0)},
         Plus(Quadruped(0.05f), {{S::Cylinder, {0, 0.56f, 0.2f}, {0.03f, 0.14f, 0.03f}, {}, 1},
                                 {S::Sphere, {0, 0.64f, 0.2f}, {0.06f, 0.06f, 0.06f}, {}, 2}}),
         0.38f, 0.3f, 0.07f, Rgb(0x4cc9f0), false},
        {"Fox", {Rgb(0xf77f00), Rgb(0xffffff)},
         Plus(Quadruped(0.1f), {{S::Capsule, {0, 0.3f, -0.32f}, {0.14f, 0.3f, 0.14f}, {-70, 0, 0}, 0},
                                {S::Sphere, {0, 0.38f, -0.44f}, {0.1f, 0.1f, 0.1f}, {}, 1}}),
         0.38f, 0.3f, 0.07f, Rgb(0x1b1b1e), false},
        {"Baby Dragon", {Rgb(0x2a9d8f), Rgb(0xe9c46a), Rgb(0xffffff)}, Dragon(0.85f), 0.37f, 0.27f, 0.06f, Rgb(0xf72585), true},
        {"Jelly", {Rgb(0xff8fc7), Rgb(0xc77dff)},
         {{S::Sphere, {0, 0.35f, 0}, {0.4f, 0.3f, 0.4f}, {}, 0},
          {S::Capsule, {-0.1f, 0.14f, 0}, {0.05f, 0.24f, 0.05f}, {}, 1},
          {S::Capsule, {0.1f, 0.14f, 0}, {0.05f, 0.24f, 0.05f}, {}, 1},
          {S::Capsule, {0, 0.14f, 0.1f}, {0.05f, 0.24f, 0.05f}, {}, 1},
          {S::Capsule, {0, 0.14f, -0.1f}, {0.05f, 0.24f, 0.05f}, {}, 1}},
         0.38f, 0.18f, 0.08f, Rgb(0x1b1b1e), false},
    };
    return designs;
}

const Design& Find(std::string_view name, int32_t fallback) { return FindDesign(Designs(), name, fallback); }

}  // namespace

// The namespace is spelled out because the plain name would find this member, which takes one
// argument, and not the template. The match is exact, including case; a false here does not stop
// Build, which then uses its fallback.
bool Pets::HasDesign(std::string_view design) { return content::HasDesign(Designs(), design); }

PetParts Pets::Build(std::string_view design, std::string objectName, engine::Transform* parent, int32_t fallback) {
    const Design& d = Find(design, fallback);
    static std::map<const Design*, std::shared_ptr<engine::Mesh>> meshes;
    // A reference into the map, so the mesh baked on the first request is stored for the next one.
    auto& mesh = meshes[&d];
    if (!mesh) mesh = Recipe::BakeWhenDrawn(d.parts, d.palette);
    static const auto eye = engine::MeshBuilder::Sphere(0.035f, 8, 5);

    PetParts pet;
    pet.root = ModelKit::Empty(std::move(objectName), parent);
    engine::GameObject* model = ModelKit::Empty("Model", pet.root->transform());
    // White, because the palette colours are already in the mesh's vertices.
    ModelKit::Part("Body", model->transform(), mesh, ModelKit::Lit())->shadowBlob = true;
    // Left eye first, then right, at equal distances from the middle: a spread of 0.07 puts them
    // at x -0.07 and 0.07.
    for (float side : {-1.0f, 1.0f})
        pet.eyes.push_back(ModelKit::Part(side < 0 ? "EyeL" : "EyeR", model->transform(), eye,
                                          ModelKit::Glow(d.eyeColour), {side * d.eyeSpread, d.eyeY, d.eyeZ})
                               ->gameObject());
    // Hangs from the root and not from the model, so moving the model node alone does not carry it
    // along.
    engine::GameObject* trail = Effects::Build(Effect::Trail, pet.root->transform());
    trail->SetActive(false);
    pet.trailsObj.push_back(trail);
    // For other designs fireBreath stays null, so callers must test it before use.
    if (d.breathesFire) {
        pet.fireBreath = Effects::Build(Effect::Muzzle, model->transform(), "FireBreath");
        // Placed from the eyes to follow the head's size: a little below and in front of them, at
        // y 0.44 and z 0.48 for "Dragon".
        pet.fireBreath->transform()->SetLocalPosition({0, d.eyeY - 0.06f, d.eyeZ + 0.12f});
        pet.fireBreath->transform()->SetLocalScale(glm::vec3(2.0f));
        pet.fireBreath->SetActive(false);
    }
    pet.anim = pet.root->AddComponent<engine::Animator>();
    pet.anim->SetController(FigureAnimations::Pet());
    return pet;
}

}  // namespace content
