/*
 * Gives a room's vents their game components, buttons and dust, then links them to their
 * neighbours. Each link gets an arrow on the floor: a row of chevrons with one trigger box over it
 * to take the tap. Wire works in two passes, because a vent may name a neighbour that comes later
 * in the list, and the link needs that neighbour's component to exist.
 */
#include "content/scenes/ShipVents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/models/ModelKit.h"
#include "content/models/Recipe.h"
#include "content/scenes/HuntFeel.h"
#include "content/scenes/HuntHud.h"
#include "content/ship/RoomBuilder.h"
#include "content/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "game/hunt/ButtonVent.h"
#include "game/hunt/ButtonVentTrip.h"
#include "game/hunt/Flourish.h"
#include "game/hunt/Room.h"
#include "game/hunt/Vent.h"

namespace content {
namespace {

// An arrow is a trail of chevrons on the floor from the hatch's rim to the
// neighbour's, so the buttons floating over the hatch never hide all of it.
constexpr float RIM = 0.9f;
constexpr float CHEVRON_STEP = 0.8f;
constexpr float TAP_WIDTH = 0.9f;
constexpr float TAP_HEIGHT = 0.3f;

// Baked on the first call and shared by the chevrons of all arrows.
std::shared_ptr<engine::Mesh> ChevronMesh() {
    // Its point leads, along +z.
    static const auto mesh = Recipe::Bake({{Shape::Box, {-0.16f, 0.02f, 0}, {0.5f, 0.03f, 0.15f}, {0, -45, 0}, 0},
                                           {Shape::Box, {0.16f, 0.02f, 0}, {0.5f, 0.03f, 0.15f}, {0, 45, 0}, 0}},
                                          {glm::vec4(1.0f)});
    return mesh;
}

// The arrow under the vent at `from` toward the vent at `to` (room positions).
engine::GameObject* Arrow(engine::Transform* vent, const glm::vec3& from, const glm::vec3& to, size_t index) {
    glm::vec3 way = to - from;
    // Height is dropped so that length and direction are measured along the floor, even between
    // hatches at different heights.
    way.y = 0.0f;
    const float length = glm::length(way);
    // Taking x before z measures the angle from +z, the way the chevrons point: a neighbour
    // straight along +x gives 90 degrees.
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    engine::GameObject* arrow = ModelKit::Empty("Arrow_" + std::to_string(index), vent, glm::vec3(0.0f), {0, yaw, 0});
    int k = 0;
    // A length of 4 puts chevrons at 0.9, 1.7 and 2.5; the next, 3.3, is past the limit of 3.1.
    // The small tolerance saves a last chevron that lands on the limit but for rounding, as at
    // length 2.6. Hatches closer than 1.8 get none.
    for (float d = RIM; d <= length - RIM + 1e-3f; d += CHEVRON_STEP)
        ModelKit::Part("Chevron_" + std::to_string(k++), arrow->transform(), ChevronMesh(),
                       ModelKit::Glow(ui::Palette::VENT_ARROW), {0, 0, d});
    arrow->tag = std::string(game::ButtonVentTrip::TAG);
    arrow->layer = HuntHud::BUTTON_LAYER;
    auto* tap = arrow->AddComponent<engine::BoxCollider>();
    tap->isTrigger = true;
    tap->center = {0, TAP_HEIGHT * 0.5f, length * 0.5f};
    // The box spans rim to rim, 2.2 long for a length of 4. For close hatches the difference would
    // shrink to nothing or below, so it is held to at least the box's width.
    tap->size = {TAP_WIDTH, TAP_HEIGHT, std::max(length - 2.0f * RIM, TAP_WIDTH)};
    arrow->AddComponent<game::ButtonVentTrip>()->layer = engine::LayerMask::Bit(HuntHud::BUTTON_LAYER);
    arrow->SetActive(false);
    return arrow;
}

// The dust a body drops or climbs through, centred on the hatch.
game::Flourish* Puff(engine::Transform* vent) {
    constexpr glm::vec3 SMOKE_CENTRE{0, 0, 0.6f};  // where the smoke's ring sits in its own space
    constexpr float PUFF_SIZE = 1.6f;
    game::Flourish* puff = HuntFeel::OneShot(Effect::Smoke, vent, HuntFeel::TIME_PUFF, "Puff");
    // The smoke's centre lies 0.6 along z and grows with the size to 0.96, so the effect is moved
    // back by 0.96 to bring its centre onto the hatch.
    puff->transform()->SetLocalPosition(-SMOKE_CENTRE * PUFF_SIZE);
    puff->size = glm::vec3(PUFF_SIZE);
    return puff;
}

}  // namespace

void ShipVents::Wire(const RoomParts& parts, game::Room* room) {
    std::vector<game::Vent*> vents;
    for (const RoomParts::Vent& part : parts.vents) {
        auto* vent = part.root->AddComponent<game::Vent>();
        vent->mAnim = part.anim;
        vent->effectHasBonus = part.effectHasBonus;
        vent->ventSound = part.sound;
        vent->mRoom = room;
        vent->objectRender = part.objectRender;
        vent->planeInside = part.planeInside;
        vent->mVolume = part.volume;
        const HuntHud::VentDisplays hud = HuntHud::BuildVentDisplays(part.buttonAnchor);
        vent->uiVentGroup = hud.uiVentGroup;
        vent->buttonVent = hud.buttonVent;
        vent->txtButton = hud.txtButton;
        vent->buttonToCrew = hud.buttonToCrew;
        vent->puff = Puff(part.root->transform());
        // Pushed in the order of parts.vents, so one index serves both lists in the second pass.
        vents.push_back(vent);
    }
    for (size_t i = 0; i < vents.size(); ++i) {
        const glm::vec3 from = parts.vents[i].root->transform()->LocalPosition();
        for (int32_t n : parts.vents[i].ventNeighbour) {
            // An index outside this room's vents is skipped before either list grows.
            if (n < 0 || static_cast<size_t>(n) >= vents.size()) continue;
            vents[i]->ventNeighbour.push_back(vents[static_cast<size_t>(n)]);
            const glm::vec3 to = parts.vents[static_cast<size_t>(n)].root->transform()->LocalPosition();
            // Filled in step with ventNeighbour, so the arrow at an index leads to the neighbour
            // at the same index. The list's size before the push numbers the arrow, leaving no
            // gaps after a skipped entry.
            vents[i]->arrows.push_back(Arrow(vents[i]->transform(), from, to, vents[i]->arrows.size()));
        }
    }
}

}  // namespace content
