/*
 * Builds furniture from tables of simple shapes: a kind is looked up by name, its shapes become
 * one lit mesh and sometimes a glowing one, and both hang under a new object that also gets a
 * solid box. Console shapes are written at their final size, prop shapes in a unit box that the
 * prop's size stretches. Objects of one kind share their meshes through the cache in Bake, so size
 * and place belong on the objects and not in the mesh.
 */
#include "content/ship/Furniture.h"

#include <map>
#include <string>

#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using S = Shape;

// The last number of each ingredient picks a colour from the palette, counted from 0. Both lists
// index the same palette: in Screen the cabinet takes 0 and 1 and the glowing pane takes 2. A
// colour inserted in the middle shifts the parts that use later ones.
struct Look {
    std::vector<glm::vec4> palette;
    std::vector<Ingredient> parts;
    std::vector<Ingredient> glowing;  // drawn unlit, in palette colours
};

// Scales each byte of 0xRRGGBB to 0..1 and fixes alpha at 1: 0xc08552 holds 192, 133 and 82, so it
// gives about 0.75, 0.52 and 0.32.
constexpr glm::vec4 Rgb(uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1.0f};
}

// Consoles share a cabinet; their tops tell them apart.
std::vector<Ingredient> Cabinet() {
    // Colours 0 and 1 are the body and the trim, so a palette used with the cabinet has to start
    // with those two. The strip at the foot is 0.02 wider and deeper than the body, which leaves
    // 0.01 standing out on each side and keeps their faces from coinciding. A flat pane on the
    // sloping top has to repeat its -22 degree tilt, as Screen and Scanner do.
    return {{S::RoundBox, {0, 0.42f, 0.02f}, {1.1f, 0.84f, 0.5f}, {}, 0},
            {S::RoundBox, {0, 0.9f, -0.02f}, {1.0f, 0.12f, 0.5f}, {-22, 0, 0}, 1},
            {S::Box, {0, 0.05f, 0.02f}, {1.12f, 0.1f, 0.52f}, {}, 1}};
}

std::vector<Ingredient> With(std::vector<Ingredient> base, std::vector<Ingredient> extra) {
    // Colour numbers are not shifted here, so extra has to be written against the same palette as
    // base.
    base.insert(base.end(), extra.begin(), extra.end());
    return base;
}

// std::less<> lets find take a string_view without building a std::string. The keys are sorted, so
// the first entry is "Battery", which is what Bake picks for an unknown console kind.
const std::map<std::string, Look, std::less<>>& Consoles() {
    static const std::map<std::string, Look, std::less<>> looks = {
        {"Screen", {{Rgb(0x5d6b82), Rgb(0x39414f), Rgb(0x5fe1ff)},
                    Cabinet(),
                    {{S::Box, {0, 0.97f, -0.06f}, {0.8f, 0.02f, 0.36f}, {-22, 0, 0}, 2}}}},
        {"Wires", {{Rgb(0xe9b44c), Rgb(0x6b4f1d), Rgb(0xe23b3b), Rgb(0x3b6fe2), Rgb(0xf5e663)},
                   With(Cabinet(), {{S::Cylinder, {-0.3f, 0.55f, -0.24f}, {0.06f, 0.5f, 0.06f}, {0, 0, 90}, 2},
                                    {S::Cylinder, {0.0f, 0.55f, -0.24f}, {0.06f, 0.5f, 0.06f}, {0, 0, 90}, 3},
                                    {S::Cylinder, {0.3f, 0.55f, -0.24f}, {0.06f, 0.5f, 0.06f}, {0, 0, 90}, 4}}),
                   {}}},
        {"Valve", {{Rgb(0x7a8a99), Rgb(0x46525e), Rgb(0xe24b3b)},
                   With(Cabinet(), {{S::Torus, {0, 0.55f, -0.28f}, {0.5f, 0.5f, 0.5f}, {90, 0, 0}, 2},
                                    {S::Cylinder, {0, 0.55f, -0.26f}, {0.08f, 0.1f, 0.08f}, {90, 0, 0}, 2},
                                    {S::Cylinder, {0.42f, 1.2f, 0.1f}, {0.16f, 0.8f, 0.16f}, {}, 1}}),
                   {}}},
        {"Pump", {{Rgb(0x4f9d69), Rgb(0x2f5e3f), Rgb(0xd9f2e1)},
                  With(Cabinet(), {{S::Cylinder, {0, 1.25f, 0.05f}, {0.45f, 0.6f, 0.45f}, {}, 2},
                                   {S::Sphere, {0, 1.55f, 0.05f}, {0.45f, 0.2f, 0.45f}, {}, 2}}),
                  {}}},
        {"Scanner", {{Rgb(0x8aa1b8), Rgb(0x46525e), Rgb(0x7dff9b)},
                     With(Cabinet(), {{S::Cylinder, {0, 0.02f, -0.9f}, {0.8f, 0.04f, 0.8f}, {}, 1}}),
                     {{S::Torus, {0, 0.05f, -0.9f}, {0.75f, 0.75f, 0.75f}, {}, 2},
                      {S::Box, {0, 0.97f, -0.06f}, {0.5f, 0.02f, 0.3f}, {-22, 0, 0}, 2}}}},
        {"Battery", {{Rgb(0x59636f), Rgb(0x2e343b), Rgb(0x8ee04f), Rgb(0xf5e663)},
                     With(Cabinet(), {{S::Cylinder, {-0.3f, 1.2f, 0.08f}, {0.28f, 0.56f, 0.28f}, {}, 2},
                                      {S::Cylinder, {0.05f, 1.2f, 0.08f}, {0.28f, 0.56f, 0.28f}, {}, 2},
                                      {S::Cylinder, {0.38f, 1.15f, 0.08f}, {0.28f, 0.46f, 0.28f}, {}, 2},
                                      {S::Cylinder, {-0.3f, 1.5f, 0.08f}, {0.12f, 0.06f, 0.12f}, {}, 3},
                                      {S::Cylinder, {0.05f, 1.5f, 0.08f}, {0.12f, 0.06f, 0.12f}, {}, 3}}),
                     {}}},
        {"Plant", {{Rgb(0x9c6644), Rgb(0x6b4226), Rgb(0x52b35c), Rgb(0x7fd36b), Rgb(0xf48fb1)},
                   {{S::RoundBox, {0, 0.3f, 0.02f}, {1.1f, 0.6f, 0.5f}, {}, 0},
                    {S::Box, {0, 0.6f, 0.02f}, {1.0f, 0.04f, 0.42f}, {}, 1},
                    {S::Sphere, {-0.3f, 0.8f, 0.02f}, {0.42f, 0.42f, 0.42f}, {}, 2},
                    {S::Sphere, {0.05f, 0.9f, 0.05f}, {0.5f, 0.5f, 0.5f}, {}, 3},
                    {S::Sphere, {0.35f, 0.78f, 0.0f}, {0.38f, 0.38f, 0.38f}, {}, 2},
                    {S::Sphere, {0.12f, 1.12f, -0.1f}, {0.14f, 0.14f, 0.14f}, {}, 4}},
                   {}}},
    };
    return looks;
}

// Furniture is drawn in a unit box [-0.5, 0.5] x [0, 1] x [-0.5, 0.5], then
// stretched to the prop's size.
const std::map<std::string, Look, std::less<>>& Props() {
    // Sizes are fractions of the prop's own: a table leg of 0.12 on a table 2 wide comes out 0.24
    // thick. Trim such as the crate's 1.02 bands reaches just past the unit box so that it shows
    // on the faces, while the solid box keeps to the prop's size. "Antenna" sorts first and is the
    // fallback for an unknown kind.
    static const std::map<std::string, Look, std::less<>> looks = {
        {"Table", {{Rgb(0xc08552), Rgb(0x8c5a34)},
                   {{S::RoundBox, {0, 0.92f, 0}, {1.0f, 0.12f, 1.0f}, {}, 0},
                    {S::Box, {-0.38f, 0.45f, -0.38f}, {0.12f, 0.86f, 0.12f}, {}, 1},
                    {S::Box, {0.38f, 0.45f, -0.38f}, {0.12f, 0.86f, 0.12f}, {}, 1},
                    {S::Box, {-0.38f, 0.45f, 0.38f}, {0.12f, 0.86f, 0.12f}, {}, 1},
                    {S::Box, {0.38f, 0.45f, 0.38f}, {0.12f, 0.86f, 0.12f}, {}, 1}},
                   {}}},
        {"Crate", {{Rgb(0xd9a05b), Rgb(0x9c6b30)},
                   {{S::RoundBox, {0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}, {}, 0},
                    {S::Box, {0, 0.5f, 0}, {1.02f, 0.14f, 1.02f}, {}, 1},
                    {S::Box, {0, 0.5f, 0}, {0.14f, 1.02f, 1.02f}, {}, 1}},
                   {}}},
        {"Barrel", {{Rgb(0x3f88c5), Rgb(0x2b5d87)},
                    {{S::Cylinder, {0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}, {}, 0},
                     {S::Torus, {0, 0.2f, 0}, {1.04f, 1.0f, 1.04f}, {}, 1},
                     {S::Torus, {0, 0.8f, 0}, {1.04f, 1.0f, 1.04f}, {}, 1}},
                    {}}},
        {"Chair", {{Rgb(0xe07a5f), Rgb(0x5f6b7a)},
                   {{S::RoundBox, {0, 0.5f, 0}, {1.0f, 0.16f, 1.0f}, {}, 0},
                    {S::RoundBox, {0, 0.8f, 0.42f}, {1.0f, 0.6f, 0.16f}, {}, 0},
                    {S::Cylinder, {0, 0.22f, 0}, {0.2f, 0.44f, 0.2f}, {}, 1}},
                   {}}},
        {"Core", {{Rgb(0x4a5563), Rgb(0x2b323b), Rgb(0x6ff3ff)},
                  {{S::Cylinder, {0, 0.1f, 0}, {1.0f, 0.2f, 1.0f}, {}, 0},
                   {S::Cylinder, {0, 0.95f, 0}, {1.0f, 0.1f, 1.0f}, {}, 1}},
                  {{S::Cylinder, {0, 0.55f, 0}, {0.6f, 0.7f, 0.6f}, {}, 2}}}},
        {"Washer", {{Rgb(0xf1f3f5), Rgb(0x9aa5b1), Rgb(0x5fa8d3)},
                    {{S::RoundBox, {0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}, {}, 0},
                     {S::Torus, {0, 0.45f, -0.5f}, {0.62f, 0.62f, 0.62f}, {90, 0, 0}, 1},
                     {S::Cylinder, {0, 0.45f, -0.49f}, {0.5f, 0.04f, 0.5f}, {90, 0, 0}, 2}},
                    {}}},
        {"Basket", {{Rgb(0xd4a373), Rgb(0xf1f3f5)},
                    {{S::Cylinder, {0, 0.45f, 0}, {1.0f, 0.9f, 1.0f}, {}, 0},
                     {S::Sphere, {0, 0.9f, 0}, {0.8f, 0.4f, 0.8f}, {}, 1}},
                    {}}},
        {"Planter", {{Rgb(0x9c6644), Rgb(0x52b35c), Rgb(0x7fd36b)},
                     {{S::RoundBox, {0, 0.35f, 0}, {1.0f, 0.7f, 1.0f}, {}, 0},
                      {S::Sphere, {-0.2f, 0.85f, -0.15f}, {0.6f, 0.55f, 0.6f}, {}, 1},
                      {S::Sphere, {0.22f, 0.9f, 0.18f}, {0.55f, 0.6f, 0.55f}, {}, 2}},
                     {}}},
        {"Locker", {{Rgb(0x6c8ebf), Rgb(0x44618a)},
                    {{S::RoundBox, {0, 0.5f, 0}, {1.0f, 1.0f, 1.0f}, {}, 0},
                     {S::Box, {0, 0.5f, -0.5f}, {0.04f, 0.92f, 0.04f}, {}, 1},
                     {S::Box, {-0.2f, 0.82f, -0.5f}, {0.3f, 0.03f, 0.04f}, {}, 1},
                     {S::Box, {0.2f, 0.82f, -0.5f}, {0.3f, 0.03f, 0.04f}, {}, 1}},
                    {}}},
        {"Bed", {{Rgb(0xdfe7ef), Rgb(0x7a8a99), Rgb(0xffffff), Rgb(0x8ecae6)},
                 {{S::RoundBox, {0, 0.3f, 0}, {1.0f, 0.6f, 1.0f}, {}, 1},
                  {S::RoundBox, {0, 0.75f, 0.05f}, {0.94f, 0.3f, 0.86f}, {}, 3},
                  {S::RoundBox, {0, 0.8f, -0.38f}, {0.7f, 0.25f, 0.18f}, {}, 2}},
                 {}}},
        {"Antenna", {{Rgb(0x9aa5b1), Rgb(0xe9ecef), Rgb(0xff5d5d)},
                     {{S::Cylinder, {0, 0.4f, 0}, {0.25f, 0.8f, 0.25f}, {}, 0},
                      {S::Cone, {0, 0.85f, 0}, {1.0f, 0.2f, 1.0f}, {180, 0, 0}, 1}},
                     {{S::Sphere, {0, 0.98f, 0}, {0.2f, 0.06f, 0.2f}, {}, 2}}}},
        {"Telescope", {{Rgb(0x3d405b), Rgb(0xe07a5f), Rgb(0xf2cc8f)},
                       {{S::Cylinder, {0, 0.3f, 0}, {0.25f, 0.6f, 0.25f}, {}, 0},
                        {S::Cylinder, {0, 0.75f, 0}, {0.4f, 0.9f, 0.4f}, {60, 0, 0}, 1},
                        {S::Torus, {0, 0.75f, 0}, {0.5f, 0.5f, 0.5f}, {60, 0, 0}, 2}},
                       {}}},
        {"Bench", {{Rgb(0x8d99ae), Rgb(0x4a5563)},
                   {{S::RoundBox, {0, 0.75f, 0}, {1.0f, 0.3f, 1.0f}, {}, 0},
                    {S::Box, {-0.4f, 0.3f, 0}, {0.1f, 0.6f, 0.8f}, {}, 1},
                    {S::Box, {0.4f, 0.3f, 0}, {0.1f, 0.6f, 0.8f}, {}, 1}},
                   {}}},
    };
    return looks;
}

// glow stays null for a look without glowing parts, and Draw tests for that.
struct Baked {
    std::shared_ptr<engine::Mesh> lit;
    std::shared_ptr<engine::Mesh> glow;
};

// Each look is baked once; the looks live in static tables, so their
// addresses are stable keys.
const Baked& Bake(const std::map<std::string, Look, std::less<>>& looks, std::string_view kind) {
    // One cache serves both tables, as the address of a Look tells a console's entry from a
    // prop's. Entries are not erased and a std::map does not move its nodes, so a returned
    // reference stays valid while later kinds are added.
    static std::map<const Look*, Baked> cache;
    auto look = looks.find(kind);
    // An unknown kind draws the first entry instead of failing, which needs a table with at least
    // one entry.
    if (look == looks.end()) look = looks.begin();
    const Look* key = &look->second;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, Baked{Recipe::BakeWhenDrawn(key->parts, key->palette),
                                      key->glowing.empty() ? nullptr : Recipe::BakeWhenDrawn(key->glowing, key->palette)})
                 .first;
    return it->second;
}

// The scale goes on the parts and not on the parent. The parent also carries the boxes from Solid,
// given in final sizes, and scaling it would stretch those a second time.
void Draw(const Baked& baked, engine::Transform* parent, const glm::vec3& scale) {
    ModelKit::Part("Model", parent, baked.lit, ModelKit::Lit(), {}, {}, scale);
    if (baked.glow) ModelKit::Part("Glow", parent, baked.glow, ModelKit::Glow(glm::vec4(1.0f)), {}, {}, scale);
}

// Blocks the player and the crew alike.
void Solid(engine::GameObject* object, const glm::vec3& center, const glm::vec3& size) {
    // The collider and the obstacle get the same box. Change them together, or the crew's paths
    // would no longer agree with what stops the player.
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->center = center;
    collider->size = size;
    auto* obstacle = object->AddComponent<engine::NavMeshSource>();
    obstacle->kind = engine::NavMeshSource::Kind::Obstacle;
    obstacle->center = center;
    obstacle->size = size;
}

}  // namespace

// The console is made without a position of its own, so the caller moves it into place.
engine::GameObject* Furniture::Console(std::string_view kind, engine::Transform* parent) {
    engine::GameObject* console = ModelKit::Empty("Console", parent);
    Draw(Bake(Consoles(), kind), console->transform(), glm::vec3(1.0f));
    // The box is the same for each kind and runs from -0.255 to 0.295 in z. The scanner's floor
    // pad, from -1.3 to -0.5, therefore stays free to stand on, and tall parts such as the pump's
    // tank rise out of the box.
    Solid(console, {0, 0.5f, 0.02f}, {1.1f, 1.0f, CONSOLE_DEPTH});
    return console;
}

engine::GameObject* Furniture::Prop(const PropData& prop, engine::Transform* parent) {
    engine::GameObject* object = ModelKit::Empty(prop.kind, parent, prop.pos, {0, prop.rotate, 0});
    Draw(Bake(Props(), prop.kind), object->transform(), prop.size);
    // The centre is half the height up, so the box stands on the floor at pos: a prop 0.9 high
    // gets its centre at 0.45 and reaches from 0 to 0.9.
    Solid(object, {0, prop.size.y * 0.5f, 0}, prop.size);
    return object;
}

}  // namespace content
