/*
 * Builds knives and guns from two tables with one row per level. A level is clamped to a row, the
 * row is turned into a list of primitives, and the list is baked once into a mesh that later
 * weapons of that level share. Each call still makes its own nodes: a named root with a "Model"
 * child, and for a gun also a muzzle flash. The part functions and the builders must agree on the
 * order of the palette slots.
 */
#include "content/models/Weapons.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/models/Effects.h"
#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using S = Shape;

// Usable at compile time, as the tables below need. Rgb(0) is opaque black, and fills the last
// colour slot in rows that have no gem or rings to paint with it.
constexpr glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// Palette slots of every weapon: 0 blade or body, 1 handle, 2 guard or trim,
// 3 gem or glow.
struct KnifeLook {
    // Length runs along z and width along y; the blade's thickness is the same for every level.
    float length, width;
    glm::vec4 blade, handle, guard, gem;
    float guardSize;
    // A knife that glows is drawn unlit as a whole, handle included, since its mesh has a single
    // material.
    bool gem_, glows, serrated;
};

// Row 0 is level 1. The addresses of these rows serve as cache keys, so pass rows by reference and
// never a copy.
constexpr std::array<KnifeLook, Weapons::LEVELS> KNIVES{{
    {0.30f, 0.07f, Rgb(0xc9d1d9), Rgb(0x8d5a2b), Rgb(0x6c757d), Rgb(0), 0.0f, false, false, false},
    {0.36f, 0.08f, Rgb(0xdee2e6), Rgb(0x343a40), Rgb(0x495057), Rgb(0), 0.10f, false, false, false},
    {0.38f, 0.09f, Rgb(0xe9ecef), Rgb(0x2b9348), Rgb(0x495057), Rgb(0), 0.12f, false, false, true},
    {0.42f, 0.10f, Rgb(0xf1f3f5), Rgb(0x7f4f24), Rgb(0xb08968), Rgb(0), 0.18f, false, false, false},
    {0.44f, 0.09f, Rgb(0xf8f9fa), Rgb(0x6a040f), Rgb(0xffc300), Rgb(0xe63946), 0.22f, true, false, false},
    {0.52f, 0.12f, Rgb(0xadb5bd), Rgb(0x1b1b1e), Rgb(0xff7b00), Rgb(0), 0.16f, false, false, true},
    {0.60f, 0.07f, Rgb(0xffffff), Rgb(0x3a0ca3), Rgb(0xffd60a), Rgb(0x4cc9f0), 0.2f, true, false, false},
    {0.56f, 0.11f, Rgb(0x90e0ef), Rgb(0x03045e), Rgb(0xcaf0f8), Rgb(0x00b4d8), 0.24f, true, true, false},
    {0.60f, 0.12f, Rgb(0xff8500), Rgb(0x370617), Rgb(0xffba08), Rgb(0xff0054), 0.26f, true, true, true},
    {0.66f, 0.13f, Rgb(0xffd60a), Rgb(0x240046), Rgb(0xffffff), Rgb(0xf72585), 0.30f, true, true, false},
}};

struct GunLook {
    float barrel;
    int barrels;
    glm::vec4 body, grip, trim, glow;
    int rings;
    bool drum, scope, glows;
};

constexpr std::array<GunLook, Weapons::LEVELS> GUNS{{
    {0.18f, 1, Rgb(0x868e96), Rgb(0x495057), Rgb(0x343a40), Rgb(0), 0, false, false, false},
    {0.22f, 1, Rgb(0x343a40), Rgb(0x212529), Rgb(0xadb5bd), Rgb(0), 0, false, false, false},
    {0.26f, 1, Rgb(0xadb5bd), Rgb(0x7f4f24), Rgb(0x495057), Rgb(0), 0, true, false, false},
    {0.26f, 1, Rgb(0xe63946), Rgb(0x1d3557), Rgb(0xf1faee), Rgb(0xa8dadc), 1, false, false, true},
    {0.36f, 1, Rgb(0x2b2d42), Rgb(0x8d99ae), Rgb(0xef233c), Rgb(0), 0, false, true, false},
    {0.40f, 2, Rgb(0x6b4226), Rgb(0x3d2b1f), Rgb(0xadb5bd), Rgb(0), 0, false, false, false},
    {0.32f, 1, Rgb(0x80ed99), Rgb(0x38a3a5), Rgb(0xffffff), Rgb(0x57cc99), 3, false, false, true},
    {0.46f, 1, Rgb(0xf8f9fa), Rgb(0x4361ee), Rgb(0x3a0ca3), Rgb(0x4cc9f0), 2, false, true, true},
    {0.42f, 2, Rgb(0x7209b7), Rgb(0x3a0ca3), Rgb(0xf72585), Rgb(0xff70a6), 3, true, true, true},
    {0.50f, 2, Rgb(0xffc300), Rgb(0x9d0208), Rgb(0xffffff), Rgb(0xff5ec4), 4, true, true, true},
}};

std::vector<Ingredient> KnifeParts(const KnifeLook& k) {
    std::vector<Ingredient> p{
        {S::Capsule, {0, 0, -0.04f}, {0.07f, 0.2f, 0.07f}, {90, 0, 0}, 1},
        {S::Box, {0, 0, 0.06f + k.length * 0.5f}, {0.02f, k.width, k.length}, {}, 0},
        {S::Box, {0, k.width * 0.25f, 0.06f + k.length}, {0.021f, k.width * 0.5f, k.width}, {45, 0, 0}, 0},
    };
    if (k.guardSize > 0) p.push_back({S::RoundBox, {0, 0, 0.06f}, {0.05f, k.guardSize, 0.04f}, {}, 2});
    // Four teeth along the lower edge, a fifth of the length apart: for a length of 0.38 they sit
    // at z 0.12, 0.196, 0.272 and 0.348, short of the blade's end at 0.44.
    if (k.serrated)
        for (int i = 0; i < 4; ++i)
            p.push_back({S::Box, {0, -k.width * 0.5f, 0.12f + i * k.length * 0.2f}, {0.022f, 0.03f, 0.03f}, {45, 0, 0}, 2});
    // Sunk 0.01 into the handle, which ends at -0.14, so no gap shows.
    if (k.gem_) p.push_back({S::Sphere, {0, 0, -0.16f}, {0.06f, 0.06f, 0.06f}, {}, 3});
    return p;
}

std::vector<Ingredient> GunParts(const GunLook& g) {
    std::vector<Ingredient> p{
        {S::RoundBox, {0, 0.04f, 0.06f}, {0.09f, 0.12f, 0.26f}, {}, 0},
        {S::RoundBox, {0, -0.06f, -0.02f}, {0.07f, 0.16f, 0.08f}, {-12, 0, 0}, 1},
        {S::Box, {0, -0.02f, 0.05f}, {0.03f, 0.04f, 0.06f}, {}, 2},
    };
    const float spacing = 0.05f;
    for (int b = 0; b < g.barrels; ++b) {
        // Centres the barrels around x 0: one sits at 0, two at -0.025 and 0.025. At 0.045 across
        // they stay 0.005 apart.
        const float x = (b - (g.barrels - 1) * 0.5f) * spacing;
        p.push_back({S::Cylinder, {x, 0.06f, 0.19f + g.barrel * 0.5f}, {0.045f, g.barrel, 0.045f}, {90, 0, 0}, 2});
    }
    // Spreads the rings over the first 80 percent of the barrel's length: a barrel of 0.46 with
    // two rings has them at z 0.22 and 0.404. The 0.6 is not the ring's width, as the tube is a
    // tenth of it: 0.06 along the barrel.
    for (int r = 0; r < g.rings; ++r)
        p.push_back({S::Torus, {0, 0.06f, 0.22f + r * g.barrel / std::max(g.rings, 1) * 0.8f}, {0.12f, 0.6f, 0.12f}, {90, 0, 0}, 3});
    // Wider than the body, 0.12 against 0.09, so it shows on both sides.
    if (g.drum) p.push_back({S::Cylinder, {0, 0.04f, 0.08f}, {0.12f, 0.1f, 0.12f}, {90, 0, 0}, 2});
    if (g.scope) p.push_back({S::Cylinder, {0, 0.14f, 0.08f}, {0.05f, 0.16f, 0.05f}, {90, 0, 0}, 1});
    return p;
}

template <class Look>
std::shared_ptr<engine::Mesh> Cached(const Look& look, std::vector<Ingredient> (*parts)(const Look&),
                                     std::vector<glm::vec4> palette) {
    // One cache for each Look type, so knives and guns never mix. It compares addresses, not
    // contents, so a look must outlive the cache, as the table rows do.
    static std::vector<std::pair<const Look*, std::shared_ptr<engine::Mesh>>> cache;
    for (const auto& [key, mesh] : cache)
        if (key == &look) return mesh;
    cache.emplace_back(&look, Recipe::BakeWhenDrawn(parts(look), std::move(palette)));
    return cache.back().second;
}

// Levels out of range take the nearest row: 0 gives row 0 and 37 gives row 9. The object's name
// uses the clamped level too, so 37 is named with 10.
int Index(int level) { return std::clamp(level, 1, Weapons::LEVELS) - 1; }

}  // namespace

engine::GameObject* Weapons::BuildKnife(int level, engine::Transform* parent) {
    const KnifeLook& k = KNIVES[static_cast<size_t>(Index(level))];
    engine::GameObject* root = ModelKit::Empty("Knife_" + std::to_string(Index(level) + 1), parent);
    const auto mesh = Cached(k, &KnifeParts, {k.blade, k.handle, k.guard, k.gem});
    ModelKit::Part("Model", root->transform(), mesh, k.glows ? ModelKit::Glow(glm::vec4(1.0f)) : ModelKit::Lit());
    return root;
}

Weapons::Gun Weapons::BuildGun(int level, engine::Transform* parent) {
    const GunLook& g = GUNS[static_cast<size_t>(Index(level))];
    Gun gun{};
    gun.root = ModelKit::Empty("Gun_" + std::to_string(Index(level) + 1), parent);
    const auto mesh = Cached(g, &GunParts, {g.body, g.grip, g.trim, g.glow});
    ModelKit::Part("Model", gun.root->transform(), mesh, ModelKit::Lit());
    gun.muzzle = Effects::Build(Effect::Muzzle, gun.root->transform(), "Muzzle");
    // Just past the barrel, which ends at 0.19 plus its length: 0.38 against 0.37 for level 1.
    // With two barrels the flash sits midway between them.
    gun.muzzle->transform()->SetLocalPosition({0, 0.06f, 0.2f + g.barrel});
    gun.muzzle->SetActive(false);
    return gun;
}

}  // namespace content
