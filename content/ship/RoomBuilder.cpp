/*
 * Turns one room of the ship's data into a tree of objects and returns pointers to the ones needed
 * later. Build makes the floor and walls first, then fills the room with its trigger volume,
 * props, consoles, vents, doors, light switch and key spots, all in a frame whose origin is the
 * middle of the room at floor level. Meshes that look the same in each room are baked once into
 * function statics, while those that depend on the ship's sizes or the wall colour are made per
 * room, when drawn.
 */
#include "content/ship/RoomBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/ship/Furniture.h"
#include "content/ship/RoomFrame.h"
#include "content/ship/RoomLook.h"
#include "content/ship/ShipAnimations.h"
#include "content/sounds/SoundBank.h"
#include "content/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constant.h"

namespace content {

namespace {

using engine::MeshBuilder;
using engine::MeshPart;

constexpr float CAP_HEIGHT = 0.06f;  // the darker strip along the top of a wall
// Reaches 0.1 past the VENT_SIZE square on each side, so it is entered just before the lid itself.
constexpr glm::vec3 VENT_VOLUME{1.2f, 1.0f, 1.2f};
constexpr float VENT_SIZE = 1.0f;
constexpr float CONSOLE_SETBACK = 1.05f;  // from the standing spot to the console's centre
constexpr float BUTTON_HEIGHT = 1.8f;
constexpr glm::vec4 SHAFT{0.05f, 0.05f, 0.07f, 1.0f};
constexpr glm::vec4 GOLD{1.0f, 0.82f, 0.25f, 1.0f};

// Darkens the colour but keeps alpha: with k at 0.7, a channel of 0.5 becomes 0.35.
glm::vec4 Shade(const glm::vec4& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A box blocking the player and the crew, on a child without a renderer.
engine::GameObject* SolidBox(const std::string& name, engine::Transform* parent, const glm::vec3& center,
                             const glm::vec3& size, engine::NavMeshSource::Kind kind) {
    // The child itself stands at the centre of the box, so neither component is given a centre of
    // its own.
    engine::GameObject* object = ModelKit::Empty(name, parent, center);
    object->AddComponent<engine::BoxCollider>()->size = size;
    auto* source = object->AddComponent<engine::NavMeshSource>();
    source->kind = kind;
    source->size = size;
    return object;
}

// Moves the whole object to VOLUME_LAYER, not just the collider, so pass an object that has no
// need of another layer.
engine::BoxCollider* Volume(engine::GameObject* object, const glm::vec3& center, const glm::vec3& size) {
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    collider->center = center;
    collider->size = size;
    object->layer = RoomBuilder::VOLUME_LAYER;
    return collider;
}

engine::AudioSource* Sound(engine::GameObject* object, SoundId id) {
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = SoundBank::Clip(id);
    source->playOnAwake = false;
    return source;
}

// Openings decide where a wall has a gap, and doors are listed separately. BuildDoor cuts nothing,
// so a side listed in doors has to be in openings too.
bool Opens(const RoomData& room, int side) {
    return std::find(room.openings.begin(), room.openings.end(), side) != room.openings.end();
}

// Wall segments of one side in the room's frame: centre and size.
std::vector<std::pair<glm::vec3, glm::vec3>> WallSegments(const ShipData& ship, const RoomData& room, int side) {
    // d points out of the room and t runs along the wall. The base lies half a thickness inside
    // the edge, so the outer face ends exactly at the room's size: for a room of 10 and walls of
    // 0.4 the centre is at 4.8. An unbroken wall is as long as the room, so neighbouring walls
    // overlap in the corner and leave no slit.
    const float half = ship.roomSize * 0.5f;
    const glm::vec3 d = RoomFrame::SideDirection(side);
    const glm::vec3 t(d.z, 0.0f, -d.x);
    const glm::vec3 base = d * (half - ship.wallThickness * 0.5f) + glm::vec3(0, ship.wallHeight * 0.5f, 0);
    auto sized = [&](float length) {
        return std::abs(d.x) > 0.5f ? glm::vec3(ship.wallThickness, ship.wallHeight, length)
                                    : glm::vec3(length, ship.wallHeight, ship.wallThickness);
    };
    if (!Opens(room, side)) return {{base, sized(ship.roomSize)}};
    // What the doorway leaves is split in two. For a room of 10 and a doorway of 2 the length is 4
    // and the offset 1 + 2 = 3, so the pieces cover 1 to 5 and -5 to -1.
    const float length = (ship.roomSize - ship.doorWidth) * 0.5f;
    const float offset = ship.doorWidth * 0.5f + length * 0.5f;
    return {{base + t * offset, sized(length)}, {base - t * offset, sized(length)}};
}

// The walls' looks as one mesh, shaded toward the floor.
std::shared_ptr<engine::Mesh> WallLook(const ShipData& ship, const RoomData& room) {
    std::vector<MeshPart> walls;
    for (int side = 0; side < RoomFrame::SIDE_COUNT; ++side)
        for (const auto& [center, size] : WallSegments(ship, room, side)) {
            // A wall stands on the floor and its top, rim and all, is inside the
            // wider cap; the cap is seen from above only.
            walls.push_back({MeshBuilder::RoundedBox(size, 0.06f, 1, engine::BOX_ALL & ~(engine::BOX_TOP | engine::BOX_BOTTOM)),
                             MeshBuilder::Pose(center), room.wallColor});
            // Centred on the wall's top edge, so half of the cap's 0.06 rises above the wall and
            // half hangs below it. The extra 0.02 makes it overhang by 0.01 on each side.
            walls.push_back({MeshBuilder::Box({size.x + 0.02f, CAP_HEIGHT, size.z + 0.02f}, engine::BOX_ALL & ~engine::BOX_BOTTOM),
                             MeshBuilder::Pose(center + glm::vec3(0, size.y * 0.5f, 0)), Shade(room.wallColor, 0.7f)});
        }
    auto look = MeshBuilder::Merge(walls);
    RoomLook::ShadeWalls(*look, ship);
    return look;
}

void BuildShell(const ShipData& ship, const RoomData& room, engine::Transform* root) {
    // Every room is built at the splash and a level shows a few: the floor
    // and walls are made again when first drawn, then only the GPU keeps them.
    ShipData sizes{ship.roomSize, ship.wallHeight, ship.wallThickness, ship.doorWidth, {}};
    // The makers given to MakeWhenDrawn may run after this function has returned, so they share
    // copies instead of holding references to ship and room. The copied ShipData carries just the
    // four sizes: a maker that began to read anything else from it would find it empty.
    const auto shell = std::make_shared<const std::pair<ShipData, RoomData>>(std::move(sizes), room);
    const auto floorMesh = RoomLook::Floor(ship, room);
    floorMesh->MakeWhenDrawn([shell] { return RoomLook::Floor(shell->first, shell->second); });
    ModelKit::Part("Floor", root, floorMesh, ModelKit::Lit());
    // The slab is lowered by half its thickness, which puts its top at height 0, where the
    // furniture stands.
    const float slab = RoomLook::FLOOR_THICKNESS;
    SolidBox("FloorBody", root, {0, -slab * 0.5f, 0}, {ship.roomSize, slab, ship.roomSize},
             engine::NavMeshSource::Kind::Walkable);

    // A solid box per wall segment, one mesh for the looks.
    engine::GameObject* bodies = ModelKit::Empty("WallBodies", root);
    // The bodies come from the same WallSegments as the drawn walls, so the two agree. k restarts
    // on each side: a side with a doorway gives Wall_2_0 and Wall_2_1, an unbroken one just
    // Wall_2_0.
    for (int side = 0; side < RoomFrame::SIDE_COUNT; ++side) {
        int k = 0;
        for (const auto& [center, size] : WallSegments(ship, room, side))
            SolidBox("Wall_" + std::to_string(side) + "_" + std::to_string(k++), bodies->transform(), center, size,
                     engine::NavMeshSource::Kind::Obstacle);
    }
    const auto look = WallLook(ship, room);
    look->MakeWhenDrawn([shell] { return WallLook(shell->first, shell->second); });
    ModelKit::Part("Walls", root, look, ModelKit::Lit());
}

// The frame and the lid hang under objectRender, while the dark plane, the glow and the tap target
// hang under the root, so switching objectRender off leaves those three as they are.
RoomParts::Vent BuildVent(const VentData& data, int index, engine::Transform* parent) {
    RoomParts::Vent vent{};
    vent.root = ModelKit::Empty("Vent_" + std::to_string(index), parent, data.pos);
    vent.root->tag = std::string(game::Constant::TAG_VENT);
    vent.volume = Volume(vent.root, {0, VENT_VOLUME.y * 0.5f, 0}, VENT_VOLUME);
    vent.ventNeighbour = data.ventNeighbour;
    engine::Transform* t = vent.root->transform();

    vent.objectRender = ModelKit::Empty("Model", t);
    // Static because nothing in it depends on the vent's data: the first vent bakes it and later
    // ones share it.
    static const auto frame = Recipe::Bake(
        {{Shape::RoundBox, {0, 0.02f, 0}, {VENT_SIZE + 0.12f, 0.05f, VENT_SIZE + 0.12f}, {}, 0}},
        {ui::Palette::DARK_GREY});
    ModelKit::Part("Frame", vent.objectRender->transform(), frame, ModelKit::Lit());
    // The lid hinges at its back edge, so it swings up away from the camera.
    engine::GameObject* hatch = ModelKit::Empty("Hatch", vent.objectRender->transform(), {0, 0.05f, VENT_SIZE * 0.45f});
    // The lid is drawn from 0 to -0.9 in z, so its back edge lies on the hatch's origin and
    // turning the hatch swings it there. The five slats sit at -0.09, -0.27 and so on to -0.81,
    // which leaves 0.09 at either end.
    static const auto lid = [] {
        std::vector<Ingredient> parts{{Shape::Box, {0, 0.01f, -VENT_SIZE * 0.45f}, {VENT_SIZE * 0.9f, 0.03f, VENT_SIZE * 0.9f}, {}, 0}};
        for (int i = 0; i < 5; ++i)
            parts.push_back({Shape::Box, {0, 0.035f, -VENT_SIZE * (0.09f + i * 0.18f)}, {VENT_SIZE * 0.8f, 0.03f, 0.06f}, {}, 1});
        return Recipe::Bake(parts, {ui::Palette::GREY, ui::Palette::DARK_GREY});
    }();
    ModelKit::Part("Lid", hatch->transform(), lid, ModelKit::Lit());
    vent.planeInside = ModelKit::Part("Inside", t, MeshBuilder::Plane(VENT_SIZE * 0.9f, VENT_SIZE * 0.9f),
                                      ModelKit::Glow(SHAFT), {0, 0.03f, 0})->gameObject();

    vent.effectHasBonus = ModelKit::Empty("Glow", t);
    static const auto sparkle = Recipe::Bake({{Shape::Torus, {0, 0.08f, 0}, {1.4f, 1.4f, 1.4f}, {}, 0},
                                              {Shape::Sphere, {0.5f, 0.5f, 0.2f}, {0.12f, 0.12f, 0.12f}, {}, 0},
                                              {Shape::Sphere, {-0.4f, 0.8f, -0.3f}, {0.09f, 0.09f, 0.09f}, {}, 0},
                                              {Shape::Sphere, {0.1f, 1.1f, 0.4f}, {0.1f, 0.1f, 0.1f}, {}, 0}},
                                             {GOLD});
    ModelKit::Part("Sparkle", vent.effectHasBonus->transform(), sparkle, ModelKit::Glow(glm::vec4(1.0f)));
    vent.effectHasBonus->SetActive(false);

    // A child of its own because the root's tag is already taken by TAG_VENT. It skips Volume and
    // so keeps its default layer, and its box is just 0.3 high, close to the lid.
    vent.tapTarget = ModelKit::Empty("TapTarget", t);
    vent.tapTarget->tag = std::string(game::Constant::TAG_BUTTON_VENT);
    auto* tap = vent.tapTarget->AddComponent<engine::BoxCollider>();
    tap->isTrigger = true;
    tap->center = {0, 0.15f, 0};
    tap->size = {VENT_SIZE, 0.3f, VENT_SIZE};

    vent.anim = vent.root->AddComponent<engine::Animator>();
    vent.anim->SetController(ShipAnimations::Vent());
    vent.sound = Sound(vent.root, SoundId::VentHatch);
    vent.buttonAnchor = ModelKit::Empty("ButtonAnchor", t, {0, BUTTON_HEIGHT, 0})->transform();
    return vent;
}

// The root stands in the middle of the wall's thickness and is turned by a quarter turn per side,
// so that local -z faces into the room. That holds only while SideDirection numbers the sides in
// the same order.
RoomParts::Door BuildDoor(const ShipData& ship, const RoomData& room, int side, engine::Transform* parent) {
    const float half = ship.roomSize * 0.5f;
    const glm::vec3 d = RoomFrame::SideDirection(side);
    RoomParts::Door door{};
    door.side = side;
    door.root = ModelKit::Empty("Door_" + std::to_string(side), parent, d * (half - ship.wallThickness * 0.5f),
                                {0, 90.0f * side, 0});
    engine::Transform* t = door.root->transform();
    const float w = ShipAnimations::DOOR_PANEL_WIDTH;
    const float h = ship.wallHeight - 0.05f;
    // This door's own, in a room a level may leave out.
    const auto panel = Recipe::BakeWhenDrawn({{Shape::RoundBox, {0, h * 0.5f, 0}, {w - 0.04f, h, 0.12f}, {}, 0},
                                              {Shape::Box, {0, h * 0.55f, 0}, {w * 0.7f, 0.12f, 0.14f}, {}, 1}},
                                             {Shade(room.wallColor, 0.85f), ui::Palette::YELLOW});
    // The panels start drawn aside, in line with the blocker being off. With w at 1 the right one
    // is centred at 1.6 and covers 1.12 to 2.08. The mesh is symmetric, so both sides can use it.
    ModelKit::Part("PanelL", t, panel, ModelKit::Lit(), {-w * 1.5f - 0.1f, 0, 0});
    ModelKit::Part("PanelR", t, panel, ModelKit::Lit(), {w * 1.5f + 0.1f, 0, 0});
    // Posts either side, and the switch plate beside the doorway inside the room.
    const float post = ship.doorWidth * 0.5f + 0.08f;
    // Each post is 0.16 wide and centred 0.08 outside the doorway, so its inner face meets the
    // edge of the gap. It ends 0.04 above the wall, which is 0.01 higher than the cap.
    const auto frame = Recipe::BakeWhenDrawn({{Shape::RoundBox, {-post, ship.wallHeight * 0.5f + 0.02f, 0}, {0.16f, ship.wallHeight + 0.04f, 0.3f}, {}, 0},
                                     {Shape::RoundBox, {post, ship.wallHeight * 0.5f + 0.02f, 0}, {0.16f, ship.wallHeight + 0.04f, 0.3f}, {}, 0},
                                     {Shape::RoundBox, {post + 0.45f, 0.95f, -0.13f}, {0.34f, 0.42f, 0.08f}, {}, 1},
                                     {Shape::Sphere, {post + 0.45f, 0.95f, -0.18f}, {0.14f, 0.14f, 0.06f}, {}, 2}},
                                    {ui::Palette::DARK_GREY, ui::Palette::GREY, ui::Palette::LIME});
    ModelKit::Part("Frame", t, frame, ModelKit::Lit());

    // One object holds both the collider and the obstacle, so switching it on shuts the doorway
    // for the player and the crew together.
    engine::GameObject* blocker = SolidBox("Blocker", t, {0, ship.wallHeight * 0.5f, 0},
                                           {ship.doorWidth, ship.wallHeight, 0.3f}, engine::NavMeshSource::Kind::Obstacle);
    blocker->SetActive(false);  // doors start open
    door.contact = ModelKit::Empty("Contact", t);
    door.contact->tag = std::string(game::Constant::TAG_BUTTON_DOOR);
    // Lies wholly on the room's side, from 0.2 to 1.8 in front of the door, and is 0.3 wider than
    // the doorway at either end.
    Volume(door.contact, {0, 0.75f, -1.0f}, {ship.doorWidth + 0.6f, 1.5f, 1.6f});

    door.anim = door.root->AddComponent<engine::Animator>();
    door.anim->SetController(ShipAnimations::Door());
    door.sound = Sound(door.root, SoundId::Door);
    door.buttonAnchor = ModelKit::Empty("ButtonAnchor", t, {0, BUTTON_HEIGHT + 0.2f, -0.8f})->transform();
    return door;
}

RoomParts::LightSwitch BuildLightSwitch(const LightSwitchData& data, engine::Transform* parent) {
    RoomParts::LightSwitch sw{};
    // The root stays on the floor and the height in data.pos.y goes to the drawn parts instead.
    // The trigger volume therefore starts at the floor however high the plate hangs.
    sw.root = ModelKit::Empty("LightSwitch", parent, {data.pos.x, 0, data.pos.z}, {0, data.rotate, 0});
    sw.root->tag = std::string(game::Constant::TAG_LIGHT_OFF);
    sw.volume = Volume(sw.root, {0, 0.75f, -0.8f}, {1.6f, 1.5f, 1.6f});
    engine::Transform* t = sw.root->transform();
    const float y = data.pos.y;
    static const auto plate = Recipe::Bake({{Shape::RoundBox, {0, 0, 0}, {0.55f, 0.7f, 0.1f}, {}, 0},
                                            {Shape::Box, {0, 0, -0.05f}, {0.2f, 0.4f, 0.04f}, {}, 1}},
                                           {ui::Palette::WHITE, ui::Palette::DARK_GREY});
    ModelKit::Part("Plate", t, plate, ModelKit::Lit(), {0, y, 0});
    // The stick is drawn upward from the lever's origin, so turning the lever tips it about its
    // foot.
    engine::GameObject* lever = ModelKit::Empty("Lever", t, {0, y, -0.07f});
    static const auto stick = Recipe::Bake({{Shape::Capsule, {0, 0.12f, 0}, {0.07f, 0.26f, 0.07f}, {}, 0},
                                            {Shape::Sphere, {0, 0.26f, 0}, {0.12f, 0.12f, 0.12f}, {}, 1}},
                                           {ui::Palette::GREY, ui::Palette::RED});
    ModelKit::Part("Stick", lever->transform(), stick, ModelKit::Lit());
    static const auto bulb = MeshBuilder::Sphere(0.08f, 10, 6);
    // Both lamps share one mesh and one spot, so just one of them should be active at a time. The
    // switch starts with LampOn showing.
    ModelKit::Part("LampOn", t, bulb, ModelKit::Glow(ui::Palette::LIME), {0, y + 0.45f, -0.05f});
    ModelKit::Part("LampOff", t, bulb, ModelKit::Glow(ui::Palette::RED), {0, y + 0.45f, -0.05f})
        ->gameObject()->SetActive(false);
    sw.anim = sw.root->AddComponent<engine::Animator>();
    sw.anim->SetController(ShipAnimations::LightSwitch());
    sw.buttonAnchor = ModelKit::Empty("ButtonAnchor", t, {0, BUTTON_HEIGHT + 0.2f, -0.6f})->transform();
    return sw;
}

}  // namespace

// The index is not checked, so it has to be a valid position in ship.rooms. The ship must also
// outlive the returned parts, because each task keeps a pointer into its data.
RoomParts RoomBuilder::Build(const ShipData& ship, int index, engine::Transform* parent) {
    const RoomData& room = ship.rooms[static_cast<size_t>(index)];
    RoomParts parts{};
    parts.root = ModelKit::Empty(room.name, parent);
    engine::Transform* root = parts.root->transform();
    BuildShell(ship, room, root);

    // Stops 0.2 short of the room's edge on each side, so the volumes of two rooms standing edge
    // to edge stay 0.4 apart and nobody's centre is in both.
    const float inner = ship.roomSize - 0.4f;
    parts.volume = ModelKit::Empty("Volume", root);
    Volume(parts.volume, {0, ship.wallHeight * 0.5f, 0}, {inner, ship.wallHeight, inner});

    engine::Transform* props = ModelKit::Empty("Props", root)->transform();
    for (const PropData& prop : room.props) Furniture::Prop(prop, props);

    for (size_t i = 0; i < room.tasks.size(); ++i) {
        const TaskStationData& data = room.tasks[i];
        engine::GameObject* station = ModelKit::Empty("Task_" + std::to_string(i), root, data.pos, {0, data.rotate, 0});
        // The station is the spot where the crewmate stands and the console is set back behind it.
        // The front of its solid box ends up at 1.05 + 0.02 - 0.275 = 0.795 from that spot, and a
        // scanner's pad, centred 0.15 away, covers it.
        Furniture::Console(data.kind, station->transform())->transform()->SetLocalPosition({0, 0, CONSOLE_SETBACK});
        // Stores the address of the entry in room.tasks, so that list must not be changed or moved
        // while the parts are in use.
        parts.tasks.push_back({station, &data});
    }
    // Built in the order of the data, so parts.vents[i] belongs to room.vents[i].
    for (size_t i = 0; i < room.vents.size(); ++i) parts.vents.push_back(BuildVent(room.vents[i], static_cast<int>(i), root));
    for (int side : room.doors) parts.doors.push_back(BuildDoor(ship, room, side, root));
    // Only the first switch in the list is built. Without one, lightSwitch keeps the empty value
    // that parts{} gave it, so test its pointers before use.
    if (!room.lightSwitch.empty()) parts.lightSwitch = BuildLightSwitch(room.lightSwitch.front(), root);
    for (size_t i = 0; i < room.keySpawns.size(); ++i)
        parts.keySpawns.push_back(ModelKit::Empty("KeySpawn_" + std::to_string(i), root, room.keySpawns[i])->transform());
    return parts;
}

}  // namespace content
