/*
 * Turns a table of hat designs into scene objects. A design is a list of simple shapes coloured
 * through a small palette; Build looks it up by name, bakes its shapes into one mesh on first use
 * and keeps that mesh for later hats of the same design. The table and the mesh store are
 * function-local statics, made on the first call and kept until the program ends. Rows are reached
 * by name, by position and by address, so both their order and their place in memory matter.
 */
#include "content/models/Hats.h"

#include <map>
#include <vector>

#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using S = Shape;

// One row of the table. A part's last number is an index into this row's own palette, so it must
// stay below the palette's size: Cap has two colours, and its parts use 0 and 1.
struct Design {
    // Views a string literal, so CrewDesign can hand it out without a copy and it never dangles.
    std::string_view name;
    std::vector<glm::vec4> palette;
    std::vector<Ingredient> parts;
    // Halo is the one row that sets this; Build then picks the glow material instead of the lit
    // one.
    bool glows = false;
};

// Splits 0xRRGGBB into channels from 0 to 1 with alpha fixed at 1; bits above the low 24 are
// dropped. 0x1d3557 gives 29, 53 and 87 over 255, about 0.11, 0.21 and 0.34.
constexpr glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// A cap's crown and brim, shared by several designs.
std::vector<Ingredient> Cap(int crown, int brim) {
    // Both arguments are palette indices, not sizes. Pilot Cap passes 0 and 2, which leaves colour
    // 1 for the two rings it adds.
    return {{S::Sphere, {0, 0.0f, 0}, {0.66f, 0.36f, 0.66f}, {}, crown},
            {S::Cylinder, {0, -0.02f, 0.3f}, {0.5f, 0.04f, 0.36f}, {}, brim}};
}

// Takes the first list by value, so the caller's list is untouched and the copy can grow. The
// indices in the second list are not shifted: both lists share the palette of the row they end up
// in.
std::vector<Ingredient> Plus(std::vector<Ingredient> a, const std::vector<Ingredient>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A band with five points around it, the first `gems` of them carrying a gem. Every offset and
// size is multiplied by `scale`, so proportions hold at 1.25 as at 1. The band and points use
// colour 0 and the gems 1 and 2, so a row with two or more gems needs three colours.
std::vector<Ingredient> Crown(float scale, int gems) {
    std::vector<Ingredient> parts{{S::Cylinder, {0, 0.05f * scale, 0}, {0.5f * scale, 0.14f * scale, 0.5f * scale}, {}, 0}};
    for (int i = 0; i < 5; ++i) {
        // Points stand 72 degrees apart, starting at 90 so that the first is at +z, the side the
        // caps' brims are on. At scale 1, i = 0 gives (0, 0.19, 0.22) and i = 1, at 162 degrees,
        // gives about (-0.21, 0.19, 0.07).
        const float a = glm::radians(72.0f * i + 90.0f);
        const glm::vec3 at(std::cos(a) * 0.22f * scale, 0.19f * scale, std::sin(a) * 0.22f * scale);
        parts.push_back({S::Cone, at, {0.12f * scale, 0.16f * scale, 0.12f * scale}, {}, 0});
        // The gem keeps the point's direction but sits 1.1 times as far out, and the zero in y
        // drops it from the point's height to the band: at scale 1 the first lands at (0, 0.06,
        // 0.242). Colours alternate, so three gems take 1, 2, 1.
        if (i < gems) parts.push_back({S::Sphere, at * glm::vec3(1.1f, 0.0f, 1.1f) + glm::vec3(0, 0.06f * scale, 0),
                                       glm::vec3(0.07f * scale), {}, 1 + i % 2});
    }
    return parts;
}

// The row order is part of the behaviour, because CrewDesign goes by position: with 24 rows, crew
// indices 0 to 18 run from Cap to Helmet, and the rows from Sprout on lie beyond them. Inserting
// or moving a row among the first 19 changes what crew members wear; a new row at the end does
// not. The vector is const and never regrows, so references to its rows stay valid.
const std::vector<Design>& Designs() {
    static const std::vector<Design> designs = {
        // White and navy: a red cap would vanish on the killer's red.
        {"Cap", {Rgb(0xf1faee), Rgb(0x1d3557)}, Plus(Cap(0, 1), {{S::Sphere, {0, 0.17f, 0}, {0.08f, 0.06f, 0.08f}, {}, 1}})},
        {"Witch", {Rgb(0x5a189a), Rgb(0x240046), Rgb(0xffd60a)},
         {{S::Cylinder, {0, 0.0f, 0}, {0.95f, 0.04f, 0.95f}, {}, 1},
          {S::Cone, {0, 0.32f, 0}, {0.5f, 0.62f, 0.5f}, {-12, 0, 0}, 0},
          {S::Cylinder, {0, 0.07f, 0}, {0.5f, 0.08f, 0.5f}, {}, 2}}},
        {"BiNgo", {Rgb(0x1d4ed8), Rgb(0xfacc15)},
         Plus(Cap(0, 1), {{S::Sphere, {0, 0.08f, 0.28f}, {0.16f, 0.16f, 0.05f}, {}, 1}})},
        {"GlassBiNgo", {Rgb(0xa5f3fc), Rgb(0xfacc15), Rgb(0xffffff)},
         {{S::Sphere, {0, 0.04f, 0}, {0.62f, 0.5f, 0.62f}, {}, 0},
          {S::Torus, {0, -0.02f, 0}, {0.72f, 0.72f, 0.72f}, {}, 1},
          {S::Sphere, {0.12f, 0.18f, 0.16f}, {0.1f, 0.08f, 0.06f}, {}, 2}}},
        {"Beanie", {Rgb(0x2a9d8f), Rgb(0xe9c46a)},
         {{S::Sphere, {0, 0.02f, 0}, {0.7f, 0.42f, 0.7f}, {}, 0},
          {S::Torus, {0, -0.04f, 0}, {0.74f, 1.4f, 0.74f}, {}, 1},
          {S::Sphere, {0, 0.26f, 0}, {0.16f, 0.16f, 0.16f}, {}, 1}}},
        {"Party Hat", {Rgb(0xff4d6d), Rgb(0xffd60a), Rgb(0x4cc9f0)},
         {{S::Cone, {0, 0.22f, 0}, {0.38f, 0.48f, 0.38f}, {}, 0},
          {S::Cylinder, {0, 0.16f, 0}, {0.27f, 0.05f, 0.27f}, {}, 1},
          {S::Cylinder, {0, 0.3f, 0}, {0.15f, 0.05f, 0.15f}, {}, 2},
          {S::Sphere, {0, 0.47f, 0}, {0.13f, 0.13f, 0.13f}, {}, 1}}},
        {"Chef Hat", {Rgb(0xffffff), Rgb(0xe5e5e5)},
         {{S::Cylinder, {0, 0.08f, 0}, {0.56f, 0.18f, 0.56f}, {}, 1},
          {S::Sphere, {-0.14f, 0.28f, 0}, {0.34f, 0.3f, 0.34f}, {}, 0},
          {S::Sphere, {0.14f, 0.28f, 0}, {0.34f, 0.3f, 0.34f}, {}, 0},
          {S::Sphere, {0, 0.32f, 0.12f}, {0.34f, 0.3f, 0.34f}, {}, 0},
          {S::Sphere, {0, 0.32f, -0.12f}, {0.34f, 0.3f, 0.34f}, {}, 0}}},
        {"Top Hat", {Rgb(0x1b1b1e), Rgb(0xd00000)},
         {{S::Cylinder, {0, 0.0f, 0}, {0.78f, 0.04f, 0.78f}, {}, 0},
          {S::Cylinder, {0, 0.22f, 0}, {0.48f, 0.44f, 0.48f}, {}, 0},
          {S::Cylinder, {0, 0.08f, 0}, {0.5f, 0.08f, 0.5f}, {}, 1}}},
        {"Cowboy", {Rgb(0x9c6644), Rgb(0x5e3a22)},
         {{S::Cylinder, {0, 0.0f, 0}, {1.0f, 0.04f, 0.9f}, {}, 0},
          {S::Torus, {0, 0.02f, 0}, {1.0f, 0.8f, 0.9f}, {}, 0},
          {S::RoundBox, {0, 0.14f, 0}, {0.48f, 0.26f, 0.52f}, {}, 0},
          {S::Cylinder, {0, 0.06f, 0}, {0.5f, 0.06f, 0.54f}, {}, 1}}},
        {"Crown", {Rgb(0xffc300), Rgb(0xe63946), Rgb(0x3a86ff)}, Crown(1.0f, 3)},
        {"Halo", {Rgb(0xfff3b0)}, {{S::Torus, {0, 0.18f, 0}, {0.62f, 1.2f, 0.62f}, {}, 0}}, true},
        {"Antenna", {Rgb(0x6c757d), Rgb(0x80ed99)},
         {{S::Cylinder, {0, 0.18f, 0}, {0.05f, 0.36f, 0.05f}, {}, 0},
          {S::Sphere, {0, 0.4f, 0}, {0.16f, 0.16f, 0.16f}, {}, 1}}},
        {"Pilot Cap", {Rgb(0x6b4226), Rgb(0x9ad1d4), Rgb(0x3d2b1f)},
         Plus(Cap(0, 2), {{S::Torus, {-0.11f, 0.07f, 0.27f}, {0.2f, 0.6f, 0.2f}, {90, 0, 0}, 1},
                          {S::Torus, {0.11f, 0.07f, 0.27f}, {0.2f, 0.6f, 0.2f}, {90, 0, 0}, 1}})},
        {"Bunny Ears", {Rgb(0xffffff), Rgb(0xffafcc)},
         {{S::Capsule, {-0.14f, 0.22f, 0}, {0.14f, 0.48f, 0.08f}, {0, 0, 12}, 0},
          {S::Capsule, {0.14f, 0.22f, 0}, {0.14f, 0.48f, 0.08f}, {0, 0, -12}, 0},
          {S::Capsule, {-0.14f, 0.22f, 0.03f}, {0.08f, 0.34f, 0.04f}, {0, 0, 12}, 1},
          {S::Capsule, {0.14f, 0.22f, 0.03f}, {0.08f, 0.34f, 0.04f}, {0, 0, -12}, 1}}},
        {"Viking", {Rgb(0x8d99ae), Rgb(0xf1faee), Rgb(0x6b4226)},
         {{S::Sphere, {0, 0.0f, 0}, {0.72f, 0.46f, 0.72f}, {}, 0},
          {S::Torus, {0, -0.04f, 0}, {0.74f, 1.2f, 0.74f}, {}, 2},
          {S::Cone, {-0.38f, 0.16f, 0}, {0.14f, 0.36f, 0.14f}, {0, 0, 55}, 1},
          {S::Cone, {0.38f, 0.16f, 0}, {0.14f, 0.36f, 0.14f}, {0, 0, -55}, 1}}},
        {"Pirate", {Rgb(0x1b1b1e), Rgb(0xf1faee), Rgb(0xffc300)},
         {{S::RoundBox, {0, 0.1f, 0}, {0.8f, 0.2f, 0.46f}, {}, 0},
          {S::RoundBox, {0, 0.2f, 0}, {0.5f, 0.16f, 0.4f}, {}, 0},
          {S::Sphere, {0, 0.14f, 0.24f}, {0.1f, 0.1f, 0.03f}, {}, 1},
          {S::Box, {0, 0.04f, 0.2f}, {0.8f, 0.03f, 0.05f}, {}, 2}}},
        {"Headphones", {Rgb(0x343a40), Rgb(0xff006e)},
         {{S::Torus, {0, -0.02f, 0}, {0.8f, 0.8f, 0.6f}, {0, 0, 90}, 0},
          {S::Cylinder, {-0.38f, -0.18f, 0}, {0.22f, 0.12f, 0.22f}, {0, 0, 90}, 1},
          {S::Cylinder, {0.38f, -0.18f, 0}, {0.22f, 0.12f, 0.22f}, {0, 0, 90}, 1}}},
        {"Flower", {Rgb(0x52b35c), Rgb(0xff8fab), Rgb(0xffd60a)},
         {{S::Cylinder, {0, 0.1f, 0}, {0.04f, 0.2f, 0.04f}, {}, 0},
          {S::Sphere, {0, 0.24f, 0}, {0.1f, 0.1f, 0.1f}, {}, 2},
          {S::Sphere, {0.1f, 0.24f, 0}, {0.12f, 0.08f, 0.1f}, {}, 1},
          {S::Sphere, {-0.1f, 0.24f, 0}, {0.12f, 0.08f, 0.1f}, {}, 1},
          {S::Sphere, {0, 0.24f, 0.1f}, {0.1f, 0.08f, 0.12f}, {}, 1},
          {S::Sphere, {0, 0.24f, -0.1f}, {0.1f, 0.08f, 0.12f}, {}, 1}}},
        {"Helmet", {Rgb(0xf4a261), Rgb(0x264653)},
         {{S::Sphere, {0, 0.0f, 0}, {0.78f, 0.52f, 0.78f}, {}, 0},
          {S::Box, {0, 0.12f, 0}, {0.06f, 0.12f, 0.8f}, {}, 1},
          {S::Torus, {0, -0.05f, 0}, {0.8f, 1.0f, 0.8f}, {}, 1}}},
        {"Sprout", {Rgb(0x52b35c), Rgb(0x95d5b2)},
         {{S::Cylinder, {0, 0.1f, 0}, {0.04f, 0.2f, 0.04f}, {}, 0},
          {S::Sphere, {-0.08f, 0.2f, 0}, {0.18f, 0.05f, 0.1f}, {0, 0, 25}, 1},
          {S::Sphere, {0.08f, 0.22f, 0}, {0.18f, 0.05f, 0.1f}, {0, 0, -25}, 1}}},
        {"Traffic Cone", {Rgb(0xff7b00), Rgb(0xffffff)},
         {{S::Box, {0, 0.0f, 0}, {0.5f, 0.05f, 0.5f}, {}, 0},
          {S::Cone, {0, 0.24f, 0}, {0.36f, 0.46f, 0.36f}, {}, 0},
          {S::Cylinder, {0, 0.2f, 0}, {0.24f, 0.06f, 0.24f}, {}, 1}}},
        {"Wizard", {Rgb(0x3a0ca3), Rgb(0xffd60a), Rgb(0x4361ee)},
         {{S::Cylinder, {0, 0.0f, 0}, {0.9f, 0.04f, 0.9f}, {}, 2},
          {S::Cone, {0, 0.38f, 0}, {0.48f, 0.76f, 0.48f}, {-8, 0, 0}, 0},
          {S::Sphere, {0.1f, 0.3f, 0.2f}, {0.07f, 0.07f, 0.04f}, {}, 1},
          {S::Sphere, {-0.08f, 0.48f, 0.12f}, {0.06f, 0.06f, 0.04f}, {}, 1}}},
        {"Astronaut", {Rgb(0xf8f9fa), Rgb(0x48cae4), Rgb(0xadb5bd)},
         {{S::Sphere, {0, -0.05f, 0}, {0.84f, 0.6f, 0.84f}, {}, 0},
          {S::Sphere, {0, -0.06f, 0.22f}, {0.5f, 0.3f, 0.42f}, {}, 1},
          {S::Cylinder, {0.3f, 0.16f, -0.1f}, {0.04f, 0.3f, 0.04f}, {}, 2}}},
        {"Golden Crown", {Rgb(0xffb703), Rgb(0x9d0208), Rgb(0x2a9d8f)}, Crown(1.25f, 5)},
    };
    return designs;
}

// Returns a reference to a row of the table and must not become a copy, since Build uses the row's
// address as its cache key.
const Design& Find(std::string_view name, int32_t fallback) { return FindDesign(Designs(), name, fallback); }

}  // namespace

// The qualifier is needed: inside the class the plain name finds this one-argument member and
// hides the two-argument function of the namespace.
bool Hats::HasDesign(std::string_view design) { return content::HasDesign(Designs(), design); }

std::string_view Hats::CrewDesign(int index) {
    // The remainder keeps any index within the table: 24 wraps to Cap. A negative index becomes a
    // huge unsigned number before the division, so it too lands on some row.
    return Designs()[static_cast<size_t>(index) % Designs().size()].name;
}

// Returns the named parent object, not the renderer; the mesh sits on a child called "Model", so
// the caller can place the hat without disturbing the model's own transform.
engine::GameObject* Hats::Build(std::string_view design, std::string objectName, engine::Transform* parent,
                                int32_t fallback) {
    const Design& d = Find(design, fallback);
    static std::map<const Design*, std::shared_ptr<engine::Mesh>> meshes;
    // The key is the row that was found, not the name asked for, so an unknown name shares the
    // mesh of the row it fell back to. A first lookup inserts a null pointer, which the next line
    // fills through this reference.
    auto& mesh = meshes[&d];
    if (!mesh) mesh = Recipe::Bake(d.parts, d.palette);
    engine::GameObject* hat = ModelKit::Empty(std::move(objectName), parent);
    ModelKit::Part("Model", hat->transform(), mesh, d.glows ? ModelKit::Glow(glm::vec4(1.0f)) : ModelKit::Lit());
    return hat;
}

}  // namespace content
