/*
 * Builds a test scene out of generated meshes: a room, three figures, loose shapes, lights and a
 * camera. Lit and Piece turn a colour and a mesh into a placed renderer, and the figure and room
 * builders are made of such pieces. Meshes and materials that repeat live in function-level
 * statics, so later calls reuse them. BuildRenderTestScene runs the builders first and then ties
 * the player's figure, lamp, controls and camera together in a TestWalker.
 */
#include "content/scenes/RenderTestScene.h"

#include <memory>

#include "content/scenes/HuntHud.h"
#include "content/scenes/TestWalker.h"
#include "content/ui/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"

namespace content {
namespace {

using engine::MeshBuilder;
using ui::Palette;

std::shared_ptr<engine::Material> Lit(const glm::vec4& colour) {
    auto m = std::make_shared<engine::Material>(engine::MaterialKind::Opaque);
    m->SetColor(colour);
    return m;
}

// The position is relative to the parent. With a null parent, as for the loose shapes of the test
// scene, it is a position in the world.
engine::MeshRenderer* Piece(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material, const glm::vec3& position) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(position);
    return o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// Shared by every figure: one mesh per part, one white material to copy and tint.
struct FigureParts {
    // The legs are 0.45 tall and centred at 0.225, so they stand on y = 0; the torso, centred at
    // 0.75, overlaps their tops. Merging the three lets them draw as one renderer.
    std::shared_ptr<engine::Mesh> body = MeshBuilder::Merge({
        {MeshBuilder::Capsule(0.38f, 1.0f, 14, 8), MeshBuilder::Pose({0, 0.75f, 0})},
        {MeshBuilder::Capsule(0.14f, 0.45f, 8, 4), MeshBuilder::Pose({-0.18f, 0.225f, 0})},
        {MeshBuilder::Capsule(0.14f, 0.45f, 8, 4), MeshBuilder::Pose({0.18f, 0.225f, 0})},
    });
    std::shared_ptr<engine::Mesh> visor = MeshBuilder::RoundedBox({0.46f, 0.26f, 0.2f}, 0.09f, 1);
    std::shared_ptr<engine::Mesh> backpack = MeshBuilder::RoundedBox({0.5f, 0.55f, 0.22f}, 0.08f, 1);
    std::shared_ptr<engine::Mesh> hand = MeshBuilder::Sphere(0.11f, 8, 5);
    // The tip brings its own yellow inside the mesh, so the antenna needs no second material.
    std::shared_ptr<engine::Mesh> antenna = MeshBuilder::Merge({
        {MeshBuilder::Cylinder(0.025f, 0.28f, 6), MeshBuilder::Pose({0, 0, 0})},
        {MeshBuilder::Sphere(0.06f, 8, 5), MeshBuilder::Pose({0, 0.16f, 0}), Palette::YELLOW},
    });
    std::shared_ptr<engine::Material> skin = Lit(glm::vec4(1.0f));
    std::shared_ptr<engine::Material> glass = Lit(Palette::VISOR);
};

const FigureParts& Parts() {
    // Made on the first call and kept until the program ends, so a thousand figures still share
    // five meshes and two base materials.
    static const FigureParts parts;
    return parts;
}

}  // namespace

engine::GameObject* BuildTestFigure(const glm::vec4& colour, const glm::vec3& position) {
    const FigureParts& p = Parts();
    engine::GameObject* root = engine::GameObject::Create("Figure");
    root->transform()->SetPosition(position);
    engine::Transform* t = root->transform();
    engine::MeshRenderer* body = Piece("Body", t, p.body, p.skin, {0, 0, 0});
    body->shadowBlob = true;
    // These four take the figure's colour. The visor keeps the glass material, and the antenna
    // stays on the white skin so that its yellow tip is not tinted.
    engine::MeshRenderer* tinted[] = {
        body,
        Piece("Backpack", t, p.backpack, p.skin, {0, 0.72f, -0.4f}),
        Piece("HandL", t, p.hand, p.skin, {-0.44f, 0.62f, 0.05f}),
        Piece("HandR", t, p.hand, p.skin, {0.44f, 0.62f, 0.05f}),
    };
    for (engine::MeshRenderer* r : tinted) r->materials()[0]->SetColor(colour);
    Piece("Visor", t, p.visor, p.glass, {0, 0.95f, 0.31f});
    Piece("Antenna", t, p.antenna, p.skin, {0.1f, 1.38f, 0});
    return root;
}

// Everything is placed relative to the room's centre, with the floor's top at y = 0. The width has
// to be more than 2, the doorway's share, or the front wall's halves get no positive length.
void BuildTestRoom(const glm::vec3& center, const glm::vec2& size) {
    // These statics do not depend on the room's size and are shared between rooms; floor and wall
    // meshes do depend on it and are made anew on each call.
    static const auto crate = MeshBuilder::RoundedBox({0.8f, 0.8f, 0.8f}, 0.12f, 2);
    static const auto post = MeshBuilder::Cylinder(0.3f, 1.2f, 12);
    static const std::shared_ptr<engine::Material> colours[] = {
        Lit(Palette::ORANGE), Lit(Palette::GREEN), Lit(Palette::BLUE), Lit(Palette::PURPLE),
        Lit(Palette::YELLOW), Lit(Palette::PINK), Lit(Palette::CYAN), Lit(Palette::RED)};
    static const auto floor = Lit(Palette::FLOOR);
    static const auto wall = Lit(Palette::WALL);

    engine::GameObject* room = engine::GameObject::Create("Room");
    room->transform()->SetPosition(center);
    engine::Transform* r = room->transform();
    // As in the game, the floor and the walls standing on it have no bottoms.
    constexpr uint8_t SEEN = engine::BOX_ALL & ~engine::BOX_BOTTOM;
    // The slab is 0.2 thick and centred at -0.1, which puts its top at zero, where the walls and
    // crates stand.
    Piece("Floor", r, MeshBuilder::RoundedBox({size.x, 0.2f, size.y}, 0.08f, 1, SEEN), floor, {0, -0.1f, 0});
    const float wx = size.x * 0.5f, wz = size.y * 0.5f;
    const float height = 1.4f, thick = 0.3f;
    // Back and side walls whole; the front wall in two halves around a doorway.
    Piece("WallBack", r, MeshBuilder::RoundedBox({size.x, height, thick}, 0.1f, 1, SEEN), wall, {0, height / 2, wz});
    Piece("WallLeft", r, MeshBuilder::RoundedBox({thick, height, size.y}, 0.1f, 1, SEEN), wall, {-wx, height / 2, 0});
    Piece("WallRight", r, MeshBuilder::RoundedBox({thick, height, size.y}, 0.1f, 1, SEEN), wall, {wx, height / 2, 0});
    // For a width of 11 each half is 4.5 long: the left one runs from -5.5 to -1, the right one
    // from 1 to 5.5, leaving a doorway 2 wide.
    const float half = (size.x - 2.0f) * 0.5f;
    Piece("WallFrontL", r, MeshBuilder::RoundedBox({half, height, thick}, 0.1f, 1, SEEN), wall, {-wx + half / 2, height / 2, -wz});
    Piece("WallFrontR", r, MeshBuilder::RoundedBox({half, height, thick}, 0.1f, 1, SEEN), wall, {wx - half / 2, height / 2, -wz});
    // Crates along the walls, a few stacked, and posts in the corners.
    int n = 0;
    // A width of 11 gives x = -4.5, -2.9 and so on to 3.5: six places, with a second crate on the
    // first and the fourth. That crate is centred at 1.2, exactly on top of the 0.8 tall one
    // below.
    for (float x = -wx + 1.0f; x <= wx - 1.0f; x += 1.6f, ++n) {
        Piece("Crate", r, crate, colours[n % 8], {x, 0.4f, wz - 0.8f});
        if (n % 3 == 0) Piece("Crate", r, crate, colours[(n + 3) % 8], {x, 1.2f, wz - 0.8f});
    }
    // The counter runs on from the back row, so the colours continue instead of starting over. A
    // depth of 15 gives seven pairs, from z = -5.5 to 5.3; the shift by 5 makes the two crates of
    // a pair differ.
    for (float z = -wz + 2.0f; z <= wz - 2.0f; z += 1.8f, ++n) {
        Piece("Crate", r, crate, colours[n % 8], {-wx + 0.8f, 0.4f, z});
        Piece("Crate", r, crate, colours[(n + 5) % 8], {wx - 0.8f, 0.4f, z});
    }
    // Both pairs have -1 for z, so the posts stand at the front corners, on the doorway's side.
    for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1)})
        Piece("Post", r, post, colours[(n++) % 8], {c.x * (wx - 0.7f), 0.6f, c.y * (wz - 0.9f)});
}

void BuildRenderTestScene() {
    engine::RenderSettings::skybox = engine::Sky::LightsOn();
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({55.0f, -35.0f, 0.0f});
    engine::Light* light = sun->AddComponent<engine::Light>(engine::LightType::Directional);
    light->color = {1.0f, 0.96f, 0.88f, 1.0f};
    light->intensity = 0.7f;

    BuildTestRoom({0, 0, 0}, {11.0f, 15.0f});
    // The toolkit's other shapes, for a look at them.
    const auto ring = MeshBuilder::Torus(0.35f, 0.12f, 20, 8);
    // Lifted by the tube's radius, 0.12, the ring rests on the floor; the cone and the ball are
    // raised by half their height for the same reason.
    Piece("Ring", nullptr, ring, Lit(Palette::LIME), {-2.0f, 0.12f, 2.5f});
    Piece("Cone", nullptr, MeshBuilder::Cone(0.4f, 0.9f, 14), Lit(Palette::ORANGE), {2.2f, 0.45f, 2.8f});
    Piece("Ball", nullptr, MeshBuilder::Sphere(0.35f, 16, 10), Lit(Palette::PINK), {2.0f, 0.35f, -2.5f});

    engine::GameObject* figure = BuildTestFigure(Palette::RED, {0, 0, 0});
    // Replaces the name "Figure" that the builder gives, which the other two figures keep.
    figure->name = "Player";
    // As a child of the player's figure the lamp moves with it. It starts off and is handed to the
    // walker below.
    engine::GameObject* lamp = engine::GameObject::Create("Lamp", figure->transform());
    lamp->transform()->SetLocalPosition({0, 1.8f, 0});
    engine::Light* point = lamp->AddComponent<engine::Light>(engine::LightType::Point);
    point->color = {1.0f, 0.85f, 0.55f, 1.0f};
    point->range = 4.5f;
    point->intensity = 1.3f;
    lamp->SetActive(false);
    BuildTestFigure(Palette::BLUE, {-2.5f, 0, 4.0f})->transform()->SetEulerAngles({0, 150, 0});
    BuildTestFigure(Palette::GREEN, {2.8f, 0, 0.5f})->transform()->SetEulerAngles({0, -120, 0});

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 65.0f;

    auto* walker = figure->AddComponent<TestWalker>();
    walker->joystick = HuntHud::BuildControls().joystick;
    walker->cameraRig = cameraObject->transform();
    walker->lamp = lamp;
    // Half the room less a margin of 0.8: 4.7 by 6.7. The 11 and 15 repeat the size passed to
    // BuildTestRoom and have to change with it.
    walker->areaHalfSize = {11.0f * 0.5f - 0.8f, 15.0f * 0.5f - 0.8f};
    // Reads the offset from the walker, so the walker must exist by now; the camera then starts at
    // the same offset the walker holds.
    cameraObject->transform()->SetPosition(figure->transform()->Position() + walker->cameraOffset);
}

void RegisterRenderTestScene(engine::World& world) { world.RegisterScene("RenderTest", BuildRenderTestScene); }

}  // namespace content
